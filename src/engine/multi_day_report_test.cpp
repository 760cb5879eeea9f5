/*
 * Passes a day, the day before and that day's suggestions to ReportDayLines and compares the
 * result with literal text, padding included. One case follows a regimen whose breakfast
 * intermediate takes the change of the day before, the other a regimen where it takes today's. The
 * local DoseLines cuts the suggestion part out of the whole report.
 */
#include "engine/multi_day_report.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

Prescription ReportRx() {
  Prescription p;
  p.bedtime_supp_well = "N";
  // The name keeps its padding to 20 characters, which is why the expected NPH lines have a wide
  // gap before the dose.
  p.intermediate_insulin = "NPH                 ";
  for (int t = 1; t <= 8; ++t) {
    p.glucose_upper[t] = 150;
    p.glucose_lower[t] = 70;
  }
  return p;
}

DayRecord Day(int regimen) {
  DayRecord day = DayRecord::Blank();
  day.saved_month = 3;
  day.saved_day = 4;
  day.saved_year = 86;
  day.saved_weekday = 2;
  day.regimen = regimen;
  // No change in any column to begin with, so each case sets just the suggestions it expects to
  // see used.
  day.insulin_suggested.fill(0);
  return day;
}

// The lines under "TODAY'S SUGGESTED INSULIN DOSES:", without the closing dashes.
std::vector<std::string> DoseLines(const std::vector<std::string>& lines) {
  std::size_t first = 0;
  while (first < lines.size() && lines[first] != "TODAY'S SUGGESTED INSULIN DOSES:") ++first;
  return {lines.begin() + static_cast<std::ptrdiff_t>(first) + 1, lines.end() - 1};
}

TEST(MultiDayReport, Regimen2BedtimeWithoutSupplementShowsOnlyTheIntermediate) {
  const Prescription p = ReportRx();
  DayRecord before = Day(2);
  before.insulin_taken[1] = 6;
  before.insulin_taken[3] = 14;
  before.insulin_taken[7] = 5;
  before.insulin_taken[12] = 10;
  OneBased<double, 13> previous{};
  previous[1] = 1;
  previous[3] = -1;
  DayRecord day = Day(2);
  day.glucose[2] = 120;
  day.glucose[6] = 200;
  // Bedtime has a glucose, yet no supplement line is expected: the day is not a sick one and the
  // prescription says "N" for well days. Lunch has none, so its total is a question mark.
  day.glucose[8] = 180;
  day.insulin_suggested[8] = 2;
  day.insulin_suggested[12] = -1.5;

  const auto lines = ReportDayLines({"Pat", day, before, previous, p});
  EXPECT_EQ(lines[0], "Pat  March 4, 1986 ( Tuesday )" + std::string(38, ' ') + "Sick:  N");
  EXPECT_EQ(lines[2], "             |2-4am|Befor|After|    |Rout|Supp|NPH |  |Hypo|");
  EXPECT_EQ(DoseLines(lines), (std::vector<std::string>{
                                  "before breakfast REGULAR 7      ( Routine 7 plus Supplement 0 )",
                                  "                 NPH                  13",
                                  "before lunch     REGULAR ?      ( Supplement ? - no glucose )",
                                  "before dinner    REGULAR 7      ( Routine 5 plus Supplement 2 )",
                                  "                 NPH                  8.5",
                              }));
}

TEST(MultiDayReport, UltralenteRegimensJudgeTheBreakfastDoseByToday) {
  const Prescription p = ReportRx();
  DayRecord before = Day(4);
  before.insulin_taken[1] = 4;
  before.insulin_taken[3] = 8;
  before.insulin_taken[9] = 6;
  OneBased<double, 13> previous{};
  previous[3] = 5;  // not used: the breakfast ULTRALENTE takes today's suggestion
  DayRecord day = Day(4);
  day.glucose[2] = 45;
  day.glucose_cause[2] = 2;
  day.insulin_taken[9] = 0;
  // The total is 4 - 2 = 2. The Ultralente is 8 + 1 = 9; with the 5 from the day before it would
  // be 13.
  day.insulin_suggested[2] = -2;
  day.insulin_suggested[3] = 1;

  const auto lines = ReportDayLines({"Pat", day, before, previous, p});
  EXPECT_EQ(lines[2], "             |2-4am|Befor|After|    |Rout|Supp|Ultr|  |Hypo|");
  EXPECT_EQ(lines[4], "Breakfast    |     |45 D |     |    |0   |0   |0   |  | 0  | Bedtime-breakfast");
  const auto doses = DoseLines(lines);
  // Stops the test here if lines are missing, before they are indexed.
  ASSERT_GE(doses.size(), 2u);
  EXPECT_EQ(doses[0], "before breakfast REGULAR 2      ( Routine 4 plus Supplement -2 )");
  EXPECT_EQ(doses[1], "                 Ultralente 9");
}

}  // namespace
}  // namespace glucoplan
