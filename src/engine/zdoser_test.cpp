/*
 * Runs ZDOSER as a whole program against a patient file in a fixture directory and judges it by
 * what a user or a later program could see: the screens it waited on, the program that comes next
 * and the day records left in the file. A test first stores its days and sets today, then runs
 * with scripted keys. The stored days hold suggestions marked as never computed, so a 0 read back
 * afterwards shows that the run computed and wrote that day.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

PatientSetup DoserPatient() {
  PatientSetup setup;
  setup.name = "Dora Doser";
  setup.prescription = TypicalPrescription();
  // A glucose of 60 before a meal therefore asks for exactly 2 units less, a number the tests can
  // follow by hand.
  setup.prescription.supplement_tables[1][3] = -2;  // 0-70: -2 units before meals
  return setup;
}

// A whole screen: the rows given, then empty rows to 25.
std::string ScreenOf(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  // At most 25 rows may be given, since the subtraction is unsigned and would wrap for more. Four
  // rows get 21 empty ones.
  return text + std::string(25 - rows.size(), '\n');
}

// The order shows in today's numbers: without yesterday's new -2 the routine dose would still be
// 3, and today's supplement of -2 would not have to shrink to -1.
TEST(ZDoser, YesterdayIsWrittenBeforeTodayIsComputed) {
  FixtureDir fixture;
  fixture.AddPatient(1, DoserPatient());
  DayRecord yesterday = SavedDay("1/9/86", 1, Suggestions::kNeverComputed);
  yesterday.insulin_taken[1] = 3;
  yesterday.insulin_taken[9] = 1;
  yesterday.reaction[2] = 1;  // no cause: reduce the breakfast REGULAR
  yesterday.comment = PadRight("kept as it was", kCommentLength);
  fixture.WriteDay(1, "01/09/86", yesterday);
  DayRecord today = SavedDay("1/10/86", 0, Suggestions::kNeverComputed);
  // This one reading leads to two results: the supplement in column 2 and the reduction of the
  // intermediate dose in column 9.
  today.glucose[2] = 60;
  fixture.WriteDay(1, "01/10/86", today);
  fixture.SetToday(1, "01/10/86");

  // No keys are supplied, because with no reason to call the doctor the program must go through
  // without a prompt.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZDOSER, "", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZADVICE);
  EXPECT_TRUE(run.waits.empty());
  EXPECT_EQ(run.final_screen.substr(0, run.final_screen.find('\n')), "Calculating suggested insulin doses");

  DayRecord want_yesterday = yesterday;
  want_yesterday.insulin_suggested.fill(0);
  want_yesterday.insulin_suggested[1] = -2;
  // Comparing the whole record also proves that the doses, the reaction and the comment survive
  // the rewrite.
  EXPECT_EQ(fixture.ReadDay(1, "01/09/86"), want_yesterday);

  // The supplement -2 meets yesterday's fresh routine 3 - 2 = 1 and becomes -1; the night low
  // reduces yesterday's dinner intermediate 1 to 0; the regimen takes the prescription's.
  DayRecord want_today = today;
  want_today.regimen = 1;
  want_today.insulin_suggested.fill(0);
  want_today.insulin_suggested[2] = -1;
  want_today.insulin_suggested[9] = -1;
  want_today.glucose_flag[2] = 1;
  EXPECT_EQ(fixture.ReadDay(1, "01/10/86"), want_today);

  // The recomputation reaches back one day only, so the day before yesterday stays blank.
  EXPECT_EQ(fixture.ReadDay(1, "01/08/86"), DayRecord::Blank());
}

TEST(ZDoser, CallTheDoctorMessagesForTodayOnly) {
  FixtureDir fixture;
  fixture.AddPatient(1, DoserPatient());  // limits: 4 reactions, 2 sick days, 2 night reactions
  DayRecord yesterday = SavedDay("1/9/86", 1, Suggestions::kNeverComputed);
  yesterday.sick = 'Y';
  yesterday.reaction[1] = 1;
  fixture.WriteDay(1, "01/09/86", yesterday);
  DayRecord today = SavedDay("1/10/86", 1, Suggestions::kNeverComputed);
  today.sick = 'Y';
  // The values are severities, but each entry counts once: four today and one yesterday make the 5
  // of the message, not 8.
  today.reaction = {{1, 2, 3, 1}};
  fixture.WriteDay(1, "01/10/86", today);
  fixture.SetToday(1, "01/10/86");

  // One key for each message; which key it is makes no difference.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZDOSER, "abc", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZADVICE);
  // The three messages in this order, and nothing else before the suggestions.
  ASSERT_EQ(run.waits.size(), 3u);
  const Wait& reactions = run.WaitShowing("Call your doctor because you have had 5 hypoglycemic reactions");
  EXPECT_EQ(reactions.screen, ScreenOf({"Call your doctor because you have had 5 hypoglycemic reactions",
                                        "in the past 7 days.", "", "Press any key to continue"}));
  const Wait& sick = run.NextWait(reactions);
  EXPECT_EQ(sick.screen, ScreenOf({"Call your doctor because you have been sick 2 days in a row.", "",
                                   "Press any key to continue"}));
  EXPECT_NE(run.NextWait(sick).screen.find("have had 2 nighttime hypoglycemic reactions\nin the past 7 days."),
            std::string::npos);
  for (const auto& wait : run.waits) EXPECT_EQ(wait.bells, 2);
  EXPECT_EQ(fixture.ReadDay(1, "01/10/86").insulin_suggested[9], 0);  // computed after the messages
}

TEST(ZDoser, FirstDayOfTheFileComputesTodayOnly) {
  FixtureDir fixture;
  fixture.AddPatient(1, DoserPatient());
  DayRecord today = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  today.glucose[2] = 60;  // -2 with no routine dose the day before: 0
  fixture.WriteDay(1, "01/01/86", today);
  fixture.SetToday(1, "01/01/86");

  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZDOSER, "", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZADVICE);
  const DayRecord computed = fixture.ReadDay(1, "01/01/86");
  // The reduction is cut to 0 because there is no dose to take it from.
  EXPECT_EQ(computed.insulin_suggested, (Filled<double, 13>(0)));
  // The low reading is still flagged, although it changes no dose.
  EXPECT_EQ(computed.glucose_flag[2], 1);
}

TEST(ZDoser, TheSuggestionsAreSyncedAndASyncThatFailsIsShown) {
  FixtureDir fixture;
  fixture.AddPatient(1, DoserPatient());
  fixture.SetToday(1, "01/10/86");
  // The counted calls: yesterday written, today written, the file synced.
  const FileFaultAt sync_fails(3);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZDOSER, "x", MenuHandOver(fixture, 1));
  // A failed sync counts as a failed computation, so the advice is not shown.
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_EQ(run.waits.size(), 1u);  // the message only
  EXPECT_NE(run.waits.front().screen.find("PATDAT1"), std::string::npos) << run.waits.front().screen;
}

TEST(ZDoser, MissingPrescriptionGivesTheMessageAndTheMainMenu) {
  FixtureDir fixture;
  fixture.AddPatient(1, DoserPatient());
  fixture.SetToday(1, "01/10/86");
  std::filesystem::remove(fixture.dir().Path("PARAM1"));

  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZDOSER, "x", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_EQ(run.waits.size(), 1u);  // the message only
  EXPECT_NE(run.waits.front().screen.find("PARAM1"), std::string::npos);
  EXPECT_NE(run.waits.front().screen.find("You will be returned to the Main Menu."), std::string::npos);
  // The run stops before any day is computed, so nothing is written to today's record.
  EXPECT_EQ(fixture.ReadDay(1, "01/10/86"), DayRecord::Blank());
}

}  // namespace
}  // namespace glucoplan::testing
