#include <map>

#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// glucose values by time of day, for the day records of consecutive dates from January `from`.
using Glucose = std::map<int, std::vector<int>>;

void WriteJanuaryDays(FixtureDir& fixture, int from, const Glucose& glucose) {
  std::size_t longest = 0;
  for (const auto& [time, values] : glucose) longest = std::max(longest, values.size());
  for (std::size_t i = 0; i < longest; ++i) {
    const int date = from + static_cast<int>(i);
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
  WriteJanuaryDays(fixture, 15,
                   {{2, {60, 85, 95, 110, 120, 130, 140, 150, 165, 180, 200, 220, 250, 520}},
                    {4, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190}},
                    {6, {80, 95, 160}},
                    {8, {GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, 140, 210}},
                    {1, {GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING,
                         GLUCOSE_MISSING, 55}}});
  DayRecord reaction_day = fixture.ReadDay(1, "1/20/86");
  reaction_day.reaction[1] = 2;
  reaction_day.reaction[2] = 1;
  reaction_day.reaction_cause[2] = 2;
  fixture.WriteDay(1, "1/20/86", reaction_day);
  fixture.SetToday(1, "1/28/86");
}

ProgramRun Analyse(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZANALYS, keys, MenuHandOver(fixture, 1));
}

TEST(ZAnalys, StatisticsTableAndSummary) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  const ProgramRun run = Analyse(fixture, "\n\n1\n\n0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_EQ(run.waits.size(), 5u);
  EXPECT_EQ(CompareWithGolden("zanalys_table.txt", run.waits[1].screen), "");
  EXPECT_EQ(CompareWithGolden("zanalys_summary.txt", run.waits[3].screen), "");
  EXPECT_NE(run.waits[4].screen.find(" RETURN = Summary"), std::string::npos);
}

TEST(ZAnalys, EveryTopicInTurnAndBackToTheFirst) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  // Table; 1 summary; 2 overall control (list, two times and total, medians "y"); 3 two pages;
  // 4 three pages; 5 five pages; 6; 7; then RETURN opens the summary again.
  const ProgramRun run = Analyse(fixture, "\n\n" "\n\n" "\n\n\n\n\ny\n\n" "\n\n\n" "\n\n\n\n" "\n\n\n\n\n\n" "\n\n" "\n\n"
                                          "\n\n" "0\n");
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_FALSE(run.keys_ran_out);
  auto showed = [&](std::string_view text) {
    for (const auto& wait : run.waits) {
      if (wait.screen.find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(showed("The computer requires 10 glucose values per period, which are present for:"));
  EXPECT_TRUE(showed("For example, the median of 1, 4 and 10 is 4."));
  EXPECT_TRUE(showed("Hypoglycemic reactions = 2 ( preventable = 1 )"));
  EXPECT_TRUE(showed("Worst period is before breakfast with median of 145"));
  EXPECT_TRUE(showed("AFTER MEAL PATTERN"));
  EXPECT_TRUE(showed("Variability of glucose values"));
  EXPECT_TRUE(showed("Adequacy of monitoring blood glucose"));
  EXPECT_EQ(run.bells, 0);
  const std::string& second_summary = run.waits[run.waits.size() - 2].screen;
  EXPECT_NE(second_summary.find("Overall score was"), std::string::npos);
}

TEST(ZAnalys, PressMReturnsToTheMenuAndOtherRepliesBeep) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  const ProgramRun run = Analyse(fixture, "\n\n4\nm\n9\n0\n");
  ASSERT_EQ(run.waits.size(), 6u);
  EXPECT_NE(run.waits[3].screen.find("using limit for before breakfast glucose"), std::string::npos);
  EXPECT_NE(run.waits[4].screen.find("Interpretation menu"), std::string::npos);
  EXPECT_EQ(run.waits[5].bells, 1);
  EXPECT_EQ(run.next, ProgramId::ZMENU);
}

TEST(ZAnalys, PatternPagesOnTheGraphicsScreenAndMBackToTheTextMenu) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  // Table; topic 5: the whole day and its flatness, before meals, bedtime to fasting, after meals;
  // topic 5 again, "M" at its first prompt.
  const ProgramRun run = Analyse(fixture, "\n\n5\n\n\n\n\n\n5\nm\n0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_EQ(run.waits.size(), 11u);
  std::string pages;
  for (std::size_t i = 3; i <= 7; ++i) {
    EXPECT_TRUE(run.waits[i].graphics) << i;
    pages += run.waits[i].screen + "--- wait\n";
  }
  EXPECT_EQ(CompareWithGolden("zanalys_patterns.txt", pages), "");
  for (std::size_t menu : {8u, 10u}) {
    EXPECT_FALSE(run.waits[menu].graphics);
    EXPECT_NE(run.waits[menu].screen.find("Interpretation menu"), std::string::npos);
  }
  EXPECT_TRUE(run.waits[9].graphics);
  EXPECT_EQ(run.bells, 0);
}

// The rows of a screen text, rows[1] the first.
std::vector<std::string> Rows(const std::string& screen) {
  std::vector<std::string> rows = {""};
  for (std::size_t at = 0; at < screen.size();) {
    const std::size_t end = screen.find('\n', at);
    rows.push_back(screen.substr(at, end - at));
    at = end + 1;
  }
  return rows;
}

TEST(ZAnalys, TheWholeDaysSecondHalfAfterEightMediansIsDrawnWhereTheFirstWas) {
  FixtureDir fixture;
  AddGoldenPatient(fixture);
  Glucose glucose;
  for (int t = 1; t <= 8; ++t) glucose[t] = {80 + 10 * t, 100 + 10 * t, 120 + 10 * t};
  WriteJanuaryDays(fixture, 20, glucose);
  fixture.SetToday(1, "1/28/86");
  // The table, topic 5: the first half with its eight medians down to row 23 and the prompt on
  // row 25, whose answer scrolls the screen; the second half; "M" back to the menu.
  const ProgramRun run = Analyse(fixture, "\n\n5\n\nm\n0\n");
  ASSERT_EQ(run.waits.size(), 6u);
  const std::vector<std::string> first = Rows(run.waits[3].screen);
  const std::vector<std::string> second = Rows(run.waits[4].screen);
  ASSERT_EQ(first.size(), 26u);
  ASSERT_EQ(second.size(), 26u);
  EXPECT_EQ(first[23].substr(0, 8), "bedtime:");
  EXPECT_EQ(first[25], "Press M for interpretation menu or Return to continue?");
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(second[static_cast<std::size_t>(row)], first[static_cast<std::size_t>(row)]) << row;
  const std::vector<std::string> rest = {"Your pattern is not flat.",
                                         "Flat means all the medians are within 30 mg%",
                                         "Flat patterns are unusual because after meal medians are usually",
                                         "much higher than before meal medians",
                                         "",
                                         "Press M for interpretation menu or Return to continue?",
                                         "", "", "", ""};
  EXPECT_EQ(std::vector<std::string>(second.begin() + 16, second.end()), rest);
  EXPECT_TRUE(run.waits[4].graphics);
  EXPECT_EQ(CompareWithGolden("zanalys_pattern_second_half.txt", run.waits[4].screen), "");
}

TEST(ZAnalys, ShortFileAsksForAShorterWindowAndReadsOnlyItsOwnDays) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "New Patient";
  setup.prescription = TypicalPrescription();
  setup.prescription.regimen = 2;
  fixture.AddPatient(1, setup);
  WriteJanuaryDays(fixture, 1, {{2, {50, 55, 60, 45, 65}}});
  DayRecord first = fixture.ReadDay(1, "1/1/86");
  first.insulin_taken[12] = 12;
  fixture.WriteDay(1, "1/1/86", first);
  DayRecord last = fixture.ReadDay(1, "1/5/86");
  last.insulin_taken[12] = 10;
  fixture.WriteDay(1, "1/5/86", last);
  fixture.SetToday(1, "1/5/86");

  const ProgramRun run = Analyse(fixture, "\n\n4\n\n3\n\n\n2\n\n0\n");
  ASSERT_EQ(run.waits.size(), 10u);
  EXPECT_NE(run.waits[1].screen.find("The computer has only 5 days recorded but needs 14 days"), std::string::npos);
  EXPECT_EQ(run.waits[1].bells, 1);
  EXPECT_NE(run.waits[3].screen.find("01/01/86 to 01/05/86"), std::string::npos);  // the table
  const std::string& page2 = run.waits[6].screen;
  EXPECT_NE(page2.find("The before bedtime NPH insulin controls this glucose"), std::string::npos);
  EXPECT_NE(page2.find("It was reduced from 12 on 01/01/86 to 10 on 01/05/86"), std::string::npos);
  // Overall control with five values: the message, then the window menu.
  EXPECT_NE(run.waits[8].screen.find("10 glucose values are needed and only 5 are present."), std::string::npos);
  EXPECT_EQ(run.waits[8].bells, 1);
  EXPECT_NE(run.waits[9].screen.find("Enter dates to use"), std::string::npos);
  EXPECT_EQ(run.next, ProgramId::ZMENU);
}

TEST(ZAnalys, SummaryOfAWindowWithoutGlucoseValues) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  fixture.SetToday(1, "1/20/86");
  const ProgramRun run = Analyse(fixture, "\n\n1\n\n0\n");
  ASSERT_EQ(run.waits.size(), 5u);
  EXPECT_NE(run.waits[1].screen.find("Values   0       0       0"), std::string::npos);
  const std::string& summary = run.waits[3].screen;
  EXPECT_NE(summary.find("Total no. of glucose values is 0"), std::string::npos);
  EXPECT_NE(summary.find("No glucose values in this period"), std::string::npos);
  EXPECT_NE(summary.find("Glucose was checked an average of 0 times per day"), std::string::npos);
  EXPECT_EQ(summary.find("Overall score"), std::string::npos);
  EXPECT_EQ(summary.find("%"), std::string::npos);
}

TEST(ZAnalys, DamagedFilesGiveOrderlyMessages) {
  FixtureDir fixture;
  TwoWeeksPatient(fixture);
  {
    auto file = OpenPatientFile(fixture.dir(), 1);
    CalendarRecord calendar = *file->ReadCalendarRecord();
    calendar.today_day_number = calendar.first_day_number + 130;  // past the file's last day
    ASSERT_TRUE(file->WriteCalendarRecord(calendar));
  }
  const ProgramRun today = Analyse(fixture, "x");
  EXPECT_EQ(today.next, ProgramId::ZMENU);
  EXPECT_NE(today.final_screen.find("The file PATDAT1 is damaged"), std::string::npos);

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
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  const ScriptedRun run = RunScript(fixture, "8\n");
  EXPECT_NE(run.LastScreen().find("Golden Patient                         Interpretation of data"), std::string::npos);
  EXPECT_NE(run.LastScreen().find("Note:  `today' is 01/28/86 - change via daily entry program"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan::testing
