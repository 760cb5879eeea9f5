// The whole chain of a new installation, run by the real executable: first-time setup, the
// roster's add, the new patient's files, the prescription editor, the profile and the Main Menu.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include <fmt/format.h>

#include "admin/stock_files.h"
#include "common/glucose_unit.h"
#include "common/physician_password.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

// The last question before the Main Menu is the physician password: a new one typed twice, or
// Return for the default with a warning.
TEST(NewPatientChain, FromFirstTimeSetupToTheMainMenu) {
  struct Case {
    const char* unit_keys;
    const char* unit;  // the folder's setting afterwards
    const char* password_keys;
    const char* opens;
    const char* said;
  };
  const Case kCases[] = {
      {"x2", "mmol", "q7x\nq7x9z\nbirch\nq7x9z\nq7x9z\n ", "Q7X9Z", "The new physician password is set."},
      {"\n", "mg", "\n ", "MAPLE",
       "Warning:  the default password is kept; change it later with --set-password:\nglucoplan --data "},
  };
  for (const Case& c : kCases) {
    FixtureDir fixture;
    std::filesystem::remove(fixture.root() / "MASTER");
    const std::string keys = std::string("Y\n") +  // ZINSTALL
                             c.unit_keys +         // its last question, the glucose unit
                             std::string(
                                 "Ann Example\n"  // ZROSTER goes straight to adding a patient
                                 "1\n86\nY\n"     // ZONBOARD: January 1986
                                 "\n"             // ZPLAN: leave the editor
                                 "f\nn\np\ny\ny\ny\ny\ny\ny\ny\ny\n\n\n03/05/60\nn\n"  // ZPROFILE: a new profile
                                 "\n"                                                  // save it
                                 "\n") +                                               // the usual times as they are
                             c.password_keys +                                         // the physician password
                             "\nY\n";                                                  // the Main Menu, then finished
    const auto script = fixture.root() / "keys.txt";
    const auto transcript = fixture.root() / "transcript.txt";
    ASSERT_TRUE(ReplaceFileAtomically(script, keys));
    const std::string command = fmt::format("'{}' --data '{}' --script-file '{}' --transcript '{}'", GLUCOPLAN_EXE,
                                            fixture.root().string(), script.string(), transcript.string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string shown = fixture.ReadFile("transcript.txt");
    EXPECT_EQ(WEXITSTATUS(status), 0) << shown;
    EXPECT_NE(shown.find("This program sets up the files so the Glucoplan will run"), std::string::npos);
    const std::size_t unit_asked = shown.find(
        "Glucose values will be shown and entered in mg/dL or in mmol/L\n"
        "( the files keep mg/dL either way;  --set-units changes the unit later )\n"
        "\n"
        "Enter the glucose unit:  1 = mg/dL, 2 = mmol/L, RETURN = mg/dL\n");
    ASSERT_NE(unit_asked, std::string::npos);
    EXPECT_LT(shown.find("Do you want to run this program"), unit_asked);
    EXPECT_LT(unit_asked, shown.find("Enter name of patient to add"));
    EXPECT_EQ(shown.find("--- wait key bells=1\nGlucose values") != std::string::npos,
              std::string_view(c.unit_keys) == "x2");  // "x" refused
    EXPECT_NE(shown.find("Is January, 1986 the correct starting date? ( Y or N )"), std::string::npos);
    EXPECT_NE(shown.find("Patient demographic information"), std::string::npos);
    const std::size_t asked = shown.find("Physician password\n");
    ASSERT_NE(asked, std::string::npos);
    EXPECT_LT(shown.find("Patient demographic information"), asked);
    EXPECT_LT(asked, shown.find("Main Menu for Ann Example"));
    EXPECT_NE(shown.find(c.said), std::string::npos) << shown.substr(asked);
    const bool typed_wrong = std::string_view(c.password_keys).starts_with("q7x\n");  // too short, then two that differ
    EXPECT_EQ(shown.find("The password must be 5 characters, without blanks.", asked) != std::string::npos,
              typed_wrong);
    EXPECT_EQ(shown.find("The two passwords differ.", asked) != std::string::npos, typed_wrong);
    // Hidden: no password typed shows.
    for (const char* typed : {"q7x", "birch"}) EXPECT_EQ(shown.find(typed, asked), std::string::npos) << typed;
    EXPECT_NE(shown.find("--- end: suite ended"), std::string::npos);
    const auto settings = Settings::Load(fixture.dir().Path(DataDir::SettingsName()));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(PasswordAccepts(*settings, c.opens)) << c.opens;
    EXPECT_EQ(settings->Get(kGlucoseUnitKey), c.unit);
    if (std::string_view(c.opens) != "MAPLE") {
      EXPECT_FALSE(PasswordAccepts(*settings, "MAPLE"));
    }

    const Registry registry = OpenRegistry(fixture.dir())->registry;
    EXPECT_EQ(registry.slot_in_use[1], 'Y');
    EXPECT_EQ(registry.current_patient, 1);
    EXPECT_EQ(registry.CountInUse(), 1);
    const PatientHeader header = *OpenPatientFile(fixture.dir(), 1)->ReadPatientHeader();
    EXPECT_EQ(header.name, PadRight("Ann Example", kNameLength));
    EXPECT_TRUE(header.ProfileEntered());
    EXPECT_TRUE(LoadPrescription(fixture.dir(), 1));
    EXPECT_TRUE(LoadFreeText(fixture.dir(), 1));
    for (int level = 1; level <= kStockLevels; ++level) {
      EXPECT_TRUE(LoadPrescription(fixture.dir(), 0, level)) << level;
      EXPECT_TRUE(LoadFreeText(fixture.dir(), 0, level)) << level;
    }
  }
}

}  // namespace
}  // namespace glucoplan::testing
