// The whole chain of a new installation, run by the real executable: first-time setup, the
// roster's add, the new patient's files, the prescription editor, the profile and the Main Menu.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include <fmt/format.h>

#include "admin/stock_files.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

TEST(NewPatientChain, FromFirstTimeSetupToTheMainMenu) {
  FixtureDir fixture;
  std::filesystem::remove(fixture.root() / "MASTER");
  const std::string keys =
      "Y\n"                         // ZINSTALL
      "Ann Example\n"               // ZROSTER goes straight to adding a patient
      "1\n86\nY\n"                  // ZONBOARD: January 1986
      "\n"                          // ZPLAN: leave the editor
      "f\nn\np\ny\ny\ny\ny\ny\ny\ny\ny\n\n\n03/05/60\nn\n"  // ZPROFILE: a new profile
      "\n"                          // save it
      "\n"                          // the usual times as they are
      "\nY\n";                      // the Main Menu, then finished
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
  EXPECT_NE(shown.find("Enter name of patient to add"), std::string::npos);
  EXPECT_NE(shown.find("Is January, 1986 the correct starting date? ( Y or N )"), std::string::npos);
  EXPECT_NE(shown.find("Patient demographic information"), std::string::npos);
  EXPECT_NE(shown.find("Main Menu for Ann Example"), std::string::npos);
  EXPECT_NE(shown.find("--- end: suite ended"), std::string::npos);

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

}  // namespace
}  // namespace glucoplan::testing
