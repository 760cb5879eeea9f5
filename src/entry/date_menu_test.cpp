/*
 * Checks the date menu's lines, its answers and the window check behind them, on calendar records
 * built by Window. The cases sit at month ends, leap days, the step from 99 to 00 and the edges of
 * the window. Menu lines are looked up by index, so adding or moving a line in DateMenuLines means
 * changing the indexes here too.
 */
#include "entry/date_menu.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// Takes the window's first month and year, then month, day and year of "Today's date". The values
// are not checked, which lets a test build a damaged record such as January 40.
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
  // 84 is a leap year, so 02/28 is followed by 02/29, while in 86 the day before 03/01 is 02/28.
  const Case kCases[] = {
      {Window(10, 85, 12, 31, 85), "01/01/86", "12/30/85"}, {Window(1, 86, 1, 1, 86), "01/02/86", "12/31/85"},
      {Window(1, 84, 2, 28, 84), "02/29/84", "02/27/84"},   {Window(1, 86, 3, 1, 86), "03/02/86", "02/28/86"},
      {Window(10, 99, 12, 31, 99), "01/01/00", "12/30/99"}, {Window(10, 99, 1, 1, 0), "01/02/00", "12/31/99"},
  };
  for (const Case& c : kCases) {
    const auto lines = DateMenuLines("Ann", HandOver{}, c.calendar, false);
    // The optional lines come after index 5, so 4 and 5 are right with or without them.
    EXPECT_EQ(lines[4], "        +      for next day  (" + c.next + ")");
    EXPECT_EQ(lines[5], "        -      for past day  (" + c.past + ")");
  }
}

TEST(DateMenu, ChoicesAndWindowChecks) {
  const CalendarRecord january = Window(1, 86, 1, 1, 86);
  EXPECT_FALSE(ChooseDate(DateAnswer::kPastDay, january).valid);  // 12/31/85 is outside
  const ChosenDate next = ChooseTypedDate("+", january);
  EXPECT_TRUE(next.valid);
  // The last number is the weekday: January 2, 1986 was a Thursday, 4 on the scale where Saturday
  // is 6.
  EXPECT_EQ(next.date, (Date{1, 2, 86, 4}));
  EXPECT_EQ(next.day_number, 2);
  EXPECT_TRUE(ChooseTypedDate("0", january).main_menu);
  EXPECT_EQ(ChooseTypedDate("  ", january).day_number, 1);
  // 31 days of January, 28 of February and 5 of March make 64.
  EXPECT_EQ(ChooseTypedDate("3/5/86", january).day_number, 64);
  // A window from 1/86 ends with April, so this is the first day after it.
  EXPECT_FALSE(ChooseTypedDate("5/1/86", january).valid);
  EXPECT_FALSE(ChooseTypedDate("2/30/86", january).valid);
  // D belongs to the one-key menu; typed, it is taken as a date text and fails.
  EXPECT_FALSE(ChooseTypedDate("D", january).valid);
  EXPECT_FALSE(ChooseDate(DateAnswer::kNextDay, Window(1, 86, 4, 30, 86)).valid);  // past the window
  const ChosenDate into_2000 = ChooseDate(DateAnswer::kNextDay, Window(10, 99, 12, 31, 99));
  EXPECT_TRUE(into_2000.valid);
  EXPECT_EQ(into_2000.date, (Date{1, 1, 0, 6}));  // Saturday
  // Numbers run on from January 1 of the window's first year, so after the 365 days of 1999 comes
  // 366.
  EXPECT_EQ(into_2000.day_number, 366);
  // A damaged "Today's date" of January 40 would otherwise open day number 40 (February 9).
  EXPECT_FALSE(ChooseDate(DateAnswer::kToday, Window(1, 86, 1, 40, 86)).valid);

  EXPECT_EQ(DateAnswerOfKey(Key::Char('d')), DateAnswer::kTypeDate);
  EXPECT_EQ(DateAnswerOfKey(Key::Of(KeyCode::kReturn)), DateAnswer::kToday);
  EXPECT_EQ(DateAnswerOfKey(Key::Char('x')), DateAnswer::kRefused);
  EXPECT_EQ(EchoOfKey(Key::Of(KeyCode::kReturn)), ' ');
}

// The computer clock's date is offered only when the window holds it and it is not "Today's
// date"; "T" then opens it like "+" and "-" open theirs.
TEST(DateMenu, TheComputersDateWhenTheWindowHoldsIt) {
  struct Case {
    FullDate clock;
    CalendarRecord calendar;
    const char* offered;  // nullptr: no "T" line
  };
  const Case kCases[] = {
      {{2027, 1, 4}, Window(1, 27, 1, 1, 27), "01/04/27"},
      {{2027, 1, 1}, Window(1, 27, 1, 1, 27), nullptr},    // "Today's date" itself
      {{2027, 5, 1}, Window(1, 27, 1, 1, 27), nullptr},    // after the window
      {{2026, 12, 31}, Window(1, 27, 1, 1, 27), nullptr},  // before it
      {{1986, 4, 30}, Window(1, 86, 3, 5, 86), "04/30/86"},
      {{2086, 3, 5}, Window(1, 86, 1, 1, 86), nullptr},  // the same two digits, another century
      {{2000, 1, 1}, Window(10, 99, 12, 31, 99), "01/01/00"},
  };
  for (const Case& c : kCases) {
    const auto day = ComputerDay(c.clock, c.calendar);
    // This has to be an ASSERT: after a mismatch the lines below could read an empty day or build
    // a string from a null pointer. It ends the whole test, so later cases do not run.
    ASSERT_EQ(day.has_value(), c.offered != nullptr) << c.clock.year << "-" << c.clock.month << "-" << c.clock.day;
    const auto lines = DateMenuLines("Ann", HandOver{}, c.calendar, true, day);
    if (!day) {
      EXPECT_EQ(lines, DateMenuLines("Ann", HandOver{}, c.calendar, true));
      continue;
    }
    EXPECT_EQ(FormatDate(day->date), c.offered);
    EXPECT_EQ(lines[6], "        T      for the computer's date ( " + std::string(c.offered) + " )");
    EXPECT_EQ(lines[7], "        D      for other dates");
    // The typed and the one-key way have to agree on the day. The text " t " also covers
    // surrounding blanks and lower case.
    for (const ChosenDate& chosen : {ChooseTypedDate(" t ", c.calendar, day), ChooseTypedDate("T", c.calendar, day),
                                     ChooseDate(DateAnswerOfKey(Key::Char('t'), true), c.calendar, day)}) {
      EXPECT_TRUE(chosen.valid);
      EXPECT_EQ(chosen.date, day->date);
      EXPECT_EQ(chosen.day_number, day->day_number);
    }
  }
  // Without the line "T" is no answer: a key that beeps, a text that is no date.
  EXPECT_EQ(DateAnswerOfKey(Key::Char('T'), false), DateAnswer::kRefused);
  EXPECT_FALSE(ChooseTypedDate("T", Window(1, 27, 1, 1, 27)).valid);
  EXPECT_EQ(EchoOfKey(Key::Char('t')), 'T');
}

TEST(DateMenu, UpdateNoteFromTheSeventhOfTheLastMonth) {
  // Month 1 + 3 is 4, so April 7 is the first day with the note and April 6 the last without it.
  EXPECT_TRUE(UpdateNoteDue(Window(1, 86, 4, 7, 86)));
  EXPECT_FALSE(UpdateNoteDue(Window(1, 86, 4, 6, 86)));
  EXPECT_FALSE(UpdateNoteDue(Window(1, 86, 3, 20, 86)));
  EXPECT_TRUE(UpdateNoteDue(Window(10, 85, 1, 9, 86)));  // month 13: January of the next year
  // The same month and day as the case above but a year earlier, so the month alone does not make
  // the note due.
  EXPECT_FALSE(UpdateNoteDue(Window(10, 85, 1, 9, 85)));
  EXPECT_TRUE(UpdateNoteDue(Window(10, 99, 1, 9, 0)));

  const auto with_note = DateMenuLines("Ann", HandOver{}, Window(1, 86, 4, 7, 86), true);
  // Six fixed lines, the D line, the 0 line and four lines of note make 12. The size is asserted
  // before the indexes up to 11 are used.
  ASSERT_EQ(with_note.size(), 12u);
  EXPECT_EQ(with_note[6], "        D      for other dates");
  EXPECT_EQ(with_note[9], "Note:  run all reports and then UPDATE (under OTHER OPTIONS)");
  EXPECT_EQ(with_note[11], "");
}

}  // namespace
}  // namespace glucoplan
