#include "common/dates.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(ParseDate, AcceptsAndRefuses) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case kCases[] = {
      {"3/5/86", true},    {"03/05/86", true},  {"3/05/6", true},   {"2/29/84", true},
      {"3-5-86", false},   {"13/1/86", false},  {"2/30/86", false}, {"2/29/85", false},
      {"123/1/86", false}, {"03/05/1986", false}, {"3/5/86x", false}, {"", false},
      {"3/5/", false},     {"0/5/86", false},   {"3/0/86", false},  {"3/5/86  ", true},
      {"3/5/8 ", true},    {" 3/5/86", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(ParseDate(c.text).has_value(), c.valid) << c.text;
}

TEST(ParseDate, Weekdays) {
  EXPECT_EQ(ParseDate("1/1/86")->weekday, 3);  // Wednesday
  EXPECT_EQ(ParseDate("3/3/86")->weekday, 1);  // Monday
  EXPECT_EQ(ParseDate("3/5/60")->weekday, 6);  // Saturday
  const Date parsed = *ParseDate("3/05/6");
  EXPECT_EQ(parsed, (Date{3, 5, 6, parsed.weekday}));
}

TEST(DayNumbers, WindowAcrossTheYearEnd) {
  CalendarRecord october85{};
  october85.first_month = 10;
  october85.first_year = 85;
  october85.first_day_number = 274;
  EXPECT_EQ(DateToDayNumber(1, 15, 86, october85), 380);
  EXPECT_EQ(DateToDayNumber(10, 1, 85, october85), 274);
  EXPECT_EQ(DateToDayNumber(1, 31, 86, october85), 396);
  EXPECT_EQ(LastDayNumber(october85), 396);
  EXPECT_EQ(DateToDayNumber(9, 30, 85, october85), 0);
  EXPECT_EQ(DateToDayNumber(2, 1, 86, october85), 0);
  EXPECT_EQ(DateToDayNumber(1, 1, 87, october85), 0);

  CalendarRecord january84{};
  january84.first_month = 1;
  january84.first_year = 84;
  january84.first_day_number = 1;
  EXPECT_EQ(LastDayNumber(january84), 121);  // 31 + 29 + 31 + 30 days

  CalendarRecord october84{};
  october84.first_month = 10;
  october84.first_year = 84;
  october84.first_day_number = 275;
  EXPECT_EQ(DateToDayNumber(1, 1, 85, october84), 367);
}

TEST(DayNumbers, BackToDates) {
  EXPECT_EQ(DayNumberToDate(60, 84), (Date{2, 29, 84, Weekday(2, 29, 84)}));
  EXPECT_EQ(DayNumberToDate(60, 85), (Date{3, 1, 85, Weekday(3, 1, 85)}));
  CalendarRecord october85{};
  october85.first_month = 10;
  october85.first_year = 85;
  october85.first_day_number = 274;
  EXPECT_EQ(FormatDate(DayNumberToWindowDate(380, october85)), "01/15/86");
  EXPECT_EQ(FormatDate(DayNumberToWindowDate(274, october85)), "10/01/85");
}

TEST(FormatDate, TwoDigitsEach) {
  EXPECT_EQ(FormatDate(3, 5, 86), "03/05/86");
  EXPECT_EQ(FormatDate(12, 31, 6), "12/31/06");
  EXPECT_EQ(LongDate(*ParseDate("3/3/86")), "Monday, March 3, 1986");
  EXPECT_EQ(IsoDate(*ParseDate("3/3/86")), "1986-03-03");
}

TEST(WindowTexts, FirstAndLastDay) {
  CalendarRecord october85{};
  october85.first_month = 10;
  october85.first_year = 85;
  EXPECT_EQ(FirstDateText(october85), "10/01/85");
  EXPECT_EQ(LastDateText(october85), "01/31/86");
  CalendarRecord january84{};
  january84.first_month = 1;
  january84.first_year = 84;
  EXPECT_EQ(LastDateText(january84), "04/30/84");
}

TEST(DefaultReportPeriod, ThreeCases) {
  CalendarRecord calendar{};
  calendar.first_month = 1;
  calendar.first_year = 86;
  calendar.today_month = 3;
  calendar.today_day = 31;
  calendar.today_year = 86;
  EXPECT_EQ(DefaultReportPeriod(calendar, "01/01/86").start_text, "03/01/86");
  EXPECT_EQ(DefaultReportPeriod(calendar, "01/01/86").end_text, "03/31/86");

  calendar.first_month = 10;
  calendar.first_year = 85;
  calendar.today_month = 1;
  calendar.today_day = 15;
  EXPECT_EQ(DefaultReportPeriod(calendar, "10/01/85").start_text, "12/16/85");

  calendar.first_month = 1;
  calendar.first_year = 86;
  EXPECT_EQ(DefaultReportPeriod(calendar, "01/01/86").start_text, "01/01/86");
}

TEST(NextAndPreviousDay, RollOver) {
  EXPECT_EQ(FormatDate(NextDay(*ParseDate("12/31/85"))), "01/01/86");
  EXPECT_EQ(FormatDate(NextDay(*ParseDate("2/28/84"))), "02/29/84");
  EXPECT_EQ(FormatDate(PreviousDay(*ParseDate("1/1/86"))), "12/31/85");
  EXPECT_EQ(FormatDate(PreviousDay(*ParseDate("3/1/85"))), "02/28/85");
}

}  // namespace
}  // namespace glucoplan
