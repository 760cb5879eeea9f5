/*
 * Checks which doses are compared, what difference they get, which rows are printed and how the
 * summary words the counts. Most tests build saved days of a given regimen, change a few columns
 * and pass them through CompareDoses, with the day before supplied where the first day's routine
 * doses matter. Expected rows are matched by character position, so a change of column stops in
 * the report shows up here. One test holds CountComparedDoses to the same results as the full
 * report.
 */
#include "reports/comparison_report.h"

#include <gtest/gtest.h>

#include <tuple>

#include "report_fixture.h"

namespace glucoplan::testing {
namespace {

// Leaves day_before empty, so the first day's routine doses go uncompared unless a test sets it.
// Threshold 0 prints each difference.
ComparisonInput Input(std::vector<DayRecord> days, int threshold = 0) {
  ComparisonInput input;
  input.prescription = ReportPrescription();
  input.threshold = threshold;
  input.days = std::move(days);
  return input;
}

// Without a day before, only January 2 has a routine comparison: 10 + 2 = 12 suggested against 10
// taken gives the one row.
TEST(CompareDoses, TheFilesFirstDayOnlyBecomesThePreviousDay) {
  DayRecord first = SavedDay("01/01/86", 1);
  DayRecord second = SavedDay("01/02/86", 1);
  first.insulin_taken[1] = 10;
  first.insulin_suggested[1] = 2;
  second.insulin_taken[1] = 10;
  ComparisonInput input = Input({first, second});
  const ComparisonReports from_first_day = CompareDoses(input);
  ASSERT_EQ(from_first_day.routine.rows.size(), 1u);
  EXPECT_EQ(from_first_day.routine.rows[0].substr(0, 7), "Jan 2  ");
  EXPECT_EQ(from_first_day.routine.stats.compared, 4);  // columns 1, 3, 7 and 9 of regimen 1

  // Now January 1 can be compared as well: 9 suggested against 10 taken adds the second row.
  input.day_before = SavedDay("12/31/85", 1);
  input.day_before->insulin_taken[1] = 9;
  EXPECT_EQ(CompareDoses(input).routine.rows.size(), 2u);
}

TEST(CompareDoses, NightInsulinAddsTodaysSuggestionOtherRoutineInsulinYesterdays) {
  struct Case {
    int regimen;
    int column;
    std::string row;  // from the time to the suggested dose
  };
  // Yesterday's dose is 10 with a suggestion of 1, and today's suggestion is 5, so the suggested
  // dose shows which day was used: 11 for yesterday's, 15 for today's. Column 3 appears under
  // regimens 1 and 4 with different results, because the regimen decides whether a column is night
  // insulin.
  const Case cases[] = {
      {2, 1, "before breakfast REGULAR        14      11"}, {2, 12, "bedtime          NPH            14      15"},
      {1, 9, "before dinner    NPH            14      15"}, {1, 3, "before breakfast NPH            14      11"},
      {4, 3, "before breakfast ULTRALENTE     14      15"}, {6, 13, "basal rate                      14      15"},
  };
  for (const Case& c : cases) {
    DayRecord yesterday = SavedDay("01/05/86", c.regimen);
    DayRecord today = SavedDay("01/06/86", c.regimen);
    yesterday.insulin_taken[c.column] = 10;
    yesterday.insulin_suggested[c.column] = 1;
    today.insulin_suggested[c.column] = 5;
    today.insulin_taken[c.column] = 14;
    ComparisonInput input = Input({today});
    input.day_before = yesterday;
    const auto rows = CompareDoses(input).routine.rows;
    ASSERT_EQ(rows.size(), 1u) << c.column;
    // The first 7 characters are the date and its two blanks, "Jan 6  ".
    EXPECT_EQ(rows[0].substr(7, c.row.size()), c.row) << c.regimen << " " << c.column;
  }
}

TEST(CompareDoses, ColumnOutsideTheRegimenIsComparedOnlyWhenUsed) {
  DayRecord yesterday = SavedDay("01/05/86", 1);
  DayRecord today = SavedDay("01/06/86", 1);
  ComparisonInput input = Input({today});
  input.day_before = yesterday;
  EXPECT_EQ(CompareDoses(input).routine.stats.compared, 4);  // the four columns of regimen 1, all 0
  // A dose of 2 where nothing was suggested brings the column into the comparison: one more dose
  // counted, and the only one that differs.
  input.days[0].insulin_taken[4] = 2;                        // lunch regular, not in regimen 1
  const auto reports = CompareDoses(input);
  EXPECT_EQ(reports.routine.stats.compared, 5);
  ASSERT_EQ(reports.routine.rows.size(), 1u);
  EXPECT_EQ(reports.routine.rows[0].substr(7, 24), "before lunch     REGULAR");
}

TEST(CompareDoses, ThresholdDecidesWhatIsPrintedNotWhatIsCounted) {
  DayRecord yesterday = SavedDay("01/05/86", 1);
  DayRecord today = SavedDay("01/06/86", 1);
  // The first value in the braces is column 1, so the nonzero doses fall in columns 1, 3, 7 and 9.
  yesterday.insulin_taken = {{10, 0, 20, 0, 0, 0, 8, 0, 12}};
  today.insulin_taken = {{11, 0, 21.5, 0, 0, 0, 8, 0, 15}};  // differences 1, 1.5, 0, 3
  today.difference_reason[9] = 3;
  for (int threshold : {0, 1, 3}) {
    ComparisonInput input = Input({today}, threshold);
    input.day_before = yesterday;
    const auto part = CompareDoses(input).routine;
    // Indexed by the threshold itself. At 0 the differences 1, 1.5 and 3 are printed, at 1 only
    // 1.5 and 3, and at 3 none, since 3 is not more than 3. The entry for 2 is a filler that keeps
    // the index right.
    const std::size_t printed[] = {3, 2, 0, 0};
    EXPECT_EQ(part.rows.size(), printed[threshold]) << threshold;
    EXPECT_EQ(part.stats.compared, 4);
    EXPECT_EQ(part.stats.no_difference, 1);
    // Cumulative counts: 0 and 1 lie within 1 unit, 1.5 joins them within 2, and 3 within 3.
    EXPECT_EQ(part.stats.within_1, 2);
    EXPECT_EQ(part.stats.within_2, 3);
    EXPECT_EQ(part.stats.within_3, 4);
    // Every compared dose is kept with its day, difference and reason, printed or not.
    ASSERT_EQ(part.doses.size(), 4u);
    EXPECT_EQ(part.doses[1].column, 3);
    EXPECT_EQ(part.doses[1].difference_tenths, 15);
    EXPECT_EQ(part.doses[3].day, 0u);
    EXPECT_EQ(part.doses[3].column, 9);
    EXPECT_EQ(part.doses[3].difference_tenths, 30);
    EXPECT_EQ(part.doses[3].reason, 3);
  }
}

TEST(CompareDoses, SupplementsIncludingAForbiddenBedtimeDoseThatWasTaken) {
  DayRecord sick = SavedDay("01/06/86", 1);
  sick.sick = 'Y';  // bedtime supplements are not allowed when sick
  sick.glucose[2] = 210;
  sick.insulin_taken[2] = 3;
  sick.insulin_suggested[2] = 2;
  sick.insulin_suggested[5] = 1;
  EXPECT_EQ(CompareDoses(Input({sick})).supplemental.stats.compared, 3);  // bedtime skipped
  // A dose taken at bedtime although not allowed must be counted and reported.
  sick.insulin_taken[11] = 2;
  const auto part = CompareDoses(Input({sick})).supplemental;
  EXPECT_EQ(part.stats.compared, 4);
  // Dinner is the fourth dose compared, but 0 against 0 gives it no row.
  ASSERT_EQ(part.rows.size(), 3u);
  EXPECT_EQ(part.rows[0], "Jan 6  breakfast        210     Sick-meals     3       2          1        0");
  // No glucose measured before lunch: neither glucose nor table name.
  EXPECT_EQ(part.rows[1], "Jan 6  lunch                                   0       1          1        0");
  EXPECT_EQ(part.rows[2].substr(0, 14), "Jan 6  bedtime");
  // In mmol/L the glucose takes one column more and the table name stays in its place.
  ComparisonInput mmol = Input({sick});
  // 210 mg/dL is about 11.67 mmol/L, shown as 11.7.
  mmol.unit = GlucoseUnit::kMmolPerL;
  EXPECT_EQ(CompareDoses(mmol).supplemental.rows[0],
            "Jan 6  breakfast        11.7    Sick-meals     3       2          1        0");
}

TEST(CompareDoses, DayWithoutSuggestionsAndTheDayAfterItAreNotCompared) {
  DayRecord before = SavedDay("01/05/86", 1);
  DayRecord computed = SavedDay("01/06/86", 1);
  DayRecord not_computed = SavedDay("01/07/86", 1);
  // The mark goes into all columns, as for a day whose suggestions were never made. The day keeps
  // its regimen, so it is the mark and not missing data that excludes it.
  not_computed.insulin_suggested.fill(kSuggestionNeverComputed);
  DayRecord after = SavedDay("01/08/86", 1);
  ComparisonInput input = Input({computed, not_computed, after});
  input.day_before = before;
  const auto reports = CompareDoses(input);
  // January 8 drops out as well, because the day before it has no suggestions to add to its doses.
  EXPECT_EQ(reports.routine.stats.compared, 4);       // 01/06 only
  // Supplements need no earlier day, so two days of four columns each are compared.
  EXPECT_EQ(reports.supplemental.stats.compared, 8);  // 01/06 and 01/08
}

// The counts alone are the report's counts, whatever its threshold, with no lines made.
TEST(CountComparedDoses, TheReportsCountsAndDosesWithoutItsLines) {
  DayRecord before = SavedDay("01/05/86", 1);
  before.insulin_taken = {{10, 0, 20, 0, 0, 0, 8, 0, 12}};
  DayRecord first = SavedDay("01/06/86", 1);
  // Fills routine columns and supplement columns 2, 5 and 11 alike, so that both kinds have
  // differences to match.
  first.insulin_taken = {{11, 2, 21.5, 0, 1, 0, 8, 0, 15, 0, 1}};
  first.insulin_suggested[2] = 1;
  first.difference_reason[9] = 3;
  DayRecord not_computed = SavedDay("01/07/86", 1);
  not_computed.insulin_suggested.fill(kSuggestionNeverComputed);
  DayRecord last = SavedDay("01/08/86", 1);
  last.insulin_taken[1] = 4;
  const auto same = [](const ComparisonPartCounts& counts, const ComparisonPart& report) {
    // A failed ASSERT leaves the lambda, which keeps the loop from reading past the shorter list.
    ASSERT_EQ(counts.doses.size(), report.doses.size());
    for (std::size_t i = 0; i < counts.doses.size(); ++i) {
      const ComparedDose& a = counts.doses[i];
      const ComparedDose& b = report.doses[i];
      EXPECT_EQ(std::tie(a.day, a.column, a.difference_tenths, a.reason),
                std::tie(b.day, b.column, b.difference_tenths, b.reason))
          << i;
    }
    const ComparisonStats& a = counts.stats;
    const ComparisonStats& b = report.stats;
    EXPECT_EQ(std::tie(a.compared, a.no_difference, a.within_1, a.within_2, a.within_3),
              std::tie(b.compared, b.no_difference, b.within_1, b.within_2, b.within_3));
  };
  for (const bool with_day_before : {false, true}) {
    for (const int threshold : {0, 2}) {
      // The same record stands first and last, so the two are told apart by day index alone. The
      // final pair of computed days gives routine doses even without a day before.
      ComparisonInput input = Input({first, not_computed, last, first}, threshold);
      if (with_day_before) input.day_before = before;
      const ComparisonReports reports = CompareDoses(input);
      // Guards against a pass in which two empty lists are found equal.
      ASSERT_FALSE(reports.routine.doses.empty());
      const ComparisonCounts counts =
          CountComparedDoses(input.prescription, with_day_before ? &*input.day_before : nullptr, input.days);
      same(counts.routine, reports.routine);
      same(counts.supplemental, reports.supplemental);
    }
  }
}

TEST(ComparisonSummary, PercentagesInOneDecimal) {
  // In field order: 40 compared, 13 equal, then 20, 39 and 40 within 1, 2 and 3 units. 13 / 40 is
  // 32.5%, while 20 / 40 prints as 50 with no decimal.
  const ComparisonStats stats{40, 13, 20, 39, 40};
  const auto lines = ComparisonSummary(ComparisonKind::kSupplemental, stats, 31);
  const std::vector<std::string> expected = {"",
                                             "0 = none or not significant",
                                             "1 = patient error, 2 = wrong data entered and NOT CORRECTED",
                                             "3 = incorrect computerized prescription, 4 = computer error",
                                             "5 = anticipatory supplement",
                                             "",
                                             "Number of days = 31",
                                             "Total insulin doses = 40",
                                             "Doses with no difference = 13 ( 32.5% )",
                                             "Doses with difference of 1 unit  or less = 20 ( 50% )",
                                             "Doses with difference of 2 units or less = 39 ( 97.5% )",
                                             "Doses with difference of 3 units or less = 40 ( 100% )"};
  EXPECT_EQ(lines, expected);
  // With no doses compared the share lines are left out, which makes the total the last line.
  const auto none = ComparisonSummary(ComparisonKind::kRoutine, {}, 1);
  EXPECT_EQ(none.back(), "Total insulin doses = 0");
  // Index 4 follows the blank line and the three legend lines; the supplemental summary has its
  // fifth code there.
  EXPECT_EQ(none[4], "");  // no line for anticipatory supplements
}

}  // namespace
}  // namespace glucoplan::testing
