/*
 * Turns a window of glucose values into statistics per time of day and in total, and turns single
 * statistics into the number or text shown in a unit. ComputeStatistics drives the first part: a
 * value is summed as recorded, then capped, entered in the column's and the total's histogram, and
 * classed against the limits. Once a column is complete, its percentiles are read from its
 * histogram and its counts go into the total. The total's percentiles need a histogram of their
 * own, because percentiles cannot be added up.
 */
#include "interpretation/slot_stats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "common/glucose.h"

namespace glucoplan {

std::string_view ColumnName(int column) {
  if (column == TOTAL_COLUMN) return kTotalColumnName;
  return column >= 1 && column <= 8 ? kGlucoseTimeNames[static_cast<std::size_t>(column)] : std::string_view();
}

// The clamp comes first, so a negative count becomes an empty window instead of a huge vector
// size. value() does no range check; callers stay within times 1..8 and days 1..days().
WindowGlucose::WindowGlucose(int days) : days_(std::clamp(days, 0, WINDOW_CAPACITY)) {
  for (auto& time : values_) time.assign(static_cast<std::size_t>(days_), GLUCOSE_MISSING);
}

void GlucoseHistogram::Add(double glucose) {
  // Whatever comes in lands in some bin, so missing values must be filtered out by the caller.
  const int index = std::clamp(static_cast<int>(std::floor(glucose)), 0, GLUCOSE_CAP);
  counts[static_cast<std::size_t>(index)] += 1;
}

double Mean(const SlotStats& stats) { return stats.count > 0 ? stats.sum / stats.count : 0; }

double SampleStandardDeviation(int count, double sum, double sum_sq) {
  if (count < 2) return 0;
  // Rounding can leave the difference slightly negative when the values are equal, and sqrt would
  // then give NaN. For 100 and 200 it is 50000 - 300 * 300 / 2 = 5000, which gives 70.71.
  const double spread = std::fabs(sum_sq - sum * sum / count);
  return std::sqrt(spread / (count - 1));
}

double StandardDeviation(const SlotStats& stats) {
  return SampleStandardDeviation(stats.count, stats.sum, stats.sum_sq);
}

double Percentile(const GlucoseHistogram& histogram, double lowest, double position) {
  const double whole = std::floor(position);
  const double fraction = position - whole;
  double passed = 0;
  // lowest is the recorded value and may exceed the cap; unclamped, 520 would start the walk past
  // the last bin and find nothing.
  for (int v = std::clamp(static_cast<int>(std::floor(lowest)), 0, GLUCOSE_CAP); v <= GLUCOSE_CAP; ++v) {
    const double here = histogram.counts[static_cast<std::size_t>(v)];
    if (here == 0) continue;
    passed += here;
    if (whole > passed) continue;
    if (position <= passed || fraction == 0) return v;
    for (int w = v + 1; w <= GLUCOSE_CAP; ++w) {
      if (histogram.counts[static_cast<std::size_t>(w)] != 0) return (1 - fraction) * v + fraction * w;
    }
    // No higher value is left to interpolate toward. With three values the 90th percentile sits at
    // position 3.2 and is simply the largest.
    return v;
  }
  return 0;
}

// Takes the value before capping and leaves the histogram alone; the caller must add the capped
// value there, or count and histogram disagree in SetOrderStatistics.
void CountValue(SlotStats& stats, double recorded) {
  stats.highest = std::max(stats.highest, recorded);
  stats.lowest = std::min(stats.lowest, recorded);
  stats.count += 1;
  stats.sum += recorded;
  stats.sum_sq += recorded * recorded;
}

void SetOrderStatistics(SlotStats& stats, const GlucoseHistogram& histogram) {
  if (!stats.HasQuartiles()) return;
  const double n = stats.count;
  // With n = 10 this is position 3, the median's is 5.5, and p75 mirrors p1 from the top at 10 - 3
  // + 1 = 8.
  const double p1 = 0.25 * n + 0.5;
  stats.p25 = Percentile(histogram, stats.lowest, p1);
  stats.median = Percentile(histogram, stats.lowest, 0.5 * n + 0.5);
  stats.p75 = Percentile(histogram, stats.lowest, n - p1 + 1);
  const double tenth = 0.1 * n + 0.5;
  stats.p10 = Percentile(histogram, stats.lowest, tenth);
  stats.p90 = Percentile(histogram, stats.lowest, n - tenth + 1);
  if (n < kStandardErrorMinimum) return;
  const double low = (n - std::sqrt(n)) * 0.5 + 0.5;
  stats.se_low = Percentile(histogram, stats.lowest, low);
  stats.se_high = Percentile(histogram, stats.lowest, n - low);
}

namespace {

// In mmol/L the bands above the range, in tenths of mmol/L above its shown upper limit.
constexpr long kFirstBandTenths = 14;
constexpr long kSecondBandTenths = 28;

// Counts one value (already capped) into its range class.
void Classify(SlotStats& stats, double g, bool recent, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) {
    // Judged as shown: the value and the limits at their shown tenths.
    const auto tenths = [](double mg) { return MmolTenths(Glucose{static_cast<int>(mg)}); };
    // Whole tenths compare exactly. 141 against an upper limit of 140 is 0 tenths over, as both
    // show 7.8, and so counts as within.
    const long value = tenths(g);
    if (value < tenths(stats.lower_limit)) {
      stats.below += 1;
      if (recent) stats.low_recent += 1;
    } else if (const long over = value - tenths(stats.upper_limit); over <= 0) {
      stats.within += 1;
    } else {
      if (recent) stats.high_recent += 1;
      (over <= kFirstBandTenths ? stats.above_25 : over <= kSecondBandTenths ? stats.above_50 : stats.above_51) += 1;
    }
    return;
  }
  if (g < stats.lower_limit) {
    stats.below += 1;
    if (recent) stats.low_recent += 1;
  } else if (g <= stats.upper_limit) {
    stats.within += 1;
  } else {
    if (recent) stats.high_recent += 1;
    if (g <= stats.upper_limit + 25) {
      stats.above_25 += 1;
    } else if (g <= stats.upper_limit + 50) {
      stats.above_50 += 1;
    } else {
      stats.above_51 += 1;
    }
  }
}

}  // namespace

// Call this once the column's above is summed. Percentiles and limits are left to the caller. An
// empty column changes nothing, since its lowest of 1000 and highest of -1 lose against real
// values.
void AddIntoTotal(SlotStats& total, const SlotStats& column) {
  total.count += column.count;
  total.sum += column.sum;
  total.sum_sq += column.sum_sq;
  total.below += column.below;
  total.within += column.within;
  total.above += column.above;
  total.above_25 += column.above_25;
  total.above_50 += column.above_50;
  total.above_51 += column.above_51;
  total.count_recent += column.count_recent;
  total.low_recent += column.low_recent;
  total.high_recent += column.high_recent;
  total.lowest = std::min(total.lowest, column.lowest);
  total.highest = std::max(total.highest, column.highest);
}

GlucoseStatistics ComputeStatistics(WindowGlucose& glucose, const OneBased<int, 8>& glucose_lower,
                                    const OneBased<int, 8>& glucose_upper, GlucoseUnit unit) {
  GlucoseStatistics result;
  GlucoseHistogram total_histogram;
  GlucoseHistogram histogram;
  const int days = glucose.days();
  double highest_median = -1;
  double most_lows = -1;
  for (int t = 1; t <= 8; ++t) {
    SlotStats& stats = result.columns[t];
    stats.lower_limit = glucose_lower[t];
    stats.upper_limit = glucose_upper[t];
    histogram.Clear();
    for (int i = 1; i <= days; ++i) {
      double g = glucose.value(t, i);
      if (g == GLUCOSE_MISSING) continue;
      // Must come before the cap: 520 enters the mean and highest as 520, but the histograms and
      // classes as 450.
      CountValue(stats, g);
      if (g > GLUCOSE_CAP) {
        // A second run over the same window therefore sees 450 as the recorded value, with a lower
        // mean and highest.
        glucose.value(t, i) = GLUCOSE_CAP;
        g = GLUCOSE_CAP;
      }
      histogram.Add(g);
      total_histogram.Add(g);
      // In a window of 56 days this starts at day 43; with 14 days or fewer, all days are recent.
      const bool recent = i >= days - (RECENT_DAYS - 1);
      if (recent) stats.count_recent += 1;
      Classify(stats, g, recent, unit);
    }
    stats.above = stats.above_25 + stats.above_50 + stats.above_51;
    SetOrderStatistics(stats, histogram);
    AddIntoTotal(result.columns[TOTAL_COLUMN], stats);
    // On a tie the earlier column stays. Starting from -1, column 1 wins with median 0 when no
    // column has three values, so a column number alone does not prove there is a median.
    if (stats.median > highest_median) {
      highest_median = stats.median;
      result.highest_median_column = t;
    }
    if (stats.low_recent > 0 && stats.low_recent > most_lows) {
      most_lows = stats.low_recent;
      result.most_lows_column = t;
    }
  }
  result.highest_median = highest_median;
  result.most_lows = result.most_lows_column == 0 ? 0 : most_lows;
  SlotStats& total = result.columns[TOTAL_COLUMN];
  // These limits are for display; the total's classes are sums of columns judged by their own
  // limits.
  total.lower_limit = glucose_lower[2];
  total.upper_limit = glucose_upper[2];
  // Runs after the loop because it needs the merged count and lowest.
  SetOrderStatistics(total, total_histogram);
  return result;
}

}  // namespace glucoplan

namespace glucoplan {

double ShownStatistic(double mg_per_dl, int mg_decimals, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMgPerDl) return mg_per_dl;
  // The number of the text itself, so that a verdict and the shown figure never part.
  // from_chars: the number whatever the terminal's locale.
  const std::string text = GlucoseStatisticText(mg_per_dl, mg_decimals, unit);
  double value = 0;
  // from_chars skips no leading blanks, so the text has to begin with the number; otherwise value
  // stays 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string TableStatisticText(double mg_per_dl, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMgPerDl) return NumberText(OneDecimal(mg_per_dl));
  return " " + GlucoseStatisticText(mg_per_dl, 1, unit);
}

std::string TableGlucoseText(double mg_per_dl, GlucoseUnit unit) {
  // The number itself decides, so a computed statistic that happens to be whole would also lose
  // its second decimal here.
  if (unit == GlucoseUnit::kMmolPerL && IsWholeNumber(mg_per_dl)) {
    return " " + GlucoseDigits(Glucose{static_cast<int>(mg_per_dl)}, unit);
  }
  return TableStatisticText(mg_per_dl, unit);
}

std::string StatisticNumberText(double mg_per_dl, int mg_decimals, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMgPerDl) return NumberText(mg_per_dl);
  return " " + GlucoseStatisticText(mg_per_dl, mg_decimals, unit) + " ";
}

}  // namespace glucoplan
