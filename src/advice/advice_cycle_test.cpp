#include <utility>

#include <gtest/gtest.h>

#include "advice_test_days.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// After the dose calculation: the doses, the explanation menu, the comparison, the doses
// again from the menu, and back to the Main Menu.
TEST(AdviceCycle, FromTheSuggestedDosesToTheMainMenu) {
  FixtureDir fixture;
  RegimenOneAtLunch(fixture);
  ComputeYesterdayAndToday(fixture, 1);
  const ScriptedRun run =
      RunScript(fixture, "2\nx1\n0\n3\n\n4\n1\nx1\n0\n0\n", ProgramId::ZADVICE, MenuHandOver(fixture, 1));
  EXPECT_TRUE(run.keys_ran_out);
  EXPECT_EQ(run.bells, 0);
  EXPECT_TRUE(run.Showed("COMPARING INSULIN DOSES OF PATIENT AND COMPUTER"));
  EXPECT_TRUE(run.Showed(" 1. before lunch     Supplementary REGULAR ="));  // the list after choice 2 ...
  EXPECT_TRUE(run.Showed(" 1. before breakfast Routine REGULAR ="));        // ... and after choice 1
  EXPECT_EQ(run.handover.next_dose_choice, 1);
  EXPECT_NE(run.LastScreen().find("Main Menu for Ada Sample"), std::string::npos);
}

// The daily cycle after entry, in either unit: the calculation, the suggested doses, the
// glucoses to check and a supplement explained. Before lunch 141 meets the upper limit 140: in
// mg/dL it is above and to be checked again; in mmol/L both are 7.8 and it is not.
TEST(AdviceCycle, CalculationDosesAndExplanationsInEitherUnit) {
  for (const auto& [mmol, golden] :
       {std::pair{false, "advice_cycle_after_entry.txt"}, std::pair{true, "advice_cycle_after_entry_mmol.txt"}}) {
    SCOPED_TRACE(golden);
    FixtureDir fixture;
    Prescription rx = TypicalPrescription();
    rx.glucose_upper[4] = 140;
    RegimenOneAtLunch(fixture, rx);
    if (mmol) fixture.SetGlucoseUnit("mmol");
    DayRecord today = fixture.ReadDay(1, "01/10/86");
    today.glucose[4] = 141;
    fixture.WriteDay(1, "01/10/86", today);
    // ZDOSER, ZADVICE from lunch, then the why-menu: glucoses to check, the lunch supplement.
    const ScriptedRun run = RunScript(fixture, "2\nx2\nx1\n1\nx0\n0\n", ProgramId::ZDOSER, MenuHandOver(fixture, 1));
    EXPECT_EQ(run.bells, 0);
    const Wait& doses = run.NextWait(run.WaitShowing("Enter next insulin dose to take"));
    const Wait& to_check = run.WaitShowing("GLUCOSES TO CHECK", doses);
    const Wait& supplement = run.WaitShowing("The supplement is calculated", to_check);
    EXPECT_EQ(CompareWithGolden(golden, JoinedScreens(run, {&doses, &to_check, &supplement})), "");
    EXPECT_EQ(to_check.screen.find("before lunch ") != std::string::npos, !mmol) << to_check.screen;
    EXPECT_EQ(fixture.ReadDay(1, "01/10/86").glucose[4], 141);
  }
}

TEST(AdviceCycle, MissingFilesGiveOrderlyMessages) {
  FixtureDir fixture;
  RegimenOneAtLunch(fixture);
  std::filesystem::remove(fixture.root() / "PARAM1");
  for (ProgramId program : {ProgramId::ZADVICE, ProgramId::ZWHYMENU, ProgramId::ZDIFFS}) {
    const ProgramRun run = RunOneProgram(fixture, program, "x", ChoiceHandOver(fixture, 1));
    EXPECT_EQ(run.next, ProgramId::ZMENU) << ProgramName(program);
    EXPECT_TRUE(run.Showed("The file PARAM1 is missing.")) << ProgramName(program);
  }
}

TEST(AdviceCycle, PumpBasalRateIsExplained) {
  FixtureDir fixture;
  Prescription rx = TypicalPrescription();
  rx.regimen = 6;
  AddAdvicePatient(fixture, rx, "01/10/86");
  DayRecord yesterday = SavedDay("01/09/86", 6);
  yesterday.insulin_taken[13] = 0.8;
  fixture.WriteDay(1, "01/09/86", yesterday);
  DayRecord today = SavedDay("01/10/86", 6);
  today.glucose[1] = 60;
  today.insulin_suggested[13] = -0.2;
  fixture.WriteDay(1, "01/10/86", today);
  // Choice 4 (bedtime, shown without its doses), so the basal rate is entry 1.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZWHYMENU, "1\n1\n1\n", ChoiceHandOver(fixture, 4));
  const Wait& listed = run.NextWait(run.WaitShowing("Enter explanation option"));
  const std::string& list = listed.screen;
  EXPECT_NE(list.find("\nTODAY'S SUGGESTED INSULIN DOSES\n\n 1.                  BASAL RATE = .6\n"), std::string::npos)
      << list;
  const Wait& explained = run.NextWait(listed);
  const std::string& dose = explained.screen;
  EXPECT_NE(dose.find("TODAY'S suggested basal rate =\n"), std::string::npos) << dose;
  EXPECT_NE(dose.find("plus TODAY'S suggested change:               +   -0.2\n"), std::string::npos) << dose;
  EXPECT_NE(dose.find("TODAY'S SUGGESTED DOSE                            0.6\n"), std::string::npos) << dose;
  const std::string& hypo = run.NextWait(explained).screen;
  EXPECT_NE(hypo.find("YESTERDAY'S basal rate affects TODAY'S\n"), std::string::npos) << hypo;
  EXPECT_NE(hypo.find("* 1. TODAY'S 2-4 am glucose was below the target level of 70"), std::string::npos) << hypo;
}

}  // namespace
}  // namespace glucoplan::testing
