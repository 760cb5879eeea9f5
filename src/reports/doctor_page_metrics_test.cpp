/*
 * Checks the numbers of the doctor's page on small periods whose results can be worked out by
 * hand. Period builds a run of days with data, a test then overwrites readings, doses or whole
 * days, and nearly every result is read from ComputeDoctorPageMetrics, so the sections are tested
 * as the page gets them; RangePercents is also called directly. Tables of cases set values on both
 * sides of each threshold. The expected numbers rest on the prescription and the saved days that
 * the fixture supplies.
 */
#include "reports/doctor_page_metrics.h"

#include <gtest/gtest.h>

#include "common/glucose.h"
#include "report_fixture.h"
#include "reports/glucose_units.h"

namespace glucoplan::testing {
namespace {

// A period from 01/06/86 of `days` days, the values filling the eight times of day in turn,
// day after day; every day of the period holds data.
DoctorPageInput Period(const std::vector<int>& values, int days) {
  // The prescription comes from the fixture; tests that depend on particular limits set them or
  // state them.
  DoctorPageInput input;
  input.prescription = ReportPrescription();
  input.first_date = *ParseDate("01/06/86");
  Date date = input.first_date;
  for (int i = 0; i < days; ++i) {
    // Regimen 1 makes the day one with data; a test that needs a day without data replaces it with
    // a blank record.
    input.days.push_back(SavedDay(FormatDate(date), 1));
    date = NextDay(date);
  }
  // Value k goes to day k / 8 and time k % 8 + 1, so the ninth value is the first time of the
  // second day. The caller must give enough days: 25 values need 4. GLUCOSE_MISSING in the list
  // leaves that time empty.
  for (std::size_t k = 0; k < values.size(); ++k) input.days[k / 8].glucose[static_cast<int>(k % 8) + 1] = values[k];
  return input;
}

// Runs from no reading to one, to equal ones and to one on each side of every range edge, since
// the mean needs one reading and the spread two.
TEST(DoctorPageMetrics, MeterReadings) {
  struct Case {
    const char* what;
    std::vector<int> values;
    int days;
    int count;
    double mean, deviation, variation, per_day, a1c;
    bool has_mean, has_spread;
    std::array<int, kReadingRanges> ranges;
    std::array<int, kReadingRanges> percents;
  };
  // In the last case the sum is 1108, so the mean is 138.5 and the A1C 185.2 / 28.7 = 6.45,
  // rounded to 6.5. The squared deviations add up to 52590, which divided by 7, one less than the
  // count, gives a deviation of 86.7. The counts 1, 2, 2, 2, 1 of 8 floor to 12, 25, 25, 25, 12,
  // and the point left goes to the lowest range.
  const Case kCases[] = {
      {"no values", {}, 7, 0, 0, 0, 0, 0, 0, false, false, {}, {}},
      {"one value", {120}, 1, 1, 120, 0, 0, 1, 5.8, true, false, {0, 0, 1, 0, 0}, {0, 0, 100, 0, 0}},
      {"equal values", {100, 100, 100, 100}, 2, 4, 100, 0, 0, 2, 5.1, true, true, {0, 0, 4, 0, 0}, {0, 0, 100, 0, 0}},
      {"range edges",
       {53, 54, 69, 70, 180, 181, 250, 251},
       2,
       8,
       138.5,
       86.7,
       62.6,
       4,
       6.5,
       true,
       true,
       {1, 2, 2, 2, 1},
       {13, 25, 25, 25, 12}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const ReadingMetrics r = ComputeDoctorPageMetrics(Period(c.values, c.days)).readings;
    EXPECT_EQ(r.count, c.count);
    // The mean and the deviation are kept unrounded and are rounded here for the comparison; the
    // three numbers after them are already rounded by the code under test.
    EXPECT_DOUBLE_EQ(OneDecimal(r.mean), c.mean);
    EXPECT_DOUBLE_EQ(OneDecimal(r.standard_deviation), c.deviation);
    EXPECT_DOUBLE_EQ(r.variation_percent, c.variation);
    EXPECT_DOUBLE_EQ(r.per_day, c.per_day);
    EXPECT_DOUBLE_EQ(r.estimated_a1c, c.a1c);
    EXPECT_EQ(r.HasMean(), c.has_mean);
    EXPECT_EQ(r.HasSpread(), c.has_spread);
    EXPECT_EQ(r.range_counts, c.ranges);
    EXPECT_EQ(r.range_percents, c.percents);
  }
}

// Each row but the one without readings must add up to 100, also where rounding each share by
// itself would not.
TEST(DoctorPageMetrics, RangePercentsAreRoundedOnceAndAddUpTo100) {
  struct Case {
    const char* what;
    std::array<int, kReadingRanges> counts;
    std::array<int, kReadingRanges> percents;
  };
  // Three equal counts floor to 33 each with equal remainders, so the one point left goes to the
  // first. With 1, 998 and 1 of 1000 the floors are 0, 99 and 0, and the middle range has the
  // largest remainder, which brings it to 100.
  const Case kCases[] = {
      {"no readings", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {"one range", {0, 0, 7, 0, 0}, {0, 0, 100, 0, 0}},
      // 0.56, 0.56, 90.40, 8.47: 15 of 177 is 8%, the two single lows take the points left.
      {"177 readings", {1, 1, 160, 15, 0}, {1, 1, 90, 8, 0}},
      {"equal remainders: the lower range first", {1, 1, 1, 0, 0}, {34, 33, 33, 0, 0}},
      {"a share under one half stays 0", {0, 1, 998, 1, 0}, {0, 0, 100, 0, 0}},
      {"halves", {1, 0, 0, 0, 1}, {50, 0, 0, 0, 50}},
      {"every range", {3, 5, 61, 20, 11}, {3, 5, 61, 20, 11}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::array<int, kReadingRanges> percents = RangePercents(c.counts);
    EXPECT_EQ(percents, c.percents);
  }
}

// One day of a period on regimen 6 or 1, its doses in the thirteen columns.
DayRecord DosesDay(int regimen, const OneBased<double, 13>& taken) {
  // The date is the same for every day built here; the dates of the brief and the strip are
  // counted from first_date instead.
  DayRecord day = SavedDay("01/06/86", regimen);
  day.insulin_taken = taken;
  return day;
}

// The rate must appear as a rate in its group and as 24 hours of it in the total; mixing the two
// would add units per hour to units.
TEST(DoctorPageMetrics, TheBasalRateIsARateAndCountsTwentyFourHoursInTheDailyTotal) {
  // Columns 1, 4 and 7 hold the routine regular doses, 15.5 in all, columns 2 and 8 the
  // supplements, and column 13 the rate.
  const OneBased<double, 13> pump_08 = {{5.5, 0.5, 0, 4, 0, 0, 6, 0.4, 0, 0, 0, 0, 0.8}};  // 16.4 units and 0.8 U/h
  const OneBased<double, 13> pump_09 = {{5.5, 0, 0, 4, 0, 0, 6, 0, 0, 0, 0, 0, 0.9}};
  // Columns 3 and 9 hold intermediate insulin, so of the 52 units only 10 + 8 = 18 are routine
  // regular.
  const OneBased<double, 13> injections = {{10, 2, 20, 0, 0, 0, 8, 0, 12}};
  struct Case {
    const char* what;
    std::vector<DayRecord> days;
    double daily_total, rate, basal_units, routine;
  };
  // One pump day takes 16.4 + 24 x 0.8 = 35.6 units. With the second day the doses average 15.95
  // and the basal units 20.4, together 36.35, shown as 36.4; the mean rate 0.85 is shown as 0.9.
  // The blank day must not halve the third case.
  const Case kCases[] = {
      {"a pump day", {DosesDay(6, pump_08)}, 35.6, 0.8, 19.2, 15.5},
      {"two rates", {DosesDay(6, pump_08), DosesDay(6, pump_09)}, 36.4, 0.9, 20.4, 15.5},
      {"a day without data is not counted", {DosesDay(6, pump_09), DayRecord::Blank()}, 37.1, 0.9, 21.6, 15.5},
      {"injections only", {DosesDay(1, injections)}, 52, 0, 0, 18},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    DoctorPageInput input = Period({}, static_cast<int>(c.days.size()));
    // Replaces the days that Period made and keeps its prescription and first date; the count
    // passed above keeps the length the same.
    input.days = c.days;
    const DoctorPageMetrics m = ComputeDoctorPageMetrics(input);
    EXPECT_DOUBLE_EQ(m.insulin.daily_total, c.daily_total);
    EXPECT_DOUBLE_EQ(m.insulin.group_means[kBasalRate], c.rate);
    EXPECT_DOUBLE_EQ(m.insulin.basal_units, c.basal_units);
    EXPECT_DOUBLE_EQ(m.insulin.group_means[kRoutineRegular], c.routine);
  }
  // The brief's basal rate keeps the rate of the last day with data.
  DoctorPageInput input = Period({}, 1);
  input.days = {DosesDay(6, pump_08)};
  const std::vector<RoutineDose> doses = ComputeDoctorPageMetrics(input).prescription.routine_doses;
  ASSERT_FALSE(doses.empty());
  // The columns are listed in rising order, so the basal rate comes last.
  EXPECT_EQ(doses.back().column, 13);
  EXPECT_DOUBLE_EQ(doses.back().units, 0.8);
}

// The three thresholds are tested together because the rows can reach each of them separately:
// days with readings are set through one time of day and the size of the sample through another.
TEST(DoctorPageMetrics, SmallSamples) {
  // The A1C estimate needs readings on 14 days; the chart's box 4 values of a time of day and
  // its band 10; fewer than 4 are drawn one by one.
  struct Case {
    const char* what;
    int days_with_readings;
    int values_before_breakfast;
    bool a1c, box, band;
    std::size_t dots;
  };
  // The rows stand just below and at each limit: 13 and 14 days, 3 and 4 values, 9 and 10 values.
  const Case kCases[] = {
      {"one day of readings", 1, 1, false, false, false, 1},
      {"13 days", 13, 3, false, false, false, 3},
      {"14 days", 14, 4, true, true, false, 0},
      {"9 values", 20, 9, true, true, false, 0},
      {"10 values", 20, 10, true, true, true, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    DoctorPageInput input = Period({}, 30);
    // Time 4 gets one reading on each of the first days, which fixes the number of days with
    // readings.
    for (int i = 0; i < c.days_with_readings; ++i) input.days[static_cast<std::size_t>(i)].glucose[4] = 120 + i;
    // Time 2 is filled on no more days than time 4, so it adds no further day with readings.
    for (int i = 0; i < c.values_before_breakfast; ++i) input.days[static_cast<std::size_t>(i)].glucose[2] = 100 + i;
    const DoctorPageMetrics m = ComputeDoctorPageMetrics(input);
    EXPECT_EQ(m.readings.days_with_readings, c.days_with_readings);
    EXPECT_EQ(m.readings.HasA1cEstimate(), c.a1c);
    EXPECT_EQ(DrawsQuartileBox(m.by_time.columns[2]), c.box);
    EXPECT_EQ(DrawsPercentileBand(m.by_time.columns[2]), c.band);
    // The dots end where the box begins: 3 values give 3 dots, 4 values give none.
    EXPECT_EQ(m.few_values[2].size(), c.dots);
  }
}

TEST(DoctorPageMetrics, MmolPerLitreFromTheUnroundedValue) {
  // A mean of 150.44 mg/dL is 8.4 mmol/L (8.3506); rounded to 150.4 first it would be 8.3.
  std::vector<int> values(24, 150);
  // The 25 values add up to 24 x 150 + 161 = 3761, a mean of 150.44; they fill three days and one
  // time of the fourth.
  values.push_back(161);
  const ReadingMetrics r = ComputeDoctorPageMetrics(Period(values, 4)).readings;
  EXPECT_EQ(GlucoseText(r.mean, GlucoseUnit::kMgPerDl), "150.4");
  EXPECT_EQ(GlucoseText(r.mean, GlucoseUnit::kMmolPerL), "8.4");
}

// A reading is counted in the range whose label holds the reading as it is shown, and a strip
// cell takes the colour its shown value has against the shown limits (here 74-149 before
// breakfast: 4.1-8.3 mmol/L, which 73 and 150 are shown as).
TEST(DoctorPageMetrics, RangesAndStripJudgedAsShown) {
  struct Case {
    int glucose;
    int range_mg, range_mmol;
    LimitClass class_mg, class_mmol;
  };
  using enum LimitClass;
  const Case kCases[] = {
      {53, 0, 0, kBelow, kBelow},   {54, 1, 1, kBelow, kBelow},  {69, 1, 1, kBelow, kBelow},
      {70, 2, 2, kBelow, kBelow},   {73, 2, 2, kBelow, kWithin}, {149, 2, 2, kWithin, kWithin},
      {150, 2, 2, kAbove, kWithin}, {151, 2, 2, kAbove, kAbove}, {180, 2, 2, kAbove, kAbove},
      {181, 3, 2, kAbove, kAbove},  {182, 3, 3, kAbove, kAbove}, {250, 3, 3, kAbove, kAbove},
      {251, 4, 3, kAbove, kAbove},  {252, 4, 4, kAbove, kAbove},
  };
  for (const Case& c : kCases) {
    for (const GlucoseUnit unit : {GlucoseUnit::kMgPerDl, GlucoseUnit::kMmolPerL}) {
      const bool mmol = unit == GlucoseUnit::kMmolPerL;
      SCOPED_TRACE(std::to_string(c.glucose) + " " + std::string(UnitName(unit)));
      // The missing first value moves the glucose to time 2, the one whose limits are set below.
      // It is the only reading, so exactly one range may hold a count.
      DoctorPageInput input = Period({GLUCOSE_MISSING, c.glucose}, 1);
      input.prescription.glucose_lower[2] = 74;
      input.prescription.glucose_upper[2] = 149;
      input.unit = unit;
      const DoctorPageMetrics m = ComputeDoctorPageMetrics(input);
      const int range = mmol ? c.range_mmol : c.range_mg;
      std::array<int, kReadingRanges> counts{};
      counts[static_cast<std::size_t>(range)] = 1;
      EXPECT_EQ(m.readings.range_counts, counts);
      EXPECT_EQ(m.strip[0].classes[2], mmol ? c.class_mmol : c.class_mg);
      // The shown value lies within the shown bounds of its range.
      const double shown = std::stod(GlucoseDigits({c.glucose}, unit));
      // The lowest range has no bottom to compare with, and the highest, below, has no top.
      if (range > 0) {
        EXPECT_GE(shown, std::stod(GlucoseDigits({ReadingRangeBottom(range, unit)}, unit)));
      }
      if (range < kReadingRanges - 1) {
        EXPECT_LE(shown, std::stod(GlucoseDigits({kReadingRangeTops[static_cast<std::size_t>(range)]}, unit)));
      }
    }
  }
  EXPECT_EQ(GlucoseDigits({ReadingRangeBottom(3, GlucoseUnit::kMmolPerL)}, GlucoseUnit::kMmolPerL), "10.1");
  EXPECT_EQ(GlucoseDigits({ReadingRangeBottom(4, GlucoseUnit::kMmolPerL)}, GlucoseUnit::kMmolPerL), "14.0");
}

// With no data at all the results must be zeros and not divisions by zero, while the calendar days
// stay.
TEST(DoctorPageMetrics, AnEmptyPeriodHasOnlyZeros) {
  DoctorPageInput input = Period({}, 3);
  // Blank records replace the saved days, so the period keeps its length of 3 but no day has a
  // regimen.
  for (DayRecord& day : input.days) day = DayRecord::Blank();
  const DoctorPageMetrics m = ComputeDoctorPageMetrics(input);
  EXPECT_EQ(m.days, 3);
  EXPECT_EQ(m.days_with_data, 0);
  EXPECT_EQ(m.by_time.columns[TOTAL_COLUMN].count, 0);
  EXPECT_EQ(m.insulin.days_with_data, 0);
  EXPECT_EQ(m.insulin.daily_total, 0);
  EXPECT_EQ(m.insulin.days_compared, 0);
  EXPECT_EQ(m.lows.total, 0);
  EXPECT_FALSE(m.prescription.routine_date.has_value());
  // The strip has a row for each calendar day, with or without data.
  ASSERT_EQ(m.strip.size(), 3u);
  EXPECT_EQ(m.strip[2].classes[1], LimitClass::kMissing);
}

TEST(DoctorPageMetrics, PercentileBandsAndTheFewValuesOfATimeOfDay) {
  // Before breakfast 10 values 10..100, before lunch two values.
  DoctorPageInput input = Period({}, 10);
  // The ten values are evenly spaced, so each percentile can be checked by counting.
  for (int i = 0; i < 10; ++i) input.days[static_cast<std::size_t>(i)].glucose[2] = 10 * (i + 1);
  input.days[3].glucose[4] = 200;
  input.days[7].glucose[4] = 90;
  const DoctorPageMetrics m = ComputeDoctorPageMetrics(input);
  const SlotStats& breakfast = m.by_time.columns[2];
  EXPECT_EQ(breakfast.count, 10);
  // The expected values fit a rule that averages two neighbours when the share of the count is
  // whole and otherwise takes the next value up: 10% of 10 is 1, so 10 and 20 give 15; 25% is 2.5,
  // so the third value, 30.
  EXPECT_DOUBLE_EQ(breakfast.p10, 15);
  EXPECT_DOUBLE_EQ(breakfast.p25, 30);
  EXPECT_DOUBLE_EQ(breakfast.median, 55);
  EXPECT_DOUBLE_EQ(breakfast.p75, 80);
  EXPECT_DOUBLE_EQ(breakfast.p90, 95);
  EXPECT_TRUE(m.few_values[2].empty());
  // The values stand in the order of the days and are not sorted, so 200 comes before 90.
  EXPECT_EQ(m.few_values[4], (std::vector<int>{200, 90}));
  EXPECT_TRUE(m.few_values[1].empty());
}

TEST(DoctorPageMetrics, LowsBySeverityPeriodAndCause) {
  DoctorPageInput input = Period({}, 3);
  // The four places are the periods and the numbers in them the severities, so this day has a mild
  // reaction in period 1 and a severe one in period 3.
  input.days[0].reaction = {{1, 0, 3, 0}};
  input.days[0].reaction_cause = {{2, 0, 0, 0}};  // mild at night, diet; severe after lunch, none
  input.days[2].reaction = {{1, 2, 0, 9}};        // 9 is no severity: not counted
  // Period 4 has cause 1 but no valid severity, so that cause must not be counted either.
  input.days[2].reaction_cause = {{0, 4, 0, 1}};
  const LowsMetrics lows = ComputeDoctorPageMetrics(input).lows;
  EXPECT_EQ(lows.total, 4);
  EXPECT_EQ(lows.reactions[1][1], 2);
  EXPECT_EQ(lows.reactions[2][2], 1);
  EXPECT_EQ(lows.reactions[3][3], 1);
  EXPECT_EQ(lows.by_severity, (OneBased<int, 3>{{2, 1, 1}}));
  // Two reactions fall in period 1, one on each of the two days; the invalid one leaves period 4
  // at 0.
  EXPECT_EQ(lows.by_period, (OneBased<int, 4>{{2, 1, 1, 0}}));
  EXPECT_EQ(lows.causes, (OneBased<int, 5>{{0, 1, 0, 1, 0}}));
  // The severe reaction of the first day and the mild one of the third have cause 0.
  EXPECT_EQ(lows.without_cause, 2);
}

TEST(DoctorPageMetrics, InsulinMeansAndDosesTakenOtherThanSuggested) {
  DoctorPageInput input = Period({}, 3);
  input.days[1] = DayRecord::Blank();  // no data: neither in the means nor compared
  // Refers to an element of the vector, so no day may be added to the period while it is in use.
  DayRecord& first = input.days[0];
  first.insulin_taken = {{10, 2, 20, 0, 0, 0, 8, 1.5, 12}};
  first.insulin_suggested[2] = 2;
  first.insulin_suggested[8] = 0.5;  // one unit more taken, reason 5
  first.difference_reason[8] = 5;
  DayRecord& third = input.days[2];
  // The -1 is a supplement below the routine dose. It lowers the total to 50 and differs from a
  // suggestion of 0.
  third.insulin_taken = {{11, -1, 20, 0, 0, 0, 8, 0, 12}};
  input.day_before = SavedDay("01/05/86", 1);
  input.day_before->insulin_taken = {{10, 0, 20, 0, 0, 0, 8, 0, 12}};
  input.day_before->insulin_suggested[1] = 1;  // 11 is suggested for 01/06, 10 taken, reason 1
  first.difference_reason[1] = 1;

  const InsulinMetrics m = ComputeDoctorPageMetrics(input).insulin;
  EXPECT_EQ(m.days_with_data, 2);
  EXPECT_DOUBLE_EQ(m.daily_total, 51.8);  // (53.5 + 50) / 2, one decimal
  EXPECT_DOUBLE_EQ(m.group_means[kRoutineRegular], 18.5);
  EXPECT_DOUBLE_EQ(m.group_means[kSupplementRegular], 1.3);  // (3.5 - 1) / 2 = 1.25
  EXPECT_DOUBLE_EQ(m.group_means[kIntermediate], 32);
  EXPECT_DOUBLE_EQ(m.group_means[kBasalRate], 0);
  // 01/06 is compared with the day before; 01/08 only for its supplements (01/07 has no data).
  // Differences: 01/06 breakfast regular (reason 1) and dinner supplement (5), 01/08 breakfast
  // supplement (no reason).
  EXPECT_EQ(m.routine.compared, 4);
  EXPECT_EQ(m.routine.no_difference, 3);
  // Supplements are compared within their own day, four on each of the two days with data.
  EXPECT_EQ(m.supplemental.compared, 8);
  EXPECT_EQ(m.days_compared, 2);
  EXPECT_EQ(m.days_different, 2);
  EXPECT_EQ(m.doses_different, 3);
  // The -1 supplement has no reason and stands at index 0; reasons 1 and 5 are those set above.
  // They add up to the 3 differing doses.
  EXPECT_EQ(m.reasons, (std::array<int, kReasonCodes>{1, 1, 0, 0, 0, 1}));
}

TEST(DoctorPageMetrics, PrescriptionInBriefAndTheDailyStrip) {
  DoctorPageInput input = Period({}, 3);
  // The last calendar day is blank, so the search for routine doses must go back to 01/07.
  input.days[2] = DayRecord::Blank();
  DayRecord& last = input.days[1];
  // The day follows regimen 2 while the prescription keeps regimen 1: the brief takes its words
  // from the prescription and the list of doses from the day.
  last.regimen = 2;
  last.insulin_taken = {{10, 2, 18, 0, 0, 0, 8, 0, 0, 0, 0, 14}};
  last.insulin_taken[4] = 3;  // a routine dose outside the regimen, taken
  // Before dinner limits 90-150: 89 below, 90 and 150 within, 151 above.
  input.days[0].glucose[6] = 89;
  input.days[1].glucose[6] = 90;
  input.days[1].glucose[5] = 151;
  input.days[0].glucose[8] = 150;
  const DoctorPageMetrics m = ComputeDoctorPageMetrics(input);
  const PrescriptionBrief& brief = m.prescription;
  EXPECT_EQ(brief.regimen, 1);
  EXPECT_EQ(brief.regimen_text, "REGULAR and NPH at breakfast and dinner");
  EXPECT_EQ(brief.insulins, "REGULAR and NPH");
  EXPECT_EQ(brief.date_of_change, "01/01/86");
  EXPECT_EQ(brief.days_to_wait, 3);
  EXPECT_TRUE(brief.suggestions_allowed);
  EXPECT_EQ(brief.lower[6], 90);
  ASSERT_TRUE(brief.routine_date.has_value());
  EXPECT_EQ(FormatDate(*brief.routine_date), "01/07/86");
  std::vector<std::string> doses;
  for (const RoutineDose& dose : brief.routine_doses)
    doses.push_back(dose.time + " " + dose.insulin + " " + ShortestDigits(dose.units));
  // The supplement of 2 units in column 2 is left out, while the 3 units before lunch are listed
  // although regimen 2 has no such routine dose.
  EXPECT_EQ(doses, (std::vector<std::string>{"before breakfast REGULAR 10", "before breakfast NPH 18",
                                             "before lunch REGULAR 3", "before dinner REGULAR 8", "bedtime NPH 14"}));

  ASSERT_EQ(m.strip.size(), 3u);
  // The blank third day still has its own date, because the strip counts days from the first date.
  EXPECT_EQ(FormatDate(m.strip[2].date), "01/08/86");
  EXPECT_EQ(m.strip[0].classes[6], LimitClass::kBelow);
  EXPECT_EQ(m.strip[1].classes[6], LimitClass::kWithin);
  EXPECT_EQ(m.strip[0].classes[8], LimitClass::kWithin);
  EXPECT_EQ(m.strip[1].classes[5], LimitClass::kAbove);
  // A time without a reading is missing and neither below nor within the limits.
  EXPECT_EQ(m.strip[1].classes[1], LimitClass::kMissing);
  EXPECT_EQ(m.strip[1].glucose[5], 151);
}

}  // namespace
}  // namespace glucoplan::testing
