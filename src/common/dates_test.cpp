/*
 * Checks the date routines against tables of known dates, mostly at their edges: leap years, the
 * turn of the year, the step from 99 to 00 and both ends of the four-month window. Calendars come
 * from one helper that fills in just the window's start, and a test that needs today's date sets
 * it itself. Most table loops name the failing case in the message, so a row can be added without
 * new code. The parsed dates serve as input to other tests, so a break in parsing shows up in
 * several of them.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// The day number is taken as given, not worked out from the month, so each caller must pass one
// that fits: 274 for October 1985 is 1 + the 273 days of January to September, and 275 in a leap
// year.
CalendarRecord Window(int first_month, int first_year, int first_day_number) {
  CalendarRecord calendar{};
  calendar.first_month = first_month;
  calendar.first_year = first_year;
  calendar.first_day_number = first_day_number;
  return calendar;
}

TEST(ParseDate, AcceptsAndRefuses) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Trailing blanks pass while a leading one is refused. "123/1/86" is within the 8 characters, so
  // it must fail for its three-digit month, and "2/29/85" fails just for its year.
  const Case kCases[] = {
      {"3/5/86", true},   {"03/05/86", true}, {"3/05/6", true},   {"2/29/84", true},   {"3-5-86", false},
      {"13/1/86", false}, {"2/30/86", false}, {"2/29/85", false}, {"123/1/86", false}, {"03/05/1986", false},
      {"3/5/86x", false}, {"", false},        {"3/5/", false},    {"0/5/86", false},   {"3/0/86", false},
      {"3/5/86  ", true}, {"3/5/8 ", true},   {" 3/5/86", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(ParseDate(c.text).has_value(), c.valid) << c.text;
}

TEST(ParseDate, CenturyWeekdayLeapYearAndLongDate) {
  struct Case {
    const char* text;
    int full_year;
    int weekday;
    bool leap;
    const char* long_date;
  };
  const Case kCases[] = {
      {"1/1/86", 1986, 3, false, "Wednesday, January 1, 1986"},
      {"3/3/86", 1986, 1, false, "Monday, March 3, 1986"},
      {"1/1/80", 1980, 2, true, "Tuesday, January 1, 1980"},
      {"12/31/99", 1999, 5, false, "Friday, December 31, 1999"},
      {"2/29/00", 2000, 2, true, "Tuesday, February 29, 2000"},
      // January and February count in the year before: 1999 for these of 2000.
      {"1/31/00", 2000, 1, true, "Monday, January 31, 2000"},
      {"2/1/00", 2000, 2, true, "Tuesday, February 1, 2000"},
      {"3/1/00", 2000, 3, true, "Wednesday, March 1, 2000"},
      {"2/28/99", 1999, 0, false, "Sunday, February 28, 1999"},
      {"12/22/26", 2026, 2, false, "Tuesday, December 22, 2026"},
      {"1/15/27", 2027, 5, false, "Friday, January 15, 2027"},
      {"3/05/6", 2006, 0, false, "Sunday, March 5, 2006"},
      {"12/31/79", 2079, 0, false, "Sunday, December 31, 2079"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto date = ParseDate(c.text);
    // An ASSERT, because the lines below dereference the date.
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(FullYear(date->year), c.full_year);
    EXPECT_EQ(date->weekday, c.weekday);
    // The weekday stored by the parser and the one computed directly must both match the table, so
    // the two cannot drift apart.
    EXPECT_EQ(Weekday(date->month, date->day, date->year), c.weekday);
    EXPECT_EQ(IsLeapYear(date->year), c.leap);
    EXPECT_EQ(LongDate(*date), c.long_date);
  }
  // The same day that passes for 84 and 00 is refused in 2001, 2026 and 1999, which have no
  // February 29.
  EXPECT_FALSE(ParseDate("2/29/01").has_value());
  EXPECT_FALSE(ParseDate("2/29/26").has_value());
  EXPECT_FALSE(ParseDate("2/29/99").has_value());
  EXPECT_EQ(MonthLength(2, 0), 29);  // 2000, the century year of the range, is a leap year
  EXPECT_EQ(MonthLength(2, 99), 28);
}

// A hundred years of next days from 1/1/80: each weekday follows the one before, and the last
// day is 12/31/79 (2079), a Sunday, after 25 leap days.
TEST(NextAndPreviousDay, AHundredYearsInStep) {
  Date day = *ParseDate("1/1/80");
  // Starts at 1 so that 1/1/80 itself is counted: 100 years of 365 days and 25 leap days make
  // 36525.
  int days = 1;
  int leap_days = 0;
  while (FormatDate(day) != "12/31/79") {
    const Date next = NextDay(day);
    // ASSERT ends the walk at the first wrong step; an EXPECT could repeat the same failure for
    // thousands of days.
    ASSERT_EQ(next.weekday, (day.weekday + 1) % 7) << FormatDate(day);
    ASSERT_EQ(PreviousDay(next), day) << FormatDate(next);
    if (next.month == 2 && next.day == 29) ++leap_days;
    day = next;
    ++days;
  }
  EXPECT_EQ(days, 36525);
  EXPECT_EQ(leap_days, 25);
  EXPECT_EQ(day.weekday, 0);
}

TEST(DayNumbers, WindowAcrossTheYearEnd) {
  // Day numbers run on past December: January 15, 1986 is 365 + 15 = 380, and the window ends at
  // 365 + 31 = 396.
  const CalendarRecord october85 = Window(10, 85, 274);
  EXPECT_EQ(DateToDayNumber(1, 15, 86, october85), 380);
  EXPECT_EQ(DateToDayNumber(10, 1, 85, october85), 274);
  EXPECT_EQ(DateToDayNumber(1, 31, 86, october85), 396);
  EXPECT_EQ(LastDayNumber(october85), 396);
  // The day before the window, the day after it, and a January of the wrong year all give 0.
  EXPECT_EQ(DateToDayNumber(9, 30, 85, october85), 0);
  EXPECT_EQ(DateToDayNumber(2, 1, 86, october85), 0);
  EXPECT_EQ(DateToDayNumber(1, 1, 87, october85), 0);

  const CalendarRecord january84 = Window(1, 84, 1);
  EXPECT_EQ(LastDayNumber(january84), 121);  // 31 + 29 + 31 + 30 days

  // 1984 has 366 days, so October starts one number later and January 1, 1985 is 366 + 1 = 367.
  const CalendarRecord october84 = Window(10, 84, 275);
  EXPECT_EQ(DateToDayNumber(1, 1, 85, october84), 367);

  // Across the century the window's January is year 00 and counts on from 1999.
  const CalendarRecord october99 = Window(10, 99, 274);
  EXPECT_EQ(DateToDayNumber(12, 31, 99, october99), 365);
  EXPECT_EQ(DateToDayNumber(1, 1, 0, october99), 366);
  EXPECT_EQ(DateToDayNumber(1, 31, 0, october99), 396);
  EXPECT_EQ(LastDayNumber(october99), 396);
  // Year 100 is not another way to write 00; it lies outside the window.
  EXPECT_EQ(DateToDayNumber(1, 1, 100, october99), 0);
  EXPECT_EQ(FormatDate(DayNumberToWindowDate(366, october99)), "01/01/00");
  EXPECT_EQ(DayNumberToWindowDate(366, october99).weekday, 6);  // Saturday
  EXPECT_EQ(LastDateText(october99), "01/31/00");

  const CalendarRecord january00 = Window(1, 0, 1);
  EXPECT_EQ(LastDayNumber(january00), 121);  // 2000 is a leap year
  // Day number 0 is the day before January 1, so numbers below the window still turn into real
  // dates.
  EXPECT_EQ(FormatDate(DayNumberToWindowDate(0, january00)), "12/31/99");
}

TEST(DayNumbers, BackToDates) {
  // Day 60 is 31 + 29 in a leap year, thus February 29; in 1985 January and February hold 59 days,
  // which makes it March 1.
  EXPECT_EQ(DayNumberToDate(60, 84), (Date{2, 29, 84, Weekday(2, 29, 84)}));
  EXPECT_EQ(DayNumberToDate(60, 85), (Date{3, 1, 85, Weekday(3, 1, 85)}));
  const CalendarRecord october85 = Window(10, 85, 274);
  // The way back from the numbers above: 380 - 365 leaves January 15.
  EXPECT_EQ(FormatDate(DayNumberToWindowDate(380, october85)), "01/15/86");
  EXPECT_EQ(FormatDate(DayNumberToWindowDate(274, october85)), "10/01/85");
}

TEST(FormatDate, TwoDigitsEach) {
  EXPECT_EQ(FormatDate(3, 5, 86), "03/05/86");
  EXPECT_EQ(FormatDate(12, 31, 6), "12/31/06");
  EXPECT_EQ(LongDate(*ParseDate("3/3/86")), "Monday, March 3, 1986");
  EXPECT_EQ(LongDate(FullDate{2024, 5, 14}), "Tuesday, May 14, 2024");
  EXPECT_EQ(IsoDate(*ParseDate("3/3/86")), "1986-03-03");
}

TEST(WindowTexts, FirstAndLastDay) {
  // The day number is left at 0 here, and the texts must still come out right from the first month
  // and year.
  const CalendarRecord october85 = Window(10, 85, 0);
  EXPECT_EQ(FirstDateText(october85), "10/01/85");
  EXPECT_EQ(LastDateText(october85), "01/31/86");
  const CalendarRecord january84 = Window(1, 84, 0);
  EXPECT_EQ(LastDateText(january84), "04/30/84");
}

TEST(DefaultReportPeriod, OneMonthBackWithinTheWindow) {
  struct Case {
    int first_month, first_year;
    int today_month, today_day, today_year;
    const char* start;
  };
  // The start is the day after today's day in the month before: January 15 gives December 16. For
  // October 15, 1999 that would be September 16, ahead of the window, so the window's first day is
  // used.
  const Case kCases[] = {
      {1, 86, 3, 31, 86, "03/01/86"},                                   // February 32 rolls to March 1
      {10, 85, 1, 15, 86, "12/16/85"}, {1, 86, 1, 15, 86, "01/01/86"},  // before the window: its first day
      {10, 99, 1, 15, 0, "12/16/99"},  {10, 99, 10, 15, 99, "10/01/99"},
  };
  for (const Case& c : kCases) {
    CalendarRecord calendar = Window(c.first_month, c.first_year, 0);
    calendar.today_month = c.today_month;
    calendar.today_day = c.today_day;
    calendar.today_year = c.today_year;
    const ReportPeriod period = DefaultReportPeriod(calendar);
    EXPECT_EQ(period.start_text, c.start) << c.today_month << "/" << c.today_day << "/" << c.today_year;
    EXPECT_EQ(period.end_text, FormatDate(c.today_month, c.today_day, c.today_year));
  }
}

TEST(NextAndPreviousDay, RollOver) {
  struct Case {
    const char* day;
    const char* next;
  };
  const Case kCases[] = {
      {"12/31/85", "01/01/86"}, {"2/28/84", "02/29/84"}, {"2/28/85", "03/01/85"},
      {"12/31/99", "01/01/00"}, {"2/28/00", "02/29/00"}, {"12/31/26", "01/01/27"},
  };
  for (const Case& c : kCases) {
    const Date day = *ParseDate(c.day);
    const Date next = NextDay(day);
    EXPECT_EQ(FormatDate(next), c.next) << c.day;
    // Date equality compares the weekday too, which the text comparison above cannot see.
    EXPECT_EQ(next, *ParseDate(c.next)) << c.day;  // with the real weekday
    EXPECT_EQ(PreviousDay(next), day) << c.day;
  }
}

TEST(BirthYear, ADateAfterTodayIsOfThe1900s) {
  // A fixed today keeps the expected centuries from changing with the computer clock.
  const FullDate today{2026, 12, 22};
  struct Case {
    const char* text;
    int year;
    int weekday;
  };
  // 01/02/34 would be 2034, after today, so it becomes 1934; 85 is already 1985 and stays.
  // 02/29/00 must remain 2000, as 1900 had no February 29.
  const Case kCases[] = {
      {"12/22/26", 2026, 2},  // born today
      {"12/23/26", 1926, 4},  // tomorrow would be in the future
      {"01/02/34", 1934, 2}, {"03/05/60", 1960, 6}, {"01/01/00", 2000, 6},
      {"02/29/00", 2000, 2}, {"02/15/27", 1927, 2},  // February of a year of the 1900s
      {"12/31/79", 1979, 1}, {"01/02/85", 1985, 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto birth = ParseBirthDate(c.text, today);
    ASSERT_TRUE(birth.has_value());
    EXPECT_EQ(BirthYear(*birth, today), c.year);
    // The weekday must follow the corrected century: February 15 is a Monday in 2027 but a Tuesday
    // in 1927.
    EXPECT_EQ(birth->weekday, c.weekday);
    EXPECT_EQ(FormatDate(*birth), c.text);  // the two-digit year is kept
  }
  EXPECT_FALSE(ParseBirthDate("2/30/60", today).has_value());
}

}  // namespace
}  // namespace glucoplan
