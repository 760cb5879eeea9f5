/*
 * Runs sessions of the borrow program on a fixture directory with patient and stock files. A test
 * passes all its keys as one string, then steps through the recorded waits for input, each holding
 * the screen and the bells rung before it. Whether anything was copied is judged by comparing the
 * patient's PARAM and FREEP files, as whole contents, with those from before the run or with the
 * source's. Keys are used up in order, so adding or dropping one answer shifts all that follow.
 */
#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// The regimen is the part of the prescription that varies here, which lets a listing row or a
// copied file be told from another patient's.
PatientSetup Patient(std::string name, int regimen = 1) {
  PatientSetup setup;
  setup.name = std::move(name);
  setup.prescription = TypicalPrescription();
  setup.prescription.regimen = regimen;
  return setup;
}

// Hands over the current patient as the menu does. A start without a patient has to call
// RunOneProgram directly.
ProgramRun Borrow(FixtureDir& fixture, int current, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZBORROW, keys, MenuHandOver(fixture, current));
}

bool Has(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

// The first question, the choice of a stock prescription and the patient listing.
constexpr std::string_view kFirst = "Enter S for stock prescriptions, P for patient names, or Return to end";
constexpr std::string_view kLevel = "Enter desired level of control ( 1-5 or 0 to end )";
constexpr std::string_view kListing = "Enter number of patient whose prescription you want to use (1-99)";

// A listing row: the number and name, then the regimen (or the mark) from column 36.
std::string Listed(std::string_view number_and_name, std::string_view regimen) {
  // A regimen is passed with the blank printed before a number, as in " 2"; a mark such as "*
  // PARAM2 is missing" has none.
  return PadRight(number_and_name, 35) + std::string(regimen) + "\n";
}

int Rows(const std::string& screen) {
  int rows = 0;
  // Counts rows by names of the form "Patient 7". The heading is not counted, because its
  // "Patient" starts the line and has no blank before it.
  for (std::size_t at = 0; (at = screen.find(" Patient ", at)) != std::string::npos; ++at) ++rows;
  return rows;
}

struct Files {
  std::string param;
  std::string freep;
  // Two pairs are equal only when both files match, so a copy of just one file does not pass for a
  // full one.
  friend bool operator==(const Files&, const Files&) = default;
};
Files FilesOf(const FixtureDir& fixture, int patient) {
  return {fixture.ReadFile("PARAM" + std::to_string(patient)), fixture.ReadFile("FREEP" + std::to_string(patient))};
}

TEST(ZBorrow, ReturnAtTheFirstQuestionChangesNothing) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient("Ann Example"));
  const Files before = FilesOf(fixture, 1);
  const ProgramRun run = Borrow(fixture, 1, "x\n\n");
  const Wait& first = run.WaitShowing(kFirst);
  EXPECT_TRUE(Has(first.screen,
                  "Ann Example\n"
                  "Enter S for stock prescriptions, P for patient names, or Return to end\n?"));
  // The bell for "x" is counted with the wait after it, not with the wait that "x" answered.
  EXPECT_EQ(run.NextWait(first).bells, 1);
  EXPECT_EQ(run.next, ProgramId::ZPLAN);
  EXPECT_EQ(FilesOf(fixture, 1), before);
}

TEST(ZBorrow, StockPrescriptionThree) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient("Ann Example"));
  Prescription stock = TypicalPrescription();
  // This date, the autoreturn and the supplement below belong to the stock file, so a copy that
  // reset one of them would no longer equal PARAMS-3 at the end.
  stock.date_of_change = "03/03/86";
  stock.autoreturn = "Y";
  stock.supplement_tables[2][3] = 1.5;
  Instructions lines = BlankInstructions();
  lines[15] = PadRight("  Indented last line", kInstructionLength);
  // Patient 0 with a level from 1 to 5 means a stock prescription: this pair of calls writes
  // PARAMS-3 and FREES3.
  ASSERT_TRUE(SavePrescription(fixture.dir(), stock, 0, 3));
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 0, 3));
  // 9 is no level; "n" goes back to the first question; "x" beeps.
  const ProgramRun run = Borrow(fixture, 1, "s\n9\n3\nn\ns\n3\nx\ny\n");
  const Wait& level = run.WaitShowing(kLevel);
  EXPECT_TRUE(Has(level.screen,
                  "Ann Example\nEnter desired level of control ( 1-5 or 0 to end )\n?\n\n\n"
                  "Stock prescriptions\n\n1 = Tightest\n2 = Somewhat tight\n3 = Medium\n"
                  "4 = Somewhat loose\n5 = Loosest\n\n0 = End\n"));
  const Wait& nine = run.NextWait(level);
  EXPECT_EQ(nine.bells, 1);
  const Wait& confirm = run.NextWait(nine);
  EXPECT_TRUE(Has(confirm.screen, "Do you want to use stock prescription 3\nEnter Y or N, Return = No\n?"));
  const Wait& back = run.NextWait(confirm);
  EXPECT_TRUE(Has(back.screen, kFirst));
  // The search goes on from the wait after "n"; without that argument it could find the first
  // confirmation again, whose answer was "n" and rang no bell.
  EXPECT_EQ(run.NextWait(run.WaitShowing("Do you want to use stock prescription 3", back)).bells, 1);  // "x"
  EXPECT_EQ(run.next, ProgramId::ZPLAN);
  EXPECT_EQ(FilesOf(fixture, 1), (Files{fixture.ReadFile("PARAMS-3"), fixture.ReadFile("FREES3")}));
}

TEST(ZBorrow, MissingStockFileWritesNothing) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient("Ann Example"));
  const Files before = FilesOf(fixture, 1);
  // No stock files exist here, so level 4 can be chosen and confirmed but fails on loading, which
  // comes before any saving. The final "k", without Return, leaves the problem screen.
  const ProgramRun run = Borrow(fixture, 1, "s\n4\ny\nk");
  EXPECT_TRUE(
      Has(run.WaitShowing("The file PARAMS-4 is missing.").screen, "You will be returned to the prescription editor."));
  EXPECT_EQ(run.next, ProgramId::ZPLAN);
  EXPECT_EQ(FilesOf(fixture, 1), before);
}

TEST(ZBorrow, ListingPagesAndLeavesOutTheCurrentPatient) {
  FixtureDir fixture;
  // Regimens run through 1 to 7, so neighbouring rows differ: patient 4 gets 5, patient 6 gets 7,
  // and patient 16 gets 16 % 7 + 1 = 3.
  for (int n = 1; n <= 21; ++n) fixture.AddPatient(n, Patient("Patient " + std::to_string(n), n % 7 + 1));
  const Files before = FilesOf(fixture, 5);
  // Page 1, page 2, page 1 again; 5 (the current patient) and 22 (not in use) beep; 100 ends.
  const ProgramRun run = Borrow(fixture, 5, "p\n\n\n5\n22\n100\n\n");
  const Wait& first_page = run.WaitShowing(kListing);
  const std::string& first = first_page.screen;
  EXPECT_TRUE(Has(first, "Patient number and name          Regimen\n\n" + Listed(" 1  Patient 1", " 2")));
  EXPECT_TRUE(Has(first, Listed(" 4  Patient 4", " 5") + Listed(" 6  Patient 6", " 7")));
  EXPECT_TRUE(Has(first, Listed(" 16  Patient 16", " 3") +
                             "\n"
                             "Enter number of patient whose prescription you want to use (1-99)\n"
                             "or enter 100 if none or RETURN to list more patients\n?"));
  // A page holds 15 patients, not 15 slots: 1 to 16 without 5 fill the first, which leaves 17 to
  // 21, five rows, for the second.
  EXPECT_EQ(Rows(first), 15);
  EXPECT_FALSE(Has(first, "Patient 5 "));
  const Wait& second_page = run.NextWait(first_page);
  EXPECT_EQ(Rows(second_page.screen), 5);
  EXPECT_TRUE(Has(second_page.screen, " 17  Patient 17"));
  const Wait& again = run.NextWait(second_page);
  EXPECT_EQ(again.screen, first);
  // The two waits are named after the answer refused just before them: 5, then 22. A refusal asks
  // again on the same page, so 100 can still end the listing, and the last Return ends the
  // program.
  const Wait& current = run.NextWait(again);
  const Wait& not_in_use = run.NextWait(current);
  EXPECT_EQ(current.bells, 1);
  EXPECT_EQ(not_in_use.bells, 1);
  EXPECT_TRUE(Has(run.NextWait(not_in_use).screen, kFirst));
  EXPECT_EQ(run.next, ProgramId::ZPLAN);
  EXPECT_EQ(FilesOf(fixture, 5), before);
}

TEST(ZBorrow, AnotherPatientsPrescriptionAfterConfirmation) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient("Ann Example"));
  PatientSetup bob = Patient("Bob Example", 6);
  bob.prescription.date_of_change = "12/25/85";
  bob.prescription.autoreturn = "Y";
  // Exactly 20 characters, so a copy that shortened the name would differ from PARAM20.
  bob.prescription.intermediate_insulin = "ULTRA 20 CHARACTERS!";
  fixture.AddPatient(20, bob);
  Instructions lines = BlankInstructions();
  lines[1] = PadRight("Bob's first line", kInstructionLength);
  // Has to come after AddPatient, which writes a FREEP file of its own for the patient.
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 20));
  // The listing skips 2 .. 19; "N" to the confirmation lists from the start again.
  const ProgramRun run = Borrow(fixture, 1, "p\n\n20\nN\n20\nx\ny\n");
  const Wait& past_the_end = run.NextWait(run.WaitShowing(kListing));
  EXPECT_EQ(Rows(past_the_end.screen), 0);  // after slot 99 ...
  const Wait& confirm = run.NextWait(past_the_end);
  EXPECT_TRUE(Has(confirm.screen,
                  "Do you want to use the computerized prescription of Bob Example\n"
                  "for Ann Example ( Y or N )\n?"));
  const Wait& listed_again = run.NextWait(confirm);
  EXPECT_TRUE(Has(listed_again.screen, Listed(" 20  Bob Example", " 6")));
  // The search starts at the repeated listing, so it finds the second confirmation. "x" is neither
  // Y nor N and rings there; the "y" after it starts the copy.
  EXPECT_EQ(run.NextWait(run.WaitShowing("Do you want to use the computerized prescription", listed_again)).bells, 1);
  EXPECT_EQ(run.next, ProgramId::ZPLAN);
  EXPECT_EQ(FilesOf(fixture, 1), FilesOf(fixture, 20));
  // Beyond equal bytes, the copy also has to load as a prescription of patient 1, with Bob's
  // autoreturn in it.
  EXPECT_EQ(LoadPrescription(fixture.dir(), 1)->autoreturn, "Y");
}

TEST(ZBorrow, PatientWithMissingFilesIsMarkedAndCannotBeChosen) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient("Ann Example"));
  fixture.AddPatient(2, Patient("No Prescription"));
  fixture.AddPatient(3, Patient("No Instructions"));
  fixture.AddPatient(4, Patient("No Data File"));
  // Each patient loses a different one of the three files. The name comes from PATDAT, so patients
  // 2 and 3 are still listed by name, while patient 4 shows "(no name)".
  std::filesystem::remove(fixture.root() / "PARAM2");
  std::filesystem::remove(fixture.root() / "FREEP3");
  std::filesystem::remove(fixture.root() / "PATDAT4");
  const Files before = FilesOf(fixture, 1);
  const ProgramRun run = Borrow(fixture, 1, "p\n2\n3\n4\n100\n\n");
  const Wait& listed = run.WaitShowing(kListing);
  const std::string& listing = listed.screen;
  EXPECT_TRUE(Has(listing, Listed(" 2  No Prescription", "* PARAM2 is missing")));
  EXPECT_TRUE(Has(listing, Listed(" 3  No Instructions", "* FREEP3 is missing")));
  EXPECT_TRUE(Has(listing, Listed(" 4  (no name)", "* PATDAT4 is missing")));
  // A pointer, because a reference could not be moved on to the next wait. Each of the three
  // numbers is refused with one bell and the question stays open.
  const Wait* refused = &listed;
  for (int patient : {2, 3, 4}) {
    refused = &run.NextWait(*refused);
    EXPECT_EQ(refused->bells, 1) << patient;
  }
  EXPECT_EQ(run.next, ProgramId::ZPLAN);
  EXPECT_EQ(FilesOf(fixture, 1), before);
}

TEST(ZBorrow, NewPatientBorrowsAStockPrescriptionInTheEditorChain) {
  FixtureDir fixture;
  PatientSetup setup = Patient("Ann Example");
  setup.prescription = Prescription::NewPatient();
  fixture.AddPatient(1, setup);
  Prescription stock = TypicalPrescription();
  stock.regimen = 5;
  // Stock 3 has to exist although it is not the one borrowed: the editor opens it for a new
  // patient before item 2 can be chosen. Its regimen 1 against the 5 of stock 5 shows which one is
  // on the screen.
  ASSERT_TRUE(SavePrescription(fixture.dir(), TypicalPrescription(), 0, 3));
  ASSERT_TRUE(SaveFreeText(fixture.dir(), BlankInstructions(), 0, 3));
  ASSERT_TRUE(SavePrescription(fixture.dir(), stock, 0, 5));
  Instructions lines = BlankInstructions();
  lines[1] = PadRight("Loose control", kInstructionLength);
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 0, 5));
  // The editor opens stock 3; item 2, stock 5; the editor again shows stock 5; leaving goes on
  // to the Main Menu.
  const ScriptedRun run = RunScript(fixture, "2\ns\n5\ny\n\n", ProgramId::ZPLAN, MenuHandOver(fixture, 1));
  // The inner call is evaluated first and finds the editor with stock 3; the outer search goes on
  // from there, so regimen 5 has to appear after regimen 1.
  run.WaitShowing(" 3. Regimen:  5  ( REG with meals, ULTRALENTE at breakfast )",
                  run.WaitShowing(" 3. Regimen:  1  ( NPH & REG at breakfast and dinner )"));
  EXPECT_TRUE(Has(run.LastScreen(), "Main Menu for Ann Example"));
  EXPECT_EQ(FilesOf(fixture, 1), (Files{fixture.ReadFile("PARAMS-5"), fixture.ReadFile("FREES5")}));
}

TEST(ZBorrow, StartedWithoutAPatientCopiesNothing) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient("Ann Example"));
  ASSERT_TRUE(SavePrescription(fixture.dir(), TypicalPrescription(), 0, 3));
  ASSERT_TRUE(SaveFreeText(fixture.dir(), BlankInstructions(), 0, 3));
  // No hand-over is given, so the patient number is 0. The stock files exist and the keys would
  // choose and confirm level 3, so only the check before the first question keeps PARAM0 and
  // FREEP0 from being written.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZBORROW, "s\n3\ny\n\n");
  EXPECT_TRUE(run.Showed("There is no patient number 0."));
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_FALSE(FileExists(fixture.dir().Path("PARAM0")));
  EXPECT_FALSE(FileExists(fixture.dir().Path("FREEP0")));
}

// Instruction files that are not the 15-line form (or far larger than it) are refused as
// damaged when borrowed, and nothing of the current patient changes.
TEST(ZBorrow, DamagedInstructionsAreRefusedAndNothingIsCopied) {
  const std::string line(kInstructionLength, 'a');
  std::string fifteen;
  for (int i = 0; i < kInstructionLines; ++i) fifteen += line + ",";
  // The text in brackets of the problem message. The binary case gives its length explicitly,
  // since a zero byte would otherwise end the string early.
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } kCases[] = {
      {"binary bytes", std::string("\x01\x02\xff,\x00,", 7) + fifteen, "line 1 holds a control character"},
      {"fourteen lines", fifteen.substr(0, 14 * (kInstructionLength + 1)), "it holds 14 of the 15 lines"},
      {"a line too long", "b" + fifteen, "line 1 is longer than 70 characters"},
      {"more than fifteen lines", fifteen + "sixteenth,", "it holds more than the 15 lines"},
      {"far larger than the form", "", "it is far larger than its format allows"},
  };
  for (const auto& c : kCases) {
    FixtureDir fixture;
    fixture.AddPatient(1, Patient("Ann Example"));
    fixture.AddPatient(2, Patient("Bob Example"));
    // Empty bytes mark the case whose file is made by resizing instead of from a string.
    if (c.bytes.empty()) {
      fixture.WriteFile("FREEP2", fifteen);
      std::filesystem::resize_file(fixture.root() / "FREEP2", 300u * 1024u * 1024u);
    } else {
      fixture.WriteFile("FREEP2", c.bytes);
    }
    const Files before = FilesOf(fixture, 1);
    // The listing only checks that FREEP2 exists, so patient 2 can be chosen and confirmed. The
    // damage is found when the copy is loaded, before patient 1's files are written. The last
    // blank leaves the problem screen.
    const ProgramRun run = Borrow(fixture, 1, "p\n2\ny\n ");
    EXPECT_TRUE(run.Showed(std::string("The file FREEP2 is damaged (") + c.message + ").")) << c.what;
    EXPECT_EQ(run.next, ProgramId::ZPLAN) << c.what;
    EXPECT_EQ(FilesOf(fixture, 1), before) << c.what;
  }
}

// Killed at any file call of the copy, the patient's prescription and instructions are both the
// old ones or (completed at the next start) both the borrowed ones.
TEST(ZBorrow, ABorrowKilledAtAnyCallLeavesBothOldOrBothNew) {
  // Run anew for every kill, since a killed run may leave its directory half changed. Regimen 6
  // and the added line give both of Bob's files contents of their own, so a pair with one old and
  // one new file can be told apart.
  const auto prepare = [](FixtureDir& fixture) {
    fixture.AddPatient(1, Patient("Ann Example"));
    fixture.AddPatient(2, Patient("Bob Example", 6));
    Instructions lines = BlankInstructions();
    lines[1] = PadRight("Bob's first line", kInstructionLength);
    Must(SaveFreeText(fixture.dir(), lines, 2));
  };
  Files old_files, new_files;
  {
    FixtureDir fixture;
    prepare(fixture);
    old_files = FilesOf(fixture, 1);
    new_files = FilesOf(fixture, 2);
  }
  bool finished = false;
  // Kills the run at its first file call, then at its second, and so on, until nth lies past the
  // last call and the run ends by itself.
  for (int nth = 1; !finished; ++nth) {
    FixtureDir fixture;
    prepare(fixture);
    // Built outside the function that is killed, so its work does not count towards nth.
    const HandOver handover = MenuHandOver(fixture, 1);
    finished = !RunKilledAtCall(nth, [&] { RunOneProgram(fixture, ProgramId::ZBORROW, "p\n2\ny\n", handover); });
    // Has to run before the files are read: a kill in the middle of saving may leave the pair
    // unfinished until this step completes it.
    ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
    const Files now = FilesOf(fixture, 1);
    EXPECT_TRUE(now == old_files || now == new_files) << nth;
    if (finished) {
      // A run that was not killed has no excuse to keep the old files.
      EXPECT_EQ(now, new_files);
    }
    // Ends the loop with a failure if a run is still being killed at call 60, instead of going on
    // forever.
    ASSERT_LT(nth, 60);
  }
}

}  // namespace
}  // namespace glucoplan::testing
