/*
 * Runs the ZANALYS program on patient files built in a temporary fixture and checks its screens,
 * its bells and the program it hands over to. The helpers write day records first and set today's
 * date last; Analyse then feeds one string of keys and returns the recorded waits, which the tests
 * walk with WaitShowing and NextWait. Whole screens are compared with golden files, while single
 * facts are searched for as text. The keys must match the prompts one for one, so an added or
 * dropped prompt shifts every later reply in that string.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// glucose values by time of day, for the day records of consecutive dates from January `from`.
using Glucose = std::map<int, std::vector<int>>;

// The longest list decides how many dates are written, and a shorter one leaves its time of day
// untouched on the later dates. With `from` 15, a list of 14 values reaches 1/28 while one of 3
// stops at 1/17.
void WriteJanuaryDays(FixtureDir& fixture, int from, const Glucose& glucose) {
  std::size_t longest = 0;
  for (const auto& [time, values] : glucose) longest = std::max(longest, values.size());
  for (std::size_t i = 0; i < longest; ++i) {
    const int date = from + static_cast<int>(i);
    // The record is read before it is changed, so fields not set here, and glucose at other times
    // of day, keep what the file holds.
    DayRecord day = fixture.ReadDay(1, "1/" + std::to_string(date) + "/86");
    day.saved_month = 1;
    day.saved_day = date;
    day.saved_year = 86;
    for (const auto& [time, values] : glucose) {
      if (i < values.size()) day.glucose[time] = values[i];
    }
    fixture.WriteDay(1, "1/" + std::to_string(date) + "/86", day);
  }
}

// Patient 1, "Golden Patient" on the typical prescription, a January 1986 file.
void AddGoldenPatient(FixtureDir& fixture) {
  PatientSetup setup;
  setup.name = "Golden Patient";
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
}

// The golden patient, today 1/28/86, two weeks of values.
void TwoWeeksPatient(FixtureDir& fixture) {
  AddGoldenPatient(fixture);
  // Time 2 is before breakfast: its 14 sorted values have 140 and 150 in the middle, hence the
  // median of 145 that a test below expects. Times 2 and 4 have the 10 values a period needs,
  // while time 6 has only 3. GLUCOSE_MISSING holds a date's place, so the 55 at time 1 falls on
  // 1/21. Changing a number here changes the golden files too.
  WriteJanuaryDays(
      fixture, 15,
      {{2, {60, 85, 95, 110, 120, 130, 140, 150, 165, 180, 200, 220, 250, 520}},
       {4, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190}},
       {6, {80, 95, 160}},
       {8, {GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, 140, 210}},
       {1,
        {GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, 55}}});
  // This must follow WriteJanuaryDays, so that the record read back already has the glucose of
  // 1/20. The two reactions, one of them with a cause, are what the topics test expects as 2
  // reactions with 1 preventable.
  DayRecord reaction_day = fixture.ReadDay(1, "1/20/86");
  reaction_day.reaction[1] = 2;
  reaction_day.reaction[2] = 1;
  reaction_day.reaction_cause[2] = 2;
  fixture.WriteDay(1, "1/20/86", reaction_day);
  fixture.SetToday(1, "1/28/86");
}

// Starts ZANALYS directly with the hand-over the menu would give for patient 1, so no keys are
// spent on the Main Menu. A run that ends normally names ZMENU as the next program.
ProgramRun Analyse(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZANALYS, keys, MenuHandOver(fixture, 1));
}

// What the table, the summary and the menu of topics show.
constexpr std::string_view kTable = "TABLE of GLUCOSE STATISTICS BY TIME OF DAY";
constexpr std::string_view kSummary = "Total no. of glucose values is";
constexpr std::string_view kMenu = "Interpretation menu";

TEST(ZAnalys, StatisticsTableAndSummary) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  // The first Return takes the offered window and the second leaves the table; 1 opens the
  // summary, Return leaves it, and 0 ends the program.
  const ProgramRun run = Analyse(fixture, "\n\n1\n\n0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_EQ(CompareWithGolden("zanalys_table.txt", run.WaitShowing(kTable).screen), "");
  const Wait& summary = run.WaitShowing(kSummary);
  EXPECT_EQ(CompareWithGolden("zanalys_summary.txt", summary.screen), "");
  // A topic picked by its number leaves Summary as what RETURN offers, whereas in the next test
  // RETURN alone steps on from topic to topic.
  EXPECT_NE(run.NextWait(summary).screen.find(" RETURN = Summary"), std::string::npos);
}

// The table; 1 summary; 2 overall control (list, two times and total, medians "y"); 3 two
// pages; 4 three pages; 5 five pages; 6; 7: the interpretation menu after them.
constexpr std::string_view kEveryTopicKeys =
    "\n\n"
    "\n\n"
    "\n\n\n\n\ny\n\n"
    "\n\n\n"
    "\n\n\n\n"
    "\n\n\n\n\n\n"
    "\n\n"
    "\n\n";

// In the shared key string the first Return of each topic accepts the one the menu offers, and the
// others answer its pages: topic 3 has three Returns, one for the menu and two for its pages. No
// topic number is typed, so the order of the topics is tested as well.
TEST(ZAnalys, EveryTopicInTurnAndBackToTheFirst) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  // Every topic, then RETURN opens the summary again.
  const ProgramRun run = Analyse(fixture, std::string(kEveryTopicKeys) + "\n\n0\n");
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  // Shows that the 0 ended the program, not a script that ran dry at some earlier prompt.
  EXPECT_FALSE(run.keys_ran_out);
  for (std::string_view text :
       {"The computer requires 10 glucose values per period, which are present for:",
        "For example, the median of 1, 4 and 10 is 4.", "Hypoglycemic reactions = 2 ( preventable = 1 )",
        "Worst period is before breakfast with median of 145", "AFTER MEAL PATTERN", "Variability of glucose values",
        "Adequacy of monitoring blood glucose"}) {
    EXPECT_TRUE(run.Showed(text)) << text;
  }
  EXPECT_EQ(run.bells, 0);
  // After the last topic RETURN opens the summary again, and 0 at the menu after it ends.
  const Wait& second_summary = run.WaitShowing(kSummary, run.WaitShowing(kSummary));
  EXPECT_NE(second_summary.screen.find("Overall score was"), std::string::npos);
  // Compares addresses, not text: the wait after the second summary must be the very last element
  // of run.waits.
  EXPECT_EQ(&run.NextWait(second_summary), &run.waits.back());
}

// The folder's settings with the glucose unit set to mmol/L.
void SetMmolPerLiter(FixtureDir& fixture) { fixture.SetGlucoseUnit("mmol"); }

TEST(ZAnalys, InMmolPerLiterTheTableTopicsAndPatternsShowTheUnit) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  SetMmolPerLiter(fixture);
  const ProgramRun run = Analyse(fixture, std::string(kEveryTopicKeys) + "0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_EQ(run.bells, 0);
  EXPECT_EQ(CompareWithGolden("zanalys_table_mmol.txt", run.WaitShowing(kTable).screen), "");
  // Waits are sorted by their graphics flag into two texts, each in the order shown. The menus and
  // the table are left out, the table having a golden file of its own.
  std::string text_pages, pattern_pages;
  for (const Wait& wait : run.waits) {
    if (wait.screen.find(kMenu) != std::string::npos || wait.screen.find(kTable) != std::string::npos) continue;
    (wait.graphics ? pattern_pages : text_pages) += wait.screen + "--- wait\n";
  }
  EXPECT_EQ(CompareWithGolden("zanalys_topics_mmol.txt", text_pages), "");
  EXPECT_EQ(CompareWithGolden("zanalys_patterns_mmol.txt", pattern_pages), "");
}

TEST(ZAnalys, PressMReturnsToTheMenuAndOtherRepliesBeep) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  // "m" answers the first prompt of topic 4 and skips its other pages; 9 is no topic, so the menu
  // beeps and waits again until 0 ends it.
  const ProgramRun run = Analyse(fixture, "\n\n4\nm\n9\n0\n");
  const Wait& menu = run.NextWait(run.WaitShowing("using limit for before breakfast glucose"));
  EXPECT_NE(menu.screen.find(kMenu), std::string::npos);
  EXPECT_EQ(run.NextWait(menu).bells, 1);  // 9
  EXPECT_EQ(run.next, ProgramId::ZMENU);
}

TEST(ZAnalys, PatternPagesOnTheGraphicsScreenAndMBackToTheTextMenu) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  // Table; topic 5: the whole day and its flatness, before meals, bedtime to fasting, after meals;
  // topic 5 again, "M" at its first prompt.
  const ProgramRun run = Analyse(fixture, "\n\n5\n\n\n\n\n\n5\nm\n0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  // The five pages of topic 5 follow the menu; after them the menu, topic 5 again, the menu.
  const Wait* at = &run.WaitShowing(kMenu);
  std::string pages;
  for (int page = 1; page <= 5; ++page) {
    at = &run.NextWait(*at);
    EXPECT_TRUE(at->graphics) << page;
    pages += at->screen + "--- wait\n";
  }
  EXPECT_EQ(CompareWithGolden("zanalys_patterns.txt", pages), "");
  const Wait& menu = run.NextWait(*at);
  const Wait& again = run.NextWait(menu);
  for (const Wait* shown : {&menu, &run.NextWait(again)}) {
    // Both the normal end of topic 5 and "M" in the middle of it must switch back from graphics to
    // the text screen.
    EXPECT_FALSE(shown->graphics);
    EXPECT_NE(shown->screen.find(kMenu), std::string::npos);
  }
  EXPECT_TRUE(again.graphics);
  EXPECT_EQ(run.bells, 0);
}

TEST(ZAnalys, TheWholeDaysSecondHalfAfterEightMediansIsDrawnWhereTheFirstWas) {
  FixtureDir fixture;
  AddGoldenPatient(fixture);
  Glucose glucose;
  // The middle value of each three is the median, 100 + 10 * t, so the medians run from 110 at
  // time 1 to 180 at time 8. That spread of 70 exceeds the 30 mg% limit, which gives the "not
  // flat" text below.
  for (int t = 1; t <= 8; ++t) glucose[t] = {80 + 10 * t, 100 + 10 * t, 120 + 10 * t};
  WriteJanuaryDays(fixture, 20, glucose);
  fixture.SetToday(1, "1/28/86");
  // The table, topic 5: the first half with its eight medians down to row 23 and the prompt on
  // row 25, whose answer scrolls the screen; the second half; "M" back to the menu.
  const ProgramRun run = Analyse(fixture, "\n\n5\n\nm\n0\n");
  const Wait& first = run.NextWait(run.WaitShowing(kMenu));
  const Wait& second = run.NextWait(first);
  // Rows up to 25 are read below, so a screen of any other height stops the test here.
  for (const Wait* half : {&first, &second}) ASSERT_EQ(std::ranges::count(half->screen, '\n'), 25);
  EXPECT_EQ(Row(first, 23).substr(0, 8), "bedtime:");
  EXPECT_EQ(Row(first, 25), "Press M for interpretation menu or Return to continue?");
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(Row(second, row), Row(first, row)) << row;
  std::vector<std::string> second_rest;
  // The blank rows matter as much as the text: row 23 held "bedtime:" in the first half and must
  // now be empty, and the prompt moves from row 25 up to row 21.
  for (int row = 16; row <= 25; ++row) second_rest.push_back(Row(second, row));
  const std::vector<std::string> rest = {"Your pattern is not flat.",
                                         "Flat means all the medians are within 30 mg%",
                                         "Flat patterns are unusual because after meal medians are usually",
                                         "much higher than before meal medians",
                                         "",
                                         "Press M for interpretation menu or Return to continue?",
                                         "",
                                         "",
                                         "",
                                         ""};
  EXPECT_EQ(second_rest, rest);
  EXPECT_TRUE(second.graphics);
  EXPECT_EQ(CompareWithGolden("zanalys_pattern_second_half.txt", second.screen), "");
}

TEST(ZAnalys, ShortFileAsksForAShorterWindowAndReadsOnlyItsOwnDays) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "New Patient";
  setup.prescription = TypicalPrescription();
  setup.prescription.regimen = 2;
  fixture.AddPatient(1, setup);
  // One value a day from 1/1 to 1/5 gives 5 days and 5 values, below both the 14 days of the
  // offered window and the 10 values of overall control.
  WriteJanuaryDays(fixture, 1, {{2, {50, 55, 60, 45, 65}}});
  DayRecord first = fixture.ReadDay(1, "1/1/86");
  // Slot 12 is reported as the before bedtime NPH insulin; 12 on the first day and 10 on the last
  // produce the "reduced from 12 to 10" sentence.
  first.insulin_taken[12] = 12;
  fixture.WriteDay(1, "1/1/86", first);
  DayRecord last = fixture.ReadDay(1, "1/5/86");
  last.insulin_taken[12] = 10;
  fixture.WriteDay(1, "1/5/86", last);
  fixture.SetToday(1, "1/5/86");

  // In order: the offered window is refused, Return leaves the message, 4 picks a window that
  // fits, and Return leaves the table. Then come topic 3 with its two pages, topic 2 with its
  // refusal, and 0 at the window menu.
  const ProgramRun run = Analyse(fixture, "\n\n4\n\n3\n\n\n2\n\n0\n");
  const Wait& too_few_days = run.WaitShowing("The computer has only 5 days recorded but needs 14 days");
  EXPECT_EQ(too_few_days.bells, 1);
  // The second argument makes the search start after the refusal, so the table found belongs to
  // the window chosen next.
  EXPECT_NE(run.WaitShowing(kTable, too_few_days).screen.find("01/01/86 to 01/05/86"), std::string::npos);
  const std::string& page2 = run.WaitShowing("The before bedtime NPH insulin controls this glucose").screen;
  EXPECT_NE(page2.find("The before bedtime NPH insulin controls this glucose"), std::string::npos);
  EXPECT_NE(page2.find("It was reduced from 12 on 01/01/86 to 10 on 01/05/86"), std::string::npos);
  // Overall control with five values: the message, then the window menu.
  const Wait& too_few_values = run.WaitShowing("10 glucose values are needed and only 5 are present.");
  // Bells are counted per wait: the earlier refusal rang once too, and this count is still 1.
  EXPECT_EQ(too_few_values.bells, 1);
  EXPECT_NE(run.NextWait(too_few_values).screen.find("Enter dates to use"), std::string::npos);
  EXPECT_EQ(run.next, ProgramId::ZMENU);
}

TEST(ZAnalys, SummaryOfAWindowWithoutGlucoseValues) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  fixture.SetToday(1, "1/20/86");
  const ProgramRun run = Analyse(fixture, "\n\n1\n\n0\n");
  EXPECT_NE(run.WaitShowing(kTable).screen.find("Values   0       0       0"), std::string::npos);
  const std::string& summary = run.WaitShowing("Total no. of glucose values is 0").screen;
  EXPECT_NE(summary.find("Total no. of glucose values is 0"), std::string::npos);
  EXPECT_NE(summary.find("No glucose values in this period"), std::string::npos);
  EXPECT_NE(summary.find("Glucose was checked an average of 0 times per day"), std::string::npos);
  // With no values there is nothing to score or to take a share of, so neither the score nor a
  // single percent sign may appear.
  EXPECT_EQ(summary.find("Overall score"), std::string::npos);
  EXPECT_EQ(summary.find("%"), std::string::npos);
}

TEST(ZAnalys, DamagedFilesGiveOrderlyMessages) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  {
    // The block lets go of the file before the program under test opens it.
    auto file = OpenPatientFile(fixture.dir(), 1);
    CalendarRecord calendar = *file->ReadCalendarRecord();
    calendar.today_day_number = calendar.first_day_number + 130;  // past the file's last day
    ASSERT_TRUE(file->WriteCalendarRecord(calendar));
  }
  const ProgramRun today = Analyse(fixture, "x");
  EXPECT_EQ(today.next, ProgramId::ZMENU);
  EXPECT_NE(today.final_screen.find("The file PATDAT1 is damaged"), std::string::npos);

  // A second fixture keeps the damaged calendar out of this case, so the missing PARAM1 is the
  // only fault the program meets.
  FixtureDir missing;
  TwoWeeksPatient(missing);
  std::filesystem::remove(missing.root() / "PARAM1");
  const ProgramRun param = Analyse(missing, "x");
  EXPECT_EQ(param.next, ProgramId::ZMENU);
  EXPECT_NE(param.final_screen.find("The file PARAM1 is missing."), std::string::npos);
}

TEST(ZAnalys, MainMenuOption8StartsTheInterpretation) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  // The mode is changed in memory and has to be saved before the script starts, since the suite
  // works from the folder's files.
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  // Unlike the other tests this one goes through the Main Menu. The script stops after the 8, so
  // the last screen is the first one the interpretation shows.
  const ScriptedRun run = RunScript(fixture, "8\n");
  EXPECT_NE(run.LastScreen().find("Golden Patient                         Interpretation of data"), std::string::npos);
  EXPECT_NE(run.LastScreen().find("Note:  `today' is 01/28/86 - change via daily entry program"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan::testing
