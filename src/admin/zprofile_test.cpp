/*
 * Checks the patient profile at two levels: the rules for a line choice and a typed key are called
 * directly, and the whole program is run on scripted keys against a fixture data directory. A
 * scripted run yields the next program, the screens at which it waited and the number of bells, so
 * a refused key shows up as a bell. Afterwards the patient header and the prescription are both
 * read back, because the profile is split between them.
 */
#include <gtest/gtest.h>

#include "admin/profile_form.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Reopens the patient file, so the checks see what was stored and not values the program held in
// memory. Both results are dereferenced at once: the fixture must already hold a readable file for
// that number.
PatientHeader StoredHeader(const FixtureDir& fixture, int number) {
  return *OpenPatientFile(fixture.dir(), number)->ReadPatientHeader();
}

TEST(ZProfile, LineChoiceAndKeys) {
  ProfileValues values;
  values[kGenderLine] = "M";
  struct Case {
    const char* answer;
    ProfileChoiceKind kind;
    int line;
  };
  const Case kCases[] = {
      {"", ProfileChoiceKind::kSave, 0},
      {"abc", ProfileChoiceKind::kSave, 0},
      {"16", ProfileChoiceKind::kEdit, 16},
      {" 4x", ProfileChoiceKind::kEdit, 4},
      {"17", ProfileChoiceKind::kRefused, 0},
      {"2.5", ProfileChoiceKind::kRefused, 0},
      {"-1", ProfileChoiceKind::kRefused, 0},
      {"3", ProfileChoiceKind::kRefused, 0},  // line 2 is "M"
      {"1234567890123", ProfileChoiceKind::kRefused, 0},
      {"99999999999999999999x", ProfileChoiceKind::kRefused, 0},
  };
  for (const Case& c : kCases) {
    const ProfileChoice choice = ChooseProfileLine(c.answer, values);
    EXPECT_EQ(choice.kind, c.kind) << c.answer;
    EXPECT_EQ(choice.line, c.line) << c.answer;
  }
  values[kGenderLine] = "F";
  EXPECT_EQ(ChooseProfileLine("3", values).line, 3);

  EXPECT_EQ(ProfileKey(2, 1, 'f'), 'F');
  EXPECT_EQ(ProfileKey(2, 1, 'Y'), std::nullopt);
  EXPECT_EQ(ProfileKey(4, 1, 'k'), 'K');
  EXPECT_EQ(ProfileKey(16, 1, 'n'), 'N');
  EXPECT_EQ(ProfileKey(14, 1, 'd'), 'd');
  EXPECT_EQ(ProfileKey(1, 1, ','), std::nullopt);
  // In the date the position decides: with MM/DD/YY the third character must be the slash and the
  // second a digit.
  EXPECT_EQ(ProfileKey(15, 3, '/'), '/');
  EXPECT_EQ(ProfileKey(15, 3, '1'), std::nullopt);
  EXPECT_EQ(ProfileKey(15, 2, '/'), std::nullopt);
  EXPECT_EQ(ProfileKey(15, 2, 'a'), std::nullopt);
}

TEST(ZProfile, NewProfileAsksEveryRequiredLine) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Nora Newcomer";
  // Sends the program down the branch that asks line after line, instead of showing stored values
  // and going straight to the line choice.
  setup.profile_entered = false;
  fixture.AddPatient(1, setup);
  const std::string keys =
      "\nxm\n"                    // line 2: a value is required, "x" is no gender; M skips line 3
      "k\n"                       // line 4
      "y\nn\ny\nn\ny\nn\ny\ny\n"  // lines 5-12
      "\n\n"                      // lines 13 and 14 may stay blank
      "02/30/60\n03/05/60\n"      // line 15: February 30 is refused
      "\ny\n"                     // line 16
      "3\n17\nabc\n"              // line 3 is locked, 17 is no line, no number saves
      "\n";                       // the usual times as they are
  HandOver handover = MenuHandOver(fixture, 1);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZPROFILE, keys, handover);
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  // The six are RETURN on the blank gender, "x", February 30, RETURN on the blank autoreturn
  // option, and the choices 3 and 17.
  EXPECT_EQ(run.bells, 6);
  EXPECT_EQ(run.WaitShowing("Patient demographic information").screen,
            "Patient demographic information\n\n"
            " 1.  Patient name                       Nora Newcomer\n"
            " 2.  Gender ( M/F )\n" +
                std::string(17, '\n') + "Type new value followed by RETURN (  / = delete, <-- = backspace  )\n\n\n\n");

  const Wait& choice = run.WaitShowing("Enter line to correct ( 1 - 16, RETURN = none )");
  EXPECT_EQ(Row(choice, 5), " 3.  Pregnant? ( Y/N )                  N");
  EXPECT_EQ(Row(choice, 7), "     GLUCOSE VALUES USUALLY CHECKED?");
  EXPECT_EQ(Row(choice, 18), "15.  Date of birth (MM/DD/YY format)    03/05/60 - Saturday");
  EXPECT_EQ(Row(choice, 22), "Enter line to correct ( 1 - 16, RETURN = none )");

  const PatientHeader header = StoredHeader(fixture, 1);
  EXPECT_EQ(header.name, PadRight("Nora Newcomer", kNameLength));
  EXPECT_EQ(std::string({header.gender, header.pregnant, header.weight_unit}), "MNK");
  EXPECT_EQ(std::string(header.usually_checked.begin(), header.usually_checked.end()), "YNYNYNYY");
  // Lines left empty are stored as blanks over the full field width.
  EXPECT_EQ(header.patient_id, std::string(10, ' '));
  EXPECT_EQ(header.doctor_name, std::string(30, ' '));
  EXPECT_EQ((Date{header.birth_month, header.birth_day, header.birth_year, header.birth_weekday}), (Date{3, 5, 60, 6}));
  EXPECT_EQ(LoadPrescription(fixture.dir(), 1)->autoreturn, "Y");
  EXPECT_EQ(run.handover.patient_name, header.name);
}

TEST(ZProfile, ExistingProfileCorrections) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Erin Existing";
  setup.prescription = TypicalPrescription();
  setup.header.gender = 'F';
  setup.header.pregnant = 'Y';
  setup.header.weight_unit = 'P';
  setup.header.usually_checked = Filled<char, 8>('Y');
  setup.header.patient_id = "A-1234    ";
  setup.header.doctor_name = PadRight("Dr. Jones", 30);
  setup.header.birth_month = 3;
  setup.header.birth_day = 5;
  setup.header.birth_year = 60;
  setup.header.birth_weekday = 6;
  fixture.AddPatient(1, setup);
  // Taken before the run, so that the final comparison covers the whole prescription and not just
  // the autoreturn option.
  const Prescription before = *LoadPrescription(fixture.dir(), 1);

  const std::string keys =
      "2\nm\n"           // gender M sets pregnant N
      "3\n"              // and line 3 refuses editing
      "14\n/\n"          // "/" empties the doctor name
      "15\n1a2/25/70\n"  // a letter in the date beeps; the date is 12/25/70
      "16\n<BS>y\n"      // Backspace at the first position beeps
      "\n"               // saved
      "\n";              // the usual times as they are
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZPROFILE, keys, MenuHandOver(fixture, 1));
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_EQ(run.bells, 3);
  const Wait& first = run.WaitShowing("Patient demographic information");
  EXPECT_EQ(Row(first, 5), " 3.  Pregnant? ( Y/N )                  Y");
  EXPECT_EQ(Row(first, 16), "13.  Patient identification number      A-1234");
  EXPECT_EQ(Row(first, 18), "15.  Date of birth (MM/DD/YY format)    03/05/60 - Saturday");
  EXPECT_EQ(Row(first, 19), "16.  Autoreturn option ( Y/N )          N");
  run.WaitShowing("Usual times of day", run.WaitShowing("12/25/70 - Friday"));  // saved before the times

  const PatientHeader header = StoredHeader(fixture, 1);
  EXPECT_EQ(header.gender, 'M');
  EXPECT_EQ(header.pregnant, 'N');
  // The whole header is rewritten on saving, so a line nobody edited must come back with its old
  // value.
  EXPECT_EQ(header.patient_id, "A-1234    ");
  EXPECT_EQ(header.doctor_name, std::string(30, ' '));
  EXPECT_EQ((Date{header.birth_month, header.birth_day, header.birth_year, header.birth_weekday}),
            (Date{12, 25, 70, 5}));
  Prescription expected = before;
  expected.autoreturn = "Y";
  EXPECT_EQ(*LoadPrescription(fixture.dir(), 1), expected);  // nothing else changed
}

}  // namespace
}  // namespace glucoplan::testing
