// The insulin graph: per day a bar of the regular insulin (filled) with the long-acting insulin
// stacked on it (outlined), on the insulin scale, and the statistics of its page.
#pragma once

#include "common/one_based.h"
#include "graphics/graphics_screen.h"
#include "graphs/graph_data.h"

namespace glucoplan {

// Of one kind of insulin over the window's days.
struct InsulinStats {
  int days_given = 0;  // days whose amount is not 0
  double sum = 0;
  double sum_sq = 0;
  double lowest = 0;  // the smallest amount that is not 0; 0 when none
  double highest = 0;
};

enum InsulinKind { kRegularInsulin = 1, kLongActingInsulin = 2, kTotalInsulin = 3 };
using InsulinStatistics = OneBased<InsulinStats, 3>;

// The long-acting columns: intermediate or long-acting at each dose time, and the basal rate.
double LongActingAmount(const GraphTables& tables, int d);

// Half the width of a day's bar: 0.3 of the distance between two days, in whole points.
double BarHalfWidth(int days);

// Clears the screen and draws the graph; returns the three kinds' statistics.
InsulinStatistics DrawInsulinsByDate(GraphicsScreen& screen, const GraphData& data);

}  // namespace glucoplan
