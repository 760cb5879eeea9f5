#include "interpretation/slot_stats.h"

#include <vector>

#include <gtest/gtest.h>

#include "common/glucose.h"

namespace glucoplan {
namespace {

OneBased<int, 8> Limits(int value) { return Filled<int, 8>(value); }

// A window of one value per day at one time of day.
WindowGlucose OneTime(int time, const std::vector<double>& values) {
  WindowGlucose window(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) window.value(time, static_cast<int>(i) + 1) = values[i];
  return window;
}

TEST(SlotStats, QuartilesFromTheHistogramWalk) {
  struct Case {
    std::vector<double> values;
    double p25, median, p75, lowest, highest, mean;
    double p10, p90;
  };
  const Case kCases[] = {
      {{1, 4, 10}, 1.75, 4, 8.5, 1, 10, 5, 1, 10},
      {{100, 100, 200, 100}, 100, 100, 150, 100, 200, 125, 100, 200},
      // 520 is the highest and enters the mean, but counts as 450 in the quartiles.
      {{520, 100, 200}, 125, 200, 387.5, 100, 520, 820.0 / 3, 100, 450},
      {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 30, 55, 80, 10, 100, 55, 15, 95},
      {{100, 200}, 0, 0, 0, 100, 200, 150, 0, 0},  // fewer than three values: no quartiles
      {{GLUCOSE_MISSING, 150, GLUCOSE_MISSING}, 0, 0, 0, 150, 150, 150, 0, 0},
  };
  for (const Case& c : kCases) {
    WindowGlucose window = OneTime(3, c.values);
    const GlucoseStatistics stats = ComputeStatistics(window, Limits(70), Limits(150));
    for (int column : {3, TOTAL_COLUMN}) {
      const SlotStats& s = stats.columns[column];
      SCOPED_TRACE(::testing::Message() << "first value " << c.values[0] << ", column " << column);
      EXPECT_DOUBLE_EQ(s.p25, c.p25);
      EXPECT_DOUBLE_EQ(s.median, c.median);
      EXPECT_DOUBLE_EQ(s.p75, c.p75);
      EXPECT_DOUBLE_EQ(s.p10, c.p10);
      EXPECT_DOUBLE_EQ(s.p90, c.p90);
      EXPECT_EQ(s.lowest, c.lowest);
      EXPECT_EQ(s.highest, c.highest);
      EXPECT_DOUBLE_EQ(Mean(s), c.mean);
    }
  }
}

TEST(SlotStats, StandardErrorValuesFromTenValuesOn) {
  // 16 values: L = (16 - 4) / 2 + 1/2 = 6.5, so se_low lies between the 6th and 7th value and
  // se_high between the 9th and 10th.
  SlotStats stats;
  GlucoseHistogram histogram;
  for (int v = 1; v <= 16; ++v) {
    CountValue(stats, 10.0 * v);
    histogram.Add(10.0 * v);
  }
  SetOrderStatistics(stats, histogram);
  EXPECT_DOUBLE_EQ(stats.se_low, 65);
  EXPECT_DOUBLE_EQ(stats.se_high, 95);
  SlotStats nine;
  GlucoseHistogram few;
  for (int v = 1; v <= 9; ++v) {
    CountValue(nine, v);
    few.Add(v);
  }
  SetOrderStatistics(nine, few);
  EXPECT_EQ(nine.median, 5);
  EXPECT_EQ(nine.se_low, 0);  // fewer than ten values: none
  EXPECT_EQ(nine.se_high, 0);
}

TEST(SlotStats, PercentileStartsNoHigherThanTheCap) {
  GlucoseHistogram histogram;
  for (double g : {460.0, 500.0, 999.0}) histogram.Add(g);
  EXPECT_EQ(Percentile(histogram, 460, 2), 450);
  EXPECT_EQ(Percentile(histogram, 100, 4), 0);  // more than the histogram holds
}

TEST(SlotStats, CappedValuesAreWrittenBackIntoTheWindow) {
  WindowGlucose window = OneTime(2, {520, 90});
  ComputeStatistics(window, Limits(70), Limits(150));
  EXPECT_EQ(window.value(2, 1), 450);
  EXPECT_EQ(window.value(2, 2), 90);
}

TEST(SlotStats, RangeClassesAndLimits) {
  // Lower 70, upper 140: both limits are within; 165 / 166 / 191 split the values above.
  WindowGlucose window = OneTime(5, {69, 70, 140, 141, 165, 166, 190, 191, 520});
  const GlucoseStatistics stats = ComputeStatistics(window, Limits(70), Limits(140));
  const SlotStats& s = stats.columns[5];
  EXPECT_EQ(s.below, 1);
  EXPECT_EQ(s.within, 2);
  EXPECT_EQ(s.above_25, 2);  // 141, 165
  EXPECT_EQ(s.above_50, 2);  // 166, 190
  EXPECT_EQ(s.above_51, 2);  // 191, 520 (as 450)
  EXPECT_EQ(s.above, 6);
  EXPECT_EQ(stats.columns[TOTAL_COLUMN].above, 6);
}

TEST(SlotStats, InMmolPerLiterRangeClassesAreJudgedAsShown) {
  // Lower 71 (3.9), upper 140 (7.8). Shown: 69 3.8, 70 3.9, 141 7.8, 142 7.9, 166 9.2, 167 9.3,
  // 191 10.6, 192 10.7. In mg/dL 70 is below 71 and 141 above 140; in mmol/L 70 shows as the
  // lower limit's 3.9 and 141 as the upper's 7.8, and the bands end 1.4 and 2.8 above the shown 7.8.
  struct Case {
    int value;
    int mg_class;  // 0 below, 1 within, 2 .. 4 the bands above
    int mmol_class;
  };
  const Case kCases[] = {{69, 0, 0},  {70, 0, 1},  {71, 1, 1},  {140, 1, 1}, {141, 2, 1}, {142, 2, 2},
                         {165, 2, 2}, {166, 3, 2}, {167, 3, 3}, {190, 3, 3}, {191, 4, 3}, {192, 4, 4}};
  const auto class_of = [](const SlotStats& s) {
    return s.below ? 0 : s.within ? 1 : s.above_25 ? 2 : s.above_50 ? 3 : 4;
  };
  for (const Case& c : kCases) {
    for (const GlucoseUnit unit : {GlucoseUnit::kMgPerDl, GlucoseUnit::kMmolPerL}) {
      WindowGlucose window = OneTime(5, {static_cast<double>(c.value)});
      const SlotStats s = ComputeStatistics(window, Limits(71), Limits(140), unit).columns[5];
      EXPECT_EQ(class_of(s), unit == GlucoseUnit::kMgPerDl ? c.mg_class : c.mmol_class) << c.value;
    }
  }
  // Every value against a few limits: the class agrees with the shown numbers.
  for (const int limit : {70, 71, 140, 141, 180, 250}) {
    for (int g = 0; g <= GLUCOSE_CAP; ++g) {
      WindowGlucose window = OneTime(5, {static_cast<double>(g)});
      const SlotStats s = ComputeStatistics(window, Limits(limit), Limits(limit), GlucoseUnit::kMmolPerL).columns[5];
      const double shown = std::stod(GlucoseDigits(Glucose{g}, GlucoseUnit::kMmolPerL));
      const double shown_limit = std::stod(GlucoseDigits(Glucose{limit}, GlucoseUnit::kMmolPerL));
      EXPECT_EQ(s.below == 1, shown < shown_limit) << g << " " << limit;
      EXPECT_EQ(s.above == 1, shown > shown_limit) << g << " " << limit;
    }
  }
}

TEST(SlotStats, TotalColumnUsesTheBeforeBreakfastLimits) {
  OneBased<int, 8> lower = Limits(70), upper = Limits(150);
  lower[2] = 80;
  upper[2] = 120;
  WindowGlucose window(1);
  window.value(1, 1) = 75;   // within for 2-4 am
  window.value(7, 1) = 130;  // within for after dinner
  const GlucoseStatistics stats = ComputeStatistics(window, lower, upper);
  const SlotStats& total = stats.columns[TOTAL_COLUMN];
  EXPECT_EQ(total.lower_limit, 80);
  EXPECT_EQ(total.upper_limit, 120);
  EXPECT_EQ(total.within, 2);  // the sums of the columns, not a reclassification
  EXPECT_EQ(total.count, 2);
  EXPECT_EQ(total.lowest, 75);
  EXPECT_EQ(total.highest, 130);
}

TEST(SlotStats, StandardDeviation) {
  WindowGlucose same = OneTime(2, {123.0, 123.0, 123.0, 123.0});
  EXPECT_EQ(StandardDeviation(ComputeStatistics(same, Limits(70), Limits(150)).columns[2]), 0.0);
  WindowGlucose spread = OneTime(2, {100, 200});
  EXPECT_NEAR(StandardDeviation(ComputeStatistics(spread, Limits(70), Limits(150)).columns[2]), 70.7107, 1e-4);
  WindowGlucose one = OneTime(2, {100});
  EXPECT_EQ(StandardDeviation(ComputeStatistics(one, Limits(70), Limits(150)).columns[2]), 0.0);
  // Rounding that leaves sum_sq - sum^2/n a little below zero still gives 0.
  SlotStats rounded;
  rounded.count = 4;
  rounded.sum = 4 * 0.1;
  rounded.sum_sq = 4 * 0.1 * 0.1 - 1e-15;
  EXPECT_NEAR(StandardDeviation(rounded), 0.0, 1e-7);
}

TEST(SlotStats, RecentCountsCoverTheLastFourteenDaysOfA56DayWindow) {
  std::vector<double> values(56, 60.0);                                             // every day low
  for (int i = 43; i <= 56; i += 2) values[static_cast<std::size_t>(i - 1)] = 200;  // 7 highs in the last 14
  WindowGlucose window = OneTime(2, values);
  const GlucoseStatistics stats = ComputeStatistics(window, Limits(70), Limits(150));
  const SlotStats& s = stats.columns[2];
  EXPECT_EQ(s.count, 56);
  EXPECT_EQ(s.count_recent, 14);
  EXPECT_EQ(s.low_recent, 7);
  EXPECT_EQ(s.high_recent, 7);
  EXPECT_EQ(s.below, 49);
  EXPECT_EQ(stats.columns[TOTAL_COLUMN].count_recent, 14);
}

TEST(SlotStats, HighestMedianAndMostLows) {
  WindowGlucose window(4);
  for (int i = 1; i <= 4; ++i) {
    window.value(3, i) = 200;                // median 200
    window.value(6, i) = 200;                // the same median later: the earlier column wins
    window.value(8, i) = i <= 2 ? 50 : 100;  // 2 lows
  }
  window.value(4, 1) = 50;  // 2 lows, earlier than bedtime
  window.value(4, 2) = 40;
  const GlucoseStatistics stats = ComputeStatistics(window, Limits(70), Limits(150));
  EXPECT_EQ(stats.highest_median, 200);
  EXPECT_EQ(stats.highest_median_column, 3);
  EXPECT_EQ(stats.most_lows, 2);
  EXPECT_EQ(stats.most_lows_column, 4);

  WindowGlucose no_lows = OneTime(2, {100, 120});
  const GlucoseStatistics calm = ComputeStatistics(no_lows, Limits(70), Limits(150));
  EXPECT_EQ(calm.most_lows, 0);
  EXPECT_EQ(calm.most_lows_column, 0);
  EXPECT_EQ(calm.highest_median, 0);  // no column has three values
  EXPECT_EQ(calm.highest_median_column, 1);
}

}  // namespace
}  // namespace glucoplan
