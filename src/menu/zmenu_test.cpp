/*
 * Plays key scripts against the main menu and checks the screens, the bells and the files that
 * result. A test first fills a FixtureDir with patients, then RunScript plays the whole script,
 * and only then are the recorded waits looked at. WaitShowing finds a wait by its text and
 * NextWait steps on from there, so the checks follow the order of the answers in the script. The
 * bells of a refused answer are counted at the wait after it. Some tests also read MASTER back,
 * where the bytes at offsets 99 and 100 show the chosen patient and the mode.
 */
#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// The typical prescription is assigned whole before suggestions_allowed is set; the other way
// round, it would overwrite the argument. With "N" the menu stays in Simple mode and does not
// offer option 10.
PatientSetup Named(std::string name, std::string suggestions = "Y") {
  PatientSetup setup;
  setup.name = std::move(name);
  setup.prescription = TypicalPrescription();
  setup.prescription.suggestions_allowed = suggestions;
  return setup;
}

// A single patient leaves nobody to change to, so option 11 is missing and the prompt ends at 10.
// The patient sits in slot 99, so the menu has to find a current patient far from the first slots.
TEST(ZMenu, OnePatientInSlot99) {
  FixtureDir fixture;
  fixture.AddPatient(99, Named("Last Slot Patient"));
  const ScriptedRun run = RunScript(fixture, "11\n");
  const Wait& menu = run.WaitShowing("Main Menu for Last Slot Patient");
  EXPECT_EQ(menu.screen.find("11. Change to another patient"), std::string::npos);
  EXPECT_NE(menu.screen.find("Enter option ( 1 - 10  or  RETURN to end )"), std::string::npos);
  EXPECT_EQ(run.NextWait(menu).bells, 1);  // 11 is above max_option
}

// With suggestions "N" and one patient, neither 10 nor 11 is offered and the range ends at 9. The
// numbers 3, 4 and 8 keep their rows but have no text, which is how Simple mode shows options it
// does not take.
TEST(ZMenu, SimpleMenuScreen) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("Ann Example", "N"));
  // The script is empty, so the last wait is the menu itself, before any answer.
  const ScriptedRun run = RunScript(fixture, "");
  // The whole screen with its right edge, and the answer's place after "? " on row 17.
  EXPECT_EQ(run.waits.back().box,
            "Glucoplan Version 86.1                                                          |\n"
            "Main Menu for Ann Example                                                       |\n"
            "                                                                                |\n"
            " 1. DAILY ENTRY                                                                 |\n"
            "                                                                                |\n"
            " 2. Data Summary                                                                |\n"
            " 3.                                                                             |\n"
            " 4.                                                                             |\n"
            " 5. Graphs                                                                      |\n"
            " 6. Worksheets                                                                  |\n"
            " 7. Print computerized prescription                                             |\n"
            " 8.                                                                             |\n"
            "                                                                                |\n"
            " 9. Other Options                                                               |\n"
            "                                                                                |\n"
            "Enter option ( 1 - 9  or  RETURN to end )                                       |\n"
            "?                                                                               |<\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "  ^\n");
}

// The accepted numbers need not be contiguous: 11 is taken because there are two patients, while
// 10 below it is refused because suggestions are not allowed. A plain comparison with the highest
// option would let 10 through.
TEST(ZMenu, SuggestionsNotAllowedRefusesTenButTakesEleven) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("First Patient", "N"));
  fixture.AddPatient(2, Named("Second Patient", "N"));
  const ScriptedRun run = RunScript(fixture, "10\n3\n11\n");
  // The search leaves out the name, so it holds whichever of the two patients is current.
  const Wait& menu = run.WaitShowing("Main Menu for ");
  EXPECT_NE(menu.screen.find("11. Change to another patient"), std::string::npos);
  // The number belongs to the search text, since option 11 also reads "Change" on this screen.
  EXPECT_EQ(menu.screen.find("10. Change"), std::string::npos);
  // Each wait reports on the answer before it: ten follows the "10", three follows the "3", and
  // the wait after three is the patient list opened by "11".
  const Wait& ten = run.NextWait(menu);
  const Wait& three = run.NextWait(ten);
  EXPECT_EQ(ten.bells, 1);    // 10 refused
  EXPECT_EQ(three.bells, 1);  // 3 refused in Simple mode
  EXPECT_NE(run.NextWait(three).screen.find("Patients currently using the Glucoplan"), std::string::npos);
}

// Option 10 names the switch it will make, so its label turns round once the mode has changed. The
// menu is drawn again at once, now with texts for the options that Simple mode leaves blank.
TEST(ZMenu, SimpleToAdvancedAndBack) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("Switching Patient"));
  const ScriptedRun run = RunScript(fixture, "10\n");
  EXPECT_NE(
      run.WaitShowing("Main Menu for Switching Patient").screen.find("10. Change from Simple to Advanced features"),
      std::string::npos);
  const std::string& advanced = run.LastScreen();
  EXPECT_NE(advanced.find(" 1. DAILY ENTRY & Suggestions & Explanations"), std::string::npos);
  EXPECT_NE(advanced.find(" 8. Interpretation of data"), std::string::npos);
  EXPECT_NE(advanced.find("10. Change from Advanced to Simple features"), std::string::npos);
  // Offset 100 holds the mode, 2 for Advanced and 1 for Simple. Reading it from the file shows
  // that the switch was saved and not only drawn.
  EXPECT_EQ(fixture.ReadFile("MASTER")[100], 2);
}

// A prescription without suggestions outranks the saved mode. The registry says 2 before the run,
// yet the menu comes up in Simple mode and writes 1 back, with no key pressed.
TEST(ZMenu, PrescriptionWithoutSuggestionsForcesSimpleMode) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("Forced Simple", "N"));
  fixture.registry().mode = 2;
  // The run reads the files, so the changed mode has to be saved before RunScript starts.
  fixture.SaveRegistry();
  const ScriptedRun run = RunScript(fixture, "");
  // The line break right after the number proves that option 3 has no text; in the screen text,
  // unlike in box, trailing blanks are gone.
  EXPECT_NE(run.LastScreen().find(" 3.\n"), std::string::npos);
  EXPECT_EQ(fixture.ReadFile("MASTER")[100], 1);
}

// Forty patients fill pages of 15, 15 and 10. In the script "11" opens the list, two Returns reach
// the last page and the third comes back to the first.
TEST(ZMenu, PatientListPagesAndWraps) {
  FixtureDir fixture;
  // The slot is ten more than the number in the name, so Patient 1 is listed as 11 and Patient 40
  // as 50. A list that showed a running count in place of the slot would fail.
  for (int n = 1; n <= 40; ++n) fixture.AddPatient(n + 10, Named("Patient " + std::to_string(n)));
  const ScriptedRun run = RunScript(fixture, "11\n\n\n\n");
  auto names_on = [&](const Wait& wait) {
    int count = 0;
    // The blank in the search text keeps the heading out of the count, because "Patients" has an s
    // in that place. Stepping at on by one keeps find from returning the same match forever.
    for (std::size_t at = 0; (at = wait.screen.find("Patient ", at)) != std::string::npos; ++at) ++count;
    return count;
  };
  // Return turns the page; after the last page the list starts over.
  const Wait& first = run.WaitShowing("Patients currently using the Glucoplan");
  const Wait& second = run.NextWait(first);
  const Wait& last = run.NextWait(second);
  const Wait& again = run.NextWait(last);
  EXPECT_EQ(names_on(first), 15);
  EXPECT_EQ(names_on(second), 15);
  EXPECT_EQ(names_on(last), 10);
  EXPECT_EQ(names_on(again), 15);
  EXPECT_NE(first.screen.find(" 11 Patient 1\n"), std::string::npos);
  EXPECT_NE(again.screen.find(" 11 Patient 1\n"), std::string::npos);
  EXPECT_NE(last.screen.find(" 50 Patient 40\n"), std::string::npos);
}

// Three answers are given to the list: "x" is no number, 4 is a slot without a patient, and 3 is
// taken. The first two ring the bell and the list goes on asking.
TEST(ZMenu, ChoosingAPatientFromTheList) {
  FixtureDir fixture;
  fixture.AddPatient(3, Named("Third Patient"));
  fixture.AddPatient(5, Named("Fifth Patient"));
  const ScriptedRun run = RunScript(fixture, "11\nx\n4\n3\n");
  const Wait& not_a_number = run.NextWait(run.WaitShowing("Patients currently using the Glucoplan"));
  EXPECT_EQ(not_a_number.bells, 1);
  EXPECT_EQ(run.NextWait(not_a_number).bells, 1);  // slot 4 is free
  EXPECT_NE(run.LastScreen().find("Main Menu for Third Patient"), std::string::npos);
  // Offset 99 holds the slot of the current patient, so the choice is still there for the next
  // program that reads MASTER.
  EXPECT_EQ(fixture.ReadFile("MASTER")[99], 3);
}

// Option 2 leaves the menu, and what it hands over is checked in place of a screen. The window
// starts on the first day of October 1985 and ends on the last day of January 1986, so it also
// crosses a year's end.
TEST(ZMenu, HandsOverTheWindowTexts) {
  FixtureDir fixture;
  PatientSetup setup = Named("October Patient");
  setup.first_month = 10;
  setup.first_year = 85;
  fixture.AddPatient(1, setup);
  const ScriptedRun run = RunScript(fixture, "2\n");  // ZTALLY
  EXPECT_EQ(run.handover.first_date_text, "10/01/85");
  EXPECT_EQ(run.handover.last_date_text, "01/31/86");
  EXPECT_EQ(run.handover.patient_number, 1);
}

TEST(ZMenu, FinishedForNow) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("Ending Patient"));
  // The first Return asks whether to finish, "maybe" is refused, and N goes back to the menu. The
  // second Return asks again and the small y ends the suite, so case does not matter there.
  const ScriptedRun run = RunScript(fixture, "\nmaybe\nN\n\ny\n");
  EXPECT_TRUE(run.suite_ended);
  const Wait& refused = run.NextWait(run.WaitShowing("Are you finished for now ( Y or N )"));
  EXPECT_EQ(refused.bells, 1);
  EXPECT_NE(run.NextWait(refused).screen.find("Main Menu for Ending Patient"), std::string::npos);
}

// A missing MASTER and a MASTER without patients are different states: the first leads to the
// setup program, the second to the one that adds patients.
TEST(ZMenu, NoRegistryStartsSetupAndNoPatientStartsRoster) {
  FixtureDir fixture;
  std::filesystem::remove(fixture.root() / "MASTER");
  const ScriptedRun setup = RunScript(fixture, "");
  EXPECT_TRUE(setup.Showed("This program sets up the files so the Glucoplan will run"));

  FixtureDir empty;
  const ScriptedRun roster = RunScript(empty, "x");
  // The bell rings with the message itself, before the x from the script is used.
  EXPECT_EQ(roster.WaitShowing("No patients are currently on file, so a patient must be added").bells, 1);
  EXPECT_TRUE(roster.Showed("Program to Add, Delete or List patient names"));
}

// Damage to PARAM1 is reported and the menu still comes up, while damage to PATDAT1 ends the
// suite. One fixture serves the whole test, so each step starts from the files as the step before
// left them.
TEST(ZMenu, DamagedFilesGiveOrderlyMessages) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("Damaged Patient"));
  // ASSERT stops the test here on failure, since the checks below mean nothing if the file was not
  // replaced.
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "PARAM1", "Y,Y"));
  const ScriptedRun param = RunScript(fixture, "x");
  EXPECT_TRUE(param.Showed("The file PARAM1 is damaged"));
  EXPECT_NE(param.LastScreen().find("Main Menu for Damaged Patient"), std::string::npos);

  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "PATDAT1", std::string(90, ' ')));
  const ScriptedRun patdat = RunScript(fixture, "x");
  EXPECT_TRUE(patdat.Showed("The file PATDAT1 is damaged"));
  EXPECT_TRUE(patdat.suite_ended);
  EXPECT_EQ(fixture.ReadFile("PATDAT1").size(), 90u);  // never overwritten by the failed read

  // A registry of the right length but damaged bytes, or none at all, is no registry of no
  // patients: the orderly message, and the file stays as it was.
  std::string garbage(4096, '\0');
  // As 37 is odd, the pattern runs through all 256 byte values before it repeats: 0, 37, 74 and so
  // on, wrapping to 3 at index 7. The first 128 bytes are therefore all different.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 37 % 256);
  // The four cases are a file that is too short, 128 zero bytes, 128 mixed bytes and a file of
  // 4096 bytes. The zero bytes matter most, as they could pass for a registry with every slot
  // free.
  for (const std::string& bytes : {std::string("NNN"), std::string(128, '\0'), garbage.substr(0, 128), garbage}) {
    ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "MASTER", bytes));
    const ScriptedRun master = RunScript(fixture, "x");
    EXPECT_TRUE(master.Showed("The file MASTER is damaged")) << master.LastScreen();
    EXPECT_FALSE(master.Showed("No patients are currently on file"));
    // The whole content is compared, so a repair or a fresh registry written over the damaged one
    // would show.
    EXPECT_EQ(fixture.ReadFile("MASTER"), bytes);
  }
}

}  // namespace
}  // namespace glucoplan::testing
