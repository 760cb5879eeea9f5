// Runs of the real glucoplan executable: the command line, the transcript format, the exit
// statuses, first-time setup on an empty folder, and the lock on a data folder.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

#include "common/physician_password.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

struct ExeRun {
  int status = -1;
  std::string output;  // standard output and standard error
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// input: a file for standard input.
ExeRun Glucoplan(const std::string& arguments, const std::string& input = "/dev/null") {
  ExeRun run;
  const std::string command = std::string(GLUCOPLAN_EXE) + " " + arguments + " 2>&1 <" + Quote(input);
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(Executable, HelpVersionAndBadArguments) {
  const ExeRun help = Glucoplan("--help");
  EXPECT_EQ(help.status, 0);
  // Only what a user can start: the two programs of the command line and the commands.
  EXPECT_NE(help.output.find("Programs:\n  ZMENU      main menu\n  ZINSTALL   first-time setup\n\nCommands:\n"),
            std::string::npos)
      << help.output;
  EXPECT_EQ(help.output.find("ZLOGDAY"), std::string::npos);
  EXPECT_NE(help.output.find("--script"), std::string::npos);
  EXPECT_NE(help.output.find("  report     a one-page PDF"), std::string::npos);
  EXPECT_NE(help.output.find("[--units mg|mmol]"), std::string::npos);
  EXPECT_NE(help.output.find("[--format csv|nightscout|fhir]"), std::string::npos);
  EXPECT_NE(help.output.find("man glucoplan"), std::string::npos);
  const ExeRun version = Glucoplan("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "glucoplan 86.1\n");
  EXPECT_EQ(Glucoplan("--frobnicate").status, 2);
  EXPECT_EQ(Glucoplan("nosuchprogram").status, 2);
  // Programs behind the Main Menu (and its physician gate) cannot be started directly.
  const ExeRun roster = Glucoplan("--data /tmp --script x zroster");
  EXPECT_EQ(roster.status, 2);
  EXPECT_NE(roster.output.find("ZROSTER is started from the Main Menu"), std::string::npos);
  EXPECT_EQ(Glucoplan("--data /tmp --script '<F99>'").status, 2);
  // A snapshot folder that cannot be made is refused before anything runs.
  FixtureDir fixture;
  fixture.AddPatient(1);
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "plain", "x"));
  const ExeRun snapshots = Glucoplan("--data " + Quote(fixture.root().string()) + " --snapshots " +
                                     Quote((fixture.root() / "plain" / "pictures").string()) + " --script x");
  EXPECT_EQ(snapshots.status, 2);
  EXPECT_NE(snapshots.output.find("snapshot folder"), std::string::npos) << snapshots.output;
  EXPECT_NE(Glucoplan("--help").output.find("--snapshots"), std::string::npos);
}

TEST(Executable, FirstTimeSetupOnAnEmptyFolderAndTranscript) {
  FixtureDir fixture;
  const auto folder = fixture.root() / "new-folder";
  const auto transcript = fixture.root() / "transcript.txt";
  const ExeRun run = Glucoplan("--data " + Quote(folder.string()) + " --script " + Quote("x2x\ny\n\n") +
                               " --transcript " + Quote(transcript.string()));
  EXPECT_EQ(run.status, 3);  // the keys ran out at ZROSTER
  const std::string text = *ReadWholeFile(transcript);
  // The empty folder's one question first: a wrong key rings the bell and asks it again.
  EXPECT_EQ(text.rfind("--- wait key bells=0\nWelcome to the Glucoplan\n", 0), 0u) << text;
  EXPECT_NE(text.find("--- wait key bells=1\nWelcome to the Glucoplan\n"), std::string::npos);
  EXPECT_NE(text.find("--- wait line bells=0\nThis program sets up the files so the Glucoplan will run\n"),
            std::string::npos);
  EXPECT_NE(text.find("--- wait line bells=1\n"), std::string::npos);  // "x" refused
  EXPECT_TRUE(text.ends_with("\n--- end: keys ran out\n"));
  const std::string master = *ReadWholeFile(folder / "MASTER");
  ASSERT_EQ(master.size(), 128u);
  EXPECT_EQ(master.substr(0, 99), std::string(99, 'N'));
  EXPECT_EQ(master[99], 0);
  EXPECT_EQ(master[100], 1);
  // The default password is in the settings, as a hash only.
  const std::string conf = *ReadWholeFile(folder / "glucoplan.conf");
  EXPECT_NE(conf.find("password_hash = $argon2"), std::string::npos);
  EXPECT_EQ(conf.find("MAPLE"), std::string::npos);
  EXPECT_NE(conf.find("glucose_unit = mg\n"), std::string::npos);  // Return at the unit question
}

// The question is asked on an empty folder only: 1 makes the demo patients and opens the Main
// Menu on them; zinstall, and a folder that holds a file, go straight to setup.
TEST(Executable, TheEmptyFoldersQuestion) {
  FixtureDir fixture;
  const auto demo = fixture.root() / "demo";
  const ExeRun shown = Glucoplan("--data " + Quote(demo.string()) + " --script " + Quote("1 0\nY\n"));
  EXPECT_EQ(shown.status, 0) << shown.output;
  EXPECT_NE(shown.output.find("The demo patients are ready: Rosa Example (demo), Walter Testcase (demo) and"),
            std::string::npos)
      << shown.output;
  EXPECT_NE(shown.output.find("Main Menu for Rosa Example (demo)"), std::string::npos);
  EXPECT_EQ(shown.output.find("Physician password"), std::string::npos);  // asked by setup only
  EXPECT_EQ(OpenRegistry(DataDir(demo))->registry.CountInUse(), 3);
  // The same files as the demo command makes (the password's salt apart).
  const auto made = fixture.root() / "made";
  ASSERT_EQ(Glucoplan("--data " + Quote(made.string()) + " demo").status, 0);
  for (const char* name : {"MASTER", "PATDAT1", "PARAM2", "FREEP3"}) {
    EXPECT_EQ(*ReadWholeFile(demo / name), *ReadWholeFile(made / name)) << name;
  }

  const auto settings_only = fixture.root() / "settings-only";
  std::filesystem::create_directory(settings_only);
  ASSERT_TRUE(ReplaceFileAtomically(settings_only / "glucoplan.conf", "printer = lp\n"));
  const auto empty = fixture.root() / "empty";
  std::filesystem::create_directory(empty);
  for (const std::string& arguments :
       {"--data " + Quote(settings_only.string()), "--data " + Quote(empty.string()) + " zinstall"}) {
    const ExeRun setup = Glucoplan(arguments + " --script ''");
    EXPECT_EQ(
        setup.output.rfind("--- wait line bells=0\nThis program sets up the files so the Glucoplan will run\n", 0), 0u)
        << arguments << setup.output;
  }
}

TEST(Executable, SetupAnsweredNoEndsTheSuite) {
  FixtureDir fixture;
  std::filesystem::remove(fixture.root() / "MASTER");
  const ExeRun run = Glucoplan("--data " + Quote(fixture.root().string()) + " --script n zinstall");
  EXPECT_EQ(run.status, 3);  // "n" without Return: the keys ran out at the answer line
  const ExeRun ended =
      Glucoplan("--data " + Quote(fixture.root().string()) + " --script " + Quote("n\n") + " zinstall");
  EXPECT_EQ(ended.status, 0);
  EXPECT_NE(ended.output.find("--- end: suite ended"), std::string::npos);
  EXPECT_FALSE(FileExists(fixture.root() / "MASTER"));
}

TEST(Executable, MainMenuEndsWithZeroAndYes) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Script Patient";
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  const ExeRun run = Glucoplan("--data " + Quote(fixture.root().string()) + " --script " + Quote("0\nY\n"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Main Menu for Script Patient"), std::string::npos);
  EXPECT_NE(run.output.find("Are you finished for now ( Y or N )"), std::string::npos);
}

TEST(Executable, ASecondStartOnTheSameFolderIsRefused) {
  FixtureDir fixture;
  const int fd = ::open(fixture.root().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  const ExeRun run = Glucoplan("--data " + Quote(fixture.root().string()) + " --script " + Quote("0\nY\n"));
  ::close(fd);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("already running on the data folder"), std::string::npos);
  EXPECT_EQ(fixture.ReadFile("MASTER").size(), 128u);  // untouched
}

TEST(Executable, ExportAndImportCommands) {
  FixtureDir fixture;
  fixture.AddPatient(1);
  DayRecord day = SavedDay("1/6/86", 1, Suggestions::kNeverComputed);
  day.glucose[2] = 140;
  fixture.WriteDay(1, "1/6/86", day);
  const std::string dir = Quote(fixture.root().string());
  const std::string csv = Quote((fixture.root() / "days.csv").string());

  const ExeRun exported = Glucoplan("--data " + dir + " export --out " + csv);
  EXPECT_EQ(exported.status, 0) << exported.output;
  const ExeRun imported = Glucoplan("--data " + dir + " import " + csv + " --dry-run");
  EXPECT_EQ(imported.status, 0) << imported.output;
  EXPECT_NE(imported.output.find("0 days added, 0 changed, 1 the same; nothing was written"), std::string::npos);
  EXPECT_EQ(Glucoplan("--data " + dir + " import").status, 2);
  EXPECT_NE(Glucoplan("--help").output.find("export"), std::string::npos);
}

// Health data is private whatever the umask: every folder the suite makes is 0700 and every
// file it writes 0600 (the data files, print jobs, the doctor's page, kept copies, an export, a
// transcript), while a file the user opened to the group keeps that when it is replaced.
TEST(Executable, WhatTheSuiteWritesIsPrivateWhateverTheUmask) {
  for (const char* umask : {"000", "022"}) {
    SCOPED_TRACE(umask);
    FixtureDir fixture;
    const auto data = fixture.root() / "data";
    const auto transcript = fixture.root() / "run.txt";
    const std::string exe = Quote(GLUCOPLAN_EXE) + " --data " + Quote(data.string());
    const std::string runs = std::string("umask ") + umask + "; " + exe + " demo && " +
                             // the prescription printed, then changed by the editor (kept in backup/ first)
                             exe + " --script " + Quote("7\n1\n0\n\nY\n") + " --transcript " +
                             Quote(transcript.string()) + " && " + "chmod 0640 " + Quote((data / "PARAM1").string()) +
                             " && " + exe + " --script " + Quote("9\n4\n\nMAPLE9\n5\n0\n0\nY\n") +
                             " --transcript /dev/null && " + exe + " report && " + exe + " export --patient 1 --out " +
                             Quote((data / "days.csv").string());
    ASSERT_EQ(std::system((runs + " >/dev/null 2>&1").c_str()), 0) << runs;
    const auto mode_of = [](const std::filesystem::path& path) {
      struct stat info {};
      EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
      return info.st_mode & 07777;
    };
    EXPECT_EQ(mode_of(data), 0700u);
    EXPECT_EQ(mode_of(transcript), 0600u);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
      const auto name = std::filesystem::relative(entry.path(), data);
      EXPECT_EQ(mode_of(entry.path()), entry.is_directory() ? 0700u : name == "PARAM1" ? 0640u : 0600u) << name;
    }
    // Each kind was written: a print job, the page, a kept copy, the export.
    EXPECT_EQ(FilesWithExtension(data / "printout", ".txt").size(), 1u);
    EXPECT_EQ(FilesWithExtension(data / "printout", ".pdf").size(), 1u);
    EXPECT_EQ(BackupCopies(data / "PARAM1").size(), 1u);
    EXPECT_TRUE(FileExists(data / "days.csv"));
  }
}

// The commands that read a folder's patients say so of a folder that is not there and make
// nothing; the demo makes its folder.
TEST(Executable, CommandsOnAFolderThatDoesNotExist) {
  FixtureDir fixture;
  const auto missing = fixture.root() / "no-such-folder";
  for (const char* command : {"report", "export", "import days.csv"}) {
    const ExeRun run = Glucoplan("--data " + Quote(missing.string()) + " " + command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_NE(run.output.find("the data folder " + missing.string() + " does not exist; nothing was made"),
              std::string::npos)
        << command << ": " << run.output;
    EXPECT_FALSE(std::filesystem::exists(missing)) << command;
  }
  const ExeRun demo = Glucoplan("--data " + Quote(missing.string()) + " demo");
  EXPECT_EQ(demo.status, 0) << demo.output;
  // The closing line names the executable as it was started, so the command works from here.
  EXPECT_TRUE(demo.output.ends_with("Start the suite on them with: " + ShellWord(GLUCOPLAN_EXE) + " --data " +
                                    ShellWord(missing.string()) + "\n"))
      << demo.output;
}

// The lock is on the folder itself: no file of the folder can be deleted to let a second suite
// in, and the password command waits for no one either.
TEST(Executable, TheLockIsOnTheFolderAndCoversTheSetPasswordCommand) {
  FixtureDir fixture;
  const int fd = ::open(fixture.root().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  std::filesystem::remove(fixture.root() / "glucoplan.lock");
  const std::string settings = fixture.ReadFile("glucoplan.conf");
  const ExeRun run = Glucoplan("--data " + Quote(fixture.root().string()) + " --set-password");
  ::close(fd);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("already running on the data folder"), std::string::npos) << run.output;
  EXPECT_EQ(fixture.ReadFile("glucoplan.conf"), settings);
}

// A folder the suite cannot write is reported as such, not as a suite running there.
TEST(Executable, AReadOnlyFolderIsReportedAsSuch) {
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
  FixtureDir fixture;
  std::filesystem::permissions(fixture.root(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const ExeRun run = Glucoplan("--data " + Quote(fixture.root().string()) + " --script " + Quote("0\nY\n"));
  std::filesystem::permissions(fixture.root(), std::filesystem::perms::owner_all);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("is read-only"), std::string::npos) << run.output;
}

// Beyond a file size limit a write fails like any other: the update says the file could not be
// copied or written and the suite goes on, the terminal (here the transcript) intact, the file as it was.
TEST(Executable, AWriteBeyondTheFileSizeLimitIsReportedAsAFailedWrite) {
  FixtureDir fixture;
  fixture.AddPatient(1, {});
  const std::string before = fixture.ReadFile("PATDAT1");
  // 16 blocks of 512 bytes: less than a patient data file.
  const std::string command = "ulimit -f 16; " + std::string(GLUCOPLAN_EXE) + " --data " +
                              Quote(fixture.root().string()) + " --script " + Quote("9\n2\nY\n 0\nY\n");
  ExeRun limited;
  FILE* pipe = ::popen(("sh -c " + Quote(command) + " 2>&1 </dev/null").c_str(), "r");
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) limited.output.append(buffer, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0) << limited.output;
  EXPECT_NE(limited.output.find("The file PATDAT1 could not be"), std::string::npos) << limited.output;
  EXPECT_NE(limited.output.find("--- end: suite ended"), std::string::npos);
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), before);
}

// --set-password with the lines typed on standard input; the settings file afterwards.
struct PasswordRun {
  ExeRun run;
  std::string settings;
};
PasswordRun SetPasswordTyping(const FixtureDir& fixture, const std::string& lines) {
  fixture.WriteFile("typed.txt", lines);
  const ExeRun run = Glucoplan("--data " + Quote(fixture.root().string()) + " --set-password",
                               (fixture.root() / "typed.txt").string());
  const auto settings = ReadWholeFile(fixture.root() / "glucoplan.conf");
  return {run, settings ? *settings : std::string()};
}

bool OpensTheGate(const FixtureDir& fixture, const std::string& password) {
  auto settings = Settings::Load(fixture.dir().Path(DataDir::SettingsName()));
  return settings && PasswordAccepts(*settings, password);
}

// A valid password is changed only after it was typed (three tries); the new one is kept as a
// hash only.
TEST(Executable, SetPasswordAsksTheCurrentOneFirst) {
  struct Case {
    const char* typed;
    int status;
    const char* opens;  // the password the settings hold afterwards
  };
  const Case kCases[] = {
      {"MAPLE\ncedar\ncedar\n", 0, "CEDAR"},
      {"maple\nCEDAR\nCEDAR\n", 0, "cedar"},
      {"cedar\nMAPL\nMAPLE\ncedar\ncedar\n", 0, "CEDAR"},  // the third try
      {"cedar\nMAPL\nmApLe\nMAPLE\ncedar\ncedar\n", 1, "MAPLE"},
      {"", 1, "MAPLE"},                       // nothing typed
      {"MAPLE\ncedar\nbirch\n", 1, "MAPLE"},  // the two differ
      {"MAPLE\nced r\nced r\n", 2, "MAPLE"},  // a blank
  };
  for (const Case& c : kCases) {
    FixtureDir fixture;
    const PasswordRun set = SetPasswordTyping(fixture, c.typed);
    EXPECT_EQ(set.run.status, c.status) << c.typed << set.run.output;
    EXPECT_TRUE(OpensTheGate(fixture, c.opens)) << c.typed;
    EXPECT_EQ(set.settings.find(kPasswordSetAgainKey), std::string::npos) << c.typed;
    for (const char* form : {"cedar", "CEDAR"}) EXPECT_EQ(set.settings.find(form), std::string::npos) << c.typed;
    if (c.status == 1 && std::string_view(c.typed).find("birch") == std::string_view::npos) {
      EXPECT_NE(set.run.output.find("the physician password was not changed"), std::string::npos) << set.run.output;
    }
  }
}

// A missing or damaged setting is set anew without the old password, and the gate says so once,
// at its next start.
TEST(Executable, APasswordSetAnewIsNotedOnceAtTheGate) {
  for (const char* settings : {"", "password_hash = $argon2id$v=19$m=65536,t=2,p=1$cut\nprinter = lp\n"}) {
    FixtureDir fixture;
    fixture.AddPatient(1, TypicalPatient("Gate Patient"));
    fixture.WriteFile("glucoplan.conf", settings);
    const PasswordRun set = SetPasswordTyping(fixture, "cedar\ncedar\n");
    ASSERT_EQ(set.run.status, 0) << set.run.output;
    EXPECT_NE(set.run.output.find("missing or damaged"), std::string::npos) << set.run.output;
    EXPECT_TRUE(OpensTheGate(fixture, "CEDAR"));
    EXPECT_NE(set.settings.find("password_set_again = " + LongDate(ClockToday())), std::string::npos) << set.settings;
    if (*settings != '\0') {
      EXPECT_NE(set.settings.find("printer = lp"), std::string::npos);  // the rest of the file kept
    }

    const std::string data = "--data " + Quote(fixture.root().string());
    const ExeRun first = Glucoplan(data + " --script " + Quote("9\n3\n x\nCEDAR"));
    EXPECT_NE(first.output.find("Note:  the physician password was set again on " + LongDate(ClockToday()) + ",\n"),
              std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("Program to Add, Delete or List patient names"), std::string::npos) << first.output;
    EXPECT_EQ(fixture.ReadFile("glucoplan.conf").find(kPasswordSetAgainKey), std::string::npos);
    const ExeRun second = Glucoplan(data + " --script " + Quote("9\n3\n"));
    EXPECT_EQ(second.output.find("set again"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Note:  these programs are for physicians only."), std::string::npos);
  }
}

// The demo patients on the real executable: the interpretation's statistics show four months
// of values, and the daily cycle run again on today's date changes no byte of the day.
TEST(Executable, DemoFolderShowsItsDataInTheSuite) {
  FixtureDir fixture;
  const auto folder = fixture.root() / "demo";
  const std::string data = "--data " + Quote(folder.string());
  const ExeRun made = Glucoplan(data + " demo");
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("patient 1  Rosa Example (demo)"), std::string::npos) << made.output;

  const ExeRun statistics = Glucoplan(data + " --script " + Quote("8\n4\n"));
  EXPECT_EQ(statistics.status, 3) << statistics.output;
  EXPECT_NE(statistics.output.find("Rosa Example (demo)                    07/01/26 to 10/30/26\n"
                                   "TABLE of GLUCOSE STATISTICS BY TIME OF DAY"),
            std::string::npos)
      << statistics.output;
  const std::size_t values = statistics.output.find("\nValues ");
  ASSERT_NE(values, std::string::npos);
  const std::string row = statistics.output.substr(values + 1, statistics.output.find('\n', values + 1) - values - 1);
  EXPECT_GT(std::stoi(row.substr(row.find_last_of(' ') + 1)), 400) << row;  // the total of the four months

  const std::string before = *ReadWholeFile(folder / "PATDAT1");
  const ExeRun cycle = Glucoplan(data + " --script " + Quote("1\n\n<F9>"));
  EXPECT_NE(cycle.output.find("Suggested insulin doses:"), std::string::npos) << cycle.output;
  EXPECT_EQ(*ReadWholeFile(folder / "PATDAT1"), before);

  EXPECT_EQ(Glucoplan(data + " demo").status, 1);  // the folder has an installation now
}

TEST(Executable, ZGrDumpInstallsTheScreenDumpWithItsBanner) {
  FixtureDir fixture;
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "glucoplan.conf", "printer = lp\n"));
  const std::string dir = Quote(fixture.root().string());
  const std::string banner =
      "Epson MX-80 GRAFTRAX Screen Printer.\n"
      "    Left Sh. PrtSc. = LARGE GRAPHICS\n"
      "   Right Sh. PrtSc. = small graphics\n"
      "Text Screen Uses Regular ROM Routine\n";
  const ExeRun first = Glucoplan("--data " + dir + " zgrdump");
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.output, banner);
  EXPECT_EQ(fixture.ReadFile("glucoplan.conf"), "printer = lp\nscreen_dump = on\n");
  // Again: the banner, and the settings are left as they are.
  const auto written = std::filesystem::last_write_time(fixture.root() / "glucoplan.conf");
  const ExeRun again = Glucoplan("--data " + dir + " ZGRDUMP");
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.output, banner);
  EXPECT_EQ(std::filesystem::last_write_time(fixture.root() / "glucoplan.conf"), written);
  // It runs on its own.
  EXPECT_EQ(Glucoplan("--data " + dir + " --script x zgrdump").status, 2);
  EXPECT_NE(Glucoplan("--help").output.find("zgrdump"), std::string::npos);
}

// The clinic view reads every --data (before and after its name) as it is: a folder that is not
// there is a line of the view, never made; the folder it reads is not tidied or written.
TEST(Executable, ClinicReadsEveryFolderAndMakesNone) {
  FixtureDir fixture;
  fixture.AddPatient(1, TypicalPatient("Clara Clinic"));
  fixture.WriteFile("PARAM1.tmp", "left by a run that was killed");
  const std::filesystem::path missing = fixture.root() / "not-here";
  const ExeRun run =
      Glucoplan("--data " + Quote(fixture.root().string()) + " clinic --data " + Quote(missing.string()));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("Clara Clinic"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("folder 2 (" + missing.string() + "): cannot be opened; skipped"), std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(std::filesystem::exists(fixture.root() / "PARAM1.tmp"));
}

}  // namespace
}  // namespace glucoplan::testing
