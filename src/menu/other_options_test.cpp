/*
 * Tests the Other Options menu and the physician gate on two levels. The line builders and the
 * option parser are called directly; the dialogue is tested by running ZMENU on a temporary data
 * folder with scripted keys, where "\n" stands for RETURN. A run is judged by the program it
 * starts next, by the screens and bells at its waits, and by whether the keys ran out before ZMENU
 * ended.
 */
#include <gtest/gtest.h>

#include "admin/physician_gate.h"
#include "common/physician_password.h"
#include "menu/other_options_screen.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

PatientSetup Patient() { return TypicalPatient("Olive Options"); }

TEST(OtherOptions, UpdateLineNamesTheLastMonth) {
  struct Case {
    const char* last_date_text;
    const char* line;
  };
  // The years 05 and 00 check that the leading zero is put back, and the empty text takes the path
  // where both date parts become 0.
  const Case kCases[] = {
      {"04/30/86", " 2. Update ( run after April 6, 86 )"},
      {"10/31/86", " 2. Update ( run after October 6, 86 )"},
      {"01/31/86", " 2. Update ( run after January 6, 86 )"},
      {"04/30/05", " 2. Update ( run after April 6, 05 )"},
      {"01/31/00", " 2. Update ( run after January 6, 00 )"},
      {"", " 2. Update ( run after  6, 0 )"},  // started without a window: no crash
  };
  for (const Case& c : kCases) EXPECT_EQ(UpdateOptionLine(c.last_date_text), c.line) << c.last_date_text;
}

// The command that mends the password setting stays whole and copyable: one line when it fits,
// else broken inside the folder's path only, every line within 80 columns.
TEST(OtherOptions, SetPasswordCommandIsBrokenOnlyInsideThePath) {
  const std::string kHead = "glucoplan --data ";
  const std::string kTail = " --set-password";
  // The head takes 17 columns and the tail 15, so a path of 48 fills the 80 columns exactly and 49
  // is the first that needs a break. At 63 the head and the path alone fill a line, and 64 goes
  // one past it.
  for (const std::size_t path_length : {1, 48, 49, 63, 64, 65, 66, 128, 200}) {
    // A slash and plain letters need no quoting, so the joined lines can be compared with the
    // unquoted text.
    const std::string folder = "/" + std::string(path_length - 1, 'd');
    const std::vector<std::string> lines = SetPasswordCommandLines(folder);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 80u) << path_length;
      joined += line;
    }
    EXPECT_EQ(joined, kHead + folder + kTail) << path_length;
    // Comparing the two conditions checks both directions: a command that fits is not broken, and
    // one that does not fit is.
    EXPECT_EQ(lines.size() == 1, kHead.size() + path_length + kTail.size() <= 80) << path_length;
    EXPECT_TRUE(lines[0].starts_with(kHead + "/")) << path_length;  // a break after "--data " would be outside the path
    // At least the last character of the path must stay in front of the tail, so no break falls
    // between them.
    EXPECT_TRUE(lines.back().ends_with(folder.back() + kTail)) << path_length;
    // The last line is left out, as its end is checked just above.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NE(lines[i].back(), ' ') << path_length;
  }
  // A blank in the folder's name would split it into two arguments, so the path is put in quotes.
  EXPECT_EQ(SetPasswordCommandLines("My Files"),
            std::vector<std::string>{"glucoplan --data 'My Files' --set-password"});
}

TEST(OtherOptions, TypedOption) {
  struct Case {
    const char* answer;
    OtherOption option;
  };
  // The cases cover RETURN alone, blanks around a number, a fraction, and values on both sides of
  // the range 0 to 4.
  const Case kCases[] = {
      {"", OtherOption::kMainMenu},           {" 0 ", OtherOption::kMainMenu}, {"4", OtherOption::kPrescription},
      {"1.5", OtherOption::kRefused},         {"-1", OtherOption::kRefused},   {"5", OtherOption::kRefused},
      {"99999999999", OtherOption::kRefused},  // far beyond any whole number the program counts in
  };
  for (const Case& c : kCases) EXPECT_EQ(ChooseOtherOption(c.answer), c.option) << c.answer;
}

TEST(OtherOptions, ScreenAndOptions) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMENU, "9\n");
  // The text ends with the "?" on row 14, and 11 empty rows bring the whole screen to 25.
  // Comparing all of it also fixes the row where the answer is read.
  EXPECT_EQ(run.waits.back().screen,
            "Glucoplan Version 86.1\n"
            "OTHER OPTIONS for Olive Options\n"
            "\n"
            " 1. Change personal data / glucoses usually checked\n"
            " 2. Update ( run after April 6, 86 )\n"
            "\n"
            "\n"
            " PHYSICIANS ONLY\n"
            "\n"
            " 3. Add, delete or list Patients\n"
            " 4. Change Computerized Prescription\n"
            "\n"
            "Enter option ( 1 - 4  or  RETURN for MAIN MENU )\n"
            "?\n" +
                std::string(11, '\n'));

  struct Case {
    const char* keys;
    ProgramId next;
  };
  const Case kCases[] = {{"9\n1\n", ProgramId::ZPROFILE}, {"9\n2\n", ProgramId::ZROLLOVR}};
  for (const Case& c : kCases) EXPECT_EQ(RunOneProgram(fixture, ProgramId::ZMENU, c.keys).next, c.next) << c.keys;

  // The 5 is out of range and the x is no number; each is refused with one bell, and the menu goes
  // on waiting. The last empty RETURN leads back to the Main Menu.
  const ProgramRun refused = RunOneProgram(fixture, ProgramId::ZMENU, "9\n5\nx\n\n");
  // Starting from the first wait at Other Options, the next wait is the one after the 5, and the
  // one after that follows the x. Bells are counted for each wait separately, hence 1 both times.
  const Wait& five = refused.NextWait(refused.WaitShowing("OTHER OPTIONS for Olive Options"));
  EXPECT_EQ(five.bells, 1);
  EXPECT_EQ(refused.NextWait(five).bells, 1);
  EXPECT_NE(refused.waits.back().screen.find("Main Menu for Olive Options"), std::string::npos);
}

TEST(PhysicianGate, DefaultPassword) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  struct Case {
    const char* keys;
    ProgramId next;  // kExit: refused, back at Other Options
  };
  // The first keys open Other Options and choose 3 or 4, and the empty RETURN passes the notice.
  // The password follows as bare keys, since the gate decides at the fifth key without a RETURN.
  // It takes all capitals or all small letters but no mixture, Backspace does not take a key back,
  // and an extra letter in front spoils the first five.
  const Case kCases[] = {
      {"9\n3\n\nMAPLE", ProgramId::ZROSTER},  {"9\n4\n\nmaple", ProgramId::ZPLAN},
      {"9\n3\n\nmApLe", ProgramId::kExit},    {"9\n4\n\nmaplE", ProgramId::kExit},  // one capital among small letters
      {"9\n3\n\nMAPL\n", ProgramId::kExit},  // four letters and Return are five keys
      {"9\n3\n\nMAPL<BS>", ProgramId::kExit}, {"9\n3\n\nXMAPLE", ProgramId::kExit},
  };
  for (const Case& c : kCases) {
    const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMENU, c.keys);
    // An accepted password ends ZMENU with the chosen program and no bell, so the checks on the
    // last screen apply to refusals only.
    if (c.next != ProgramId::kExit) {
      EXPECT_EQ(run.next, c.next) << c.keys;
      EXPECT_EQ(run.bells, 0) << c.keys;
      continue;
    }
    // A refusal starts no program, so the script must run out while ZMENU is still waiting for a
    // key.
    ASSERT_TRUE(run.keys_ran_out) << c.keys;
    EXPECT_NE(run.waits.back().screen.find("OTHER OPTIONS for"), std::string::npos) << c.keys;
    EXPECT_EQ(run.waits.back().bells, 2) << c.keys;
  }
  // The password is read without echo.
  const ProgramRun typing = RunOneProgram(fixture, ProgramId::ZMENU, "9\n3\n\nMAP");
  // Three of the five keys are typed here, and the screen still shows only the prompt, without
  // even a mark for each key.
  EXPECT_EQ(typing.waits.back().screen, "Enter password\n" + std::string(24, '\n'));
}

// Deleting or damaging the password setting never opens the gate with the default: the gate
// says what is wrong and how to mend it, and goes back to Other Options.
TEST(PhysicianGate, AMissingOrDamagedPasswordSettingOpensNothing) {
  // Cutting the end off a complete setting line gives a case that is wrong only in the length of
  // its hash.
  const std::string hash_line(kDefaultPasswordLine);
  const struct {
    const char* what;
    std::string settings;  // nullopt-like: "" deletes the file
  } kCases[] = {
      {"no settings file", ""},
      {"no password_hash line", "printer = lpr\n"},
      {"an empty hash", "password_hash =\n"},
      {"a hash cut short", hash_line.substr(0, hash_line.size() - 30) + "\n"},
      {"a hash with its parameters changed", "password_hash = $argon2id$v=19$m=x,t=2,p=1$AAAA$BBBB\n"},
      {"a line of garbage", "password_hash = MAPLE\n"},
  };
  for (const auto& c : kCases) {
    FixtureDir fixture;
    fixture.AddPatient(1, Patient());
    // An empty string in the table stands for a deleted file, so a settings file that exists but
    // is empty is not among the cases.
    if (c.settings.empty()) {
      ASSERT_TRUE(DeleteFile(fixture.dir().Path(DataDir::SettingsName())));
    } else {
      fixture.WriteFile(DataDir::SettingsName(), c.settings);
    }
    const ProgramRun shown = RunOneProgram(fixture, ProgramId::ZMENU, "9\n3\n\n");
    const std::string& screen = shown.waits.back().screen;
    EXPECT_TRUE(
        screen.starts_with("The physician password setting is missing or damaged.\n"
                           "Set it from the command line with:\n"))
        << c.what << "\n"
        << screen;
    // The command as the gate lays it out, whatever the length of the fixture's path.
    std::string command;
    for (const std::string& line : SetPasswordCommandLines(fixture.root().string())) command += line + "\n";
    EXPECT_NE(screen.find("with:\n" + command + "\n"), std::string::npos) << c.what << "\n" << screen;
    // The default typed after the message is no password: the keys end at Other Options.
    for (const char* keys : {"9\n3\n\nMAPLE", "9\n4\n\n MAPLE"}) {
      // Options 3 and 4 share the gate, so both are tried with each damaged setting.
      const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMENU, keys);
      EXPECT_TRUE(run.keys_ran_out) << c.what << keys;
      EXPECT_NE(run.waits.back().screen.find("OTHER OPTIONS for"), std::string::npos) << c.what << keys;
    }
  }
}

TEST(PhysicianGate, ZeroAtTheNoticeGoesBackToOtherOptions) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMENU, "9\n3\n0\n");
  // The inner call finds the Other Options screen, and the outer search starts from there, so the
  // notice has to come after it.
  run.WaitShowing("Press RETURN to continue, 0 for previous menu", run.WaitShowing("OTHER OPTIONS for Olive Options"));
  EXPECT_NE(run.waits.back().screen.find("OTHER OPTIONS for Olive Options"), std::string::npos);
  // 0 is a valid answer at the notice, so going back rings no bell.
  EXPECT_EQ(run.bells, 0);
}

TEST(PhysicianGate, PasswordSettingIsKeptOnlyAsAHash) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  auto settings = *Settings::Load(fixture.dir().Path(DataDir::SettingsName()));
  ASSERT_TRUE(SetPassword(settings, "Cedar"));
  ASSERT_TRUE(settings.Save());
  const std::string stored = fixture.ReadFile(DataDir::SettingsName());
  EXPECT_NE(stored.find("password_hash"), std::string::npos);
  // The gate takes the password in capitals or small letters, so the file is searched for both of
  // these as well as for the form that was set.
  for (const char* form : {"Cedar", "CEDAR", "cedar"}) EXPECT_EQ(stored.find(form), std::string::npos) << form;

  // The password was set in mixed case, yet both uniform spellings open the gate.
  EXPECT_EQ(RunOneProgram(fixture, ProgramId::ZMENU, "9\n3\n\nCEDAR").next, ProgramId::ZROSTER);
  EXPECT_EQ(RunOneProgram(fixture, ProgramId::ZMENU, "9\n3\n\ncedar").next, ProgramId::ZROSTER);
  // Once another password is set, the default no longer opens the gate, and the run ends without
  // starting a program.
  EXPECT_TRUE(RunOneProgram(fixture, ProgramId::ZMENU, "9\n3\n\nMAPLE").keys_ran_out);
}

}  // namespace
}  // namespace glucoplan::testing
