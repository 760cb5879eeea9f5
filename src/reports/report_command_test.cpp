/*
 * Runs the report command on a fixture folder and checks what a caller sees: the exit status,
 * standard output, standard error and the files left behind. The successful runs cover the default
 * place, a named file and standard output, and read the page's text back with pdftotext where its
 * content matters. The refusals compare whole messages, so a change of wording in the command
 * shows up here.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "console/exit_status.h"
#include "doctor_page_fixture.h"
#include "scripted_run.h"
#include "suite/verbs.h"

namespace glucoplan::testing {
namespace {

CommandRun Report(const FixtureDir& fixture, std::vector<std::string> args) {
  return RunCommand(fixture.dir(), "report", std::move(args));
}

TEST(ReportCommand, WritesThePageIntoThePrintoutsAndPrintsItsPath) {
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  const CommandRun run = Report(fixture, {});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_TRUE(run.out.ends_with("_REPORT.pdf\n")) << run.out;
  const std::filesystem::path path = run.out.substr(0, run.out.size() - 1);
  EXPECT_EQ(path.parent_path(), fixture.dir().PrintoutDir());
  // YYYY-MM-DD_HHMMSS_REPORT.pdf, as the print jobs are named.
  const std::string name = path.filename().string();
  // Date 10, underscore 1, time 6, "_REPORT" 7 and ".pdf" 4 make 28. A wrong length stops the test
  // before single characters are looked up.
  ASSERT_EQ(name.size(), 28u) << name;
  EXPECT_EQ(name[4], '-');
  EXPECT_EQ(name[10], '_');
  EXPECT_EQ(ReadWholeFile(path)->substr(0, 5), "%PDF-");

  // A second page in the same second gets a file of its own.
  const CommandRun again = Report(fixture, {});
  ASSERT_EQ(again.status, kExitOk);
  // Holds whether or not the clock has moved on: a later second changes the name by itself.
  EXPECT_NE(again.out, run.out);
  // --out -: the page itself on standard output, no path after it.
  const CommandRun piped = Report(fixture, {"--out", "-"});
  ASSERT_EQ(piped.status, kExitOk) << piped.err;
  EXPECT_TRUE(piped.out.starts_with("%PDF-"));
  // A path printed after the page would follow the PDF's end mark and fail this check.
  EXPECT_TRUE(piped.out.ends_with("%%EOF\n")) << piped.out.substr(piped.out.size() - 10);
}

TEST(ReportCommand, PatientPeriodUnitsPaperAndFile) {
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  PatientSetup other;
  other.name = "Second Patient";
  fixture.AddPatient(2, other);  // now the registry's current patient
  const std::string out = (fixture.root() / "ruth.pdf").string();
  // Patient 1 must be named, since patient 2 is now the current one. "A4" in capitals shows that
  // the paper's name is taken in either case.
  const CommandRun run = Report(fixture, {"--patient", "1", "--from", "01/01/86", "--to", "01/31/86", "--units", "mmol",
                                          "--paper", "A4", "--out", out});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out, out + "\n");
  // The skip comes this late so that the status and the printed path are checked even without
  // poppler.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils is not installed";
  const std::string text = "pdftotext '" + out + "' '" + out + ".txt'";
  ASSERT_EQ(std::system(text.c_str()), 0);
  const std::string page = *ReadWholeFile(out + ".txt");
  EXPECT_NE(page.find(kDoctorPagePatient), std::string::npos);
  EXPECT_NE(page.find("Wednesday, January 1, 1986 to Friday, January 31, 1986"), std::string::npos);
  EXPECT_NE(page.find("mmol/L"), std::string::npos);
}

// The page follows the folder's unit (the run's, as RunCommand takes it from the settings); its
// own --units overrides it. The page in mmol/L never names mg/dL.
TEST(ReportCommand, TheUnitFollowsTheFolderUnlessGiven) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils is not installed";
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  fixture.SetGlucoseUnit("mmol");
  struct Case {
    std::vector<std::string> units;
    const char* shown;
    const char* never;
  };
  const Case kCases[] = {{{}, "mmol/L", "mg/dL"}, {{"--units", "mg"}, "mg/dL", "mmol/L"}};
  for (const Case& c : kCases) {
    // Both cases write to the same file, so the second run also shows that an existing page is
    // replaced; otherwise it would still find mmol/L there.
    const std::string out = (fixture.root() / "page.pdf").string();
    std::vector<std::string> args = {"--out", out};
    args.insert(args.end(), c.units.begin(), c.units.end());
    ASSERT_EQ(Report(fixture, args).status, kExitOk);
    ASSERT_EQ(std::system(("pdftotext '" + out + "' '" + out + ".txt'").c_str()), 0);
    const std::string page = *ReadWholeFile(out + ".txt");
    EXPECT_NE(page.find(c.shown), std::string::npos) << c.shown;
    EXPECT_EQ(page.find(c.never), std::string::npos) << c.never;
  }
}

TEST(ReportCommand, RefusalsWithTheirExitStatus) {
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // The cases share one fixture, so a refusal must leave the folder usable for the next. The value
  // with an escape character has to come back as the visible text \x1B, so that it cannot act on
  // the terminal. The missing folder gives kExitError because that path is accepted at first and
  // fails only when the page is written; the data folder's own file is refused as a usage error
  // before the patient is opened.
  const Case kCases[] = {
      {{"--from", "06/01/86"},
       kExitUsage,
       "glucoplan: report: --from 06/01/86 is not held in the patient's file. Valid dates are 01/01/86 to "
       "04/30/86\n"},
      {{"--to", "13/01/86"}, kExitUsage, "glucoplan: report: --to takes a date as MM/DD/YY, not \"13/01/86\"\n"},
      {{"--from", "02/04/86", "--to", "01/05/86"},
       kExitUsage,
       "glucoplan: report: --from 02/04/86 is after --to 01/05/86\n"},
      {{"--units", "kg"}, kExitUsage, "glucoplan: report: --units takes mg or mmol, not \"kg\"\n"},
      {{"--units", "k\x1b[2J"}, kExitUsage, "glucoplan: report: --units takes mg or mmol, not \"k\\x1B[2J\"\n"},
      {{"--paper", "legal"}, kExitUsage, "glucoplan: report: --paper takes letter or a4, not \"legal\"\n"},
      {{"--patient", "7"}, kExitUsage, "glucoplan: report: patient 7 is not in use\n"},
      {{"--patient"}, kExitUsage, "glucoplan: report: --patient needs a value\n"},
      {{"--colour"}, kExitUsage, "glucoplan: report: unknown argument \"--colour\"\n"},
      {{"--out", (fixture.root() / "no-such-folder" / "page.pdf").string()},
       kExitError,
       "glucoplan: report: The file page.pdf could not be written.\n"},
      {{"--out", (fixture.root() / "MASTER").string()},
       kExitUsage,
       "glucoplan: report: " + (fixture.root() / "MASTER").string() +
           " is the data folder's own file MASTER; name another file\n"},
  };
  for (const Case& c : kCases) {
    const CommandRun run = Report(fixture, c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0];
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
  // The command makes the printout folder only once a page is drawn and no --out was given, so
  // none of these runs may have created it.
  EXPECT_FALSE(std::filesystem::exists(fixture.dir().PrintoutDir()));
}

TEST(ReportCommand, AFolderWithoutPatientsOrFiles) {
  FixtureDir fixture;
  // Must run before the patient is added, while the folder is still without one.
  EXPECT_EQ(Report(fixture, {}).err, "glucoplan: report: there is no patient yet\n");
  AddDoctorPagePatient(fixture);
  std::filesystem::remove(fixture.root() / "PARAM1");
  const CommandRun run = Report(fixture, {});
  EXPECT_EQ(run.status, kExitError);
  // The message has to name the file that was removed; the rest of its wording is left open.
  EXPECT_NE(run.err.find("PARAM1"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace glucoplan::testing
