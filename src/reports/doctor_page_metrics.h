// The numbers of the one-page report for the doctor: glucose by time of day (the
// interpretation's statistics), the summary and ranges of the meter readings, the lows, the
// insulin taken and the doses taken other than suggested, the prescription in brief and the
// daily strip. Pure: day records and the prescription in, numbers out; glucose in mg/dL.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/glucose_unit.h"
#include "common/one_based.h"
#include "common/records.h"
#include "interpretation/slot_stats.h"
#include "reports/comparison_report.h"

namespace glucoplan {

struct DoctorPageInput {
  Prescription prescription;
  Date first_date;                      // the date of days.front() (the strip's dates)
  std::optional<DayRecord> day_before;  // the day before the period, when the file holds it
  std::vector<DayRecord> days;          // every day of the period in order
  // The unit the page shows: a reading is put in a range and against a limit as it is shown.
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
};

// The consensus ranges of meter readings, lowest first: below 54, 54-69, 70-180, 181-250, above
// 250 mg/dL; below 3.0, 3.0-3.8, 3.9-10.0, 10.1-13.9, above 13.9 mmol/L.
inline constexpr int kReadingRanges = 5;
inline constexpr std::array<int, kReadingRanges - 1> kReadingRangeTops = {53, 69, 180, 250};
// The range (0..4) of a glucose in mg/dL, judged as it is shown in the unit: in mmol/L a
// reading shown as 13.9 is in 10.1-13.9, whatever its mg/dL.
int ReadingRange(int glucose, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The lowest glucose (mg/dL) shown in range 1..4: one shown step above the top of the range
// below (54, 70, 181, 251 mg/dL; the mg/dL of 3.0, 3.9, 10.1, 14.0 mmol/L).
int ReadingRangeBottom(int range, GlucoseUnit unit);

// Whole percents of the counts that add up to 100 (all 0 when every count is): each share of the
// total floored once from the counts, then the points left handed one each to the largest
// remainders, the lower range first when two remainders are equal.
std::array<int, kReadingRanges> RangePercents(const std::array<int, kReadingRanges>& counts);

// An estimated A1C needs readings on this many days of the period.
inline constexpr int kA1cMinimumDays = 14;

struct ReadingMetrics {
  int count = 0;
  int days_with_readings = 0;
  // Mean and standard deviation unrounded, in mg/dL: the page rounds them once, in its unit.
  double mean = 0;                // meaningful when count >= 1
  double standard_deviation = 0;  // meaningful when count >= 2
  double variation_percent = 0;   // coefficient of variation, one decimal; when HasSpread()
  double per_day = 0;             // readings per calendar day of the period, one decimal
  std::array<int, kReadingRanges> range_counts{};
  std::array<int, kReadingRanges> range_percents{};  // RangePercents of range_counts
  double estimated_a1c = 0;                          // percent, one decimal; meaningful when count >= 1

  bool HasMean() const { return count >= 1; }
  // Standard deviation and coefficient of variation need two readings (and a mean above 0).
  bool HasSpread() const { return count >= 2 && mean > 0; }
  // The estimate is shown for a period with readings on kA1cMinimumDays days or more.
  bool HasA1cEstimate() const { return HasMean() && days_with_readings >= kA1cMinimumDays; }
};

// How the chart by time of day draws a time with few values: the 25th-75th box and the median
// from kBoxMinimumValues values on, the 10th-90th band from kBandMinimumValues on; a time with
// fewer values than the box needs shows each value as a dot.
inline constexpr int kBoxMinimumValues = 4;
inline constexpr int kBandMinimumValues = 10;
bool DrawsQuartileBox(const SlotStats& stats);
bool DrawsPercentileBand(const SlotStats& stats);
// The goal for the coefficient of variation, in percent.
inline constexpr double kVariationGoalPercent = 36;

// Hypoglycemic reactions of the period.
struct LowsMetrics {
  OneBased<OneBased<int, 3>, 4> reactions{};  // [period 1..4][severity 1..3 mild, moderate, severe]
  OneBased<int, 3> by_severity{};
  OneBased<int, 4> by_period{};
  int total = 0;
  OneBased<int, 5> causes{};  // preventable cause codes 1..5 given with a reaction
  int without_cause = 0;      // reactions given no (known) preventable cause
};

// Insulin doses; means are per day with data.
enum InsulinGroup { kRoutineRegular = 1, kSupplementRegular, kIntermediate, kBasalRate };
inline constexpr std::array<std::string_view, 5> kInsulinGroupNames = {"", "Routine regular", "Supplement regular",
                                                                       "Intermediate / long-acting", "Basal rate"};
// The group (1..4) of an insulin column 1..13.
int InsulinGroupOfColumn(int column);

inline constexpr int kReasonCodes = 6;  // difference reasons 0..5
inline constexpr std::array<std::string_view, kReasonCodes> kReasonNames = {"none or not significant",
                                                                            "patient error",
                                                                            "wrong data entered and NOT CORRECTED",
                                                                            "incorrect computerized prescription",
                                                                            "computer error",
                                                                            "anticipatory supplement"};

// A pump's basal rate is units per hour: a day's basal units are this many hours of its rate.
inline constexpr int kBasalHours = 24;

struct InsulinMetrics {
  int days_with_data = 0;
  // Mean units per day with data, one decimal: every dose taken, and kBasalHours x the day's
  // basal rate.
  double daily_total = 0;
  // By InsulinGroup, one decimal: units per day, the basal rate in units per hour.
  OneBased<double, 4> group_means{};
  double basal_units = 0;  // mean basal units per day with data (kBasalHours x the rate), one decimal
  // The comparison of taken and suggested doses (threshold 0), both reports' counts.
  ComparisonStats routine;
  ComparisonStats supplemental;
  int days_compared = 0;   // days with at least one compared dose
  int days_different = 0;  // days with at least one dose taken other than suggested
  int doses_different = 0;
  std::array<int, kReasonCodes> reasons{};  // the differing doses by reason; unknown codes count as 0
};

// A routine dose of the last day with data.
struct RoutineDose {
  int column = 0;
  std::string time;     // "before breakfast" ... "bedtime"; "pump" for the basal rate
  std::string insulin;  // "REGULAR", the intermediate insulin, "ULTRALENTE", "basal rate"
  double units = 0;     // for the basal rate (column 13), units per hour
};

struct PrescriptionBrief {
  int regimen = 0;
  std::string regimen_text;    // the printout's words, "" for a regimen outside 1..7
  std::string insulins;        // "REGULAR and NPH"
  std::string date_of_change;  // as typed in the prescription
  int days_to_wait = 0;
  bool suggestions_allowed = false;
  OneBased<int, 8> lower{};
  OneBased<int, 8> upper{};
  std::optional<Date> routine_date;  // the last day with data in the period; no doses without one
  std::vector<RoutineDose> routine_doses;
};

// Where a glucose stands against the patient's limits for its time of day.
enum class LimitClass { kMissing, kBelow, kWithin, kAbove };

struct StripDay {
  Date date;
  OneBased<int, 8> glucose = Filled<int, 8>(GLUCOSE_MISSING);
  OneBased<LimitClass, 8> classes = Filled<LimitClass, 8>(LimitClass::kMissing);
};

struct DoctorPageMetrics {
  int days = 0;               // calendar days of the period
  int days_with_data = 0;     // days saved with a regimen
  GlucoseStatistics by_time;  // columns 1..8 and Total, against the prescription's limits
  // The values of a time of day with fewer than kBoxMinimumValues (drawn as dots), in day order.
  OneBased<std::vector<int>, 8> few_values{};
  ReadingMetrics readings;
  LowsMetrics lows;
  InsulinMetrics insulin;
  PrescriptionBrief prescription;
  std::vector<StripDay> strip;
};

DoctorPageMetrics ComputeDoctorPageMetrics(const DoctorPageInput& input);

// Sections of the page alone, as ComputeDoctorPageMetrics makes them, for a view that shows only
// these (the clinic view): the days with data, the readings, the lows and the insulin.
int DaysWithData(const std::vector<DayRecord>& days);
ReadingMetrics ComputeReadingMetrics(const DoctorPageInput& input);
LowsMetrics ComputeLowsMetrics(const DoctorPageInput& input);
InsulinMetrics ComputeInsulinMetrics(const DoctorPageInput& input);

// The estimated A1C (percent) of a mean glucose in mg/dL, unrounded: (mean + 46.7) / 28.7, the
// linear relation of mean glucose and A1C found in studies with continuous and meter readings.
inline constexpr double kA1cOffset = 46.7;  // mg/dL
inline constexpr double kA1cSlope = 28.7;   // mg/dL per percent
double EstimatedA1c(double mean_glucose);

}  // namespace glucoplan
