/*
 * Builds each graph in one pass: clear the screen, draw heading and axes, then read the day tables
 * and plot while counting. Values are counted as recorded but capped at GLUCOSE_CAP for histograms
 * and dots, so the statistics can hold a higher extreme than the dots show. In the two column
 * graphs a histogram gathers a column's values first, then gives its order statistics, and only
 * then can the summary be drawn.
 */
#include "graphs/glucose_graphs.h"

#include <algorithm>
#include <string>

#include "common/dates.h"
#include "common/glucose.h"
#include "common/numbers.h"
#include "common/text.h"
#include "graphs/graph_axes.h"
#include "graphs/graph_scales.h"

namespace glucoplan {

namespace {

// The dashed target line of a time column at height y from x - 32 to x + 32, and the step to the
// next time's level.
void DashedLimit(GraphicsScreen& screen, double x, double y, double next_y, bool has_next) {
  // Seventeen short dashes, four points apart. Time columns are 64 apart, so x + 32 is where the
  // next column's dashes begin and the upright line joins the two levels.
  for (double i = x - 32; i <= x + 32; i += 4) screen.Line(i, y, i + 1, y);
  if (has_next) screen.Line(x + 32, y, x + 32, next_y);
}

// One value of a column: counted as recorded, then capped for the histograms.
double CountAndCap(SlotStats& stats, double g) {
  // The order matters: a 520 is counted as 520, and only the returned value is cut to 450.
  CountValue(stats, g);
  return std::min<double>(g, GLUCOSE_CAP);
}

}  // namespace

int GraphLowerLimit(const GraphData& data, int time) { return data.glucose_lower[time == kMeanDailyColumn ? 2 : time]; }
int GraphUpperLimit(const GraphData& data, int time) { return data.glucose_upper[time == kMeanDailyColumn ? 2 : time]; }

SlotStats DrawGlucosesByDate(GraphicsScreen& screen, const GraphData& data, int time, int weekday) {
  const GraphWindow& window = data.window;
  const bool all_days = weekday == kAllWeekdays;
  screen.Clear();
  DrawGraphHeader(screen, data.patient_name, window);
  screen.PrintAt(2, 1,
                 GraphColumnName(time) + " glucose values for " +
                     (all_days ? std::string("all days of the week") : std::string(DayName(weekday - 1))));
  DrawGlucoseAxis(screen, data.unit);
  // For a single weekday the loop starts at its first day in the window and goes on in weeks.
  const int d0 = all_days ? 1 : FirstDayOfWeekday(window, weekday);
  const int step = all_days ? 1 : 7;
  DrawDateAxis(screen, window, d0, step, !all_days);
  SlotStats stats;
  for (int d = d0; d <= window.days; d += step) {
    double value = 0;
    // A daily mean is plotted as one dot, but the statistics count the day's single readings, so
    // their count can exceed the number of dots.
    if (time == kMeanDailyColumn) {
      value = data.tables.DailyMean(d);
      if (value == GLUCOSE_MISSING) continue;
      for (int t = 1; t <= 8; ++t) {
        if (data.tables.glucose(t, d) != GLUCOSE_MISSING) CountValue(stats, data.tables.glucose(t, d));
      }
    } else {
      value = data.tables.glucose(time, d);
      if (value == GLUCOSE_MISSING) continue;
      CountValue(stats, value);
    }
    screen.Dot(DayX(d, window.days), GlucoseY(std::min<double>(value, GLUCOSE_CAP)), 5);
  }
  return stats;
}

GraphColumns DrawGlucosesByTimeOfDay(GraphicsScreen& screen, const GraphData& data, GraphType type) {
  GraphColumns columns;
  GlucoseHistogram total_histogram;
  // Lives across all eight times, unlike the dots and histogram made afresh inside the loop, so
  // the Total column piles up the values of the whole graph.
  DotStacks total_dots(DotStacks::Kind::kTotal);
  screen.Clear();
  DrawGraphHeader(screen, data.patient_name, data.window);
  screen.PrintAt(2, 1, "GLUCOSE PERCENTILES BY TIME OF DAY");
  DrawGlucoseAxis(screen, data.unit);
  for (int c = 1; c <= 9; ++c) screen.Line(64 * c + 32, kAxisBottom, 64 * c + 32, 183);
  screen.PrintAt(24, 11, " 2-4   before   after  before   after  before   after    BED    TOTAL");
  screen.PrintAt(25, 11, " am      BREAKFAST       L U N C H      D I N N E R      TIME");
  SlotStats& total = columns[TOTAL_COLUMN];
  for (int t = 1; t <= 8; ++t) {
    const double x = 64 * t + 32;
    // Time 8 has no next level; the test on t keeps the limits from being read past it.
    DashedLimit(screen, x, GlucoseY(data.glucose_upper[t]), t < 8 ? GlucoseY(data.glucose_upper[t + 1]) : 0, t < 8);
    DashedLimit(screen, x, GlucoseY(data.glucose_lower[t]), t < 8 ? GlucoseY(data.glucose_lower[t + 1]) : 0, t < 8);
    SlotStats& stats = columns[t];
    GlucoseHistogram histogram;
    DotStacks dots(DotStacks::Kind::kTimeOfDay);
    for (int d = 1; d <= data.window.days; ++d) {
      const double recorded = data.tables.glucose(t, d);
      if (recorded == GLUCOSE_MISSING) continue;
      const double g = CountAndCap(stats, recorded);
      histogram.Add(g);
      total_histogram.Add(g);
      if (type == GraphType::kPoint) {
        dots.Place(screen, x, g);
        total_dots.Place(screen, 608, g);
      }
    }
    // Adds the column's counts to the total. Percentiles can't be combined from those of the
    // columns, so the total gets its own from total_histogram after the loop.
    AddIntoTotal(total, stats);
    SetOrderStatistics(stats, histogram);
    DrawColumnSummary(screen, stats, x, 8 * t + 3, type);
  }
  SetOrderStatistics(total, total_histogram);
  // Column 9 by the same formulas as the times: 64 * 9 + 32 = 608 and 8 * 9 + 3 = 75.
  DrawColumnSummary(screen, total, 608, 75, type);
  return columns;
}

GraphColumns DrawGlucosesByWeekday(GraphicsScreen& screen, const GraphData& data, int time) {
  const GraphWindow& window = data.window;
  const int lower = GraphLowerLimit(data, time);
  const int upper = GraphUpperLimit(data, time);
  screen.Clear();
  screen.PrintAt(1, 1,
                 PadRight(data.patient_name, 30) + window.first_date_text + " to " + window.last_date_text +
                     " Range: " + GlucoseText(Glucose{lower}, data.unit) + "to" +
                     GlucoseText(Glucose{upper}, data.unit));
  screen.PrintAt(2, 1, GraphColumnName(time) + " glucose values by day of week");
  DrawGlucoseAxis(screen, data.unit);
  for (int w = 1; w <= 7; ++w) screen.Line(72 * w + 56, kAxisBottom, 72 * w + 56, 183);
  screen.PrintAt(24, 11, "   Monday  Tuesday Wednesday Thursday  Friday  Saturday  Sunday");
  // One time of day is graphed, so its limits run straight across instead of stepping from column
  // to column.
  screen.Line(kAxisLeft, GlucoseY(upper), kAxisRight, GlucoseY(upper));
  screen.Line(kAxisLeft, GlucoseY(lower), kAxisRight, GlucoseY(lower));
  GraphColumns columns;
  for (int w = 1; w <= 7; ++w) {
    SlotStats& stats = columns[w];
    GlucoseHistogram histogram;
    // Weekday w counts from Monday; the window's weekdays from Sunday.
    const int d0 = 1 + ((w + 1 - window.start_weekday) % 7 + 7) % 7;
    // In a window starting on Wednesday (4), Monday gives (1 + 1 - 4) % 7 = -2, then 5, so d0 is
    // 6. The added 7 is needed because % keeps the minus sign. A window that ends before d0 leaves
    // the column empty.
    for (int d = d0; d <= window.days; d += 7) {
      // Here a daily mean counts as one value of its weekday, while the by-date graph counts the
      // readings behind it.
      const double recorded = time == kMeanDailyColumn ? data.tables.DailyMean(d) : data.tables.glucose(time, d);
      if (recorded == GLUCOSE_MISSING) continue;
      histogram.Add(CountAndCap(stats, recorded));
    }
    SetOrderStatistics(stats, histogram);
    // Passed as a bar graph because no dots are stacked here; a weekday with one or two values
    // still gets its marks from the summary.
    DrawColumnSummary(screen, stats, 72 * w + 56, 9 * w + 6, GraphType::kBar);
  }
  return columns;
}

}  // namespace glucoplan
