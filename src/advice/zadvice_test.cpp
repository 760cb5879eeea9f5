/*
 * Checks the suggested doses at two levels. The ZAdvice tests write a patient and day records into
 * a fixture, run the program on scripted keys, compare its screens with golden files or expected
 * text, and in several cases check the choice handed on. WaitShowing finds the stop at the
 * question, and NextWait the stop that follows its answer. The DoseChoice and DoseDisplay tests
 * call the parsing, dose and line functions directly, the latter on records built in memory.
 */
#include <gtest/gtest.h>

#include "advice/advice_screen.h"
#include "advice_test_days.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// The question under the doses; the answer shows the doses of the choice.
constexpr std::string_view kChoice = "Enter next insulin dose to take (";

TEST(ZAdvice, RegimenOneChoiceTwo) {
  FixtureDir fixture;
  RegimenOneAtLunch(fixture);
  // The 2 answers the question, and the x is the key that ends the pause under the doses.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZADVICE, "2\nx", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZWHYMENU);
  EXPECT_EQ(run.handover.next_dose_choice, 2);
  const Wait& asked = run.WaitShowing(kChoice);
  EXPECT_EQ(CompareWithGolden("zadvice_regimen1_choice2.txt", JoinedScreens(run, {&asked, &run.NextWait(asked)})), "");

  // Tomorrow's dinner intermediate (today's dose, not taken yet at lunch) covers the night: it
  // assumes a quiet night, and the note goes below the long insulin name.
  const ProgramRun tomorrow = RunOneProgram(fixture, ProgramId::ZADVICE, "5\n", MenuHandOver(fixture, 1));
  EXPECT_NE(tomorrow.NextWait(tomorrow.WaitShowing(kChoice))
                .screen.find("                 NPH                  0\n"
                             "                                ( assuming no a.m. hypo or hyperglycemia )\n"),
            std::string::npos);
}

// Return alone stands for choice 1. The routine 8 is yesterday's column 1 and the supplement -2 is
// today's column 2. The bedtime NPH is yesterday's 10.5 with today's change of -2, hence 8.5.
TEST(ZAdvice, RegimenTwoChoiceOneWithoutBedtimeSupplements) {
  FixtureDir fixture;
  Prescription rx = TypicalPrescription();
  rx.regimen = 2;
  AddAdvicePatient(fixture, rx, "01/10/86");
  DayRecord yesterday = SavedDay("01/09/86", 2);
  yesterday.insulin_taken[1] = 8;
  yesterday.insulin_taken[3] = 14;
  yesterday.insulin_taken[7] = 5;
  yesterday.insulin_taken[12] = 10.5;
  yesterday.insulin_suggested[3] = 1;
  fixture.WriteDay(1, "01/09/86", yesterday);
  DayRecord today = SavedDay("01/10/86", 2);
  today.glucose[2] = 62;
  today.insulin_suggested[2] = -2;  // the supplement of the low before-breakfast glucose
  today.insulin_suggested[12] = -2;
  today.glucose_flag[2] = 1;
  fixture.WriteDay(1, "01/10/86", today);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZADVICE, "\nx", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.handover.next_dose_choice, 1);
  const std::string& screen = run.NextWait(run.WaitShowing(kChoice)).screen;
  EXPECT_NE(screen.find("( Routine 8 plus Supplement -2 )"), std::string::npos);
  EXPECT_NE(screen.find("\nbedtime          NPH                  8.5\n"), std::string::npos);
  EXPECT_EQ(CompareWithGolden("zadvice_regimen2_choice1.txt", screen), "");
}

// Only today's record is written, so there is no earlier day's dose to build on; the golden screen
// fixes what is shown then.
TEST(ZAdvice, FirstDayOfTheFileHasNoPriorDoses) {
  FixtureDir fixture;
  AddAdvicePatient(fixture, TypicalPrescription(), "01/01/86");
  DayRecord today = SavedDay("01/01/86");
  today.glucose[2] = 180;
  today.insulin_suggested[2] = 2;
  today.glucose_flag[2] = 1;
  fixture.WriteDay(1, "01/01/86", today);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZADVICE, "1\n", MenuHandOver(fixture, 1));
  EXPECT_EQ(CompareWithGolden("zadvice_first_day.txt", run.NextWait(run.WaitShowing(kChoice)).screen), "");
}

TEST(ZAdvice, PumpChoiceFiveStartsAtTodaysBedtime) {
  FixtureDir fixture;
  Prescription rx = TypicalPrescription();
  rx.regimen = 6;
  AddAdvicePatient(fixture, rx, "01/10/86");
  DayRecord yesterday = SavedDay("01/09/86", 6);
  yesterday.insulin_taken[1] = 4;
  yesterday.insulin_taken[4] = 3;
  yesterday.insulin_taken[7] = 5;
  yesterday.insulin_taken[13] = 0.8;
  fixture.WriteDay(1, "01/09/86", yesterday);
  DayRecord today = SavedDay("01/10/86", 6);
  today.sick = 'Y';  // bedtime supplements are allowed when sick
  for (int t = 1; t <= 8; ++t) today.glucose[t] = 120;
  today.glucose[8] = 230;
  today.insulin_taken[1] = 4;
  today.insulin_taken[4] = 3.5;
  today.insulin_taken[7] = 5;
  today.insulin_taken[13] = 0.9;
  today.insulin_suggested[4] = -0.5;
  today.insulin_suggested[11] = 4;
  today.glucose_flag[8] = 1;
  fixture.WriteDay(1, "01/10/86", today);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZADVICE, "5\nx", MenuHandOver(fixture, 1));
  // In regimen 6 the choice handed on is one lower than the one typed, so 5 becomes 4. A typed 6
  // becomes 5, which keeps it within the 1 to 5 that ZWHYMENU accepts.
  EXPECT_EQ(run.handover.next_dose_choice, 4);
  const Wait& asked = run.WaitShowing(kChoice);
  EXPECT_EQ(CompareWithGolden("zadvice_regimen6_choice5.txt", JoinedScreens(run, {&asked, &run.NextWait(asked)})), "");
}

TEST(ZAdvice, RefusedChoicesRingAndAskAgain) {
  FixtureDir fixture;
  RegimenOneAtLunch(fixture);
  // Five refused entries, then a 0 that is taken, then a key for the pause. The 6 is refused
  // because regimen 1 offers five doses.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZADVICE, "7\n-1\n2.5\nx\n6\n0\nx", MenuHandOver(fixture, 1));
  constexpr std::string_view kFiveDoses = "Enter next insulin dose to take ( 1-5, Return = 1 )";
  const Wait* asked = &run.WaitShowing(kFiveDoses);
  // Each refused entry must ring once and bring the same question back. After the loop, asked
  // stands on the question that the 0 answers.
  for (std::string_view refused : {"7", "-1", "2.5", "x", "6"}) {
    asked = &run.NextWait(*asked);
    EXPECT_EQ(asked->bells, 1) << refused;
    EXPECT_NE(asked->screen.find(kFiveDoses), std::string::npos) << refused;
  }
  EXPECT_EQ(run.handover.next_dose_choice, 1);  // 0 means 1
  EXPECT_NE(run.NextWait(*asked).screen.find("TODAY'S SUGGESTED INSULIN DOSES"), std::string::npos);
}

// ParseDoseChoice keeps 0 for a refusal, so a typed 0 or an empty entry has to come back as 1. The
// 6 is valid in regimen 6 and refused in regimen 1, and blanks around a digit are ignored.
TEST(DoseChoice, TypedChoices) {
  struct Case {
    const char* typed;
    int regimen;
    int choice;  // 0 refused
  };
  const Case kCases[] = {{"", 1, 1},  {"0", 1, 1},  {"5", 1, 5},   {"6", 1, 0}, {"6", 6, 6},
                         {"7", 6, 0}, {"-1", 1, 0}, {"2.5", 1, 0}, {"x", 1, 0}, {" 3 ", 1, 3}};
  for (const Case& c : kCases) EXPECT_EQ(ParseDoseChoice(c.typed, c.regimen), c.choice) << c.typed;
  EXPECT_EQ(LoweredDoseChoice(6, 5), 4);
  EXPECT_EQ(LoweredDoseChoice(6, 6), 5);
  EXPECT_EQ(LoweredDoseChoice(1, 5), 5);
}

// ULTRALENTE is not padded like the prescription's 20-character name: regimen 4's breakfast
// ULTRALENTE covers the night, and its note stays on its line at column 33.
TEST(DoseDisplay, UltralenteNoteAtColumn33) {
  AdviceDays days{SavedDay("01/09/86", 4), SavedDay("01/10/86", 4)};
  days.yesterday.insulin_taken[3] = 12;
  days.today.insulin_taken[3] = 10;
  days.today.insulin_suggested[3] = -2;
  days.today.glucose[2] = 120;
  Prescription rx = TypicalPrescription();
  rx.regimen = 4;
  const DoseScreenData data = MakeDoseScreenData(days, rx);
  const std::vector<std::string> today = DoseScreenLines(data, 1);
  // Yesterday's 12 with today's night change of -2 gives 10.
  EXPECT_EQ(today.at(4), "                 ULTRALENTE 10 ") << today.at(4);
  const std::vector<std::string> tomorrow = DoseScreenLines(data, 5);
  // Today's 10 stands as it is; taking off the 2 again would give 8. The 17 blanks, ULTRALENTE, a
  // space, the 10 and two spaces fill 32 columns, so the note opens in column 33.
  EXPECT_EQ(tomorrow.at(4), "                 ULTRALENTE 10  ( assuming no a.m. hypo or hyperglycemia )");
  EXPECT_EQ(tomorrow.at(5).substr(0, 12), "before lunch");
}

TEST(DoseDisplay, NightInsulinChangesAreTodaysOthersYesterdays) {
  AdviceDays days{SavedDay("01/09/86"), SavedDay("01/10/86")};
  days.yesterday.insulin_taken[3] = 20;
  days.yesterday.insulin_suggested[3] = 2;  // breakfast intermediate judged before dinner
  days.yesterday.insulin_taken[9] = 8;
  // This 5 is there to be left out: adding it to yesterday's 8 would give 13, or 11 with today's
  // -2, instead of the expected 6.
  days.yesterday.insulin_suggested[9] = 5;  // yesterday's night change, already applied
  days.today.insulin_taken[3] = 22;
  days.today.insulin_suggested[3] = -1;
  days.today.insulin_suggested[9] = -2;  // tonight's change from this morning's glucose
  days.today.insulin_taken[9] = 6;
  struct Case {
    DoseDay when;
    int dose_time;
    int regimen;
    double dose;
  };
  // The regimen decides which day's change applies to column 3. For today's breakfast, regimen 1
  // gives 20 + 2 = 22, while regimen 4 treats it as a night insulin and gives 20 - 1 = 19.
  const Case kCases[] = {
      {.when = DoseDay::kToday, .dose_time = 1, .regimen = 1, .dose = 22},     // yesterday's 20 + yesterday's change 2
      {.when = DoseDay::kTomorrow, .dose_time = 1, .regimen = 1, .dose = 21},  // today's 22 + today's change -1
      // breakfast ULTRALENTE covers the night: today's change
      {.when = DoseDay::kToday, .dose_time = 1, .regimen = 4, .dose = 19},
      // tomorrow's night change is not known yet
      {.when = DoseDay::kTomorrow, .dose_time = 1, .regimen = 4, .dose = 22},
      {.when = DoseDay::kToday, .dose_time = 3, .regimen = 1, .dose = 6},     // yesterday's 8 + today's change -2
      {.when = DoseDay::kTomorrow, .dose_time = 3, .regimen = 1, .dose = 6},  // today's dose, no change known
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IntermediateDose(days, c.when, c.dose_time, c.regimen), c.dose)
        << c.dose_time << " regimen " << c.regimen << (c.when == DoseDay::kToday ? " today" : " tomorrow");
  }
  // No glucose means no supplement can be given yet. Once the 90 is stored, the same call answers
  // 0.0, while tomorrow's still has no answer.
  EXPECT_FALSE(SupplementDose(days, DoseDay::kToday, 2));  // before-lunch glucose not measured
  days.today.glucose[4] = 90;
  EXPECT_EQ(SupplementDose(days, DoseDay::kToday, 2), 0.0);
  EXPECT_FALSE(SupplementDose(days, DoseDay::kTomorrow, 2));
}

}  // namespace
}  // namespace glucoplan::testing
