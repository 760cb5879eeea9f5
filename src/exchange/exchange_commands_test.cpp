/*
 * Runs the export and import verbs on a fixture's data folder and compares exit status, both
 * output streams and the bytes of the patient files. Several tests take PATDAT1 or PATDAT2 as
 * bytes first, run a verb and read the file again, so an unwanted write shows up even when the
 * messages are right. CSV text passes from one verb to the next through files under
 * fixture.root(). The steps of a test share one fixture and build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/library.h"
#include "exchange_test_days.h"
#include "fixture.h"
#include "scripted_run.h"
#include "suite/verbs.h"

namespace glucoplan {
namespace {

using testing::CommandRun;
using testing::RunCommand;

using testing::FixtureDir;

CommandRun RunVerb(FixtureDir& fixture, std::string_view verb, std::vector<std::string> args) {
  return RunCommand(fixture.dir(), verb, std::move(args));
}

// Patient n in an October 1986 window, kilograms as the unit, the two test days saved and a
// day never saved that holds suggestions all the same.
void AddPatientWithDays(FixtureDir& fixture, int n, bool with_days = true) {
  // The window holds 1986-10-01 to 1987-01-31, that is 31 + 30 + 31 + 31 = 123 days, so 1/31/87 is
  // its last day. Dates and row counts in the tests rest on this.
  testing::PatientSetup setup;
  setup.name = "Kim Export";
  setup.first_month = 10;
  setup.first_year = 86;
  setup.header.weight_unit = 'K';
  setup.header.usually_checked = Filled<char, 8>('Y');
  setup.header.birth_month = 3;
  fixture.AddPatient(n, setup);
  // Without days the patient still has the same name and window, so it takes patient 1's export
  // with no name or date refused.
  if (!with_days) return;
  fixture.WriteDay(n, "10/14/86", testing::EveryFieldDay());
  fixture.WriteDay(n, "1/31/87", testing::NeverComputedDay());
  // Neither saved nor blank: a plain export has to skip this day, --all-days has to include it,
  // and an import must leave its suggestions alone.
  DayRecord unsaved = DayRecord::Blank();
  unsaved.insulin_suggested.fill(2);
  fixture.WriteDay(n, "10/15/86", unsaved);
}

// Returns the full path because the verbs print it and the expected messages are built from it. A
// failed write is recorded as a test failure, but the path comes back all the same.
std::string WriteCsv(FixtureDir& fixture, std::string_view name, std::string_view text) {
  const std::string path = (fixture.root() / name).string();
  EXPECT_TRUE(ReplaceFileAtomically(path, text));
  return path;
}

TEST(ExchangeCommands, RoundTripsKeepEveryByte) {
  FixtureDir fixture;
  AddPatientWithDays(fixture, 1);
  const std::string patient_file = fixture.ReadFile("PATDAT1");

  const CommandRun exported = RunVerb(fixture, "export", {});
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.err, "");
  // The unsaved 10/15/86 would make this 4.
  EXPECT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), 3);  // header and the two saved days
  const std::string csv = WriteCsv(fixture, "days.csv", exported.out);

  // Back into the same patient: every day the same, the file not even rewritten.
  const CommandRun same = RunVerb(fixture, "import", {csv});
  ASSERT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, csv +
                          " into patient 1 (Kim Export): 0 days added, 0 changed, 2 the same; PATDAT1 is left as "
                          "it was\n");
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), patient_file);
  // A backup would mean the file had been written again with equal bytes, which the comparison of
  // contents cannot tell.
  EXPECT_TRUE(BackupCopies(fixture.dir().Path("PATDAT1")).empty());

  // Into a new patient with the same window, and out again: the same text, the same day bytes.
  AddPatientWithDays(fixture, 2, false);
  const CommandRun added = RunVerb(fixture, "import", {"--patient", "2", csv});
  ASSERT_EQ(added.status, 0) << added.err;
  // Patient 2 held no saved day, so the two rows that were "the same" for patient 1 now count as
  // added.
  EXPECT_EQ(added.out, "added   1986-10-14\nadded   1987-01-31\n" + csv +
                           " into patient 2 (Kim Export): 2 days added, 0 changed, 0 the same; written to PATDAT2\n");
  const std::string out_path = (fixture.root() / "again.csv").string();
  const CommandRun again = RunVerb(fixture, "export", {"--out", out_path});  // the registry's current patient
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "Exported 2 days of patient 2 (Kim Export) to " + out_path + "\n");
  // The texts can only be equal because both patients carry the same name, which the export
  // includes.
  EXPECT_EQ(*ReadWholeFile(out_path), exported.out);
  const std::string copy = fixture.ReadFile("PATDAT2");
  for (int n : {13, 122}) {  // October 14 and January 31: records 29-30 and 247-248
    // A day takes two records, after two at the start of the file: 13 * 2 + 2 = 28 records come
    // before October 14, so its pair is the 29th and 30th. Whole files are not compared, as only
    // patient 1 holds suggestions on 10/15/86.
    const std::size_t at = static_cast<std::size_t>(n * 2 + 2) * kRecordLength;
    EXPECT_EQ(copy.substr(at, 2 * kRecordLength), patient_file.substr(at, 2 * kRecordLength)) << n;
  }

  // One day of the period, every day of it with --all-days (the day never saved comes back too).
  const CommandRun one = RunVerb(fixture, "export", {"--patient", "1", "--from", "10/14/86", "--to", "10/15/86"});
  // The period spans two days but 10/15/86 was never saved, which leaves the header and one row.
  // Patient 1 has to be named now that patient 2 is the current one.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 2);
  const CommandRun all = RunVerb(fixture, "export", {"--patient", "1", "--all-days"});
  // The leading line end ties the match to the start of a row. On this day the weekday is empty
  // and saved is N.
  EXPECT_NE(all.out.find("\r\n1986-10-15,,N,0,N,,,,,,,,,0,"), std::string::npos);
  // The header and one row for each of the 123 days in the window.
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 124);
  // Rows with saved N must neither mark a day as saved nor clear the suggestions held on 10/15/86;
  // the byte comparison that follows covers both.
  EXPECT_EQ(RunVerb(fixture, "import", {"--patient", "1", WriteCsv(fixture, "all.csv", all.out)}).status, 0);
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), patient_file);
}

TEST(ExchangeCommands, MmolExportReadsBackToTheSameDays) {
  FixtureDir fixture;
  AddPatientWithDays(fixture, 1);
  AddPatientWithDays(fixture, 2, false);
  fixture.SetGlucoseUnit("mmol");
  const std::string patient_file = fixture.ReadFile("PATDAT1");

  // The folder's unit leaves the exchange format in mg/dL; --units mmol asks for mmol/L.
  const CommandRun mg = RunVerb(fixture, "export", {"--patient", "1"});
  ASSERT_EQ(mg.status, 0) << mg.err;
  EXPECT_TRUE(mg.out.starts_with("date,weekday,saved,regimen,sick,glucose_2_4am,glucose_before_breakfast,"));
  const CommandRun mmol = RunVerb(fixture, "export", {"--patient", "1", "--units", "mmol"});
  ASSERT_EQ(mmol.status, 0) << mmol.err;
  EXPECT_TRUE(
      mmol.out.starts_with("date,weekday,saved,regimen,sick,glucose_2_4am_mmol,glucose_before_breakfast_mmol,"));
  // The suffix belongs to the glucose values: the cause column right after them keeps its plain
  // name.
  EXPECT_NE(mmol.out.find(",glucose_bedtime_mmol,glucose_cause_2_4am,"), std::string::npos);
  EXPECT_EQ(mmol.out.find(','), mg.out.find(','));
  EXPECT_EQ(std::count(mmol.out.begin(), mmol.out.end(), '\n'), 3);

  // Back into the patient: the same days; into a new one: the mg/dL export of the same days.
  const std::string csv = WriteCsv(fixture, "mmol.csv", mmol.out);
  const CommandRun same = RunVerb(fixture, "import", {"--patient", "1", csv});
  ASSERT_EQ(same.status, 0) << same.err;
  // Neighbouring whole mg/dL values lie about 0.055 mmol/L apart, so two decimals are enough to
  // bring each one back exactly.
  EXPECT_NE(same.out.find("0 days added, 0 changed, 2 the same"), std::string::npos) << same.out;
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), patient_file);
  ASSERT_EQ(RunVerb(fixture, "import", {"--patient", "2", csv}).status, 0);
  // Patient 2 was filled from the mmol/L text alone, so equal mg/dL text shows that the conversion
  // lost nothing.
  EXPECT_EQ(RunVerb(fixture, "export", {"--patient", "2"}).out, mg.out);
}

TEST(ExchangeCommands, NothingIsWrittenOnAnErrorOrADryRun) {
  FixtureDir fixture;
  AddPatientWithDays(fixture, 1);
  const std::string patient_file = fixture.ReadFile("PATDAT1");

  // The header is row 1. Row 2 is good, row 3 has a glucose above 999 and row 4 a date one day
  // past the window, so one run has to report both faults and still not write the good row.
  const std::string bad = WriteCsv(fixture, "bad.csv",
                                   "date,glucose_bedtime,regular_routine_breakfast\r\n"
                                   "1986-10-14,95,4\r\n"
                                   "1986-10-16,2000,4\r\n"
                                   "1987-02-01,95,4\r\n");
  const CommandRun refused = RunVerb(fixture, "import", {bad});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "glucoplan: " + bad +
                             ", row 3, glucose_bedtime: \"2000\" is no glucose the daily entry "
                             "takes (0 to 999; empty when not measured)\n"
                             "glucoplan: " +
                             bad +
                             ", row 4, date: \"1987-02-01\" is no date held in the patient's file "
                             "(YYYY-MM-DD). Valid dates are 1986-10-01 to 1987-01-31\n"
                             "glucoplan: nothing was written to PATDAT1\n");
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), patient_file);

  // Lines end in a bare line feed here and in CR LF above; both are read. The empty glucose on row
  // 3 means not measured and is no error.
  const std::string good = WriteCsv(fixture, "good.csv",
                                    "date,glucose_bedtime,regular_routine_breakfast\n"
                                    "1986-10-14,95,4\n"
                                    "1986-10-16,,2\n");
  const CommandRun dry = RunVerb(fixture, "import", {good, "--dry-run"});
  ASSERT_EQ(dry.status, 0) << dry.err;
  // With no patient column the days go to the current patient, with a note. 10/16/86 is "added"
  // because no saved day was there. The two given columns are fewer than those left out, so the
  // message names the given ones.
  EXPECT_EQ(dry.out, good +
                         " does not name its patient (an export of an earlier version): its days go to patient 1 "
                         "(Kim Export)\nleft as they are: all columns but glucose_bedtime, regular_routine_breakfast\n"
                         "changed 1986-10-14: glucose_bedtime, regular_routine_breakfast\nadded   1986-10-16\n"
                         "Dry run, " +
                         good +
                         " into patient 1 (Kim Export): 1 day added, 1 changed, 0 the same; "
                         "nothing was written\n");
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), patient_file);

  const CommandRun imported = RunVerb(fixture, "import", {good});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // Exactly one backup, with the bytes from before the import. The dry run must not have left one
  // of its own.
  const auto backups = BackupCopies(fixture.dir().Path("PATDAT1"));
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(*ReadWholeFile(backups[0]), patient_file);
  // Columns the file does not name keep what the day held, so the expected day is the old one with
  // two values replaced: index 8 is glucose_bedtime and index 1 regular_routine_breakfast.
  DayRecord expected = testing::EveryFieldDay();
  expected.glucose[8] = 95;
  expected.insulin_taken[1] = 4;
  EXPECT_EQ(fixture.ReadDay(1, "10/14/86"), expected);
  // A row with no saved column still makes its day a saved one. Its suggestions stay blank, as the
  // import computes none.
  const DayRecord added = fixture.ReadDay(1, "10/16/86");
  EXPECT_TRUE(added.Saved());
  EXPECT_EQ(added.insulin_taken[1], 2);
  EXPECT_EQ(added.insulin_suggested, DayRecord::Blank().insulin_suggested);
}

TEST(ExchangeCommands, AnotherPatientsExportIsRefusedUnlessForced) {
  FixtureDir fixture;
  AddPatientWithDays(fixture, 1);
  // The window is the same as patient 1's, so the dates fit and the name alone is the ground for
  // refusal.
  testing::PatientSetup other;
  other.name = "Lee Other";
  other.first_month = 10;
  other.first_year = 86;
  fixture.AddPatient(2, other);
  const std::string patient_file = fixture.ReadFile("PATDAT2");
  const std::string csv = WriteCsv(fixture, "kim.csv", RunVerb(fixture, "export", {"--patient", "1"}).out);

  const CommandRun refused = RunVerb(fixture, "import", {"--patient", "2", csv});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  // Both rows name Kim Export, yet there is one message, for the first of them: CheckImport keeps
  // only the first mismatch.
  EXPECT_EQ(refused.err,
            "glucoplan: " + csv +
                ", row 2, patient: the days are of \"Kim Export\", not of patient 2 "
                "(Lee Other); --force imports them all the same\nglucoplan: nothing was written to PATDAT2\n");
  EXPECT_EQ(fixture.ReadFile("PATDAT2"), patient_file);

  const CommandRun forced = RunVerb(fixture, "import", {"--patient", "2", "--force", csv});
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_TRUE(forced.out.starts_with(csv + " holds days of \"Kim Export\": they go to patient 2 (Lee Other) as "
                                           "--force asks\nadded   1986-10-14\n"))
      << forced.out;
  EXPECT_EQ(fixture.ReadDay(2, "10/14/86"), testing::EveryFieldDay());
}

TEST(ExchangeCommands, OversizedFilesAreNotReadAndMessagesAreEscaped) {
  FixtureDir fixture;
  AddPatientWithDays(fixture, 1);
  // Five bytes of header and 3 * 1024 * 1024 line feeds make the 3145733 bytes in the message.
  const std::string big = WriteCsv(fixture, "big.csv", "date\n" + std::string(3 * 1024 * 1024, '\n'));
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // /dev/zero never ends and reports no useful size, so only a limit on the reading itself can
  // stop it. The two small files put control and non-ASCII bytes into text that the message
  // quotes; they must come out as visible escapes, or a terminal would act on them.
  const Case kCases[] = {
      {{big}, "glucoplan: " + big + " is larger than any export (3145733 bytes, at most 2 MB): it was not read\n"},
      {{"/dev/zero"}, "glucoplan: /dev/zero could not be read whole, or it is larger than any export (at most 2 MB)\n"},
      {{WriteCsv(fixture, "bytes.csv", "date,gl\xff\x1b[2J\n")},
       "glucoplan: " + (fixture.root() / "bytes.csv").string() +
           ", row 1: unknown column \"gl\\xFF\\x1B[2J\"\n"
           "glucoplan: nothing was written to PATDAT1\n"},
      {{WriteCsv(fixture, "comment.csv", "date,comment\n1986-10-14,caf\xe9\n")},
       "glucoplan: " + (fixture.root() / "comment.csv").string() +
           ", row 2, comment: \"caf\\xE9\" is a comment "
           "with a character the daily entry does not take (\"/\" or one beyond plain ASCII)\n"
           "glucoplan: nothing was written to PATDAT1\n"},
  };
  for (const Case& c : kCases) {
    const CommandRun run = RunVerb(fixture, "import", c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST(ExchangeCommands, AFailedWriteLeavesThePatientFileAsItWas) {
  FixtureDir fixture;
  AddPatientWithDays(fixture, 1);
  const std::string patient_file = fixture.ReadFile("PATDAT1");
  // Written before any fault is set, or its own file calls would be counted with those of the
  // import.
  const std::string csv = WriteCsv(fixture, "one.csv", "date,glucose_bedtime\n1986-10-14,95\n");
  // Each file call of the import in turn fails (the backup copy's, then the new file's) until
  // one that comes after the new file is in place.
  int failed = 0;
  for (int nth = 1;; ++nth) {
    // Lives for one pass of the loop, so each import starts a new count and the read after the
    // loop meets no fault.
    const testing::FileFaultAt fault(nth);
    const CommandRun run = RunVerb(fixture, "import", {csv});
    if (run.status == 0) break;
    ++failed;
    EXPECT_EQ(run.status, 1) << nth;
    EXPECT_TRUE(run.err.starts_with("glucoplan: The ")) << run.err;
    EXPECT_TRUE(run.err.ends_with(". Nothing was imported.\n")) << run.err;
    // The old bytes also mean that the next pass still has the same change to make.
    EXPECT_EQ(fixture.ReadFile("PATDAT1"), patient_file) << nth;
    // Ends the loop if the import never succeeds.
    ASSERT_LT(nth, 40);
  }
  // If the faults never fired, the first import would succeed and no failure would have been
  // looked at.
  EXPECT_GE(failed, 4);
  EXPECT_EQ(fixture.ReadDay(1, "10/14/86").glucose[8], 95);
}

TEST(ExchangeCommands, ArgumentsAndPatientsRefused) {
  FixtureDir fixture;
  AddPatientWithDays(fixture, 1);
  struct Case {
    const char* verb;
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // Status 2 marks a wrong argument or patient, 1 a file that cannot be read. 09/30/86 is a real
  // date one day before the window while 2/30/87 is no date at all, hence the different messages.
  // No a.csv was made, yet patient 7 is what gets reported: the patient is settled before the file
  // is opened.
  const Case kCases[] = {
      {"export", {"--patient", "5"}, 2, "glucoplan: export: patient 5 is not in use\n"},
      {"export",
       {"--from", "09/30/86"},
       2,
       "glucoplan: export: --from 09/30/86 is not held in the patient's file. Valid dates are 10/01/86 to 01/31/87\n"},
      {"export", {"--to", "2/30/87"}, 2, "glucoplan: export: --to takes a date as MM/DD/YY, not \"2/30/87\"\n"},
      {"export",
       {"--from", "11/2/86", "--to", "11/1/86"},
       2,
       "glucoplan: export: --from 11/2/86 is after --to 11/1/86\n"},
      {"export", {"--paper"}, 2, "glucoplan: export: unknown argument \"--paper\"\n"},
      {"export", {"--units", "mmol/L"}, 2, "glucoplan: export: --units takes mg or mmol, not \"mmol/L\"\n"},
      {"export",
       {"--out", fixture.root().string()},
       2,
       "glucoplan: export: " + fixture.root().string() + " is a folder; name a file to write\n"},
      {"import", {}, 2, "glucoplan: import: name the CSV file to read\n"},
      {"import", {"a.csv", "b.csv"}, 2, "glucoplan: import: only one file at a time\n"},
      {"import", {"--patient", "7", "a.csv"}, 2, "glucoplan: import: patient 7 is not in use\n"},
      {"import", {(fixture.root() / "none.csv").string()}, 1, "glucoplan: The file none.csv is missing.\n"},
  };
  for (const Case& c : kCases) {
    const CommandRun run = RunVerb(fixture, c.verb, c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err, c.err);
    // Standard output carries the CSV when no --out is given, so a refused export must put nothing
    // there.
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace glucoplan
