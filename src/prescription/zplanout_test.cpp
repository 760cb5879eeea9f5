/*
 * Runs ZPLANOUT from scripted keys against a fixture folder and compares its screens and printouts
 * with the expected text. Each test shapes a prescription, stores it through AddPlanPatient with
 * the instruction lines and the mode, and then starts the program through PlanOut. The patient
 * must be stored before the run, because the program reads everything from the folder. Screens are
 * checked wait by wait, printouts as whole texts against golden files.
 */
#include <gtest/gtest.h>

#include "prescription/plan_glucose.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Patient 1 with a doctor, the given prescription and instruction lines, in the given mode.
void AddPlanPatient(FixtureDir& fixture, const Prescription& prescription, int mode,
                    const std::vector<std::pair<int, std::string>>& instructions) {
  PatientSetup setup;
  setup.header.doctor_name = PadRight("Dr. Example", kNameLength);
  setup.prescription = prescription;
  fixture.AddPatient(1, setup);
  Instructions lines = BlankInstructions();
  for (const auto& [number, text] : instructions) lines[number] = PadRight(text, kInstructionLength);
  // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
  // because the helper returns void.
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 1));
  fixture.registry().mode = mode;
  fixture.SaveRegistry();
}

ProgramRun PlanOut(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZPLANOUT, keys, MenuHandOver(fixture, 1));
}

TEST(ZPlanOut, LongFormInAdvancedMode) {
  Prescription p = TypicalPrescription();
  p.regimen = 2;
  p.bedtime_supp_well = "Y";  // its table is the before-meals one: SAME
  p.bedtime_supp_sick = "N";  // not allowed
  // Five rows of low, high and units: 61 to 120 gives 0 units, 241 to 999 gives 6.5.
  for (int s : {3, 4}) p.supplement_tables[s] = {{0, 60, -2, 61, 120, 0, 121, 180, 2, 181, 240, 4, 241, 999, 6.5}};
  p.hypo_reduction = {{-2, -1, -2.5, 0}};
  p.hyper_rule[2] = {0, 1, 2, 1.5};
  p.hyper_rule[4] = {2, 3, 4, 2};
  FixtureDir fixture;
  AddPlanPatient(fixture, p, 2, {{1, "Eat a snack before exercise"}, {3, "Bring this printout to each visit"}});
  // The printout's file name carries the time to the second, here 2027-01-04_101500, so the clock
  // has to stand still for the name to be known.
  const FixedClock clock({{2027, 1, 4}, 10, 15, 0});
  const ProgramRun run = PlanOut(fixture, "2\n0\n");
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  // The menu again after printing, with where the printout went on the notes row.
  const Wait& menu = run.WaitShowing("Enter the form to print");
  // The last row of the first menu is empty. Dropping its newline lets the note be added on that
  // same row, with the rest of the screen unchanged.
  std::string before = menu.screen;
  before.pop_back();
  EXPECT_EQ(run.NextWait(menu).screen, before + "Printed to printout/2027-01-04_101500_ZPLANOUT.txt\n");
  ASSERT_EQ(run.printouts.size(), 1u);
  EXPECT_EQ(CompareWithGolden("zplanout_long_advanced.txt", run.printouts[0]), "");
}

TEST(ZPlanOut, ShortFormInSimpleMode) {
  FixtureDir fixture;
  AddPlanPatient(fixture, TypicalPrescription(), 1, {{2, "Call before changing any dose"}});
  const ProgramRun run = PlanOut(fixture, "\n9\n1\n0\n");
  const Wait& form = run.WaitShowing("Enter the form to print");
  // Seven rows of menu and 18 empty ones: the whole screen is compared, so a stray note or beep
  // text would show.
  EXPECT_EQ(form.screen,
            "Computerized prescription print program for Test Patient\n\n1 = Short form\n2 = Long form\n\n"
            "Enter the form to print ( 0 = main menu )\n?\n" +
                std::string(18, '\n'));
  // A beep is counted at the wait after the answer that caused it, so the checks run one wait
  // behind the keys.
  const Wait& empty = run.NextWait(form);
  EXPECT_EQ(empty.bells, 1);                // an empty answer
  EXPECT_EQ(run.NextWait(empty).bells, 1);  // 9
  ASSERT_EQ(run.printouts.size(), 1u);
  EXPECT_EQ(CompareWithGolden("zplanout_short_simple.txt", run.printouts[0]), "");
}

// Both forms in a folder set to mmol/L, with limits and a table typed in mmol/L: every glucose
// printed as typed, the units of the wider ranges a place later.
TEST(ZPlanOut, BothFormsInMmol) {
  constexpr GlucoseUnit kMmol = GlucoseUnit::kMmolPerL;
  // The result is dereferenced unchecked, so each text given here must be one that
  // CheckPlanGlucose accepts.
  auto typed = [](std::string_view text) { return *CheckPlanGlucose(text, 0, 999, kMmol); };
  Prescription p = TypicalPrescription();
  p.bedtime_supp_well = "Y";
  p.glucose_lower.fill(typed("4.0"));
  p.glucose_upper.fill(typed("7.8"));
  p.glucose_upper[8] = typed("10.0");
  p.call_doctor = {{typed("3.0"), typed("16.7"), 4, typed("13.9"), 2, 2}};
  SupplementTable table{};
  const std::pair<std::string_view, double> kRows[] = {
      {"3.9", -1}, {"7.8", 0}, {"10.0", 2}, {"13.9", 4}, {"55.5", 6.5}};
  int r = 0;
  for (const auto& [high, units] : kRows) {
    // Each low is the previous row's high plus 1, so the ranges neither overlap nor leave a gap.
    // For r = 1, slot 4 gets slot 2 plus 1; the first row starts at 0.
    table[3 * r + 1] = r == 0 ? 0 : table[3 * r - 1] + 1;
    table[3 * r + 2] = *TypedTableHigh(high, kMmol);
    table[3 * r + 3] = units;
    ++r;
  }
  // Table 2 keeps its typical values, while the other three take the table typed in mmol/L.
  p.supplement_tables = {{table, p.supplement_tables[2], table, table}};
  FixtureDir fixture;
  AddPlanPatient(fixture, p, 2, {{1, "Eat a snack before exercise"}});
  fixture.SetGlucoseUnit("mmol");
  const ProgramRun run = PlanOut(fixture, "1\n2\n0\n");
  ASSERT_EQ(run.printouts.size(), 2u);
  // The golden file holds the short form followed by the long one, in the order of the keys.
  EXPECT_EQ(CompareWithGolden("zplanout_mmol.txt", run.printouts[0] + run.printouts[1]), "");
}

}  // namespace
}  // namespace glucoplan::testing
