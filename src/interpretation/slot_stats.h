// Glucose statistics by time of day: per column (the eight glucose times and Total) the counts,
// extremes, quartiles from a histogram walk, sums for mean and standard deviation, and the counts
// below, within and above the target range. Pure code, shared by the interpretation and the graphs.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/glucose_unit.h"
#include "common/numbers.h"  // OneDecimal: every value shown to one decimal goes through it
#include "common/one_based.h"
#include "common/records.h"

namespace glucoplan {

inline constexpr int TOTAL_COLUMN = 9;
inline constexpr int GLUCOSE_CAP = 450;      // higher values count as 450 in histograms and classes
inline constexpr int RECENT_DAYS = 14;       // the past 2 weeks
inline constexpr int WINDOW_CAPACITY = 124;  // days per time of day a window can hold

// The Total column's name as the screens show it (with its trailing blank).
inline constexpr std::string_view kTotalColumnName = "total ";
// Period names 1..4 as the analysis screens show them.
inline constexpr std::array<std::string_view, 5> kAnalysisPeriodNames = {
    "", "Bedtime to Breakfast", "Breakfast to Lunch", "Lunch to Dinner", "Dinner to Bedtime"};

// The glucose time's name for columns 1..8, kTotalColumnName for 9; "" outside 1..9.
std::string_view ColumnName(int column);

// The glucose values of a window: value(t, i) is time of day t (1..8) on the i-th day (1..days).
// Missing values hold GLUCOSE_MISSING.
class WindowGlucose {
 public:
  WindowGlucose() = default;
  // A window of days days (clamped to 0..WINDOW_CAPACITY), every value missing.
  explicit WindowGlucose(int days);
  int days() const { return days_; }
  double& value(int time, int day) { return values_[time][static_cast<std::size_t>(day - 1)]; }
  double value(int time, int day) const { return values_[time][static_cast<std::size_t>(day - 1)]; }

 private:
  int days_ = 0;
  OneBased<std::vector<double>, 8> values_;
};

// One count per integer glucose 0..450 of the capped values.
struct GlucoseHistogram {
  std::array<double, GLUCOSE_CAP + 1> counts{};
  // Counts glucose at its integer part; values outside 0..450 are counted at the nearest end.
  void Add(double glucose);
  void Clear() { counts.fill(0); }
};

struct SlotStats {
  double count = 0;
  double sum = 0;  // of the values as recorded (not capped)
  double sum_sq = 0;
  double lowest = 1000;  // as recorded
  double highest = -1;
  double p25 = 0;  // quartiles of the capped values; 0 while count < 3
  double median = 0;
  double p75 = 0;
  double p10 = 0;  // 10th and 90th percentiles the same way (the doctor's page draws them)
  double p90 = 0;
  double lower_limit = 0;
  double upper_limit = 0;
  double below = 0;
  double within = 0;
  double above = 0;         // above_25 + above_50 + above_51
  double above_25 = 0;      // at most 25 above upper_limit
  double above_50 = 0;      // 26 to 50 above
  double above_51 = 0;      // more than 50 above
  double count_recent = 0;  // the same three counts over the last RECENT_DAYS days of the window
  double low_recent = 0;
  double high_recent = 0;
  double se_low = 0;   // the values at positions L and n - L, L = (n - sqrt(n)) / 2 + 1/2: the
  double se_high = 0;  // graphs' standard-error box; 0 while count < kStandardErrorMinimum

  bool HasQuartiles() const { return count >= 3; }
};

// A column's standard-error values need this many values.
inline constexpr int kStandardErrorMinimum = 10;

// The mean of the recorded values; 0 when there is none.
double Mean(const SlotStats& stats);
// sqrt(|sum_sq - sum^2 / n| / (n - 1)); 0 with fewer than two values.
double SampleStandardDeviation(int count, double sum, double sum_sq);
double StandardDeviation(const SlotStats& stats);

// The value at a position (1-based, may be fractional) among the histogram's values, walking up
// from INT(lowest) (never from above 450): at the first non-zero value v where INT(position) is
// reached, v itself, or the interpolation toward the next non-zero value when the position lies
// past v. 0 when the histogram holds fewer values than the position needs.
double Percentile(const GlucoseHistogram& histogram, double lowest, double position);

// Counts one value as recorded into count, sum, sum_sq, lowest and highest.
void CountValue(SlotStats& stats, double recorded);
// p25, median, p75, p10 and p90 from the histogram of the column's capped values (count >= 3), and
// se_low and se_high (count >= kStandardErrorMinimum); the others stay 0.
void SetOrderStatistics(SlotStats& stats, const GlucoseHistogram& histogram);
// Adds a column's counts and sums into the Total column and merges lowest and highest.
void AddIntoTotal(SlotStats& total, const SlotStats& column);

// The nine columns and the two cross-column results of a window.
struct GlucoseStatistics {
  OneBased<SlotStats, 9> columns;
  double highest_median = 0;  // largest median of columns 1..8 (0 with fewer than three values)
  int highest_median_column = 0;
  double most_lows = 0;  // largest low_recent of columns 1..8; 0 and column 0 when none
  int most_lows_column = 0;
};

// The statistics of a window against the prescription's limits (the Total column uses those of
// time of day 2). Values above GLUCOSE_CAP are overwritten with 450 in glucose, as later readers
// of the window expect. The counts below, within and above are judged as shown in unit: in
// mmol/L a value and its limits are taken at their shown tenth, and the bands above the range
// are 0.1-1.4, 1.5-2.8 and 2.9 or more mmol/L above it.
GlucoseStatistics ComputeStatistics(WindowGlucose& glucose, const OneBased<int, 8>& glucose_lower,
                                    const OneBased<int, 8>& glucose_upper, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// A statistic (a mean, percentile, median or a difference of them) given in mg/dL as it is shown
// in unit: in mg/dL itself (the 1986 screens print it unrounded); in mmol/L rounded to one
// decimal more than mg_decimals. A verdict on a shown statistic compares these.
double ShownStatistic(double mg_per_dl, int mg_decimals, GlucoseUnit unit);
// The same as text within a line: the numeric print form in mg/dL (" 152.5 "), in mmol/L with
// its decimals between blanks (" 8.47 ").
std::string StatisticNumberText(double mg_per_dl, int mg_decimals, GlucoseUnit unit);
// A statistic in a table of columns (the statistics tables of the interpretation and the graphs):
// one decimal in mg/dL (" 152.5 "), two in mmol/L (" 8.47").
std::string TableStatisticText(double mg_per_dl, GlucoseUnit unit);
// A glucose in such a table: as TableStatisticText, but in mmol/L a value as recorded (a whole
// mg/dL: an extreme, a limit) with the one decimal the day grid shows it with (" 4.7").
std::string TableGlucoseText(double mg_per_dl, GlucoseUnit unit);

}  // namespace glucoplan
