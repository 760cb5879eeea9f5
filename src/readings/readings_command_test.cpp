/*
 * Runs the readings command end to end on a fixture data folder and compares its exit status, its
 * text and the patient file afterwards. Each test builds its own FixtureDir with the same patient,
 * whose one saved day holds a typed value for the readings to clash with. Most expectations are
 * exact texts, so the rows of kReadings, their line numbers and the wording of the listing have to
 * change together. The tests cover the listing and its units, keeping against replacing, sources
 * that can be read once, and refusals that must leave the file untouched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "common/glucose_unit.h"
#include "common/library.h"
#include "common/settings.h"
#include "fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

constexpr std::string_view kReadings =
    "time,glucose,unit,meal\n"
    "1986-10-14T07:25,112,,\n"
    "1986-10-14T09:35,8.9,mmol/L,after\n"
    "1986-10-14T17:55,152,,\n"
    "1986-10-14T05:20,99,,\n"
    "1986-10-15T07:10,101,,\n"
    "1986-10-15T07:20,102,,\n"
    "1986-06-01T07:20,112,,\n";

// Patient 1 in an October 1986 window; 10/14/86 saved with 140 typed before dinner.
std::string AddPatientWithTypedDay(FixtureDir& fixture) {
  PatientSetup setup = TypicalPatient("Ann Readings");
  // The window must start in October for the dates in kReadings to fall inside it, and for June 1
  // to fall outside.
  setup.first_month = 10;
  fixture.AddPatient(1, setup);
  DayRecord day = SavedDay("10/14/86");
  // Index 6 is before dinner; the tests below also use 2, before breakfast, and 3, after
  // breakfast.
  day.glucose[6] = 140;
  fixture.WriteDay(1, "10/14/86", day);
  fixture.WriteFile("readings.csv", kReadings);
  return (fixture.root() / "readings.csv").string();
}

// In a folder set to mmol/L the listing shows every glucose in mmol/L; the days keep mg/dL.
TEST(ReadingsCommand, ListsInTheFolderUnit) {
  FixtureDir fixture;
  const std::string file = AddPatientWithTypedDay(fixture);
  fixture.SetGlucoseUnit("mmol");
  // With --replace the listing also shows a replaced value, so the old and the new number are both
  // checked in the folder's unit.
  const CommandRun run = RunCommand(fixture.dir(), "readings", {file, "--replace"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The three not placed are the two listed by line and the June reading, which has no line of its
  // own because only a count and the two extreme times are kept for such readings.
  EXPECT_EQ(run.out,
            "Readings of " + file +
                " (plain) for patient 1 (Ann Readings), usual times 07:30 12:00 18:00 22:00\n"
                "10/14/86 Tuesday\n"
                "  before breakfast   6.2 mmol/L at 07:25\n"
                "  after breakfast    8.9 mmol/L at 09:35\n"
                "  before dinner      8.4 mmol/L at 17:55  (replaces 7.8)\n"
                "10/15/86 Wednesday\n"
                "  before breakfast   5.7 mmol/L at 07:20\n"
                "Conflicts (the reading replaces the value):\n"
                "  10/14/86 before dinner: 7.8 in the day, 8.4 read at 17:55 (line 4): replaced\n"
                "Not placed:\n"
                "  line 5       10/14/86 05:20   5.5 mmol/L  outside every time of day's window\n"
                "  line 6       10/15/86 07:10   5.6 mmol/L  not picked for before breakfast (07:20 was)\n"
                "  1 meter reading outside the patient's four months (the earliest 06/01/86 07:20, the latest "
                "06/01/86 07:20)\n"
                "3 filled, 1 replaced, 0 kept as typed, 0 already there, 3 not placed, 0 rows without a reading "
                "skipped; written to PATDAT1\n");
  // The listing says 8.4, but the day holds the 152 that was read: the unit affects the display
  // and not what is stored.
  EXPECT_EQ(fixture.ReadDay(1, "10/14/86").glucose[6], 152);
}

// The listing shows where each reading went, the conflict with the typed value (kept), and
// every reading not placed with the reason; the days are written, the typed value untouched.
// With --replace the conflict takes the reading; the earlier file is kept in backup/.
TEST(ReadingsCommand, ListsPlacesAndKeepsTypedValuesUnlessReplace) {
  FixtureDir fixture;
  const std::string file = AddPatientWithTypedDay(fixture);
  // The bytes before any run, against which both the dry run and the backup are measured.
  const std::string before = fixture.ReadFile("PATDAT1");

  const CommandRun dry = RunCommand(fixture.dir(), "readings", {file, "--dry-run"});
  ASSERT_EQ(dry.status, 0) << dry.err;
  EXPECT_TRUE(fixture.ReadFile("PATDAT1") == before);  // not a byte changed
  // Shared by the dry run and the real one, which must print the same listing and differ in the
  // closing line alone.
  const std::string listing =
      "Readings of " + file +
      " (plain) for patient 1 (Ann Readings), usual times 07:30 12:00 18:00 22:00\n"
      "10/14/86 Tuesday\n"
      "  before breakfast  112 mg/dL at 07:25\n"
      "  after breakfast   160 mg/dL at 09:35\n"
      "  before dinner     140 mg/dL kept (read 152 at 17:55)\n"
      "10/15/86 Wednesday\n"
      "  before breakfast  102 mg/dL at 07:20\n"
      "Conflicts (the value in the day is kept; --replace takes the reading):\n"
      "  10/14/86 before dinner: 140 in the day, 152 read at 17:55 (line 4): kept\n"
      "Not placed:\n"
      "  line 5       10/14/86 05:20   99 mg/dL  outside every time of day's window\n"
      "  line 6       10/15/86 07:10  101 mg/dL  not picked for before breakfast (07:20 was)\n"
      "  1 meter reading outside the patient's four months (the earliest 06/01/86 07:20, the latest 06/01/86 07:20)\n";
  const std::string counts =
      "3 filled, 0 replaced, 1 kept as typed, 0 already there, 3 not placed, 0 rows without a reading skipped";
  EXPECT_EQ(dry.out, listing + "Dry run: " + counts + "; nothing was written\n");

  const CommandRun run = RunCommand(fixture.dir(), "readings", {file});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, listing + counts + "; written to PATDAT1\n");
  DayRecord typed = fixture.ReadDay(1, "10/14/86");
  EXPECT_EQ(typed.glucose[2], 112);
  EXPECT_EQ(typed.glucose[3], 160);
  EXPECT_EQ(typed.glucose[6], 140);
  // Filling empty places in a saved day leaves it saved.
  EXPECT_TRUE(typed.Saved());
  const DayRecord blank = fixture.ReadDay(1, "10/15/86");
  EXPECT_EQ(blank.glucose[2], 102);
  EXPECT_FALSE(blank.Saved());  // the patient opens the day and saves it as always
  // Exactly one backup, equal to the first state: the dry run made none.
  EXPECT_EQ(fixture.Backups("PATDAT1"), (std::vector<std::string>{before}));

  // Works on the file the previous run left, so the three values filled then are now already there
  // and the kept conflict is all that remains to change.
  const CommandRun again = RunCommand(fixture.dir(), "readings", {file, "--replace"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("  before dinner     152 mg/dL at 17:55  (replaces 140)\n"), std::string::npos) << again.out;
  EXPECT_NE(again.out.find("  10/14/86 before dinner: 140 in the day, 152 read at 17:55 (line 4): replaced\n"),
            std::string::npos);
  EXPECT_NE(again.out.find("0 filled, 1 replaced, 0 kept as typed, 3 already there"), std::string::npos) << again.out;
  EXPECT_EQ(fixture.ReadDay(1, "10/14/86").glucose[6], 152);
}

// A pipe (a FIFO, /dev/stdin, a shell's <(...)) is read as the file it carries, CSV or JSON,
// though it cannot be read twice.
TEST(ReadingsCommand, APipeIsReadAsTheFileItCarries) {
  FixtureDir fixture;
  const std::string file = AddPatientWithTypedDay(fixture);
  const std::string fifo = (fixture.root() / "pipe").string();
  // The JSON case begins with a newline and a space, which have to be taken from the pipe before
  // the bracket shows what it carries.
  const struct {
    std::string text;
    const char* listed;
  } cases[] = {
      {std::string(kReadings), "  before breakfast  112 mg/dL at 07:25\n"},
      {"\n [{\"type\":\"mbg\",\"mbg\":117,\"dateString\":\"1986-10-14T07:25:00Z\"}]",
       "  before breakfast  117 mg/dL at 07:25\n"},
  };
  for (const auto& c : cases) {
    // mkfifo fails on a name that exists, so each round removes its pipe at the end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for writing waits until someone opens it for reading. The writer needs a
    // thread of its own, or the test would wait forever before the command starts.
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << c.text; });
    // UTC keeps the "Z" time at 07:25 whatever zone the computer is set to, and the dry run leaves
    // the day the same for the second case.
    const CommandRun run = RunCommand(fixture.dir(), "readings", {fifo, "--dry-run", "--tz", "UTC"});
    // The writer must be done before the pipe is removed and before c, which it uses by reference,
    // moves on.
    writer.join();
    std::filesystem::remove(fifo);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.listed), std::string::npos) << run.out;
  }
}

// Any row that cannot be read, or a value the day grid refuses, writes nothing: each problem is
// named with its line.
TEST(ReadingsCommand, AllOrNothing) {
  FixtureDir fixture;
  // The path it returns is not needed: this test wants the patient and the typed day, and writes
  // files of its own.
  AddPatientWithTypedDay(fixture);
  const std::string before = fixture.ReadFile("PATDAT1");
  // The first case has a good row ahead of two bad ones: both bad rows must be named, and the good
  // one must not be written. In the second the row reads well, and it is the day grid that refuses
  // 1200. The third has no known header, so its message carries no line.
  const struct {
    const char* text;
    std::vector<std::string> args;
    int status;
    const char* err;  // after "glucoplan: FILE"
  } cases[] = {
      {"time,glucose\n1986-10-14T07:25,112\n1986-10-14T7:61,113\n1986-10-14T09:35,x\n",
       {},
       1,
       ", line 3: \"1986-10-14T7:61\" is no date and time\nglucoplan: bad.csv, line 4: \"x\" is no glucose value\n"},
      {"time,glucose\n1986-10-14T07:25,1200\n",
       {},
       1,
       ", line 2: 1200 mg/dL is no glucose the day grid takes (0 to 999)\n"},
      {"when,what\n", {}, 1, ": not a file of readings this suite knows (see --format)\n"},
  };
  for (const auto& c : cases) {
    fixture.WriteFile("bad.csv", c.text);
    std::vector<std::string> args = {"bad.csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The command is run from the fixture's folder so that messages show the bare name "bad.csv"
    // and not a path that differs between runs. The working directory belongs to the whole process
    // and is put back before anything is checked.
    const CommandRun run = [&] {
      const auto cwd = std::filesystem::current_path();
      std::filesystem::current_path(fixture.root());
      CommandRun result = RunCommand(fixture.dir(), "readings", args);
      std::filesystem::current_path(cwd);
      return result;
    }();
    EXPECT_EQ(run.status, c.status) << c.text;
    EXPECT_EQ(run.err, std::string("glucoplan: bad.csv") + c.err + "glucoplan: nothing was written to PATDAT1\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(fixture.ReadFile("PATDAT1") == before);  // not a byte changed
  }
  // An endless source without a header (one endless line, or lines of junk) ends as a file of
  // no known header.
  for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
    // /dev/zero never sends a newline, so it is the cut line that ends the reading; /dev/urandom
    // does send them, and there the reader gives up on its own. If either stop were lost, this
    // call would not return.
    const CommandRun run = RunCommand(fixture.dir(), "readings", {endless});
    EXPECT_EQ(run.status, 1) << endless;
    EXPECT_EQ(run.err, fmt::format("glucoplan: {}: not a file of readings this suite knows (see --format)\n"
                                   "glucoplan: nothing was written to PATDAT1\n",
                                   endless));
  }
  // a.csv is never created, yet no case complains of a missing file: these mistakes are found
  // before the source is opened.
  const struct {
    std::vector<std::string> args;
    const char* err;
  } usage[] = {
      {{}, "glucoplan: readings: name the file of readings to read (or --nightscout URL)\n"},
      {{"a.csv", "--nightscout", "http://127.0.0.1:9"}, "glucoplan: readings: read a file or a site, not both\n"},
      {{"a.csv", "--token", "t"}, "glucoplan: readings: --token goes with --nightscout\n"},
      {{"a.csv", "--format", "xml"},
       "glucoplan: readings: --format takes plain, sensor-csv, scan-csv, meter-report or nightscout, not \"xml\"\n"},
      {{"a.csv", "--date-order", "ymd"}, "glucoplan: readings: --date-order takes mdy or dmy, not \"ymd\"\n"},
      {{"a.csv", "--tz", "Nowhere/Town"},
       "glucoplan: readings: --tz Nowhere/Town is no time zone known to this computer (for example Europe/Paris or "
       "UTC)\n"},
      // What was typed is shown with its control bytes escaped.
      {{"a.csv", "--from", "1\x1b[2J"}, "glucoplan: readings: --from takes a date as MM/DD/YY, not \"1\\x1B[2J\"\n"},
  };
  for (const auto& c : usage) {
    const CommandRun run = RunCommand(fixture.dir(), "readings", c.args);
    // Status 2 marks a mistake in the arguments, as against 1 for a source or value that was
    // refused.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace glucoplan::testing
