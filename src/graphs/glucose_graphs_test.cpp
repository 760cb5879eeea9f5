/*
 * Checks the graphs in two ways: whole pictures with their page text against golden files, and
 * single points or statistics where a rule has an exact answer. The sample data comes from the
 * fixture, and tests that need special values shorten the window or overwrite its days. Dot
 * positions are checked through the points set on a screen, since DotStacks shows its counters to
 * no one.
 */
#include "graphs/glucose_graphs.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "graph_fixture.h"
#include "graphics_text.h"
#include "graphs/graph_legends.h"
#include "graphs/graph_pages.h"
#include "graphs/graph_scales.h"
#include "graphs/insulin_graph.h"
#include "scripted_run.h"

namespace glucoplan {
namespace {

using testing::SampleGraphData;

// Ends the last line with a line break as well, so an empty page gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(GlucoseGraphs, EachGraphAndLegendMatchesItsGoldenPicture) {
  const GraphData data = SampleGraphData();
  GraphData mmol = data;
  // Differs from data in the unit alone, so the mmol pictures show what the unit changes.
  mmol.unit = GlucoseUnit::kMmolPerL;
  struct Case {
    const char* golden;
    std::function<std::string(GraphicsScreen&)> draw;  // returns the page after it
  };
  // In these calls the graph is drawn while the arguments are evaluated, so the screen is complete
  // and its statistics are ready before the page lines are made. The lambdas hold data and mmol by
  // reference, so both must outlive this table.
  const Case kCases[] = {
      {"graph_by_date_all_days.txt",
       [&](GraphicsScreen& s) {
         return Lines(ByDatePageLines(data, 2, kAllWeekdays, DrawGlucosesByDate(s, data, 2, kAllWeekdays)));
       }},
      {"graph_by_date_mean_daily_mondays.txt",
       [&](GraphicsScreen& s) {
         // The 2 is a weekday here, Monday counted from Sunday as 1; in the all-days case above,
         // the 2 is a time.
         return Lines(ByDatePageLines(data, kMeanDailyColumn, 2, DrawGlucosesByDate(s, data, kMeanDailyColumn, 2)));
       }},
      {"graph_by_time_point.txt",
       [&](GraphicsScreen& s) {
         return Lines(
             TimeOfDayTableLines(data, DrawGlucosesByTimeOfDay(s, data, GraphType::kPoint), GraphType::kPoint));
       }},
      {"graph_by_time_bar.txt",
       [&](GraphicsScreen& s) {
         return Lines(TimeOfDayTableLines(data, DrawGlucosesByTimeOfDay(s, data, GraphType::kBar), GraphType::kBar));
       }},
      {"graph_by_weekday.txt",
       [&](GraphicsScreen& s) { return Lines(WeekdayTableLines(data, 8, DrawGlucosesByWeekday(s, data, 8))); }},
      {"graph_by_date_all_days_mmol.txt",
       [&](GraphicsScreen& s) {
         return Lines(ByDatePageLines(mmol, 2, kAllWeekdays, DrawGlucosesByDate(s, mmol, 2, kAllWeekdays)));
       }},
      {"graph_by_time_bar_mmol.txt",
       [&](GraphicsScreen& s) {
         return Lines(TimeOfDayTableLines(mmol, DrawGlucosesByTimeOfDay(s, mmol, GraphType::kBar), GraphType::kBar));
       }},
      {"graph_by_weekday_mmol.txt",
       [&](GraphicsScreen& s) { return Lines(WeekdayTableLines(mmol, 8, DrawGlucosesByWeekday(s, mmol, 8))); }},
      {"graph_insulin.txt",
       [&](GraphicsScreen& s) { return Lines(InsulinPageLines(data, DrawInsulinsByDate(s, data))); }},
      {"graph_point_legend.txt",
       [](GraphicsScreen& s) {
         DrawPointLegend(s);
         return std::string();
       }},
      {"graph_bar_legend.txt",
       [](GraphicsScreen& s) {
         DrawBarLegend(s);
         return std::string();
       }},
  };
  for (const Case& c : kCases) {
    // A new screen for each case, so that no picture depends on the one drawn before it.
    GraphicsScreen screen;
    screen.Print("left over");  // every graph starts on a cleared screen
    const std::string page = c.draw(screen);
    // The comparison returns an empty string on a match; otherwise its text appears in the
    // failure. The legends have no page, so their pictures end at the separator.
    EXPECT_EQ(testing::CompareWithGolden(c.golden, testing::ScreenPicture(screen) + "--- page\n" + page), "");
  }
}

// The centre of the dot a placement draws: the middle of the points it set on a clear screen.
std::pair<double, double> DotCentre(const GraphicsScreen& screen) {
  double sum_x = 0, sum_y = 0, n = 0;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      if (!screen.PointAt(x, y)) continue;
      sum_x += x;
      sum_y += y;
      n += 1;
    }
  }
  // Needs at least one point set: a blank screen gives 0 / 0, which is not a number and fails the
  // comparisons.
  return {sum_x / n, sum_y / n};
}

TEST(DotStacks, DotsPileSidewaysThenPassToTheNeighbouringBins) {
  struct Case {
    DotStacks::Kind kind;
    std::vector<double> values;  // the last one is looked at
    double dx;                   // from the column's centre
    double glucose;              // the height of its bin's top (5b)
  };
  using K = DotStacks::Kind;
  // The offset follows from the dot's count in its bin: the second lies 4 * 2 + 2 = 10 right, the
  // third 4 * 3 - 2 = 10 left, the sixth 26 right. In the case with the zeros the seventh dot has
  // count 7 and goes up to the centre of bin 2; the eighth has count 8, would go down, turns at
  // bin 1 and becomes the second dot of bin 2, so 10 right at height 10. The twelfth of the Total
  // column lies 6 * 5 + 3 = 33 right.
  const Case kCases[] = {
      {K::kTimeOfDay, {100}, 0, 105},  // bin 21
      {K::kTimeOfDay, {100, 102}, 10, 105},
      {K::kTimeOfDay, {100, 102, 104}, -10, 105},
      {K::kTimeOfDay, {100, 100, 100, 100, 100, 100}, 26, 105},
      {K::kTimeOfDay, {100, 100, 100, 100, 100, 100, 100}, 0, 110},       // 7th: count 7, odd, the bin above
      {K::kTimeOfDay, {100, 100, 100, 100, 100, 100, 100, 100}, 0, 100},  // 8th: count 8, even, the bin below
      {K::kTimeOfDay, {520}, 0, 450},                                     // bin 90
      {K::kTimeOfDay, {0, 0, 0, 0, 0, 0, 2, 2}, 10, 10},                  // at the bottom it turns upward
      {K::kTotal, {100, 100}, 8, 105},
      {K::kTotal, {100, 100, 100}, -7.5, 105},
      {K::kTotal, std::vector<double>(12, 100), 33, 105},
      {K::kTotal, std::vector<double>(13, 100), 0, 110},
  };
  for (const Case& c : kCases) {
    DotStacks stacks(c.kind);
    GraphicsScreen before, last;
    // The earlier dots share the counters but go to another screen, so the last screen holds a
    // single dot and its centre can be measured.
    for (std::size_t i = 0; i + 1 < c.values.size(); ++i) stacks.Place(before, 300, c.values[i]);
    stacks.Place(last, 300, c.values.back());
    const auto [x, y] = DotCentre(last);
    SCOPED_TRACE(::testing::Message() << c.values.size() << " values, the last " << c.values.back());
    // Points are whole numbers, with halves rounded up: an offset of -7.5 gives 292.5 and is
    // expected at 293.
    EXPECT_DOUBLE_EQ(x, std::floor(300 + c.dx + 0.5));
    EXPECT_DOUBLE_EQ(y, std::floor(GlucoseY(c.glucose) + 0.5));
  }
}

// Guards the split between the recorded and the capped value: the range line uses the highest as
// recorded, the dots the value cut to 450.
TEST(GlucoseGraphs, A520IsBinnedAt450ButItsBarLineStartsAboveTheFrame) {
  GraphData data = SampleGraphData(3);
  GraphicsScreen point, bar;
  const GraphColumns columns = DrawGlucosesByTimeOfDay(bar, data, GraphType::kBar);
  EXPECT_EQ(columns[8].highest, 520);
  // The centre of time 8, the column that holds the 520.
  const int x = 64 * 8 + 32;
  const int top = static_cast<int>(std::floor(GlucoseY(520) + 0.5));  // 14, above the frame at 36
  EXPECT_TRUE(bar.PointAt(x, top));
  // The point just above must be clear, which shows that the line ends at 520 and not merely
  // somewhere higher.
  EXPECT_FALSE(bar.PointAt(x, top - 1));
  DrawGlucosesByTimeOfDay(point, data, GraphType::kPoint);
  EXPECT_TRUE(point.PointAt(x, 36));  // its dot in bin 90, at the frame's top
  // Six points above the dot's centre and so beyond its radius of 3; the point graph draws no
  // range line that could reach here.
  EXPECT_FALSE(point.PointAt(x, 30));
}

TEST(InsulinGraph, ADayWithoutInsulinIsAFlatBoxOnTheAxisAndCountsNoDay) {
  const GraphData data = SampleGraphData();  // day 4 has no insulin
  GraphicsScreen screen;
  const InsulinStatistics stats = DrawInsulinsByDate(screen, data);
  const double x = DayX(4, data.window.days);
  const double half = BarHalfWidth(data.window.days);
  // Walks the width of the bar point by point: row 179 must be set throughout and row 178, just
  // above it, clear, so the box has no height.
  for (double px = x - half; px <= x + half; ++px) {
    EXPECT_TRUE(screen.PointAt(static_cast<int>(std::floor(px + 0.5)), 179));
    EXPECT_FALSE(screen.PointAt(static_cast<int>(std::floor(px + 0.5)), 178));
  }
  // The contrast to day 4: with insulin the bar rises above the axis, so the check at 178 does
  // tell the two apart.
  EXPECT_TRUE(
      screen.PointAt(static_cast<int>(std::floor(DayX(5, data.window.days) + 0.5)), 178));  // a day with insulin
  EXPECT_EQ(stats[kTotalInsulin].days_given, 19);
  EXPECT_EQ(stats[kRegularInsulin].lowest, 8 + 6);  // the smallest amount that is not 0
  EXPECT_EQ(stats[kLongActingInsulin].highest, 22 + 11);
}

TEST(GlucoseGraphs, WeekdayColumnsStartOnTheirFirstDay) {
  // The window starts on a Wednesday: Monday's first day is day 6, Sunday's day 5.
  GraphData data = SampleGraphData(7);
  // Each day gets a value that names it, 101 to 107, so a column's value tells which day was read.
  for (int d = 1; d <= 7; ++d) {
    DayRecord day;
    day.glucose[2] = 100 + d;
    data.tables.SetDay(d, day);
  }
  GraphicsScreen screen;
  const GraphColumns columns = DrawGlucosesByWeekday(screen, data, 2);
  struct Case {
    int weekday;  // 1 Monday .. 7 Sunday
    double value;
  };
  // Day 1 is Wednesday, so weekday 3 holds 101; Saturday is day 4, Sunday day 5, and Monday and
  // Tuesday close the window as days 6 and 7.
  const Case kCases[] = {{1, 106}, {2, 107}, {3, 101}, {6, 104}, {7, 105}};
  for (const Case& c : kCases) {
    // Seven days hold each weekday once; a count of 1 shows that the steps of seven picked up no
    // other day.
    EXPECT_EQ(columns[c.weekday].count, 1) << c.weekday;
    EXPECT_EQ(columns[c.weekday].lowest, c.value) << c.weekday;
  }
  EXPECT_EQ(FirstDayOfWeekday(data.window, 2), 6);  // Monday in the by-date graph's numbering
  // Wednesday is 4 when Sunday is 1, and it is the window's first day.
  EXPECT_EQ(FirstDayOfWeekday(data.window, 4), 1);
}

}  // namespace
}  // namespace glucoplan
