/*
 * Tests the view of several patient folders both by reading it directly and by running the command
 * with captured output. Direct reads use a fixed clock, so periods and golden texts do not depend
 * on the day of the run, and folder paths are replaced by short names before a golden comparison.
 * The text, CSV, JSON and HTML forms are made from the same kind of view and checked against
 * golden files, against each other or for single phrases. The command tests add the exit status,
 * the messages and the rule that a data folder is left untouched.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "clinic/clinic_html.h"
#include "clinic/clinic_table.h"
#include "clinic/clinic_text.h"
#include "clinic/clinic_view.h"
#include "clinic_fixture.h"
#include "common/folder_lock.h"
#include "common/glucose_unit.h"
#include "common/settings.h"
#include "console/exit_status.h"
#include "exchange/csv_text.h"
#include "scripted_run.h"
#include "suite/verbs.h"

namespace glucoplan::testing {
namespace {

// Both folders are filled on construction and last as long as the object, so a view can be read
// from them more than once within a test.
struct Clinic {
  FixtureDir a;
  FixtureDir b;
  Clinic() {
    AddClinicFolderA(a);
    AddClinicFolderB(b);
  }
  // The view with folder B held by a running suite, its folders shown by short names.
  ClinicView ViewWithBBusy(ClinicPeriod period = {}) const {
    // The lock needs a name: it is held until the function returns and so covers the read below. A
    // temporary would be released at the end of its own line, and folder B would no longer be
    // busy.
    const FolderLock suite(b.root());
    ClinicRequest request{{a.root(), b.root()}, period, ClinicClock(), std::chrono::milliseconds(100)};
    ClinicView view = ReadClinicView(request);
    // The real paths differ from run to run, so they are replaced before the view is turned into
    // text.
    view.folders = {"clinic/a", "clinic/b"};
    return view;
  }
};

CommandRun RunClinic(const std::vector<std::filesystem::path>& folders, std::vector<std::string> args) {
  Settings settings = Settings::FromText("", "");
  std::ostringstream out;
  std::ostringstream err;
  // The context needs a first folder even when none is given. The empty list is still passed on,
  // and it is the list that the command refuses.
  const DataDir first(folders.empty() ? std::filesystem::path(".") : folders.front());
  VerbContext context{first, settings, std::move(args), out, err, "glucoplan", folders};
  CommandRun run;
  // The command is looked up by name as in the program, so its entry in the verb table is tested
  // too. The streams are read only after it returns.
  run.status = VerbByName("clinic")->run(context);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Every file under a folder with its size and time of change.
std::string Listing(const std::filesystem::path& folder) {
  // Directories are listed with their own time of change, so a file made and removed again would
  // normally show as well. The paths are full ones, so a listing can only be compared with another
  // of the same folder.
  std::string listing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    listing += entry.path().string() + " " + std::to_string(entry.last_write_time().time_since_epoch().count()) + " " +
               (entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir") + "\n";
  }
  return listing;
}

TEST(ClinicView, TwoFoldersWithABusyOneADamagedAndAMissingFileAsTextAndCsv) {
  const Clinic clinic;
  const ClinicView view = clinic.ViewWithBBusy();
  std::vector<std::string> names;
  for (const ClinicRow& row : view.rows) names.push_back(row.name);
  // The rows come in order of urgency and not by name or number, which is why Ida stands before
  // Henry.
  EXPECT_EQ(names, (std::vector<std::string>{"Grace Lowell", "Ida Quiet", "Henry Steady"}));
  // Two patient files of folder A cannot be read and folder B is held. None of this stops the
  // view: the readable patients stay in it and each failure becomes a problem. Folders count from
  // 0 here, so 1 is B.
  ASSERT_EQ(view.problems.size(), 3u);
  EXPECT_EQ(view.problems[0].kind, ClinicProblemKind::kPatient);
  EXPECT_EQ(view.problems[0].number, 3);
  EXPECT_EQ(view.problems[1].number, 6);
  EXPECT_EQ(view.problems[2].kind, ClinicProblemKind::kBusy);
  EXPECT_EQ(view.problems[2].folder, 1);
  EXPECT_EQ(CompareWithGolden("clinic-view.txt", ClinicText(view)), "");
  EXPECT_EQ(CompareWithGolden("clinic-view.csv", ClinicCsv(view)), "");
}

TEST(ClinicView, JsonHasTheCsvFieldsWithNumbersAsNumbers) {
  const Clinic clinic;
  const ClinicView view = clinic.ViewWithBBusy();
  // The ordered form of the parser keeps the fields as written; the plain one would sort them by
  // name and spoil the comparison with the CSV columns below.
  const auto json = nlohmann::ordered_json::parse(ClinicJson(view));
  EXPECT_EQ(json["schema"], "glucoplan-clinic-view/1");
  EXPECT_EQ(json["made"], "1986-01-15T08:30:00");
  // No period was asked for, so the default of 14 days applies, and the daily means below have one
  // element for each of them.
  EXPECT_EQ(json["period"]["days"], 14);
  EXPECT_EQ(json["folders"][1]["status"], "busy");
  EXPECT_EQ(json["problems"].size(), 3u);
  ASSERT_EQ(json["patients"].size(), 3u);
  const auto& grace = json["patients"][0];
  EXPECT_EQ(grace["name"], "Grace Lowell");
  EXPECT_TRUE(grace["mean_glucose"].is_number());
  EXPECT_TRUE(grace["readings"].is_number_integer());
  EXPECT_EQ(grace["reactions_severe"], 1);
  EXPECT_EQ(grace["flags"][0], "severe_low");
  EXPECT_EQ(grace["call_doctor"][0]["check"], "reactions");
  EXPECT_EQ(grace["call_doctor"][0]["count"], 4);
  EXPECT_EQ(grace["daily_means"].size(), 14u);
  // The CSV's columns are the JSON's fields, with the status and problem of each line first.
  const CsvRead csv = ReadCsv(ClinicCsv(view));
  ASSERT_FALSE(csv.rows.empty());
  std::vector<std::string> fields = {"status", "problem"};
  for (const auto& [key, value] : grace.items()) fields.push_back(key);
  EXPECT_EQ(csv.rows[0].fields, fields);
}

// Enough patients that they are read on several cores: each row holds its own patient's name
// and numbers, and every patient is there once.
TEST(ClinicView, ManyPatientsEachRowItsOwn) {
  constexpr int kPatients = 20;
  FixtureDir folders[2];
  for (int f = 0; f < 2; ++f) {
    for (int n = 1; n <= kPatients; ++n) {
      folders[f].AddPatient(n, TypicalPatient("Patient " + std::to_string(f + 1) + "-" + std::to_string(n)));
      // Each patient gets two alternating values that depend on both folder and number. Patient 7
      // of the second folder has 67 and 157, a mean of 112, so a row mixed up with another
      // patient's would show.
      AddClinicDays(folders[f], n, 3, {50 + n + 10 * f, 150 + n});
    }
  }
  const ClinicView view = ReadClinicView({{folders[0].root(), folders[1].root()}, {}, ClinicClock()});
  EXPECT_TRUE(view.problems.empty());
  ASSERT_EQ(view.rows.size(), 2u * kPatients);
  std::set<std::pair<int, int>> seen;
  for (const ClinicRow& row : view.rows) {
    const std::string place = std::to_string(row.folder + 1) + "-" + std::to_string(row.number);
    // The insertion fails on a repeated pair. Together with the count of 40 rows and the name
    // check below this shows that no patient is missing or doubled.
    EXPECT_TRUE(seen.insert({row.folder, row.number}).second) << place;
    EXPECT_EQ(row.name, "Patient " + place);
    EXPECT_EQ(row.readings.count, 12) << place;
    // Half of (50 + n + 10f) + (150 + n) is 100 + n + 5f, with f counted from 0.
    EXPECT_EQ(row.readings.mean, 100 + row.number + 5 * row.folder) << place;
  }
}

TEST(ClinicView, NeverWritesIntoAFolder) {
  const Clinic clinic;
  const std::string before = Listing(clinic.a.root()) + Listing(clinic.b.root());
  const CommandRun run = RunClinic({clinic.a.root(), clinic.b.root()}, {"--format", "html"});
  // The page is still written out in full; the status only says that some patients could not be
  // read.
  EXPECT_EQ(run.status, kExitError) << "a damaged and a missing patient file";
  EXPECT_NE(run.out.find("Grace Lowell"), std::string::npos);
  EXPECT_EQ(Listing(clinic.a.root()) + Listing(clinic.b.root()), before);
}

TEST(ClinicCommand, PeriodOutAndRefusals) {
  FixtureDir a;
  AddClinicFolderB(a);
  // The file goes beside the data folder, since one inside it is refused. The folder's own name is
  // part of it, which keeps it apart from the files of other fixtures.
  const std::string out = (a.root().parent_path() / (a.root().filename().string() + "-view.csv")).string();
  // The format is given in capitals because the command ignores case there.
  const CommandRun run =
      RunClinic({a.root()}, {"--from", "01/05/86", "--to", "01/07/86", "--format", "CSV", "--out", out});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out, "");
  const CsvRead csv = ReadCsv(*ReadWholeFile(out));
  // The file is removed before the checks, so a failed one leaves nothing behind.
  std::filesystem::remove(out);
  ASSERT_EQ(csv.rows.size(), 2u);
  EXPECT_EQ(csv.rows[1].fields[7], "1986-01-05");  // period_first
  // Both ends of the period count: the 5th, 6th and 7th.
  EXPECT_EQ(csv.rows[1].fields[9], "3");           // days

  // A folder named twice, however spelt, is read once.
  const CommandRun twice = RunClinic({a.root(), a.root() / "." / ""}, {"--format", "csv"});
  ASSERT_EQ(twice.status, kExitOk) << twice.err;
  // One row is the heading and one the only patient; reading the folder twice would give three.
  EXPECT_EQ(ReadCsv(twice.out).rows.size(), 2u);

  // A kept copy of the second folder is no more to be written than one of the first.
  FixtureDir b;
  // The file would lie in a subfolder, so the test for a file directly in a data folder lets it
  // pass. The refusal comes from checking the name against each folder's own files, here those of
  // the second one.
  const CommandRun into_backup =
      RunClinic({a.root(), b.root()}, {"--out", (b.root() / "backup" / "PATDAT1.20260101-000000").string()});
  EXPECT_EQ(into_backup.status, kExitUsage) << into_backup.err;
  EXPECT_NE(into_backup.err.find("the data folder's own kept copy"), std::string::npos) << into_backup.err;

  struct Case {
    std::vector<std::string> args;
    bool folder;
    int status;
    std::string message;
  };
  // The message is compared as a beginning only, so an empty one asks for no more than the
  // command's prefix. That is the case of the folder that does not exist: its name passes the
  // checks and fails on writing, hence the other status.
  const Case kCases[] = {
      {{}, false, kExitUsage, "name each data folder with --data DIR"},
      {{"--days", "0"}, true, kExitUsage, "--days takes a whole number from 1 to 123, not \"0\""},
      {{"--from", "01/05/86"}, true, kExitUsage, "--from and --to go together"},
      {{"--days", "7", "--from", "01/05/86", "--to", "01/07/86"},
       true,
       kExitUsage,
       "--days or --from and --to, not both"},
      {{"--from", "1/32/86", "--to", "01/07/86"}, true, kExitUsage, "a date is typed MM/DD/YY, not \"1/32/86\""},
      {{"--format", "pdf"}, true, kExitUsage, "--format takes text, csv, json or html, not \"pdf\""},
      {{"--units", "mmol/L"}, true, kExitUsage, "--units takes mg or mmol, not \"mmol/L\""},
      {{"--patient", "1"}, true, kExitUsage, "unknown argument \"--patient\""},
      {{"--out", (a.root() / "no-such-folder" / "view.txt").string()}, true, kExitError, ""},
      {{"--out", (a.root() / "view.txt").string()}, true, kExitUsage, "--out names a file in a data folder"},
  };
  for (const Case& c : kCases) {
    const CommandRun refused = RunClinic(
        c.folder ? std::vector<std::filesystem::path>{a.root()} : std::vector<std::filesystem::path>{}, c.args);
    EXPECT_EQ(refused.status, c.status) << c.args.size();
    EXPECT_TRUE(refused.err.starts_with("glucoplan: clinic: " + c.message)) << refused.err;
  }

  // A period the patient's file does not hold is a line of its own.
  const CommandRun outside = RunClinic({a.root()}, {"--from", "05/01/86", "--to", "05/07/86"});
  // The problem is part of the view, so it is found in the output and not among the error
  // messages, with the folder counted from 1.
  EXPECT_EQ(outside.status, kExitError);
  EXPECT_NE(outside.out.find("folder 1, patient 1: --from 05/01/86 is not held in the patient's file"),
            std::string::npos)
      << outside.out;
}

// Folder A in mg/dL beside a folder in mmol/L, whose readings sit at the ranges' edges, and one
// whose unit setting is damaged; then every folder in mmol/L, as --units mmol asks.
TEST(ClinicView, AFolderInMmolBesideOneInMg) {
  FixtureDir a;
  AddClinicFolderA(a);
  FixtureDir mmol;
  mmol.AddPatient(1, TypicalPatient("Mona Edge"));
  // Divided by about 18, 251 shows as 13.9, the top of its range, 70 as 3.9, the bottom of the
  // middle one, and 53 as 2.9, just below 3.0.
  AddClinicDays(mmol, 1, 14, {181, 251, 53, 70, 140});
  mmol.SetGlucoseUnit("mmol");
  FixtureDir damaged;
  damaged.AddPatient(1, TypicalPatient("Never Shown"));
  // The setting takes mg or mmol only, so this folder is skipped and its patient must not appear.
  damaged.SetGlucoseUnit("mmol/L");

  ClinicView view = ReadClinicView({{a.root(), mmol.root(), damaged.root()}, {}, ClinicClock()});
  // The skipped folder still has a unit, mg/dL, so that the units keep step with the folders.
  EXPECT_EQ(view.units,
            (std::vector<GlucoseUnit>{GlucoseUnit::kMgPerDl, GlucoseUnit::kMmolPerL, GlucoseUnit::kMgPerDl}));
  ASSERT_EQ(view.problems.size(), 3u);
  EXPECT_EQ(view.problems[2].kind, ClinicProblemKind::kFolder);
  // Only the end is compared, because the message starts with text that is replaced below for the
  // golden file.
  EXPECT_TRUE(view.problems[2].message.ends_with("glucose_unit is \"mmol/L\"; it takes mg or mmol; skipped"))
      << view.problems[2].message;
  view.folders = {"clinic/a", "clinic/mmol", "clinic/damaged"};
  view.problems[2].message = "glucose_unit is \"mmol/L\"; it takes mg or mmol; skipped";
  EXPECT_EQ(CompareWithGolden("clinic-view_mixed.txt", ClinicText(view)), "");

  // The last argument sets one unit for the whole view, over the folders' own settings: folder A,
  // kept in mg/dL, is shown in mmol/L too.
  ClinicView all = ReadClinicView({{a.root(), mmol.root()}, {}, ClinicClock(), {}, GlucoseUnit::kMmolPerL});
  all.folders = {"clinic/a", "clinic/mmol"};
  EXPECT_EQ(CompareWithGolden("clinic-view_mmol.txt", ClinicText(all)), "");
  const std::string html = ClinicHtml(all);
  for (const char* text : {"<th>3.9-10.0</th><th>&lt;3.9</th><th>&lt;3.0</th>",
                           "Readings by range: below 3.0, 3.0-3.8, 3.9-10.0, 10.1-13.9 and above 13.9 mmol/L.",
                           "<title>daily means, 2.2-22.2 mmol/L</title>", "readings below 3.0"}) {
    EXPECT_NE(html.find(text), std::string::npos) << text;
  }
  // One leftover label in the other unit would make the numbers beside it misleading, so the whole
  // page is searched.
  EXPECT_EQ(html.find("mg/dL"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan::testing
