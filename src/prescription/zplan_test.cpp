/*
 * Scripted visits to the ZPLAN editor for patient 1. A test writes the patient's files, and stock
 * files where they matter, feeds one string of keys and then compares the screen at a given wait,
 * the bells there, the next program and the files left behind. The wait index is the number of
 * answers given so far, so wait 0 is the first screen and a refused entry has a wait of its own
 * with one bell. A script must end with a Return on the main screen if PARAM1 is to be written;
 * several scripts stop short of that on purpose, to show that nothing was.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Stock prescription 3 as a physician would have saved it: different from TypicalPrescription
// so that a copy can be told apart.
Prescription StockThree() {
  // Regimen 3 and LENTE appear on the main screen, so the first screen already shows which
  // prescription was opened.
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

// A fatal assertion in a helper returns from the helper alone, and the calling test goes on; it
// also requires the helper to return void.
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

// setup_sequence 1 runs the editor as a step of the setup chain, 0 as a visit from the Main Menu.
ProgramRun Edit(FixtureDir& fixture, std::string_view keys, int setup_sequence = 0) {
  HandOver handover = MenuHandOver(fixture, 1);
  handover.setup_sequence = setup_sequence;
  return RunOneProgram(fixture, ProgramId::ZPLAN, keys, handover);
}

// Reads PARAMn back, or the stock file when stock is not 0. On failure the test is marked failed
// and goes on with an empty prescription, as a function with a result cannot use a fatal
// assertion.
Prescription Saved(const FixtureDir& fixture, int patient = 1, int stock = 0) {
  auto p = LoadPrescription(fixture.dir(), patient, stock);
  EXPECT_TRUE(p.ok());
  return p ? *p : Prescription{};
}

// at throws if the program waited fewer times than expected, which fails the test in place of
// reading past the end. The reference points into run, so a temporary run may be used within a
// single expression only.
const std::string& ScreenAt(const ProgramRun& run, std::size_t wait) { return run.waits.at(wait).screen; }

bool Has(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

TEST(ZPlan, NewPatientOpensStockThreeAndLeavingWritesItButNotTheInstructions) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(Prescription::NewPatient()));
  WriteStockThree(fixture);
  const ProgramRun run = Edit(fixture, "\n", 1);
  // Compares the whole screen with ==, so blank rows and text left over from elsewhere count too.
  EXPECT_EQ(ScreenAt(run, 0),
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
  // Byte for byte the stock file: the editor loaded it and wrote it unchanged as the patient's
  // own.
  EXPECT_EQ(fixture.ReadFile("PARAM1"), fixture.ReadFile("PARAMS-3"));
  // The stock instructions were loaded too, but leaving does not write them, so FREEP1 keeps its
  // blank lines.
  EXPECT_EQ(fixture.ReadFile("FREEP1"), FormatFreeText(BlankInstructions()));
}

TEST(ZPlan, MissingFilesGiveAMessageAndWriteNothing) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(Prescription::NewPatient()));
  const std::string before = fixture.ReadFile("PARAM1");
  // "x" is the key that answers the message; the editor never reaches its main screen.
  const ProgramRun no_stock = Edit(fixture, "x", 1);
  EXPECT_TRUE(Has(ScreenAt(no_stock, 0), "The file PARAMS-3 is missing"));
  EXPECT_EQ(no_stock.next, ProgramId::ZMENU);
  EXPECT_EQ(no_stock.handover.setup_sequence, 0);  // a later visit of the editor ends at the Main Menu
  EXPECT_EQ(fixture.ReadFile("PARAM1"), before);

  WriteStockThree(fixture);
  // PARAMS-3 is there now, yet a stock prescription needs both of its files.
  std::filesystem::remove(fixture.root() / "FREES3");
  EXPECT_TRUE(Has(ScreenAt(Edit(fixture, "x"), 0), "The file FREES3 is missing"));

  // FREES3 is still missing at this point. That FREEP1 is the file named shows the patient's own
  // files are opened before the stock files.
  std::filesystem::remove(fixture.root() / "FREEP1");
  EXPECT_TRUE(Has(ScreenAt(Edit(fixture, "x"), 0), "The file FREEP1 is missing"));
  EXPECT_EQ(fixture.ReadFile("PARAM1"), before);
}

TEST(ZPlan, FileWithRunsOfCommasIsTheFilledInPrescription) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  WriteStockThree(fixture);
  // The patient's file with commas instead of the blanks between its number items.
  std::string text = FormatPrescription(TypicalPrescription());
  std::size_t numbers = 0;
  // After seven rounds numbers points just behind the seventh comma, where the number items begin.
  // The text items before it keep their blanks, such as the padding of the insulin name.
  for (int comma = 1; comma <= 7; ++comma) numbers = text.find(',', numbers) + 1;
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(numbers), text.end(), ' ', ',');
  // Makes sure the text really holds a run of commas; with single ones the test would not cover
  // its case.
  ASSERT_NE(text.find(",,"), std::string::npos);
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "PARAM1", text));
  const ProgramRun run = Edit(fixture, "\n");
  EXPECT_TRUE(Has(ScreenAt(run, 0), " 1. Date of change:  " + TypicalPrescription().date_of_change + "\n"));
  // Read after leaving has written the file again: the runs of commas did not shift or add an
  // item.
  EXPECT_EQ(Saved(fixture), TypicalPrescription());

  // One item more than a prescription holds: damaged, the orderly message, nothing written.
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "PARAM1", text + "7,"));
  const ProgramRun damaged = Edit(fixture, "x");
  EXPECT_TRUE(Has(ScreenAt(damaged, 0), "PARAM1 is damaged")) << ScreenAt(damaged, 0);
  EXPECT_EQ(damaged.next, ProgramId::ZMENU);
  EXPECT_EQ(fixture.ReadFile("PARAM1"), text + "7,");
}

TEST(ZPlan, WithoutSuggestionsTheScreenEndsAtItemEight) {
  Prescription p = TypicalPrescription();
  p.suggestions_allowed = "N";
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  // Items 9 and 14 exist on the full screen but not here, and 15 exists on neither. With
  // suggestions off 8 is the highest number taken, so all three are refused alike.
  const ProgramRun run = Edit(fixture, "9\n14\n15\n\n");
  const std::string& main = ScreenAt(run, 0);
  EXPECT_TRUE(Has(main, " 8. Save as a stock prescription\n\nEnter line number of item to change, RETURN = none\n?\n"));
  EXPECT_FALSE(Has(main, " 9. Days"));
  for (std::size_t wait : {1, 2, 3}) {
    EXPECT_EQ(run.waits[wait].bells, 1) << wait;
    EXPECT_TRUE(Has(ScreenAt(run, wait), "?\nIllegal value - reenter")) << wait;
  }
  EXPECT_EQ(run.next, ProgramId::ZMENU);
}

TEST(ZPlan, RegimenAndIllegalInsulinsForceSuggestionsOff) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  // Regimen 7; item 7 then does nothing (the main screen follows at once).
  const ProgramRun seven = Edit(fixture, "3\n8\n7\n7\n\n");
  EXPECT_TRUE(Has(ScreenAt(seven, 1), "7 = REG and NPH - no suggestions allowed"));
  EXPECT_EQ(seven.waits[2].bells, 1);  // 8 is no regimen
  // The main screen follows the 7 directly, so the question about illegal insulins was not asked.
  EXPECT_TRUE(Has(ScreenAt(seven, 3), " 3. Regimen:  7  ( REG and NPH - no suggestions allowed )"));
  // Item 7 was chosen at wait 3 and the main screen is back at wait 4 with no question between.
  EXPECT_TRUE(Has(ScreenAt(seven, 4), "Enter line number of item to change"));
  Prescription saved = Saved(fixture);
  EXPECT_EQ(saved.regimen, 7);
  EXPECT_EQ(saved.suggestions_allowed, "N");
  EXPECT_EQ(saved.illegal_insulins_allowed, "N");

  // Regimen 2 with illegal insulins: suggestions off again after they were allowed.
  Prescription allowed = saved;
  allowed.regimen = 1;
  // Suggestions have to be on again beforehand, or the "N" at the end would prove nothing.
  allowed.suggestions_allowed = "Y";
  ASSERT_TRUE(SavePrescription(fixture.dir(), allowed, 1));
  const ProgramRun illegal = Edit(fixture, "3\n2\nmaybe\ny\n7\n\n");
  EXPECT_TRUE(Has(ScreenAt(illegal, 2), "* * If yes, then suggestions are NOT allowed * *"));
  // "maybe" is refused, and the "y" after it is the answer that counts.
  EXPECT_EQ(illegal.waits[3].bells, 1);
  // Item 7 is refused a second way here: the regimen is 2, but illegal insulins are allowed.
  EXPECT_TRUE(Has(ScreenAt(illegal, 5), "Enter line number of item to change"));
  saved = Saved(fixture);
  EXPECT_EQ(saved.regimen, 2);
  EXPECT_EQ(saved.illegal_insulins_allowed, "Y");
  EXPECT_EQ(saved.suggestions_allowed, "N");
}

TEST(ZPlan, IntermediateInsulinName) {
  // For these regimens item 4 returns at once, so the screen after "4" is the main screen again.
  // The keys end there and nothing is saved.
  for (int regimen : {4, 5, 6}) {
    Prescription p = TypicalPrescription();
    p.regimen = regimen;
    FixtureDir fixture;
    fixture.AddPatient(1, Filled(p));
    const ProgramRun run = Edit(fixture, "4\n");
    EXPECT_TRUE(Has(ScreenAt(run, 1), "Enter line number of item to change")) << regimen;
  }
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  // A comma would end the name in the file; 21 characters are too many; 1 is too few.
  const ProgramRun run = Edit(fixture, "4\nNPH,HUMAN\n123456789012345678901\nHUMULIN N\n4\nX\n\n");
  EXPECT_TRUE(Has(ScreenAt(run, 1), "Enter name of intermediate acting insulin\n  ********************\n?"));
  // The refused entries fall on waits 2 and 3; the accepted name brings back the main screen at
  // wait 4.
  EXPECT_EQ(run.waits[2].bells, 1);
  EXPECT_EQ(run.waits[3].bells, 1);
  // The short form shown is the first three letters, HUM, and the regimen line on the same screen
  // uses it too.
  EXPECT_TRUE(Has(ScreenAt(run, 4), " 4. Name of intermediate insulin:  HUMULIN N ( HUM )"));
  EXPECT_TRUE(Has(ScreenAt(run, 4), " 3. Regimen:  1  ( HUM & REG at breakfast and dinner )"));
  // "X" is a single character, so the padded placeholder of 20 characters is stored in its place.
  EXPECT_EQ(Saved(fixture).intermediate_insulin, "INTERMEDIATE        ");
}

TEST(ZPlan, NumberEntriesOfLimitsAndHyperglycemia) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  // 2-4 am lower limit: 12.5 and "6-" refused, 60 for all times; 2-4 am upper limit 200 alone.
  const ProgramRun limits = Edit(fixture, "5\n1\n12.5\n6-\n60\ny\n2\n200\n\n\n\n");
  EXPECT_EQ(limits.waits[3].bells, 1);
  EXPECT_TRUE(Has(ScreenAt(limits, 3), "( 40 - 150 )\n?\nIllegal value - reenter"));
  EXPECT_EQ(limits.waits[4].bells, 1);
  Prescription saved = Saved(fixture);
  // The "y" after 60 copied the lower limit to all eight times.
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(saved.glucose_lower[t], 60) << t;
  EXPECT_EQ(saved.glucose_upper[1], 200);
  // For the upper limit the same question was answered with Return, which means No, so the second
  // time keeps its 150.
  EXPECT_EQ(saved.glucose_upper[2], 150);

  // Increase in insulin dose: 2.25 refused, 2.5 taken, in period 1.
  const ProgramRun hyper = Edit(fixture, "12\n4\n2.25\n2.5\n\n\n\n\n\n");
  EXPECT_TRUE(Has(ScreenAt(hyper, 2), "Enter increase in insulin dose ( 0 - 5 units )"));
  // The dose takes halves: 2.25 beeps and 2.5 is accepted.
  EXPECT_EQ(hyper.waits[3].bells, 1);
  EXPECT_TRUE(Has(ScreenAt(hyper, 4), "4. increase in insulin dose = 2.5\n"));
  EXPECT_EQ(Saved(fixture).hyper_rule[1].hyper_increase, 2.5);
  // The entry went to period 1 alone; period 2 was passed with Return and keeps its 1.
  EXPECT_EQ(Saved(fixture).hyper_rule[2].hyper_increase, 1);
}

TEST(ZPlan, HyperglycemiaChecksBeforeTheNextPeriod) {
  Prescription p = TypicalPrescription();
  p.hyper_rule[1] = {3, 2, 2, 1};
  p.hyper_rule[2] = {0, 0, 3, 1};
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  // In "k3" and "k1" the k answers "Press any key" and takes no Return; the digit after it is the
  // line to correct on the screen shown again.
  const ProgramRun run = Edit(fixture, "12\n\nk3\n3\n\n\nk1\n1\n\n\n\n\n");
  const std::string& first = ScreenAt(run, 1);
  EXPECT_TRUE(Has(first, "HYPERGLYCEMIA\nPeriod:  bedtime to breakfast          Insulin:  before dinner NPH\n"));
  EXPECT_TRUE(Has(first, "1. number of 2-4 am values that must be checked and can't be\n   hypoglycemic = 3\n"));
  // Return at wait 1 tried to go on to period 2. The check stops it and the same period must be
  // corrected first.
  EXPECT_TRUE(Has(ScreenAt(run, 2), "Number of days to check in #3 can't be less than #1 or #2\n"
                                    "Press any key to continue"));
  EXPECT_EQ(run.waits[2].bells, 1);
  EXPECT_TRUE(Has(ScreenAt(run, 6), "Period:  breakfast to lunch"));
  EXPECT_TRUE(Has(ScreenAt(run, 7), "Numbers 1 and 2 can't both be zero"));
  // Periods 3 and 4 pass unchanged, a Return each, and the Return after period 4 leads to the main
  // screen.
  EXPECT_TRUE(Has(ScreenAt(run, 12), "Period:  dinner to bedtime"));
  EXPECT_TRUE(Has(ScreenAt(run, 13), "Enter line number of item to change"));
  const Prescription saved = Saved(fixture);
  EXPECT_EQ(saved.hyper_rule[1], (HyperRule{3, 2, 3, 1}));
  EXPECT_EQ(saved.hyper_rule[2], (HyperRule{1, 0, 3, 1}));
}

TEST(ZPlan, LongResponsibleInsulinNameGoesOnToTheNextRow) {
  Prescription p = TypicalPrescription();
  // 20 characters, the longest name item 4 accepts.
  p.intermediate_insulin = "NPH-HUMAN-INSULIN-20";
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  const ProgramRun run = Edit(fixture, "12\n\n\n\n\n13\n3\n1.5\n\n\n");
  // The hyperglycemia screen's row goes on past column 80 as every long line does.
  EXPECT_TRUE(Has(ScreenAt(run, 1), "HYPERGLYCEMIA\n"
                                    "Period:  bedtime to breakfast          Insulin:  before dinner NPH-HUMAN-INSULIN\n"
                                    "-20\n"
                                    "\n"
                                    "1. number of 2-4 am values"));
  EXPECT_TRUE(Has(ScreenAt(run, 1), "4. increase in insulin dose = 1\nEnter line no. to correct"));
  // In the hypoglycemia table the name moves on to the next row, clear of the reductions,
  // and the prompt follows the longer table.
  EXPECT_TRUE(Has(ScreenAt(run, 6),
                  "1.  bedtime to breakfast    before dinner                   2\n"
                  "                            NPH-HUMAN-INSULIN-20\n"
                  "2.  breakfast to lunch      before breakfast REGULAR        2\n"
                  "3.  lunch to dinner         before breakfast                2\n"
                  "                            NPH-HUMAN-INSULIN-20\n"
                  "4.  dinner to bedtime       before dinner REGULAR           2\n"
                  "\n"
                  "Enter line no. to correct ( 1 - 4, RETURN = none )\n?"));
  EXPECT_TRUE(Has(ScreenAt(run, 7), "Enter reduction for lunch to dinner hypoglycemia ( 0 to 10 )\n?"));
  // The table shows the reduction without a sign, while the prescription keeps it as -1.5.
  EXPECT_TRUE(Has(ScreenAt(run, 8), "3.  lunch to dinner         before breakfast                1.5\n"));
  EXPECT_EQ(Saved(fixture).hypo_reduction[3], -1.5);
}

TEST(ZPlan, SupplementTables) {
  Prescription p = TypicalPrescription();  // bedtime supplements when sick only
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  // Table 1: high 999 in row 3, then the low of row 4 (restarts the table), 998 refused,
  // units of row 2 raised to 5 (fails the check), put back to 0; table 3 the same as
  // table 1; table 4 as it is.
  const ProgramRun run = Edit(fixture, "11\n8\n999\n10\n8\n998\n999\n6\n5\n\nk6\n0\n\ny\n\n\n\n\n");
  // Three items make a row: low, high and units. Item 8 is the high of row 3; with 999 entered
  // there the table ends, and the items from 10 on are shown as 0.
  const std::string& after999 = ScreenAt(run, 3);
  EXPECT_TRUE(Has(after999, " 7.  151             8.  999             9.  2\n"
                            "10.  0              11.  0              12.  0\n\n"));
  EXPECT_TRUE(Has(after999, "Enter line no. to correct ( 1 - 12 , RETURN = none )\n?"));
  // Only the items up to the row that ends in 999 can be used. Item 10 is therefore refused with a
  // beep and the table is shown again, one wait and no entry.
  EXPECT_EQ(run.waits[4].bells, 1);  // the low after 999: the table starts over
  EXPECT_EQ(run.waits[6].bells, 1);  // 998
  EXPECT_TRUE(Has(ScreenAt(run, 8), "Enter supplement for glucose of 71 to 150 (-1 to 30 )"));
  // Row 3 gives 2 units and row 2 was raised to 5, so a higher glucose would get less insulin. The
  // table cannot be left until item 6 is back at 0.
  EXPECT_TRUE(Has(ScreenAt(run, 10), "Number 9 can't be less than number 6\nPress any key to continue"));
  EXPECT_TRUE(Has(ScreenAt(run, 14), "Are supplements for SICK-BEFORE MEALS the same as for WELL-BEFORE MEALS"));
  // Bedtime supplements are not allowed when well, so the editor goes from table 1 straight to
  // table 3.
  EXPECT_FALSE(run.waits[14].screen.find("WELL-BEDTIME") != std::string::npos);
  // After "y" table 3 is still shown for correction, now holding the values of table 1.
  EXPECT_TRUE(Has(ScreenAt(run, 15), "Supplement table = SICK-BEFORE MEALS"));
  EXPECT_TRUE(Has(ScreenAt(run, 16), "Are supplements for SICK-BEDTIME the same as for SICK-BEFORE MEALS"));
  EXPECT_TRUE(Has(ScreenAt(run, 18), "Enter line number of item to change"));
  for (std::size_t wait = 0; wait < run.waits.size(); ++wait) {
    EXPECT_FALSE(Has(ScreenAt(run, wait), "WELL-BEDTIME")) << wait;
  }

  const Prescription saved = Saved(fixture);
  SupplementTable expected = p.supplement_tables[1];
  expected[8] = 999;
  // Items 10 to 30 are the rows below the closing 999, which the editor has set to zero.
  for (int n = 10; n <= 30; ++n) expected[n] = 0;
  EXPECT_EQ(saved.supplement_tables[1], expected);
  EXPECT_EQ(saved.supplement_tables[2], p.supplement_tables[2]);
  // Copied from table 1 after its corrections, so it has the 999 and the zeros as well.
  EXPECT_EQ(saved.supplement_tables[3], expected);
  // The question for table 4 was answered with Return, meaning No, and its own values were kept.
  EXPECT_EQ(saved.supplement_tables[4], p.supplement_tables[4]);
}

TEST(ZPlan, DamagedTableValuesDoNotHoldTheEditor) {
  // Row 2 starts at 999 (its high could only be 1000 or more) and row 1's units are 40 (row 2's
  // units could only be 40 or more, above 30): both items beep and show the table again.
  Prescription p = TypicalPrescription();
  // Item 3 holds the units of row 1 and item 4 the low of row 2.
  p.supplement_tables[1][3] = 40;
  p.supplement_tables[1][4] = 999;
  FixtureDir fixture;
  fixture.AddPatient(1, Filled(p));
  const ProgramRun run = Edit(fixture, "11\n5\n6\n3\n0\n6\n");
  for (std::size_t wait : {2, 3}) {
    EXPECT_EQ(run.waits[wait].bells, 1) << wait;
    EXPECT_TRUE(Has(ScreenAt(run, wait), "Enter line no. to correct ( 1 - 15 , RETURN = none )\n?")) << wait;
  }
  // The units of a row start at those of the row before. Once item 3 is set to 0, item 6 has a
  // range again, 0 to 30, and can be entered.
  EXPECT_TRUE(Has(ScreenAt(run, 6), "Enter supplement for glucose of 999 to 150 ( 0 to 30 )"));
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
  const std::string& screen = ScreenAt(run, 1);
  EXPECT_TRUE(Has(screen, "Enter line number to edit (1-15), or 0 to end\n?\n\nAdditional instructions for Ann Example\n"));
  EXPECT_TRUE(Has(screen, "/ = delete this line    <-- = backspace   Return = accept this line   NO COMMAS\n" +
                              std::string(79, '-') + "\n 1\n 2    Old line two\n"));
  EXPECT_TRUE(Has(screen, "15\n"));
  EXPECT_EQ(run.waits[2].bells, 1);  // 16
  EXPECT_EQ(run.tones, 1);
  // Nothing was typed after the return from item 14, so the text read below was written by leaving
  // that item and not by leaving the editor.
  ASSERT_EQ(run.next, ProgramId::kExit);  // the keys ran out on the main screen
  EXPECT_TRUE(Has(run.final_screen, "Enter line number of item to change"));

  auto saved = LoadFreeText(fixture.dir(), 1);
  ASSERT_TRUE(saved.ok());
  // The 70 letters fill the line and typing goes on at its first column, so B and C replace the
  // first two of them and 68 remain.
  EXPECT_EQ((*saved)[1], "BC" + std::string(68, 'a'));
  EXPECT_EQ((*saved)[2], std::string(70, ' '));
  // The refused comma is left out and the rest of the text is taken.
  EXPECT_EQ((*saved)[3], PadRight("No never", kInstructionLength));
  // "/" clears the line and the letters typed after it start at the first column.
  EXPECT_EQ((*saved)[4], PadRight("New", kInstructionLength));
  EXPECT_EQ((*saved)[5], lines[5]);
  // The comma beeped (wait after the "," key is the next key wait).
  int bells = 0;
  for (const auto& wait : run.waits) bells += wait.bells;
  EXPECT_EQ(bells, 2);
}

TEST(ZPlan, SaveAsStockWritesOnlyTheStockFiles) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  Instructions lines = BlankInstructions();
  lines[1] = PadRight("Stock advice", kInstructionLength);
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 1));
  const std::string param_before = fixture.ReadFile("PARAM1");
  // Days to wait 5, then save as level 2: "N" goes back to the level question, "x" beeps.
  const ProgramRun run = Edit(fixture, "9\n5\n8\n2\nn\n2\nx\nY\n");
  EXPECT_TRUE(Has(ScreenAt(run, 3), "Enter number of stock prescription to save as ( 1-5 or 0 to end )\n"
                                    "1=tightest, 2=somewhat tight, 3=medium, 4=somewhat loose, 5=loosest\n?"));
  EXPECT_TRUE(Has(ScreenAt(run, 4), "Do you want to save this data as stock prescription number 2\n"
                                    "Enter Y or N, Return = No\n?"));
  // "n" at the confirmation leads back to the question for the level.
  EXPECT_TRUE(Has(ScreenAt(run, 5), "save as ( 1-5 or 0 to end )"));
  EXPECT_EQ(run.waits[7].bells, 1);
  EXPECT_TRUE(Has(ScreenAt(run, 8), "Enter line number of item to change"));
  Prescription expected = TypicalPrescription();
  // The stock file gets the 5 days from the visit in progress, although PARAM1 has not been
  // written with them.
  expected.days_to_wait = 5;
  EXPECT_EQ(fixture.ReadFile("PARAMS-2"), FormatPrescription(expected));
  // The patient's instructions go along with the prescription.
  EXPECT_EQ(fixture.ReadFile("FREES2"), FormatFreeText(lines));
  EXPECT_EQ(fixture.ReadFile("PARAM1"), param_before);
}

TEST(ZPlan, DateCallDoctorBedtimeAndHypoglycemia) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  const ProgramRun run =
      Edit(fixture, "1\n2/30/86\n2/29/88\n1\n\n6\n4\n99\n300\n\n10\n1\nq\ny\n2\nn\n\n13\n2\n2.5\n\n\n");
  EXPECT_TRUE(Has(ScreenAt(run, 1), "Enter today's date in MM/DD/YY format ( RETURN = 01/01/86 )"));
  // There is no 30 February; 2/29/88 is taken because 1988 is a leap year.
  EXPECT_EQ(run.waits[2].bells, 1);
  // The second visit to item 1 shows the new date, and Return keeps it.
  EXPECT_TRUE(Has(ScreenAt(run, 4), "( RETURN = 2/29/88 )"));
  EXPECT_TRUE(Has(ScreenAt(run, 6), "4. Call doctor if glucose above 250 with small or more ketones\n"));
  EXPECT_TRUE(Has(ScreenAt(run, 7), "Call doctor if glucose above this value with small or more ketones (100 - 500)"));
  // 99 is just below the range of 100 to 500 shown in the prompt.
  EXPECT_EQ(run.waits[8].bells, 1);
  EXPECT_TRUE(Has(ScreenAt(run, 11), "When can bedtime supplements can be taken\n\n1.  When well?  N\n2.  When sick?  Y\n"));
  EXPECT_EQ(run.waits[13].bells, 1);  // "q" in a strict Y/N entry
  EXPECT_TRUE(Has(ScreenAt(run, 16), "1.  When well?  Y\n2.  When sick?  N\n"));
  EXPECT_TRUE(Has(ScreenAt(run, 19), "Enter reduction for breakfast to lunch hypoglycemia ( 0 to 10 )"));
  // A decimal reduction is accepted here and the table shows it without a sign.
  EXPECT_TRUE(Has(ScreenAt(run, 20), "2.  breakfast to lunch      before breakfast REGULAR        2.5\n"));
  const Prescription saved = Saved(fixture);
  EXPECT_EQ(saved.date_of_change, "2/29/88");
  EXPECT_EQ(saved.call_doctor[4], 300);
  EXPECT_EQ(saved.bedtime_supp_well, "Y");
  EXPECT_EQ(saved.bedtime_supp_sick, "N");
  EXPECT_EQ(saved.hypo_reduction[2], -2.5);
  // In the file the reduction stands as a negative number followed by a blank.
  EXPECT_NE(fixture.ReadFile("PARAM1").find("-2.5 "), std::string::npos);
}

TEST(ZPlan, ItemTwoStartsZBorrowWithoutWriting) {
  FixtureDir fixture;
  fixture.AddPatient(1, Filled());
  const std::string before = fixture.ReadFile("PARAM1");
  // The days to wait are changed first, so there is an edit in memory that must be lost when item
  // 2 hands over to ZBORROW.
  const ProgramRun run = Edit(fixture, "9\n6\n2\n", 1);
  EXPECT_EQ(run.next, ProgramId::ZBORROW);
  EXPECT_EQ(run.handover.setup_sequence, 1);  // the chain goes on after ZBORROW
  // The 6 days are not in the file: ZBORROW starts from what was last saved.
  EXPECT_EQ(fixture.ReadFile("PARAM1"), before);
}

}  // namespace
}  // namespace glucoplan::testing
