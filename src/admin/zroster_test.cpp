/*
 * Runs ZROSTER on a fixture directory with its answers typed from a script, then checks the
 * screens, the bells, the program that comes next and the files left on disk. A test puts patients
 * in place through the fixture, runs the program, and reads the registry back through
 * StoredRegistry, so the stored state is judged. Runs within one test share the directory, so a
 * later run meets what an earlier one deleted or kept. Deleting is also tried with the program
 * killed at one file call after another.
 */
#include <gtest/gtest.h>

#include <map>

#include "admin/roster.h"
#include "common/usual_times.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

PatientSetup Named(std::string name) {
  PatientSetup setup;
  setup.name = std::move(name);
  return setup;
}

bool Exists(const FixtureDir& fixture, const std::string& name) { return FileExists(fixture.dir().Path(name)); }

// Asks for all three files. The usual times file is not among them, since the tests write it
// separately where they need it.
bool PatientFilesExist(const FixtureDir& fixture, int n) {
  return Exists(fixture, DataDir::PatientDataName(n)) && Exists(fixture, DataDir::PrescriptionName(n, 0)) &&
         Exists(fixture, DataDir::FreeTextName(n, 0));
}

// Not the opposite of PatientFilesExist: with one file left of a patient, that one is false and
// this one true. A delete is checked with this one, so that a single leftover, the usual times
// included, fails the test.
bool AnyPatientFileExists(const FixtureDir& fixture, int n) {
  return Exists(fixture, DataDir::PatientDataName(n)) || Exists(fixture, DataDir::PrescriptionName(n, 0)) ||
         Exists(fixture, DataDir::FreeTextName(n, 0)) || Exists(fixture, DataDir::UsualTimesName(n));
}

// Opens the registry from the directory at each call, so a value taken before a run does not show
// what the run changed.
Registry StoredRegistry(const FixtureDir& fixture) { return OpenRegistry(fixture.dir())->registry; }

TEST(ZRoster, NamesAndTheTwoColumnList) {
  EXPECT_FALSE(NameAcceptable("Abcd"));
  EXPECT_TRUE(NameAcceptable("Abcde"));
  EXPECT_TRUE(NameAcceptable(std::string(30, 'x')));
  EXPECT_FALSE(NameAcceptable(std::string(31, 'x')));
  // Ten characters are within 5 to 30, so only the comma can be the reason for refusing this name.
  EXPECT_FALSE(NameAcceptable("Smith, Ann"));

  FixtureDir fixture;
  fixture.AddPatient(2, Named("Alice Able"));
  fixture.AddPatient(5, Named("Bob Baker"));
  fixture.AddPatient(9, Named("Carol Cole"));
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZROSTER, "L\n");
  // The text has 7 line ends and 18 more follow, 25 in all, so the blank rows below the prompt are
  // compared too.
  EXPECT_EQ(run.waits.back().screen,
            "Patients currently using the Glucoplan\n"
            "\n"
            "Alice Able                             Bob Baker\n"
            "Carol Cole\n"
            "\n"
            "\n"
            "Press any key to continue\n" +
                std::string(18, '\n'));
}

TEST(ZRoster, DeleteMatchesTheWholeNameOnly) {
  FixtureDir fixture;
  fixture.AddPatient(2, Named("Smithers"));
  fixture.AddPatient(4, Named("Smith"));
  fixture.AddPatient(6, Named("Jones Third"));
  // Makes the patient to be deleted the current one, so that the delete has to choose another.
  fixture.registry().current_patient = 4;
  fixture.SaveRegistry();

  // "Smithe" is the start of "Smithers" and itself starts with "Smith", so a match on beginnings
  // in either direction would delete a patient here.
  const ProgramRun partial = RunOneProgram(fixture, ProgramId::ZROSTER, "D\nSmithe\n");
  EXPECT_NE(partial.waits.back().screen.find("No match found - unable to delete"), std::string::npos);
  EXPECT_EQ(partial.waits.back().bells, 1);
  EXPECT_TRUE(PatientFilesExist(fixture, 2) && PatientFilesExist(fixture, 4));

  const ProgramRun answered_no = RunOneProgram(fixture, ProgramId::ZROSTER, "D\nSmith\nN\n");
  EXPECT_NE(answered_no.waits.back().screen.find("Program to Add, Delete or List"), std::string::npos);
  EXPECT_TRUE(PatientFilesExist(fixture, 4));

  Must(WriteUsualTimes(fixture.dir(), 4, UsualTimes{}));  // gone with the patient: a new one starts on the defaults
  // "maybe" is refused with a bell and the question stays open for Y. The blank and the Returns
  // after it lead past the message and out to ZMENU.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZROSTER, "D\nSmith\nmaybe\nY\n \n\n");
  EXPECT_TRUE(run.Showed("Are you sure you want to delete ALL patient data for Smith ( Y/N )"));
  EXPECT_TRUE(run.Showed("Data deleted for Smith"));
  EXPECT_EQ(run.bells, 1);  // "maybe"
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_FALSE(AnyPatientFileExists(fixture, 4));
  EXPECT_TRUE(PatientFilesExist(fixture, 2) && PatientFilesExist(fixture, 6));
  const Registry registry = StoredRegistry(fixture);
  EXPECT_EQ(registry.slot_in_use[4], 'N');
  EXPECT_EQ(registry.slot_in_use[2], 'Y');
  EXPECT_EQ(registry.current_patient, 2);  // the deleted patient was current: now the lowest one

  // Blanks do not show in the list, so a name stored with blanks in front is found without them.
  fixture.AddPatient(8, Named("   Lead Blanks"));
  // One blank is typed in front and one behind against three stored in front, so the match cannot
  // rest on equal blanks.
  RunOneProgram(fixture, ProgramId::ZROSTER, "D\n Lead Blanks \nY\n \n\n");
  EXPECT_FALSE(AnyPatientFileExists(fixture, 8));
}

TEST(ZRoster, DeletingTheLastPatientLeadsToAddingOne) {
  FixtureDir fixture;
  fixture.AddPatient(3, Named("Only Patient"));
  // RunScript goes on from program to program, where RunOneProgram runs just the one, so the test
  // also sees what follows the delete.
  const ScriptedRun run = RunScript(fixture, "D\nOnly Patient\nY\n \n\n", ProgramId::ZROSTER);
  // Slots count from 1, so 0 stands for no current patient.
  EXPECT_EQ(StoredRegistry(fixture).current_patient, 0);
  EXPECT_EQ(StoredRegistry(fixture).CountInUse(), 0);
  EXPECT_FALSE(AnyPatientFileExists(fixture, 3));
  EXPECT_TRUE(run.Showed("No patients are currently on file, so a patient must be added"));
}

// Killed at any file call, a delete leaves the patient registered with every file as it was, or
// (finished by the next start) the slot free and none of the patient's files: a new patient of
// that slot never finds the deleted patient's files.
TEST(ZRoster, ADeleteKilledAtAnyCallIsWholeOrNotDone) {
  // Each round starts from a new fixture and kills the delete one file call later than the last.
  // The first round that is not killed sets finished, so the loop ends with a complete delete.
  bool finished = false;
  for (int nth = 1; !finished; ++nth) {
    FixtureDir fixture;
    fixture.AddPatient(1, Named("Ann Example"));
    fixture.AddPatient(2, Named("Bob Example"));
    Must(WriteUsualTimes(fixture.dir(), 1, UsualTimes{.breakfast = 420}));  // goes with the patient too
    // The bytes of each file of patient 1 before the delete, to tell an untouched file from one
    // rewritten or cut short.
    std::map<std::string, std::string> before;
    for (const std::string& name : DataDir::PatientFileNames(1)) before[name] = fixture.ReadFile(name);
    finished = !RunKilledAtCall(nth, [&] { RunOneProgram(fixture, ProgramId::ZROSTER, "D\nAnn Example\nY\n"); });
    // Does the recovery of the next start. It has to come before the checks, because a killed
    // delete may be half done until then.
    ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
    const Registry registry = StoredRegistry(fixture);
    if (registry.InUse(1)) {
      // A patient still registered is allowed only after a kill; the run that was not killed must
      // have freed the slot.
      ASSERT_FALSE(finished);
      for (const auto& [name, bytes] : before) EXPECT_EQ(fixture.ReadFile(name), bytes) << nth << name;
    } else {
      EXPECT_FALSE(AnyPatientFileExists(fixture, 1)) << nth;
      EXPECT_EQ(registry.current_patient, 2) << nth;
    }
    EXPECT_TRUE(PatientFilesExist(fixture, 2)) << nth;
    // Holds for both outcomes: once recovery is through, no pending change may be left for a later
    // start.
    EXPECT_FALSE(Exists(fixture, DataDir::PendingName())) << nth;
    // Keeps the loop from running forever if the kill never stops happening. With N file calls,
    // round N + 1 is the first one not killed, so a delete may make 38 calls at most.
    ASSERT_LT(nth, 40);
  }
}

TEST(ZRoster, AddTakesTheLowestFreeSlot) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("First Patient"));
  fixture.AddPatient(3, Named("Third Patient"));
  const std::string registry_before = fixture.ReadFile("MASTER");
  // Three refusals and then a good name: "Ann" is too short, "Smith, Ann" has a comma, and "  Ann
  // " is 7 characters long but 3 without its blanks. The last name is taken without its outer
  // blanks.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZROSTER, "A\nAnn\nSmith, Ann\n  Ann  \n  Ann Smith \n");
  ASSERT_EQ(run.next, ProgramId::ZONBOARD);
  const Wait& name = run.WaitShowing("  ******************************  ( From 5 - 30 characters, NO COMMAS )");
  EXPECT_NE(name.screen.find("First Patient                          Third Patient"), std::string::npos);
  // The bell of a refused answer is counted on the wait after it, so the waits are followed one by
  // one from the prompt.
  const Wait& too_short = run.NextWait(name);
  const Wait& comma = run.NextWait(too_short);
  EXPECT_EQ(too_short.bells, 1);
  EXPECT_EQ(comma.bells, 1);
  EXPECT_EQ(run.NextWait(comma).bells, 1);  // blanks do not count
  // The expected text is exactly 45 characters, so it must start at the very first position of the
  // screen.
  EXPECT_EQ(run.final_screen.substr(0, 45), "Running initialization programs for Ann Smith");
  // Slots 1 and 3 are taken, so 2 is the lowest free one, not 4 after the last.
  EXPECT_EQ(run.handover.patient_number, 2);
  EXPECT_EQ(run.handover.patient_name, PadRight("Ann Smith", 30));
  EXPECT_EQ(run.handover.setup_sequence, 1);
  EXPECT_EQ(fixture.ReadFile("MASTER"), registry_before);  // ZONBOARD registers the patient
}

TEST(ZRoster, LeavingTheAddPromptAndTheSetupSignal) {
  FixtureDir fixture;
  fixture.AddPatient(1, Named("First Patient"));
  const std::string registry_before = fixture.ReadFile("MASTER");
  // Five digits meet the length rule and hold no comma, yet the run must end at ZMENU with no
  // setup begun and MASTER unchanged.
  const ProgramRun left = RunOneProgram(fixture, ProgramId::ZROSTER, "A\n11111\n\n");
  EXPECT_EQ(left.next, ProgramId::ZMENU);
  EXPECT_EQ(left.handover.setup_sequence, 0);
  // Return at the name prompt goes back to the choice of what to do.
  left.WaitShowing("Program to Add, Delete or List patient names", left.WaitShowing("Enter name of patient to add"));
  EXPECT_EQ(fixture.ReadFile("MASTER"), registry_before);

  HandOver setup;
  setup.patient_number = kSetupSignal;
  // The script is empty, so no "A" can have opened the prompt; only the signal in the hand-over
  // can.
  const ProgramRun signalled = RunOneProgram(fixture, ProgramId::ZROSTER, "", setup);
  // The signal opens the name prompt at once.
  EXPECT_EQ(&signalled.WaitShowing("Enter name of patient to add"), &signalled.waits.front());
}

TEST(ZRoster, NoRoomForAHundredthPatient) {
  FixtureDir fixture;
  // Marks the slots in the registry without making patient files: the refusal has to come from the
  // slot flags alone.
  for (int slot = 1; slot <= kMaxPatients; ++slot) fixture.registry().slot_in_use[slot] = 'Y';
  fixture.SaveRegistry();
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZROSTER, "A\n");
  EXPECT_EQ(run.waits.back().screen,
            "There is no more room to add new patients.  There currently are 99 patients\n"
            "using the Glucoplan.  To create room for a new patient, you must\n"
            "delete an old patient.\n"
            "\n"
            "Press any key to continue\n" +
                std::string(20, '\n'));
  EXPECT_EQ(run.waits.back().bells, 1);
}

}  // namespace
}  // namespace glucoplan::testing
