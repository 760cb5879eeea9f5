// The three glucose graphs: by date (one dot per day), by time of day (stacked dots or bars per
// time, with the target band) and by day of week (bars per weekday). Each clears the graphics
// screen, draws the whole graph and returns the statistics its page shows.
#pragma once

#include "common/one_based.h"
#include "graphics/graphics_screen.h"
#include "graphs/column_summary.h"
#include "graphs/graph_data.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

// Columns 1..8 the times of day and 9 Total (by time of day), or 1..7 Monday .. Sunday.
using GraphColumns = OneBased<SlotStats, 9>;

// time 1..8 or kMeanDailyColumn; weekday 1 Sunday .. 7 Saturday or kAllWeekdays. The result
// counts every value used: for the daily means each value of the days plotted.
SlotStats DrawGlucosesByDate(GraphicsScreen& screen, const GraphData& data, int time, int weekday);
GraphColumns DrawGlucosesByTimeOfDay(GraphicsScreen& screen, const GraphData& data, GraphType type);
// time 1..8 or kMeanDailyColumn (whose limits are those before breakfast).
GraphColumns DrawGlucosesByWeekday(GraphicsScreen& screen, const GraphData& data, int time);

// The limits a graphed time is judged by: its own, or before breakfast's for the daily means.
int GraphLowerLimit(const GraphData& data, int time);
int GraphUpperLimit(const GraphData& data, int time);

}  // namespace glucoplan
