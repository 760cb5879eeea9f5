/*
 * Plays typed keys into the prescription editor and checks the screens it waited on and the files
 * it left. Each test adds patient 1 to a FixtureDir and runs ZPLAN through Edit with a string of
 * keys, where a line end stands for RETURN. WaitShowing finds a recorded screen by its text, from
 * a given wait on, and NextWait steps to the one after it. The keys have to match the questions
 * one by one, since a missing RETURN shifts the answers after it. PARAM1 is written when the keys
 * leave the main screen with RETURN; keys that run out earlier leave it as it was.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Stock prescription 3 as a physician would have saved it: different from TypicalPrescription
// so that a copy can be told apart.
Prescription StockThree() {
  Prescription p = TypicalPrescription();
  p.date_of_change = "02/14/86";
  p.regimen = 3;
  p.days_to_wait = 4;
  p.intermediate_insulin = "LENTE";
  p.hypo_reduction[2] = -2.5;
  return p;
}

Instructions StockThreeLines() {
  Instructions lines = BlankInstructions();
  lines[1] = PadRight("Medium control: call the clinic on Mondays", kInstructionLength);
  return lines;
}

// Patient 0 with stock 3 names the files PARAMS-3 and FREES3, both of which the editor needs for a
// new patient. An ASSERT that fails here ends just this helper, and the calling test goes on.
void WriteStockThree(FixtureDir& fixture) {
  ASSERT_TRUE(SavePrescription(fixture.dir(), StockThree(), 0, 3));
  ASSERT_TRUE(SaveFreeText(fixture.dir(), StockThreeLines(), 0, 3));
}

PatientSetup Filled(Prescription p = TypicalPrescription()) {
  PatientSetup setup;
  setup.name = "Ann Example";
  setup.prescription = std::move(p);
  return setup;
}

// Runs ZPLAN for patient 1. A setup_sequence of 1 stands for a visit within the setup chain, and 0
// for a visit outside it.
ProgramRun Edit(FixtureDir& fixture, std::string_view keys, int setup_sequence = 0) {
  HandOver handover = MenuHandOver(fixture, 1);
  handover.setup_sequence = setup_sequence;
  return RunOneProgram(fixture, ProgramId::ZPLAN, keys, handover);
}

// Reads a prescription back from its file; stock 0 means the patient's own. The check is an EXPECT
// because a gtest ASSERT cannot be used in a function that returns a value. A failed read gives a
// default Prescription, so that nothing missing is dereferenced.
Prescription Saved(const FixtureDir& fixture, int patient = 1, int stock = 0) {
  auto p = LoadPrescription(fixture.dir(), patient, stock);
  EXPECT_TRUE(p.ok());
  return p ? *p : Prescription{};
}

bool Has(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

// The question of the editor's main screen.
constexpr std::string_view kMain = "Enter line number of item to change";

// The one RETURN leaves the editor at once, so whatever PARAM1 holds afterwards came from loading
// the stock prescription and saving it unchanged.
TEST(ZPlan, NewPatientOpensStockThreeAndLeavingWritesItButNotTheInstructions) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(Prescription::NewPatient()));
  WriteStockThree(fixture);
  const ProgramRun run = Edit(fixture, "\n", 1);
  EXPECT_EQ(run.WaitShowing("Computerized prescription for Ann Example").screen,
            "Computerized prescription for Ann Example\n"
            "\n"
            "\n"
            " 1. Date of change:  02/14/86\n"
            " 2. Use a stock or another patient's prescription\n"
            " 3. Regimen:  3  ( REG with meals, LEN at bedtime )\n"
            "    Illegal insulins allowed?  N\n"
            " 4. Name of intermediate insulin:  LENTE ( LEN )\n"
            " 5. Table of acceptable glucose values\n"
            " 6. Call doctor values\n"
            " 7. Suggestions allowed?  Y\n"
            " 8. Save as a stock prescription\n"
            " 9. Days to wait before increasing routine insulin:  4\n"
            "10. Are bedtime supplements allowed?  Well - N, Sick - Y\n"
            "11. Supplement tables\n"
            "12. Hyperglycemia tables\n"
            "13. Hypoglycemia  tables\n"
            "14. Additional instructions\n"
            "\n"
            "Enter line number of item to change, RETURN = none\n"
            "?\n\n\n\n\n");
  EXPECT_EQ(run.next, ProgramId::ZPROFILE);
  EXPECT_EQ(run.handover.setup_sequence, 0);
  EXPECT_EQ(fixture.ReadFile("PARAM1"), fixture.ReadFile("PARAMS-3"));
  EXPECT_EQ(fixture.ReadFile("FREEP1"), FormatFreeText(BlankInstructions()));
}

// Takes away the files the editor needs one after another. The "x" in the keys answers the
// message, which waits for a key.
TEST(ZPlan, MissingFilesGiveAMessageAndWriteNothing) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(Prescription::NewPatient()));
  const std::string before = fixture.ReadFile("PARAM1");
  const ProgramRun no_stock = Edit(fixture, "x", 1);
  EXPECT_TRUE(no_stock.Showed("The file PARAMS-3 is missing"));
  EXPECT_EQ(no_stock.next, ProgramId::ZMENU);
  EXPECT_EQ(no_stock.handover.setup_sequence, 0);  // a later visit of the editor ends at the Main Menu
  EXPECT_EQ(fixture.ReadFile("PARAM1"), before);

  // PARAMS-3 is there now, so the loading gets as far as the stock's instructions and stops at
  // those.
  WriteStockThree(fixture);
  std::filesystem::remove(fixture.root() / "FREES3");
  EXPECT_TRUE(Edit(fixture, "x").Showed("The file FREES3 is missing"));

  // FREES3 is still missing too, but the patient's own files are read first, so FREEP1 is the one
  // named.
  std::filesystem::remove(fixture.root() / "FREEP1");
  EXPECT_TRUE(Edit(fixture, "x").Showed("The file FREEP1 is missing"));
  EXPECT_EQ(fixture.ReadFile("PARAM1"), before);
}

// Number items may be parted by runs of commas as well as by blanks. A file written that way has
// to load as the patient's own prescription and must not be taken for one never filled in, which
// would bring in stock 3.
TEST(ZPlan, FileWithRunsOfCommasIsTheFilledInPrescription) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  WriteStockThree(fixture);
  // The patient's file with commas instead of the blanks between its number items.
  std::string text = FormatPrescription(TypicalPrescription());
  // After the loop this is the position just behind the seventh comma. The replacement starts
  // there, so that blanks within the text items before it, such as the padding of the insulin
  // name, stay as they are.
  std::size_t numbers = 0;
  for (int comma = 1; comma <= 7; ++comma) numbers = text.find(',', numbers) + 1;
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(numbers), text.end(), ' ', ',');
  // Makes sure that the changed text really has a run of commas; without one the test would pass
  // and prove nothing.
  ASSERT_NE(text.find(",,"), std::string::npos);
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "PARAM1", text));
  const ProgramRun run = Edit(fixture, "\n");
  // The date tells the two prescriptions apart: stock 3 would show 02/14/86 here.
  EXPECT_TRUE(
      Has(run.WaitShowing(kMain).screen, " 1. Date of change:  " + TypicalPrescription().date_of_change + "\n"));
  EXPECT_EQ(Saved(fixture), TypicalPrescription());

  // One item more than a prescription holds: damaged, the orderly message, nothing written.
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "PARAM1", text + "7,"));
  const ProgramRun damaged = Edit(fixture, "x");
  EXPECT_TRUE(damaged.Showed("PARAM1 is damaged")) << damaged.LastScreen();
  EXPECT_EQ(damaged.next, ProgramId::ZMENU);
  EXPECT_EQ(fixture.ReadFile("PARAM1"), text + "7,");
}

// With suggestions off, items 9 to 14 are neither shown nor accepted. The keys try 9, the first
// hidden item, 14, the last one, and 15, which is no item at all; the final RETURN leaves.
TEST(ZPlan, WithoutSuggestionsTheScreenEndsAtItemEight) {
  Prescription p = TypicalPrescription();
  p.suggestions_allowed = "N";
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  const ProgramRun run = Edit(fixture, "9\n14\n15\n\n");
  const Wait& main_screen = run.WaitShowing(kMain);
  const std::string& main = main_screen.screen;
  EXPECT_TRUE(Has(main, " 8. Save as a stock prescription\n\nEnter line number of item to change, RETURN = none\n?\n"));
  EXPECT_FALSE(Has(main, " 9. Days"));
  const Wait* refused = &main_screen;
  for (int item : {9, 14, 15}) {
    // A refused number is followed by another wait on the same screen, so each step starts from
    // the refusal before it.
    refused = &run.NextWait(*refused);
    EXPECT_EQ(refused->bells, 1) << item;
    EXPECT_TRUE(Has(refused->screen, "?\nIllegal value - reenter")) << item;
  }
  EXPECT_EQ(run.next, ProgramId::ZMENU);
}

TEST(ZPlan, RegimenAndIllegalInsulinsForceSuggestionsOff) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  // Regimen 7; item 7 then does nothing (the main screen follows at once).
  const ProgramRun seven = Edit(fixture, "3\n8\n7\n7\n\n");
  const Wait& eight = seven.NextWait(seven.WaitShowing("7 = REG and NPH - no suggestions allowed"));
  EXPECT_EQ(eight.bells, 1);  // 8 is no regimen
  const Wait& chosen = seven.NextWait(eight);
  EXPECT_TRUE(Has(chosen.screen, " 3. Regimen:  7  ( REG and NPH - no suggestions allowed )"));
  EXPECT_TRUE(Has(seven.NextWait(chosen).screen, kMain));
  Prescription saved = Saved(fixture);
  EXPECT_EQ(saved.regimen, 7);
  EXPECT_EQ(saved.suggestions_allowed, "N");
  EXPECT_EQ(saved.illegal_insulins_allowed, "N");

  // Regimen 2 with illegal insulins: suggestions off again after they were allowed.
  Prescription allowed = saved;
  // Puts the patient back to a regimen that allows suggestions, with suggestions on, so that the N
  // found at the end can come only from the yes to illegal insulins.
  allowed.regimen = 1;
  allowed.suggestions_allowed = "Y";
  ASSERT_TRUE(SavePrescription(fixture.dir(), allowed, 1));
  const ProgramRun illegal = Edit(fixture, "3\n2\nmaybe\ny\n7\n\n");
  const Wait& maybe = illegal.NextWait(illegal.WaitShowing("* * If yes, then suggestions are NOT allowed * *"));
  EXPECT_EQ(maybe.bells, 1);
  // The inner NextWait is the main screen after "y", the outer one the main screen again after
  // item 7.
  EXPECT_TRUE(Has(illegal.NextWait(illegal.NextWait(maybe)).screen, kMain));  // item 7 does nothing
  saved = Saved(fixture);
  EXPECT_EQ(saved.regimen, 2);
  EXPECT_EQ(saved.illegal_insulins_allowed, "Y");
  EXPECT_EQ(saved.suggestions_allowed, "N");
}

// Regimens 4 to 6 go straight back to the main screen from item 4. With regimen 1 the question
// appears, and the keys try names that break each rule in turn.
TEST(ZPlan, IntermediateInsulinName) {
  for (int regimen : {4, 5, 6}) {
    Prescription p = TypicalPrescription();
    p.regimen = regimen;
    FixtureDir fixture;
    fixture.AddPatient(1, Filled(p));
    const ProgramRun run = Edit(fixture, "4\n");
    EXPECT_TRUE(Has(run.NextWait(run.WaitShowing(kMain)).screen, kMain)) << regimen;
  }
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  // A comma would end the name in the file; 21 characters are too many; 1 is too few.
  const ProgramRun run = Edit(fixture, "4\nNPH,HUMAN\n123456789012345678901\nHUMULIN N\n4\nX\n\n");
  const Wait& comma =
      run.NextWait(run.WaitShowing("Enter name of intermediate acting insulin\n  ********************\n?"));
  const Wait& too_long = run.NextWait(comma);
  EXPECT_EQ(comma.bells, 1);
  EXPECT_EQ(too_long.bells, 1);
  const Wait& named = run.NextWait(too_long);
  EXPECT_TRUE(Has(named.screen, " 4. Name of intermediate insulin:  HUMULIN N ( HUM )"));
  EXPECT_TRUE(Has(named.screen, " 3. Regimen:  1  ( HUM & REG at breakfast and dinner )"));
  // The default is padded with blanks to 20 characters: 12 letters and 8 blanks.
  EXPECT_EQ(Saved(fixture).intermediate_insulin, "INTERMEDIATE        ");
}

TEST(ZPlan, NumberEntriesOfLimitsAndHyperglycemia) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  // 2-4 am lower limit: 12.5 and "6-" refused, 60 for all times; 2-4 am upper limit 200 alone.
  const ProgramRun limits = Edit(fixture, "5\n1\n12.5\n6-\n60\ny\n2\n200\n\n\n\n");
  const Wait& fraction = limits.WaitShowing("( 40 - 150 )\n?\nIllegal value - reenter");
  EXPECT_EQ(fraction.bells, 1);
  EXPECT_EQ(limits.NextWait(fraction).bells, 1);  // "6-"
  Prescription saved = Saved(fixture);
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(saved.glucose_lower[t], 60) << t;
  EXPECT_EQ(saved.glucose_upper[1], 200);
  // The no kept the 200 to the first time, so the second still has its old upper limit.
  EXPECT_EQ(saved.glucose_upper[2], 150);

  // Increase in insulin dose: 2.25 refused, 2.5 taken, in period 1.
  const ProgramRun hyper = Edit(fixture, "12\n4\n2.25\n2.5\n\n\n\n\n\n");
  const Wait& quarter = hyper.NextWait(hyper.WaitShowing("Enter increase in insulin dose ( 0 - 5 units )"));
  EXPECT_EQ(quarter.bells, 1);
  EXPECT_TRUE(Has(hyper.NextWait(quarter).screen, "4. increase in insulin dose = 2.5\n"));
  EXPECT_EQ(Saved(fixture).hyper_rule[1].hyper_increase, 2.5);
  EXPECT_EQ(Saved(fixture).hyper_rule[2].hyper_increase, 1);
}

// Periods 1 and 2 each start with a rule that breaks a different check. RETURN shows the message,
// "k" answers it, and the same period has to be put right before the next one appears.
TEST(ZPlan, HyperglycemiaChecksBeforeTheNextPeriod) {
  Prescription p = TypicalPrescription();
  // The fields are the values without hypoglycemia, the high values, the days and the increase.
  // Here 3 values are wanted from 2 days, which fails until the days are set to 3.
  p.hyper_rule[1] = {3, 2, 2, 1};
  // Both counts are zero, which fails even though the days would do; setting the first count to 1
  // is enough.
  p.hyper_rule[2] = {0, 0, 3, 1};
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  const ProgramRun run = Edit(fixture, "12\n\nk3\n3\n\n\nk1\n1\n\n\n\n\n");
  const Wait& first =
      run.WaitShowing("HYPERGLYCEMIA\nPeriod:  bedtime to breakfast          Insulin:  before dinner NPH\n");
  EXPECT_TRUE(Has(first.screen, "1. number of 2-4 am values that must be checked and can't be\n   hypoglycemic = 3\n"));
  const Wait& too_few_days = run.NextWait(first);
  EXPECT_TRUE(Has(too_few_days.screen,
                  "Number of days to check in #3 can't be less than #1 or #2\n"
                  "Press any key to continue"));
  EXPECT_EQ(too_few_days.bells, 1);
  const Wait& second = run.WaitShowing("Period:  breakfast to lunch", too_few_days);
  const Wait& both_zero = run.NextWait(second);
  EXPECT_TRUE(Has(both_zero.screen, "Numbers 1 and 2 can't both be zero"));
  const Wait& last = run.WaitShowing("Period:  dinner to bedtime", both_zero);
  EXPECT_TRUE(Has(run.NextWait(last).screen, kMain));
  const Prescription saved = Saved(fixture);
  EXPECT_EQ(saved.hyper_rule[1], (HyperRule{3, 2, 3, 1}));
  EXPECT_EQ(saved.hyper_rule[2], (HyperRule{1, 0, 3, 1}));
}

// The name has the full 20 characters allowed. The two screens treat it differently: one lets it
// break at the screen's edge, the other moves it whole to a row of its own.
TEST(ZPlan, LongResponsibleInsulinNameGoesOnToTheNextRow) {
  Prescription p = TypicalPrescription();
  p.intermediate_insulin = "NPH-HUMAN-INSULIN-20";
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  const ProgramRun run = Edit(fixture, "12\n\n\n\n\n13\n3\n1.5\n\n\n");
  // The hyperglycemia screen's row goes on past column 80 as every long line does.
  const Wait& hyper = run.WaitShowing("HYPERGLYCEMIA\n");
  // The text before the name takes 63 columns, so 17 characters fit before column 80 is full and
  // "-20" goes on to the next row.
  EXPECT_TRUE(Has(hyper.screen,
                  "HYPERGLYCEMIA\n"
                  "Period:  bedtime to breakfast          Insulin:  before dinner NPH-HUMAN-INSULIN\n"
                  "-20\n"
                  "\n"
                  "1. number of 2-4 am values"));
  // The broken row pushes the list down by one, so item 4 ends directly above the prompt, whose
  // row is fixed on this screen.
  EXPECT_TRUE(Has(hyper.screen, "4. increase in insulin dose = 1\nEnter line no. to correct"));
  // In the hypoglycemia table the name moves on to the next row, clear of the reductions,
  // and the prompt follows the longer table.
  const Wait& hypo = run.WaitShowing("1.  bedtime to breakfast    before dinner                   2\n", hyper);
  EXPECT_TRUE(Has(hypo.screen,
                  "1.  bedtime to breakfast    before dinner                   2\n"
                  "                            NPH-HUMAN-INSULIN-20\n"
                  "2.  breakfast to lunch      before breakfast REGULAR        2\n"
                  "3.  lunch to dinner         before breakfast                2\n"
                  "                            NPH-HUMAN-INSULIN-20\n"
                  "4.  dinner to bedtime       before dinner REGULAR           2\n"
                  "\n"
                  "Enter line no. to correct ( 1 - 4, RETURN = none )\n?"));
  const Wait& reduction = run.NextWait(hypo);
  EXPECT_TRUE(Has(reduction.screen, "Enter reduction for lunch to dinner hypoglycemia ( 0 to 10 )\n?"));
  // The table shows the reduction without its sign, while the file holds it as -1.5.
  EXPECT_TRUE(Has(run.NextWait(reduction).screen, "3.  lunch to dinner         before breakfast                1.5\n"));
  EXPECT_EQ(Saved(fixture).hypo_reduction[3], -1.5);
}

// A table holds rows of three items: low, high and units. A high of 999 ends the table, and what
// follows it is set to 0.
TEST(ZPlan, SupplementTables) {
  Prescription p = TypicalPrescription();  // bedtime supplements when sick only
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  // Table 1: high 999 in row 3, then the low of row 4 (restarts the table), 998 refused,
  // units of row 2 raised to 5 (fails the check), put back to 0; table 3 the same as
  // table 1; table 4 as it is.
  const ProgramRun run = Edit(fixture, "11\n8\n999\n10\n8\n998\n999\n6\n5\n\nk6\n0\n\ny\n\n\n\n\n");
  const Wait& after999 = run.WaitShowing(
      " 7.  151             8.  999             9.  2\n"
      "10.  0              11.  0              12.  0\n\n");
  EXPECT_TRUE(Has(after999.screen, "Enter line no. to correct ( 1 - 12 , RETURN = none )\n?"));
  // Item 10 would be the low of row 4, but row 3 already reaches 999, so the entry is refused.
  const Wait& low_after999 = run.NextWait(after999);
  EXPECT_EQ(low_after999.bells, 1);  // the low after 999: the table starts over
  // The first step is the question for item 8, the second its refusal of 998.
  const Wait& refused998 = run.NextWait(run.NextWait(low_after999));
  EXPECT_EQ(refused998.bells, 1);  // 998
  const Wait& units = run.WaitShowing("Enter supplement for glucose of 71 to 150 (-1 to 30 )", refused998);
  // Row 2 now gives 5 units and row 3 still 2, and units may not fall as the glucose rises.
  const Wait& check = run.WaitShowing("Number 9 can't be less than number 6\nPress any key to continue", units);
  // Table 2 is passed over, so the question after table 1 is about table 3.
  const Wait& same = run.WaitShowing("Are supplements for SICK-BEFORE MEALS the same as for WELL-BEFORE MEALS", check);
  const Wait& copied = run.NextWait(same);
  EXPECT_TRUE(Has(copied.screen, "Supplement table = SICK-BEFORE MEALS"));
  const Wait& bedtime = run.NextWait(copied);
  EXPECT_TRUE(Has(bedtime.screen, "Are supplements for SICK-BEDTIME the same as for SICK-BEFORE MEALS"));
  run.WaitShowing(kMain, bedtime);
  EXPECT_FALSE(run.Showed("WELL-BEDTIME"));  // no bedtime supplements when well

  const Prescription saved = Saved(fixture);
  SupplementTable expected = p.supplement_tables[1];
  expected[8] = 999;
  // Item 9 keeps its 2 units, as it belongs to the row that ends at 999; everything from item 10
  // on is cleared.
  for (int n = 10; n <= 30; ++n) expected[n] = 0;
  EXPECT_EQ(saved.supplement_tables[1], expected);
  EXPECT_EQ(saved.supplement_tables[2], p.supplement_tables[2]);
  EXPECT_EQ(saved.supplement_tables[3], expected);
  EXPECT_EQ(saved.supplement_tables[4], p.supplement_tables[4]);
}

// The editor in a folder set to mmol/L: limits, a call-the-doctor glucose and a supplement table
// typed in mmol/L, kept as whole mg/dL and shown again as typed.
TEST(ZPlan, GlucosesInMmol) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  fixture.SetGlucoseUnit("mmol");
  // 2-4 am lower limit: 8.4 (151 mg/dL) refused, 4.4 for this time only; before breakfast upper
  // limit 7.8; call the doctor below 3.0; table 1: row 2 up to 10.0, which the check then finds
  // apart from row 3 until its low is typed as 10.1.
  const ProgramRun run =
      Edit(fixture, "5\n1\n8.4\n4.4\n\n4\n7.8\n\n6\n1\n3.0\n\n11\n5\n10.0\n\nk7\n10.1\n\n\n\n\n\n\n");
  const Wait& refused = run.WaitShowing("( 2.2 - 8.3 )\n?\nIllegal value - reenter");
  EXPECT_EQ(refused.bells, 1);
  const Wait& limits = run.WaitShowing("4.   7.8\n", refused);
  const Wait& call_doctor = run.WaitShowing("glucose below 3.0", limits);
  const Wait& check = run.WaitShowing("Press any key to continue", call_doctor);
  const Wait& table = run.WaitShowing(" 7.  10.1", check);
  std::string screens;
  for (const Wait* wait : {&refused, &limits, &call_doctor, &check, &table}) {
    // The five screens are joined in the order they appeared, so one stored text covers them all.
    screens += wait->box + "\n";
  }
  EXPECT_EQ(CompareWithGolden("zplan_mmol.txt", screens), "");
  EXPECT_EQ(run.next, ProgramId::ZMENU);

  const Prescription saved = Saved(fixture);
  EXPECT_EQ(saved.glucose_lower[1], 79);  // 4.4
  // The RETURN after 4.4 answered no to using it for all times, so the next time keeps its limit.
  EXPECT_EQ(saved.glucose_lower[2], 70);
  EXPECT_EQ(saved.glucose_upper[2], 141);  // 7.8
  EXPECT_EQ(saved.call_doctor[1], 54);     // 3.0
  // 10.0 as the highest mg/dL shown as 10.0, so that row 3 starts at 10.1.
  EXPECT_EQ(saved.supplement_tables[1][5], 181);
  // 182 follows 181 directly, so rows typed as ending at 10.0 and starting at 10.1 leave no gap in
  // mg/dL.
  EXPECT_EQ(saved.supplement_tables[1][7], 182);
}

TEST(ZPlan, DamagedTableValuesDoNotHoldTheEditor) {
  // Row 2 starts at 999 (its high could only be 1000 or more) and row 1's units are 40 (row 2's
  // units could only be 40 or more, above 30): both items beep and show the table again.
  Prescription p = TypicalPrescription();
  p.supplement_tables[1][3] = 40;
  p.supplement_tables[1][4] = 999;
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  // Items 5 and 6 are refused, then item 3 is set to 0 and item 6 is chosen again. The keys end
  // there, so nothing is saved.
  const ProgramRun run = Edit(fixture, "11\n5\n6\n3\n0\n6\n");
  constexpr std::string_view kTable = "Enter line no. to correct ( 1 - 15 , RETURN = none )\n?";
  const Wait* refused = &run.WaitShowing(kTable);
  for (int item : {5, 6}) {
    refused = &run.NextWait(*refused);
    EXPECT_EQ(refused->bells, 1) << item;
    EXPECT_TRUE(Has(refused->screen, kTable)) << item;
  }
  // With row 1's units at 0, item 6 has a range again, from 0 to 30. The low of 999 was not
  // touched, which is why the question reads "999 to 150".
  run.WaitShowing("Enter supplement for glucose of 999 to 150 ( 0 to 30 )", *refused);
}

TEST(ZPlan, AdditionalInstructions) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  Instructions lines = BlankInstructions();
  lines[2] = PadRight("Old line two", kInstructionLength);
  lines[5] = PadRight("Line five stays", kInstructionLength);
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 1));
  // Line 3: a comma refused; line 2: "/" then Return; line 4: "/" then new text; line 1: 72
  // characters wrap to the first column with a tone. Leaving item 14 writes FREEP1.
  const std::string seventy_two = std::string(70, 'a') + "BC";
  const ProgramRun run = Edit(fixture, "14\n16\n3\nNo, never\n2\n/\n4\n/New\n1\n" + seventy_two + "\n0\n");
  const Wait& choice = run.WaitShowing("Enter line number to edit (1-15), or 0 to end");
  const std::string& screen = choice.screen;
  EXPECT_TRUE(
      Has(screen, "Enter line number to edit (1-15), or 0 to end\n?\n\nAdditional instructions for Ann Example\n"));
  EXPECT_TRUE(Has(screen, "/ = delete this line    <-- = backspace   Return = accept this line   NO COMMAS\n" +
                              std::string(79, '-') + "\n 1\n 2    Old line two\n"));
  EXPECT_TRUE(Has(screen, "15\n"));
  EXPECT_EQ(run.NextWait(choice).bells, 1);  // 16
  EXPECT_EQ(run.tones, 1);
  // The editor was never left through its main screen, so the instructions read below were written
  // by item 14 itself.
  ASSERT_EQ(run.next, ProgramId::kExit);  // the keys ran out on the main screen
  EXPECT_TRUE(Has(run.final_screen, "Enter line number of item to change"));

  auto saved = LoadFreeText(fixture.dir(), 1);
  ASSERT_TRUE(saved.ok());
  // BC replaced the first two of the 70 a's, which leaves 68.
  EXPECT_EQ((*saved)[1], "BC" + std::string(68, 'a'));
  EXPECT_EQ((*saved)[2], std::string(70, ' '));
  // The comma was refused as a single key, and the letters around it were kept.
  EXPECT_EQ((*saved)[3], PadRight("No never", kInstructionLength));
  EXPECT_EQ((*saved)[4], PadRight("New", kInstructionLength));
  EXPECT_EQ((*saved)[5], lines[5]);
  // The comma beeped (wait after the "," key is the next key wait).
  int bells = 0;
  for (const auto& wait : run.waits) bells += wait.bells;
  EXPECT_EQ(bells, 2);
}

// The stock files get the prescription as the editor holds it, with a change not yet in PARAM1,
// and the instructions along with it.
TEST(ZPlan, SaveAsStockWritesOnlyTheStockFiles) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  Instructions lines = BlankInstructions();
  lines[1] = PadRight("Stock advice", kInstructionLength);
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 1));
  const std::string param_before = fixture.ReadFile("PARAM1");
  // Days to wait 5, then save as level 2: "N" goes back to the level question, "x" beeps.
  const ProgramRun run = Edit(fixture, "9\n5\n8\n2\nn\n2\nx\nY\n");
  const Wait& level = run.WaitShowing(
      "Enter number of stock prescription to save as ( 1-5 or 0 to end )\n"
      "1=tightest, 2=somewhat tight, 3=medium, 4=somewhat loose, 5=loosest\n?");
  const Wait& confirm = run.NextWait(level);
  EXPECT_TRUE(Has(confirm.screen,
                  "Do you want to save this data as stock prescription number 2\n"
                  "Enter Y or N, Return = No\n?"));
  const Wait& level_again = run.NextWait(confirm);
  EXPECT_TRUE(Has(level_again.screen, "save as ( 1-5 or 0 to end )"));
  // The search starts at level_again, so that it finds the second confirmation and not the first,
  // which has the same text.
  const Wait& x = run.NextWait(run.WaitShowing("Do you want to save this data as stock prescription", level_again));
  EXPECT_EQ(x.bells, 1);
  EXPECT_TRUE(Has(run.NextWait(x).screen, kMain));
  Prescription expected = TypicalPrescription();
  expected.days_to_wait = 5;
  EXPECT_EQ(fixture.ReadFile("PARAMS-2"), FormatPrescription(expected));
  EXPECT_EQ(fixture.ReadFile("FREES2"), FormatFreeText(lines));
  // The keys ran out on the main screen, so the change to 5 days reached the stock file but not
  // the patient's.
  EXPECT_EQ(fixture.ReadFile("PARAM1"), param_before);
}

// One visit through items 1, 6, 10 and 13, with a refused entry in the first three; the final
// RETURN saves them all together.
TEST(ZPlan, DateCallDoctorBedtimeAndHypoglycemia) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  const ProgramRun run =
      Edit(fixture, "1\n2/30/86\n2/29/88\n1\n\n6\n4\n99\n300\n\n10\n1\nq\ny\n2\nn\n\n13\n2\n2.5\n\n\n");
  const Wait& date = run.WaitShowing("Enter today's date in MM/DD/YY format ( RETURN = 01/01/86 )");
  EXPECT_EQ(run.NextWait(date).bells, 1);  // 2/30/86
  // The second visit to item 1 offers the new date, and RETURN there keeps it.
  run.WaitShowing("( RETURN = 2/29/88 )", date);
  const Wait& ask = run.NextWait(run.WaitShowing("4. Call doctor if glucose above 250 with small or more ketones\n"));
  EXPECT_TRUE(Has(ask.screen, "Call doctor if glucose above this value with small or more ketones (100 - 500)"));
  EXPECT_EQ(run.NextWait(ask).bells, 1);  // 99
  const Wait& bedtime =
      run.WaitShowing("When can bedtime supplements can be taken\n\n1.  When well?  N\n2.  When sick?  Y\n");
  // The first step is the question itself, the second its refusal of "q".
  EXPECT_EQ(run.NextWait(run.NextWait(bedtime)).bells, 1);  // "q" in a strict Y/N entry
  run.WaitShowing("1.  When well?  Y\n2.  When sick?  N\n", bedtime);
  const Wait& reduction = run.WaitShowing("Enter reduction for breakfast to lunch hypoglycemia ( 0 to 10 )");
  EXPECT_TRUE(Has(run.NextWait(reduction).screen, "2.  breakfast to lunch      before breakfast REGULAR        2.5\n"));
  const Prescription saved = Saved(fixture);
  EXPECT_EQ(saved.date_of_change, "2/29/88");
  EXPECT_EQ(saved.call_doctor[4], 300);
  EXPECT_EQ(saved.bedtime_supp_well, "Y");
  EXPECT_EQ(saved.bedtime_supp_sick, "N");
  EXPECT_EQ(saved.hypo_reduction[2], -2.5);
  // The file holds the reduction with its minus sign, though it was typed and shown without one.
  EXPECT_NE(fixture.ReadFile("PARAM1").find("-2.5 "), std::string::npos);
}

TEST(ZPlan, ItemTwoStartsZBorrowWithoutWriting) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  const std::string before = fixture.ReadFile("PARAM1");
  // Days to wait are changed to 6 first, so that the comparison of PARAM1 below shows that item 2
  // drops a pending change.
  const ProgramRun run = Edit(fixture, "9\n6\n2\n", 1);
  EXPECT_EQ(run.next, ProgramId::ZBORROW);
  EXPECT_EQ(run.handover.setup_sequence, 1);  // the chain goes on after ZBORROW
  EXPECT_EQ(fixture.ReadFile("PARAM1"), before);
}

}  // namespace
}  // namespace glucoplan::testing
