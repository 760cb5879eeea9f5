/*
 * Tests the date menu on calendar records built by Window, with the year ends and the turn of the
 * century as the main cases. Choices are checked for date, day number and window limits, and the
 * menu lines by their position, so a line added or moved in DateMenuLines shows up here.
 */
#include "entry/date_menu.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// Years are two digits, so 0 follows 99. The first day number is computed from the month and year,
// to keep it in step with them.
CalendarRecord Window(int first_month, int first_year, int month, int day, int year) {
  CalendarRecord c;
  c.first_month = first_month;
  c.first_year = first_year;
  c.first_day_number = FirstDayNumber(first_month, first_year);
  c.today_month = month;
  c.today_day = day;
  c.today_year = year;
  return c;
}

TEST(DateMenu, NextAndPastDayAcrossMonthAndYearEnds) {
  struct Case {
    CalendarRecord calendar;
    std::string next;
    std::string past;
  };
  // Covers a month end in a leap year (1984) and in a common one (1986), and the step from 99 to
  // 00 in both directions.
  const Case kCases[] = {
      {Window(10, 85, 12, 31, 85), "01/01/86", "12/30/85"},
      {Window(1, 86, 1, 1, 86), "01/02/86", "12/31/85"},
      {Window(1, 84, 2, 28, 84), "02/29/84", "02/27/84"},
      {Window(1, 86, 3, 1, 86), "03/02/86", "02/28/86"},
      {Window(10, 99, 12, 31, 99), "01/01/00", "12/30/99"},
      {Window(10, 99, 1, 1, 0), "01/02/00", "12/31/99"},
  };
  for (const Case& c : kCases) {
    const auto lines = DateMenuLines("Ann", HandOver{}, c.calendar, false);
    EXPECT_EQ(lines[4], "        +      for next day  (" + c.next + ")");
    EXPECT_EQ(lines[5], "        -      for past day  (" + c.past + ")");
  }
}

TEST(DateMenu, ChoicesAndWindowChecks) {
  const CalendarRecord january = Window(1, 86, 1, 1, 86);
  EXPECT_FALSE(ChooseDate(DateAnswer::kPastDay, january).valid);  // 12/31/85 is outside
  const ChosenDate next = ChooseTypedDate("+", january);
  EXPECT_TRUE(next.valid);
  EXPECT_EQ(next.date, (Date{1, 2, 86, 4}));
  EXPECT_EQ(next.day_number, 2);
  EXPECT_TRUE(ChooseTypedDate("0", january).main_menu);
  EXPECT_EQ(ChooseTypedDate("  ", january).day_number, 1);
  // Day numbers run on from January 1 of the window's first year: 31 + 28 + 5 = 64.
  EXPECT_EQ(ChooseTypedDate("3/5/86", january).day_number, 64);
  // The first day after a window of January to April.
  EXPECT_FALSE(ChooseTypedDate("5/1/86", january).valid);
  EXPECT_FALSE(ChooseTypedDate("2/30/86", january).valid);
  EXPECT_FALSE(ChooseTypedDate("D", january).valid);
  EXPECT_FALSE(ChooseDate(DateAnswer::kNextDay, Window(1, 86, 4, 30, 86)).valid);  // past the window
  const ChosenDate into_2000 = ChooseDate(DateAnswer::kNextDay, Window(10, 99, 12, 31, 99));
  EXPECT_TRUE(into_2000.valid);
  EXPECT_EQ(into_2000.date, (Date{1, 1, 0, 6}));  // Saturday
  // January 1, 2000 follows the 365 days of 1999, though the window opens only in October.
  EXPECT_EQ(into_2000.day_number, 366);
  // A damaged "Today's date" of January 40 would otherwise open day number 40 (February 9).
  EXPECT_FALSE(ChooseDate(DateAnswer::kToday, Window(1, 86, 1, 40, 86)).valid);

  EXPECT_EQ(DateAnswerOfKey(Key::Char('d')), DateAnswer::kTypeDate);
  EXPECT_EQ(DateAnswerOfKey(Key::Of(KeyCode::kReturn)), DateAnswer::kToday);
  EXPECT_EQ(DateAnswerOfKey(Key::Char('x')), DateAnswer::kRefused);
  EXPECT_EQ(EchoOfKey(Key::Of(KeyCode::kReturn)), ' ');
}

TEST(DateMenu, UpdateNoteFromTheSeventhOfTheLastMonth) {
  EXPECT_TRUE(UpdateNoteDue(Window(1, 86, 4, 7, 86)));
  EXPECT_FALSE(UpdateNoteDue(Window(1, 86, 4, 6, 86)));
  EXPECT_FALSE(UpdateNoteDue(Window(1, 86, 3, 20, 86)));
  EXPECT_TRUE(UpdateNoteDue(Window(10, 85, 1, 9, 86)));  // month 13: January of the next year
  // The month fits but the year is the window's first, not the one after it.
  EXPECT_FALSE(UpdateNoteDue(Window(10, 85, 1, 9, 85)));
  EXPECT_TRUE(UpdateNoteDue(Window(10, 99, 1, 9, 0)));

  const auto with_note = DateMenuLines("Ann", HandOver{}, Window(1, 86, 4, 7, 86), true);
  // Six fixed lines, the "D" line, the Main Menu line and four for the note, the first and last of
  // them blank.
  ASSERT_EQ(with_note.size(), 12u);
  EXPECT_EQ(with_note[6], "        D      for other dates");
  EXPECT_EQ(with_note[9], "Note:  run all reports and then UPDATE (under OTHER OPTIONS)");
  EXPECT_EQ(with_note[11], "");
}

}  // namespace
}  // namespace glucoplan
