/*
 * Runs the monthly update on fixture patient files and checks the window it leaves, the days moved
 * and blanked, and the backup. Days are marked with their own date beforehand, so a day that lands
 * under the wrong date is noticed. Further tests cover the question screen, two updates in a row,
 * and a run killed at one file call after another.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "admin/rollover.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// A saved day whose 2-4 am glucose tells where it came from.
DayRecord MarkedDay(const Date& date) {
  DayRecord day = SavedDay(FormatDate(date), 1, Suggestions::kNeverComputed);
  // April 15 gives 115. The value repeats from month to month, so the comment below carries the
  // full date as well.
  day.glucose[1] = 100 + date.day;
  day.insulin_taken[1] = 2.5;
  day.comment = PadRight(fmt::format("day {}", FormatDate(date)), kCommentLength);
  return day;
}

TEST(ZRollovr, MovesTheFourthMonthAndBlanksTheNextThree) {
  struct Case {
    int first_month;
    int first_year;
    const char* today;
    int moved_first, moved_last;  // old numbering
    int new_first_day, new_month, new_year;
    int blank_first, blank_last;  // new numbering
  };
  // Day numbers count from January 1 of the year the window starts in and run on past its end. For
  // October 85, January is 366 to 396; after leap year 84 it is 367 to 397. A window that then
  // starts in January counts from 1 again, so its 31 moved days end at 31 and the blanks begin at
  // 32. From October 86 the blanks run through January, up to 396.
  const Case kCases[] = {
      {1, 86, "4/10/86", 91, 120, 91, 4, 86, 121, 212},
      {10, 85, "1/10/86", 366, 396, 1, 1, 86, 32, 120},
      {10, 84, "1/31/85", 367, 397, 1, 1, 85, 32, 120},
      {10, 87, "1/2/88", 366, 396, 1, 1, 88, 32, 121},  // February of 88 has 29 days
      {7, 86, "10/6/86", 274, 304, 274, 10, 86, 305, 396},
      {10, 99, "1/10/00", 366, 396, 1, 1, 0, 32, 121},  // into 2000, a leap year
      {10, 26, "1/10/27", 366, 396, 1, 1, 27, 32, 120},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("{}/{}", c.first_month, c.first_year));
    FixtureDir fixture;
    PatientSetup setup;
    setup.name = "Rolf Rollover";
    setup.first_month = c.first_month;
    setup.first_year = c.first_year;
    fixture.AddPatient(1, setup);
    const CalendarRecord old = fixture.Calendar(1);
    // Every day of the window holds data, so the blanked months really are blanked.
    for (int n = old.first_day_number; n <= LastDayNumber(old); ++n) {
      fixture.WriteDay(1, FormatDate(DayNumberToWindowDate(n, old)), MarkedDay(DayNumberToWindowDate(n, old)));
    }
    fixture.SetToday(1, c.today);
    const CalendarRecord before = fixture.Calendar(1);
    // Read after the date is set, because the newest backup must equal the file exactly as the
    // update found it.
    const std::string file_before = fixture.ReadFile("PATDAT1");

    // Y and RETURN answer the question; the blank is the key that leaves the closing message.
    const ProgramRun run = RunOneProgram(fixture, ProgramId::ZROLLOVR, "Y\n ", MenuHandOver(fixture, 1));
    ASSERT_EQ(run.next, ProgramId::ZMENU);
    EXPECT_NE(run.waits.back().screen.find("Update complete"), std::string::npos);
    EXPECT_EQ(run.waits.back().bells, 1);
    EXPECT_EQ(fixture.Backups("PATDAT1").back(), file_before);

    const CalendarRecord after = fixture.Calendar(1);
    EXPECT_EQ(after.first_day_number, c.new_first_day);
    EXPECT_EQ(after.first_month, c.new_month);
    EXPECT_EQ(after.first_year, c.new_year);
    EXPECT_EQ(LastDayNumber(after), c.blank_last);
    // Today's date stays, counted in the new window.
    const Date today = *ParseDate(c.today);
    EXPECT_EQ((Date{after.today_month, after.today_day, after.today_year, after.today_weekday}),
              (Date{before.today_month, before.today_day, before.today_year, before.today_weekday}));
    // The date stays but its number is counted anew: 1/10/86 is 375 in the window from October 85
    // and 10 in the one from January 86.
    EXPECT_EQ(after.today_day_number, DateToDayNumber(today.month, today.day, today.year, after));
    // Without this, the comparison above would also pass if both sides were 0.
    EXPECT_NE(after.today_day_number, 0);

    auto file = std::move(*OpenPatientFile(fixture.dir(), 1));
    for (int n = after.first_day_number; n < c.blank_first; ++n) {
      const Date date = DayNumberToWindowDate(n, after);
      // The date comes from the new numbering and the mark was written under the old one, so a
      // shift by a single day fails here.
      ASSERT_EQ(*file.ReadDayRecord(n, after), MarkedDay(date)) << FormatDate(date);
    }
    // For the first case 121 - 91 and 120 - 91 + 1 both give 30, the days of April.
    EXPECT_EQ(c.blank_first - after.first_day_number, c.moved_last - c.moved_first + 1);
    for (int n = c.blank_first; n <= c.blank_last; ++n) {
      ASSERT_EQ(*file.ReadDayRecord(n, after), DayRecord::Blank()) << n;
    }
  }
}

TEST(ZRollovr, QuestionScreen) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Rolf Rollover";
  fixture.AddPatient(1, setup);
  const std::string file_before = fixture.ReadFile("PATDAT1");
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZROLLOVR, "x\nn\n", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  const Wait& question = run.WaitShowing("Do you want to run this program ( Y or N )");
  EXPECT_EQ(question.screen,
            "Rolf Rollover                  - Update program\n"
            "This program clears out all data for January to March 1986\n"
            "Run only after:\n"
            "\u25A0 data for April 6, 1986 was entered.\n"
            "\u25A0 all reports have been printed.\n"
            "\u25A0 the disk has been backed up.\n"
            "\n"
            "Do you want to run this program ( Y or N )\n"
            "?\n" +
                std::string(16, '\n'));
  // The bell belongs to the refused "x"; the "n" after it leaves without touching the file.
  EXPECT_EQ(run.NextWait(question).bells, 1);
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), file_before);
  EXPECT_TRUE(fixture.Backups("PATDAT1").empty());

  // From October the fourth month falls in the next year, so the two dates on the screen differ in
  // year, and 99 has to turn into 2000.
  const std::vector<std::string> october = RolloverQuestionLines("X", {0, 0, 0, 0, 274, 274, 10, 85});
  EXPECT_EQ(october[1], "This program clears out all data for October to December 1985 ");
  EXPECT_EQ(october[3], "\u25A0 data for January 6, 1986 was entered.");
  const std::vector<std::string> october99 = RolloverQuestionLines("X", {0, 0, 0, 0, 274, 274, 10, 99});
  EXPECT_EQ(october99[1], "This program clears out all data for October to December 1999 ");
  EXPECT_EQ(october99[3], "\u25A0 data for January 6, 2000 was entered.");
}

TEST(ZRollovr, RunTwiceKeepsTheMonthJustKeptInTheBackup) {
  FixtureDir fixture;
  fixture.AddPatient(1, {});
  const Date april{4, 15, 86, Weekday(4, 15, 86)};
  fixture.WriteDay(1, "4/15/86", MarkedDay(april));
  ASSERT_EQ(RunOneProgram(fixture, ProgramId::ZROLLOVR, "Y\n ", MenuHandOver(fixture, 1)).next, ProgramId::ZMENU);
  ASSERT_EQ(fixture.ReadDay(1, "4/15/86"), MarkedDay(april));
  const std::string after_first = fixture.ReadFile("PATDAT1");
  ASSERT_EQ(RunOneProgram(fixture, ProgramId::ZROLLOVR, "Y\n ", MenuHandOver(fixture, 1)).next, ProgramId::ZMENU);
  // The window went from January to April to July, so the April day is no longer in the live file
  // and has to be found in a backup.
  EXPECT_EQ(fixture.Calendar(1).first_month, 7);  // the update itself runs as asked
  // Both earlier versions are kept: the second update did not replace the only good copy.
  const std::vector<std::string> backups = fixture.Backups("PATDAT1");
  ASSERT_EQ(backups.size(), 2u);
  // The list runs from oldest to newest: the second entry is the file that still held April.
  EXPECT_EQ(backups[1], after_first);
  EXPECT_EQ(fixture.Calendar(1).first_month, 7);
}

// Killed at any file call of the update, the patient file holds the old window or the new one
// whole, never old days under new dates; the next start removes what the kill left.
TEST(ZRollovr, AnUpdateKilledAtAnyCallLeavesTheOldOrTheNewFile) {
  // Each round starts from the same contents, so whole files can be compared. One marked day lies
  // in a month that is cleared, the other in the month that is moved.
  const auto prepare = [](FixtureDir& fixture) {
    fixture.AddPatient(1, {});
    for (const char* date : {"2/1/86", "4/15/86"}) {
      const Date d = *ParseDate(date);
      fixture.WriteDay(1, date, MarkedDay(d));
    }
  };
  std::string old_file, new_file;
  {
    FixtureDir fixture;
    prepare(fixture);
    old_file = fixture.ReadFile("PATDAT1");
    ASSERT_EQ(RunOneProgram(fixture, ProgramId::ZROLLOVR, "Y\n ", MenuHandOver(fixture, 1)).next, ProgramId::ZMENU);
    new_file = fixture.ReadFile("PATDAT1");
  }
  // If the two were equal, the either-or check in the loop would prove nothing.
  ASSERT_NE(old_file, new_file);
  bool finished = false;
  // The kill moves one file call further each round, until a run gets to its end without being
  // killed.
  for (int nth = 1; !finished; ++nth) {
    FixtureDir fixture;
    prepare(fixture);
    const HandOver handover = MenuHandOver(fixture, 1);
    finished = !RunKilledAtCall(nth, [&] { RunOneProgram(fixture, ProgramId::ZROLLOVR, "Y\n ", handover); });
    // Plays the part of the next start and must come before the file is read, since it clears up
    // after the kill.
    ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
    const std::string now = fixture.ReadFile("PATDAT1");
    EXPECT_TRUE(now == old_file || now == new_file) << nth;
    if (finished) {
      EXPECT_EQ(now, new_file);
    }
    EXPECT_FALSE(FileExists(fixture.dir().Path("PATDAT1.tmp"))) << nth;
    // Ends the loop if the runs keep being killed.
    ASSERT_LT(nth, 50);
  }
}

}  // namespace
}  // namespace glucoplan::testing
