/*
 * Checks the topic pages line by line against expected text, spacing included. Each test fills a
 * small glucose grid indexed by time of day and day, turns it into results through a shared helper
 * that runs the real statistics, and passes those to a page builder. Nothing touches a screen or a
 * patient file, so doses and reactions are set directly on the results where a test needs them. A
 * change to the wording, the column positions or the statistics can therefore fail these tests.
 */
#include "interpretation/topic_pages.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

using Lines = std::vector<std::string>;

// Must agree with the patient name and the date texts that Results sets; the second header starts
// at the recent date instead of the window's first date.
constexpr std::string_view kWindowHeader = "Page Patient                           01/01/86 to 01/28/86";
constexpr std::string_view kRecentHeader = "Page Patient                           01/15/86 to 01/28/86";

// Results of a window of `days` days whose statistics come from the given values.
AnalysisResults Results(WindowGlucose window, int upper = 150, GlucoseUnit unit = GlucoseUnit::kMgPerDl) {
  // Doses and reactions keep their defaults here, so a test that needs them sets them on the
  // returned object. The date texts are fixed: a window of 2 days still shows 01/01/86 to
  // 01/28/86.
  AnalysisResults r;
  r.unit = unit;
  r.patient_name = "Page Patient";
  r.window.days = window.days();
  r.window.first_date_text = "01/01/86";
  r.window.recent_date_text = "01/15/86";
  r.window.today_text = "01/28/86";
  // Glucose and limits go in as mg/dL whatever the unit; with mmol/L the limits 70 and 150 come
  // out as 3.9 and 8.3. The unit given here must equal r.unit, which the pages use for display.
  r.stats = ComputeStatistics(window, Filled<int, 8>(70), Filled<int, 8>(upper), unit);
  r.regimen = 2;
  // Padded with blanks on purpose: the hypoglycemia sentence must come out as "NPH insulin",
  // without the padding.
  r.intermediate_insulin = "NPH                 ";
  return r;
}

TEST(TopicPages, VariabilityListsTimesWithTwentyValues) {
  WindowGlucose window(20);
  for (int i = 1; i <= 20; ++i) {
    window.value(2, i) = 100 + i;
    // These 19 values earn no row of their own but still count in the total, which pools 39
    // values. Its quartiles 105.25 and 115 give the 9.75 expected below.
    if (i <= 19) window.value(4, i) = 100 + i;  // before lunch: 19 values, not listed
  }
  const std::vector<TopicPage> pages = VariabilityPages(Results(window));
  // ASSERT rather than EXPECT, because a wrong page count would make the indexing that follows
  // read past the end of the vector.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].lines,
            (Lines{std::string(kWindowHeader), "Variability of glucose values",
                   "- Requires 20 measurements for good interpretation",
                   "- The interquartile range is the 75th percentile minus the 25th percentile",
                   "- The variability is directly proportional to the interquartile range.", "",
                   "Time of day        Interquartile range      Variability", "",
                   "before breakfast    10                      Excellent - minimal variability",  // 115.5 - 105.5
                   "total               9.75                    Excellent - minimal variability"}));
}

TEST(TopicPages, ATimeWithTwoValuesIsNeverAHyperglycemiaProblem) {
  WindowGlucose window(2);
  window.value(3, 1) = 200;
  window.value(3, 2) = 250;
  // Upper limits of 0 (a prescription never filled in) would make a median of 0 look high.
  const std::vector<TopicPage> pages = HyperglycemiaPages(Results(window, 0));
  // The first page still reports the 2 of 2 values above the limit; the minimum of three values
  // applies to the problem list on the second page.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].lines,
            (Lines{std::string(kWindowHeader), "Hyperglycemia", "", "after breakfast     2 of 2 were above 0 ",
                   "total               2 of 2 were above 0 ",
                   "                              using limit for before breakfast glucose"}));
  EXPECT_EQ(pages[1].lines, (Lines{std::string(kWindowHeader), "Hyperglycemia is a problem during these periods:", "",
                                   "", "No time of day has 3 or more values, so there is no worst period"}));
}

TEST(TopicPages, AMedianIsJudgedAgainstItsLimitAsBothAreShown) {
  // Before breakfast: ten values, median 149.5 against an upper limit of 150. In mmol/L the
  // median shows as 8.30 and the limit as 8.3: not below it, so high, and a hyperglycemia problem.
  WindowGlucose window(10);
  // The fifth and sixth values are 149 and 150, hence the median 149.5. Converted without rounding
  // it would be about 8.30 against a limit of about 8.33, so comparing unrounded numbers would not
  // call it high.
  const int values[] = {149, 149, 149, 149, 149, 150, 151, 151, 151, 151};
  for (int i = 1; i <= 10; ++i) window.value(2, i) = values[i - 1];
  struct Case {
    GlucoseUnit unit;
    std::string control_line;
    bool a_problem;
  };
  const Case kCases[] = {
      {GlucoseUnit::kMgPerDl, "before breakfast      10            70 to 150      149.5   Very good", false},
      {GlucoseUnit::kMmolPerL, "before breakfast      10            3.9 to 8.3     8.30    High", true},
  };
  for (const Case& c : kCases) {
    const AnalysisResults r = Results(window, 150, c.unit);
    const std::vector<TopicPage> control = OverallControlPages(r);
    ASSERT_GE(control.size(), 2u);
    EXPECT_EQ(control[1].lines[5], c.control_line);
    const Lines problems = HyperglycemiaPages(r)[1].lines;
    EXPECT_EQ(problems[3].starts_with("before breakfast"), c.a_problem) << problems[3];
  }
}

TEST(TopicPages, HypoglycemiaSentenceForRegimen2) {
  WindowGlucose window(14);
  // Five lows on days 10 to 14 of a 14-day window give 5 / 14 * 7 = 2.5 per week.
  for (int i = 1; i <= 5; ++i) window.value(2, 9 + i) = 50;  // five lows before breakfast
  AnalysisResults r = Results(window);
  // Dose 12 is the one the sentence quotes for regimen 2 when the lows fall before breakfast, the
  // bedtime insulin. Going from 12 to 10 selects the "was reduced" wording.
  r.recent_first_doses[12] = 12;
  r.today_doses[12] = 10;
  std::vector<TopicPage> pages = HypoglycemiaPages(r);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines, (Lines{std::string(kWindowHeader), "Hypo glycemia", "", "Low glucoses / week = 2.5 ", "",
                                   "Data from the past 2 weeks (01/15/86 to 01/28/86)",
                                   "before breakfast    - 5 of 5 were below 70       * Reduce the appropriate",
                                   "                                                   insulin"}));
  const Lines reduced = {std::string(kRecentHeader),
                         "Hypoglycemia during the past 2 weeks",
                         "",
                         "Occurs most frequently during before breakfast ( 5 times )",
                         "",
                         "The before bedtime NPH insulin controls this glucose",
                         "It was reduced from 12 on 01/15/86 to 10 on 01/28/86",
                         "* * * ",
                         "Are hypoglycemic reactions reported when there is hypoglycemia?",
                         "Hypoglycemic values = 5 ",
                         "Hypoglycemic reactions = 0 ( preventable = 0 )"};
  EXPECT_EQ(pages[1].lines, reduced);

  // With equal doses there was no reduction, so the advice replaces that one line and the rest of
  // the page stays the same.
  r.today_doses[12] = 12;
  Lines not_reduced = reduced;
  not_reduced[6] = "Consider decreasing this insulin ";
  EXPECT_EQ(HypoglycemiaPages(r)[1].lines, not_reduced);
}

TEST(TopicPages, NoLowGlucoseStartsTheSecondHypoglycemiaPageWithStars) {
  WindowGlucose window(3);
  for (int i = 1; i <= 3; ++i) window.value(2, i) = 120;
  AnalysisResults r = Results(window);
  // Both codes, 2 and -1, count as reactions, but just one of the two counts as preventable.
  // Reactions are reported even though no glucose is low.
  r.reactions.reaction_code[1][14] = 2;
  r.reactions.reaction_code[2][13] = -1;
  const std::vector<TopicPage> pages = HypoglycemiaPages(r);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].lines, (Lines{std::string(kRecentHeader), "* * * ",
                                   "Are hypoglycemic reactions reported when there is hypoglycemia?",
                                   "Hypoglycemic values = 0 ", "Hypoglycemic reactions = 2 ( preventable = 1 )"}));
}

TEST(TopicPages, OverallControlPagesPerTimeWithTenValues) {
  WindowGlucose window(10);
  // Against the limit of 150, 171 to 175 lie 21 to 25 points above and 176 to 180 lie 26 to 30,
  // which splits the bands 50 / 50.
  for (int i = 1; i <= 10; ++i) window.value(6, i) = 170 + i;  // median 175.5: "Very high"
  // This value still enters the total, which is why that column shows 11.
  window.value(7, 1) = 120;                                    // after dinner: one value, not listed
  const std::vector<TopicPage> pages = OverallControlPages(Results(window));
  ASSERT_EQ(pages.size(), 3u);  // the list, before dinner, total
  EXPECT_EQ(pages[0].lines, (Lines{std::string(kWindowHeader), "Overall control", "",
                                   "The computer requires 10 glucose values per period, which are present for:", "",
                                   "     before dinner ( 10 )", "     total  ( 11 )"}));
  EXPECT_EQ(pages[1].lines,
            (Lines{std::string(kWindowHeader), "Overall control", "",
                   "Time of day        no. values     target range   median    comment", "",
                   "before dinner         10            70 to 150      175.5   Very high", "",
                   "Within target range = 0 %", "Below  target range = 0 %", "Above  target range = 100 %",
                   "     0 - 25 points above the range = 50 %",  // 171 to 175
                   "    26 - 50 points above the range = 50 %", "    51 or more     above the range = 0 %"}));
  // The total mixes times of day, so its page names the range it is judged by on the line that is
  // blank on the before dinner page.
  EXPECT_EQ(pages[2].lines[6], "                                  range is for before breakfast glucose");
}

}  // namespace
}  // namespace glucoplan
