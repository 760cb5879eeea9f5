/*
 * Checks the path from a menu reply to a stretch of days that ends today: the reply is parsed to a
 * WindowKey, RequestedFirstDay turns the key and the calendar into a first day, and MakeWindow
 * adds the day count and the printed dates. Two more tests cover the bounds on today and the
 * reaction table of the last 14 days.
 */
#include "interpretation/analysis_window.h"

#include <gtest/gtest.h>

#include "common/dates.h"

namespace glucoplan {
namespace {

CalendarRecord Window(int first_month, int first_year, int today_month, int today_day, int today_year) {
  CalendarRecord calendar;
  calendar.first_month = first_month;
  calendar.first_year = first_year;
  calendar.first_day_number = FirstDayNumber(first_month, first_year);
  calendar.today_month = today_month;
  calendar.today_day = today_day;
  calendar.today_year = today_year;
  // Comes last because DateToDayNumber is handed the calendar being filled.
  calendar.today_day_number = DateToDayNumber(today_month, today_day, today_year, calendar);
  return calendar;
}

TEST(AnalysisWindow, WindowMenuReplies) {
  struct Case {
    std::string_view reply;
    std::optional<WindowKey> key;
  };
  // "12" and "40" count as their first digit but "21" is refused, so testing the first character
  // alone would not pass this table.
  const Case kCases[] = {
      {"", WindowKey::kTwoWeeks},    {" ", WindowKey::kTwoWeeks},
      {"1", WindowKey::kThreeWeeks}, {"2", WindowKey::kFourWeeks},
      {"3", WindowKey::kEightWeeks}, {"4", WindowKey::kWholeFile},
      {"0", WindowKey::kEnd},        {"12", WindowKey::kThreeWeeks},
      {"40", WindowKey::kWholeFile}, {"5", std::nullopt},
      {"x", std::nullopt},           {"21", std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(ParseWindowReply(c.reply), c.key) << "'" << c.reply << "'";
}

// Today counts as a day of the window: 385 - 13 = 372 is January 7, and 385 - 55 = 330 is November
// 26.
TEST(AnalysisWindow, DatesOfAWindowThatStartsInTheNextYear) {
  const CalendarRecord calendar = Window(10, 85, 1, 20, 86);  // today is day 365 + 20
  ASSERT_EQ(calendar.today_day_number, 385);
  const AnalysisWindow two_weeks = MakeWindow(RequestedFirstDay(WindowKey::kTwoWeeks, calendar), calendar);
  EXPECT_EQ(two_weeks.days, 14);
  EXPECT_EQ(two_weeks.first_date_text, "01/07/86");
  EXPECT_EQ(two_weeks.recent_date_text, "01/07/86");
  EXPECT_EQ(two_weeks.today_text, "01/20/86");
  const AnalysisWindow eight_weeks = MakeWindow(RequestedFirstDay(WindowKey::kEightWeeks, calendar), calendar);
  EXPECT_EQ(eight_weeks.days, 56);
  EXPECT_EQ(eight_weeks.first_date_text, "11/26/85");
  EXPECT_EQ(eight_weeks.recent_date_text, "01/07/86");
}

TEST(AnalysisWindow, ThePastTwoWeeksNeverStartBeforeTheFile) {
  const CalendarRecord calendar = Window(1, 86, 1, 5, 86);
  EXPECT_EQ(DaysRecorded(calendar), 5);
  // The requested day is not clamped to the file: 5 - 13 = -8. MakeWindow is what holds the recent
  // first day at the file's start.
  EXPECT_LT(RequestedFirstDay(WindowKey::kTwoWeeks, calendar), calendar.first_day_number);
  const AnalysisWindow whole = MakeWindow(RequestedFirstDay(WindowKey::kWholeFile, calendar), calendar);
  EXPECT_EQ(whole.days, 5);
  EXPECT_EQ(whole.recent_first_day, calendar.first_day_number);
  EXPECT_EQ(whole.recent_date_text, "01/01/86");
}

TEST(AnalysisWindow, TodayMustLieInsideTheFile) {
  CalendarRecord calendar = Window(1, 86, 4, 30, 86);
  EXPECT_TRUE(TodayInsideFile(calendar));
  calendar.today_day_number = LastDayNumber(calendar) + 1;
  EXPECT_FALSE(TodayInsideFile(calendar));
  calendar.today_day_number = 0;
  EXPECT_FALSE(TodayInsideFile(calendar));
}

// Two days with two reactions each make 4 reported. The reaction with a cause is stored negative,
// and one on each day makes 2 preventable.
TEST(AnalysisWindow, ReactionTableOfTheLastTwoWeeks) {
  ReactionTable table;
  DayRecord day;
  day.reaction = {{2, 0, 1, 0}};
  day.reaction_cause = {{0, 0, 3, 0}};
  table.Record(100, 100, day);  // today: k = 14
  table.Record(87, 100, day);   // 13 days earlier: k = 1
  table.Record(86, 100, day);   // before the two weeks: left out
  EXPECT_EQ(table.reaction_code[1][14], 2);
  EXPECT_EQ(table.reaction_code[3][14], -1);
  EXPECT_EQ(table.reaction_code[3][1], -1);
  EXPECT_EQ(table.Reported(), 4);
  EXPECT_EQ(table.Preventable(), 2);
}

}  // namespace
}  // namespace glucoplan
