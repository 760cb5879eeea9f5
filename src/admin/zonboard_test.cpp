#include <gtest/gtest.h>

#include <fmt/format.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

HandOver NewPatientHandOver(int number) {
  HandOver handover;
  handover.patient_number = number;
  handover.patient_name = PadRight("Nora Newcomer", kNameLength);
  handover.setup_sequence = 1;
  return handover;
}

// A new patient's PARAMn: the strings Y, Y, N, two zeros, the date, the padded insulin name,
// N and N, each glucose limit pair split at the next 14-column zone, then 146 zeros.
std::string NewPatientPrescriptionText() {
  std::string text = "Y,Y,N, 0  0 01/01/85,INTERMEDIATE        ,N,N,";
  text += " 0 " + std::string(7, ' ') + " 0 ";
  for (int t = 2; t <= 8; ++t) text += " 0 " + std::string(8, ' ') + " 0 ";
  for (int item = 1; item <= 146; ++item) text += " 0 ";
  return text;
}

TEST(ZOnboard, WindowsAndTheFilesOfANewPatient) {
  struct Case {
    int month;
    int year;
    int first_day;
    int window_last;  // the last day of the four months; 123 days are written from first_day
  };
  const Case kCases[] = {
      {4, 84, 92, 213},    // February of 84 has 29 days; days 92 to 214 are written
      {10, 85, 274, 396},  // to January 31, 1986
      {1, 86, 1, 120},     // three blank days past the window
      {10, 26, 274, 396},  // to January 31, 2027
      {1, 0, 1, 121},      // 2000 is a leap year
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("{}/{}", c.month, c.year));
    FixtureDir fixture;
    const ProgramRun run =
        RunOneProgram(fixture, ProgramId::ZONBOARD, fmt::format("{}\n{}\nY\n", c.month, c.year), NewPatientHandOver(1));
    ASSERT_EQ(run.next, ProgramId::ZPLAN);
    EXPECT_EQ(run.handover.setup_sequence, 1);
    EXPECT_NE(run.final_screen.find(fmt::format("Nora Newcomer                  - initializing data for day {} of {}",
                                                c.first_day + 122, c.first_day + 122)),
              std::string::npos);

    const CalendarRecord calendar = fixture.Calendar(1);
    EXPECT_EQ(calendar, (CalendarRecord{c.month, 1, c.year, 0, c.first_day, c.first_day, c.month, c.year}));
    EXPECT_EQ(LastDayNumber(calendar), c.window_last);
    PatientFile file = std::move(*OpenPatientFile(fixture.dir(), 1));
    EXPECT_EQ(file.ReadPatientHeader()->name, PadRight("Nora Newcomer", kNameLength));
    EXPECT_FALSE(file.ReadPatientHeader()->ProfileEntered());
    for (int day = c.first_day; day < c.first_day + kDaysPerFile; ++day) {
      ASSERT_EQ(*file.ReadDayRecord(day, calendar), DayRecord::Blank()) << day;
    }
    EXPECT_EQ(fixture.ReadFile("PATDAT1").size(), static_cast<std::size_t>((2 + 2 * kDaysPerFile) * kRecordLength));
    EXPECT_EQ(fixture.ReadFile("PARAM1"), NewPatientPrescriptionText());
    EXPECT_EQ(fixture.ReadFile("FREEP1"), Repeat(std::string(kInstructionLength, ' ') + ",", kInstructionLines));
    const Registry registry = OpenRegistry(fixture.dir())->registry;
    EXPECT_EQ(registry.slot_in_use[1], 'Y');
    EXPECT_EQ(registry.current_patient, 1);
  }
}

TEST(ZOnboard, RefusedAnswersAndStartingOver) {
  FixtureDir fixture;
  const ProgramRun run =
      RunOneProgram(fixture, ProgramId::ZONBOARD, "2\n4\n100\n86\nx\nN\n7\n99\nY\n", NewPatientHandOver(5));
  ASSERT_EQ(run.next, ProgramId::ZPLAN);
  const Wait& month = run.WaitShowing("Enter beginning month");
  EXPECT_TRUE(month.screen.starts_with("Nora Newcomer\nEnter beginning month (1=JAN, 4=APR, 7=JUL, 10=OCT)\n?\n"));
  EXPECT_EQ(run.NextWait(month).bells, 1);  // month 2
  const Wait& year = run.WaitShowing(
      "Enter beginning year (80-99 for 1980-1999, 00-79 for 2000-2079)\nExample:  For 2026, enter 26", month);
  EXPECT_EQ(run.NextWait(year).bells, 1);  // year 100
  const Wait& confirm = run.WaitShowing("the correct starting date?", year);
  EXPECT_TRUE(confirm.screen.starts_with("Is April, 1986 the correct starting date? ( Y or N )\n"));
  EXPECT_EQ(run.NextWait(confirm).bells, 1);          // "x"
  run.WaitShowing("Enter beginning month", confirm);  // "N" starts over
  EXPECT_EQ(fixture.Calendar(5).first_month, 7);
  EXPECT_EQ(fixture.Calendar(5).first_year, 99);
}

TEST(ZOnboard, ASlotReusedAfterSetupKeepsTheOldFilesAsBackups) {
  FixtureDir fixture;
  PatientSetup old;
  old.name = "Old Patient";
  old.prescription = TypicalPrescription();
  fixture.AddPatient(1, old);
  DayRecord day;
  day.saved_month = 1;
  day.glucose[2] = 180;
  fixture.WriteDay(1, "1/20/86", day);
  Instructions lines = BlankInstructions();
  lines[1] = PadRight("Call before noon", kInstructionLength);
  ASSERT_TRUE(SaveFreeText(fixture.dir(), lines, 1));
  const std::string old_patient = fixture.ReadFile("PATDAT1");
  const std::string old_prescription = fixture.ReadFile("PARAM1");
  const std::string old_instructions = fixture.ReadFile("FREEP1");
  fixture.registry() = Registry::Empty();  // first-time setup run again
  fixture.SaveRegistry();

  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZONBOARD, "1\n86\nY\n", NewPatientHandOver(1));
  ASSERT_EQ(run.next, ProgramId::ZPLAN);
  EXPECT_EQ(fixture.Backups("PATDAT1").back(), old_patient);
  EXPECT_EQ(fixture.Backups("PARAM1").back(), old_prescription);
  EXPECT_EQ(fixture.Backups("FREEP1").back(), old_instructions);
  EXPECT_EQ(fixture.ReadDay(1, "1/20/86"), DayRecord::Blank());
  EXPECT_EQ(fixture.ReadFile("PARAM1"), NewPatientPrescriptionText());
}

// A set-up that fails at any of its file calls (the patient data file, the prescription, the
// instructions, the registry itself), as on a full disk, ends with the orderly message and
// leaves the registry as it was: the patient is registered only once every file is there, and
// no patient data file is left in part (none, or the whole new one).
TEST(ZOnboard, AFailedSetUpLeavesTheRegistryAsItWas) {
  int calls = 0;
  {
    FixtureDir fixture;
    SetFileFault(0);
    ASSERT_EQ(RunOneProgram(fixture, ProgramId::ZONBOARD, "1\n86\nY\n", NewPatientHandOver(1)).next, ProgramId::ZPLAN);
    calls = CountedFileCalls();
  }
  ASSERT_GT(calls, 8);
  for (int nth = 1; nth <= calls; ++nth) {
    FixtureDir fixture;
    const std::string before = fixture.ReadFile("MASTER");
    FileFaultAt fault(nth);
    const ProgramRun run = RunOneProgram(fixture, ProgramId::ZONBOARD, "1\n86\nY\n ", NewPatientHandOver(1));
    if (run.next == ProgramId::ZPLAN) {
      // The failed call was a folder's sync after a rename: the file was in place, the set-up
      // went on and is whole.
      EXPECT_TRUE(OpenRegistry(fixture.dir())->registry.InUse(1)) << nth;
      EXPECT_TRUE(OpenPatientFile(fixture.dir(), 1)) << nth;
      EXPECT_TRUE(LoadPrescriptionFiles(fixture.dir(), 1)) << nth;
      continue;
    }
    ASSERT_EQ(run.next, ProgramId::ZMENU) << nth;
    EXPECT_TRUE(run.Showed("could not be")) << nth;
    EXPECT_EQ(fixture.ReadFile("MASTER"), before) << nth;
    if (FileExists(fixture.dir().Path("PATDAT1"))) {
      EXPECT_TRUE(OpenPatientFile(fixture.dir(), 1)) << nth;
    }
  }
}

}  // namespace
}  // namespace glucoplan::testing
