#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "admin/stock_files.h"
#include "console/key_script.h"
#include "console/suite.h"
#include "prescription/hyper_rule_check.h"
#include "prescription/supplement_table_rules.h"
#include "scripted_run.h"
#include "suite/dispatcher.h"

namespace glucoplan::testing {
namespace {

const DataDir kShipped{GLUCOPLAN_STOCK_DIR};

bool YesOrNo(const std::string& value) { return value == "Y" || value == "N"; }
bool Tenths(double value) { return HasAtMostOneDecimal(value); }

// Every rule of a complete supplement table, as the editor checks it.
void ExpectCompleteTable(const SupplementTable& table) {
  int last_used = 0;
  for (int r = 1; r <= 10 && TableRow(table, r).high != 0; ++r) last_used = r;
  ASSERT_GE(last_used, 2);
  for (int r = 1; r <= last_used; ++r) {
    SCOPED_TRACE(fmt::format("row {}", r));
    const SupplementRow row = TableRow(table, r);
    EXPECT_EQ(row.low, r == 1 ? 0 : TableRow(table, r - 1).high + 1);
    EXPECT_TRUE(IsWholeNumber(row.low) && IsWholeNumber(row.high));
    EXPECT_GT(row.high, row.low);
    EXPECT_NE(row.high, 998);
    EXPECT_LE(row.high, 999);
    EXPECT_TRUE(row.units >= -5 && row.units <= 30 && Tenths(row.units));
    if (r > 1) {
      const double previous = TableRow(table, r - 1).units;
      EXPECT_GE(row.units, previous);
      EXPECT_GE(row.units, std::round(previous));  // the editor's lower bound for a later row
    }
  }
  EXPECT_EQ(TableRow(table, last_used).high, 999);
  for (int item = 3 * last_used + 1; item <= 30; ++item) EXPECT_EQ(table[item], 0) << "item " << item;
}

TEST(StockPrescriptions, AllFiveAreValidPrescriptions) {
  int previous_upper = 0;
  for (int level = 1; level <= kStockLevels; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    const auto text = ReadWholeFile(kShipped.Path(DataDir::PrescriptionName(0, level)));
    ASSERT_TRUE(text);
    const auto loaded = LoadPrescription(kShipped, 0, level);
    ASSERT_TRUE(loaded) << loaded.problem().message;
    const Prescription& p = *loaded;
    EXPECT_EQ(*text, FormatPrescription(p));  // exactly the text the writer makes

    EXPECT_TRUE(YesOrNo(p.bedtime_supp_sick) && YesOrNo(p.bedtime_supp_well) && YesOrNo(p.autoreturn));
    EXPECT_EQ(p.suggestions_allowed, "Y");
    EXPECT_EQ(p.illegal_insulins_allowed, "N");
    EXPECT_EQ(p.regimen, 1);
    EXPECT_TRUE(p.days_to_wait >= 1 && p.days_to_wait <= 6);
    EXPECT_TRUE(ParseDate(p.date_of_change));
    EXPECT_EQ(p.intermediate_insulin.size(), 20u);
    const std::string_view insulin = TrimRight(p.intermediate_insulin);
    EXPECT_TRUE(insulin.size() >= 2 && insulin != "INTERMEDIATE") << p.intermediate_insulin;
    EXPECT_FALSE(p.NeverFilledIn());

    for (int t = 1; t <= 8; ++t) {
      EXPECT_TRUE(p.glucose_upper[t] >= 80 && p.glucose_upper[t] <= 300) << t;
      EXPECT_TRUE(p.glucose_lower[t] >= 40 && p.glucose_lower[t] <= 150) << t;
      EXPECT_LT(p.glucose_lower[t], p.glucose_upper[t]) << t;
      EXPECT_LT(p.call_doctor[1], p.glucose_lower[t]) << t;  // call the doctor well outside the targets
      EXPECT_GT(p.call_doctor[2], p.glucose_upper[t]) << t;
    }
    EXPECT_GE(p.glucose_upper[2], previous_upper);  // tightest to loosest
    previous_upper = p.glucose_upper[2];
    const int bounds[7][2] = {{}, {10, 80}, {200, 500}, {1, 15}, {100, 500}, {1, 7}, {1, 15}};
    for (int slot = 1; slot <= 6; ++slot) {
      EXPECT_TRUE(p.call_doctor[slot] >= bounds[slot][0] && p.call_doctor[slot] <= bounds[slot][1]) << slot;
    }

    for (int s = 1; s <= 4; ++s) {
      SCOPED_TRACE(fmt::format("table {}", s));
      ExpectCompleteTable(p.supplement_tables[s]);
      EXPECT_EQ(CheckSupplementTable(p.supplement_tables[s]), std::nullopt);  // the editor's own check
    }
    for (int period = 1; period <= 4; ++period) {
      SCOPED_TRACE(fmt::format("period {}", period));
      EXPECT_TRUE(p.hypo_reduction[period] <= 0 && p.hypo_reduction[period] >= -10 && Tenths(p.hypo_reduction[period]));
      const HyperRule& rule = p.hyper_rule[period];
      EXPECT_EQ(CheckHyperRule(rule), std::nullopt);
      for (double count : {rule.hyper_no_hypo_count, rule.hyper_high_count}) {
        EXPECT_TRUE(count >= 0 && count <= 6 && IsWholeNumber(count));
        EXPECT_GE(rule.hyper_days, count);
      }
      EXPECT_FALSE(rule.hyper_no_hypo_count == 0 && rule.hyper_high_count == 0);
      EXPECT_TRUE(rule.hyper_days >= 1 && rule.hyper_days <= 6 && IsWholeNumber(rule.hyper_days));
      EXPECT_TRUE(rule.hyper_increase >= 0 && rule.hyper_increase <= 5 && Tenths(rule.hyper_increase));
    }

    const auto instructions_text = ReadWholeFile(kShipped.Path(DataDir::FreeTextName(0, level)));
    ASSERT_TRUE(instructions_text);
    const auto instructions = ParseFreeText(*instructions_text, "FREES");
    ASSERT_TRUE(instructions);
    EXPECT_EQ(*instructions_text, FormatFreeText(*instructions));
    EXPECT_EQ(instructions_text->size(), static_cast<std::size_t>(kInstructionLines * (kInstructionLength + 1)));
    EXPECT_FALSE(IsBlank((*instructions)[1]));
  }
}

TEST(ZInstall, CopiesTheStockFilesThatAreMissingOnly) {
  FixtureDir fixture;
  const DataDir dir(fixture.root(), GLUCOPLAN_STOCK_DIR);
  ASSERT_TRUE(ReplaceFileAtomically(dir.Path("PARAMS-2"), "the physician's own stock 2"));
  ASSERT_TRUE(InstallStockFiles(dir));
  EXPECT_EQ(fixture.ReadFile("PARAMS-2"), "the physician's own stock 2");
  for (int level = 1; level <= kStockLevels; ++level) {
    for (const std::string& name : {DataDir::PrescriptionName(0, level), DataDir::FreeTextName(0, level)}) {
      if (name == "PARAMS-2") continue;
      EXPECT_EQ(fixture.ReadFile(name), *ReadWholeFile(kShipped.Path(name))) << name;
    }
  }
}

// An installed executable reads the stock beside it (bin/../share/glucoplan/stock), the build's
// executable the source tree's; a folder without the stock is passed over.
TEST(ShippedStock, InstalledFolderFirstThenTheBuildTree) {
  FixtureDir fixture;
  const auto installed = fixture.root() / "prefix" / "share" / "glucoplan" / "stock";
  const auto build_tree = fixture.root() / "source" / "data" / "stock";
  const auto executable = fixture.root() / "prefix" / "bin" / "glucoplan";
  const std::filesystem::path relative = "../share/glucoplan/stock";
  struct Case {
    bool installed_has_stock;
    bool build_tree_has_stock;
    std::filesystem::path expected;
  };
  const Case kCases[] = {
      {true, true, installed},
      {true, false, installed},
      {false, true, build_tree},
      {false, false, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.installed_has_stock << c.build_tree_has_stock);
    for (const auto& [folder, has] :
         {std::pair{installed, c.installed_has_stock}, {build_tree, c.build_tree_has_stock}}) {
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      if (has) {
        ASSERT_TRUE(ReplaceFileAtomically(folder / "PARAMS-1", "stock 1"));
      }
    }
    EXPECT_EQ(FindShippedStock(executable, relative, build_tree), c.expected);
  }
  // Where the executable's own path is unknown only the build tree is looked at.
  EXPECT_EQ(FindShippedStock({}, relative, build_tree), std::filesystem::path());
}

// The folder's files by name, for comparing a whole folder before and after.
std::map<std::string, std::string> FilesOf(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
  }
  return files;
}

std::vector<std::filesystem::path> SetupBackupFolders(const FixtureDir& fixture) {
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(fixture.dir().BackupDir(), error)) {
    if (entry.is_directory() && entry.path().filename().string().starts_with("setup-")) folders.push_back(entry.path());
  }
  return folders;
}

// On a folder with patients, setup is behind the physician password, asked before its warning;
// it names the registry and every patient file and moves them into a dated folder under backup/
// only after a yes, before it writes anything. Run again on the now empty folder it asks no
// password and moves nothing.
TEST(ZInstall, SetupRunAgainAsksThePasswordAndKeepsEveryPatientFile) {
  FixtureDir fixture;
  fixture.AddPatient(1, TypicalPatient("First"));
  fixture.AddPatient(3, {});
  const auto before = FilesOf(fixture.root());

  for (const char* refused : {"\nCEDAR", "0\n",
                              "\nMAPLE"
                              "N\n",
                              "\nMAPLE"
                              "Y\nN\n"}) {
    EXPECT_EQ(RunOneProgram(fixture, ProgramId::ZINSTALL, refused).next, ProgramId::kExit) << refused;
    EXPECT_EQ(FilesOf(fixture.root()), before) << refused;
    EXPECT_TRUE(SetupBackupFolders(fixture).empty()) << refused;
  }
  const ProgramRun setup = RunOneProgram(fixture, ProgramId::ZINSTALL, "\nMAPLEx\nY\nx\nY\n\n");
  EXPECT_TRUE(setup.Showed("these programs are for physicians only"));
  std::vector<VirtualConsole::Snapshot> named;
  for (const auto& wait : setup.waits) {
    if (wait.screen.starts_with("This folder holds")) named.push_back(wait);
  }
  ASSERT_EQ(named.size(), 2u);  // "x" refused
  EXPECT_EQ(named[1].bells, 1);
  EXPECT_EQ(named[0].screen.substr(0, named[0].screen.find("\n?")),
            "This folder holds the files of earlier patients:\n"
            "\n"
            "      the registry of patients        MASTER\n"
            "   1  First                           PATDAT1 PARAM1 FREEP1\n"
            "   3  Test Patient                    PATDAT3 PARAM3 FREEP3\n"
            "\n"
            "Setup moves them, whole, into a new folder under backup/ before it writes\n"
            "anything; copy them back into the data folder to undo it.\n"
            "\n"
            "Move them and go on with setup ( Y or N )");
  EXPECT_EQ(setup.next, ProgramId::ZROSTER);
  EXPECT_EQ(setup.handover.patient_number, kSetupSignal);
  EXPECT_TRUE(setup.handover.choose_password);
  EXPECT_EQ(OpenRegistry(fixture.dir())->registry.CountInUse(), 0);
  const auto folders = SetupBackupFolders(fixture);
  ASSERT_EQ(folders.size(), 1u);
  const auto kept = FilesOf(folders[0]);
  for (const char* name : {"MASTER", "PATDAT1", "PARAM1", "FREEP1", "PATDAT3", "PARAM3", "FREEP3"}) {
    EXPECT_EQ(kept.at(name), before.at(name)) << name;
    if (std::string_view(name) != "MASTER") {
      EXPECT_FALSE(FileExists(fixture.dir().Path(name))) << name;
    }
  }

  const ProgramRun again = RunOneProgram(fixture, ProgramId::ZINSTALL, "Y\n\n");
  EXPECT_EQ(again.next, ProgramId::ZROSTER);
  EXPECT_EQ(SetupBackupFolders(fixture).size(), 1u);
}

// With MASTER deleted, the patient files still there are named and asked about; the password is
// asked when a valid one is set (without one there is none to ask).
TEST(ZInstall, SetupAfterTheRegistryWasDeletedNamesThePatientFiles) {
  struct Case {
    const char* settings;  // nullptr: as first-time setup leaves them (the default password)
    const char* keys;
    bool gate;
  };
  const Case kCases[] = {
      {nullptr, "\nMAPLEY\nY\n", true},
      {"printer = lp\n", "Y\nY\n", false},
  };
  for (const Case& c : kCases) {
    FixtureDir fixture;
    fixture.AddPatient(2, TypicalPatient("Second Patient"));
    ASSERT_TRUE(DeleteFile(fixture.dir().Path("MASTER")));
    if (c.settings != nullptr) fixture.WriteFile("glucoplan.conf", c.settings);
    const auto before = FilesOf(fixture.root());
    const ProgramRun no =
        RunOneProgram(fixture, ProgramId::ZINSTALL, std::string(c.keys, std::strlen(c.keys) - 2) + "N\n");
    EXPECT_EQ(no.next, ProgramId::kExit) << c.keys;
    EXPECT_EQ(FilesOf(fixture.root()), before) << c.keys;
    EXPECT_EQ(no.Showed("these programs are for physicians only"), c.gate) << c.keys;
    EXPECT_TRUE(no.Showed("   2  Second Patient                  PATDAT2 PARAM2 FREEP2\n")) << c.keys;
    EXPECT_FALSE(no.Showed("MASTER")) << c.keys;

    const ProgramRun yes = RunOneProgram(fixture, ProgramId::ZINSTALL, std::string(c.keys) + "\n");  // mg/dL
    EXPECT_EQ(yes.next, ProgramId::ZROSTER) << c.keys;
    const auto folders = SetupBackupFolders(fixture);
    ASSERT_EQ(folders.size(), 1u) << c.keys;
    for (const char* name : {"PATDAT2", "PARAM2", "FREEP2"}) {
      EXPECT_EQ(*ReadWholeFile(folders[0] / name), before.at(name)) << name;
      EXPECT_FALSE(FileExists(fixture.dir().Path(name))) << name;
    }
  }
}

// A setup that fails at any file call (a full disk, here the fault countdown) leaves every file of
// the folder where it was and says what failed; one that gets through has moved them all.
TEST(ZInstall, SetupThatFailsLeavesTheFilesInPlace) {
  bool finished = false;
  for (int nth = 1; !finished; ++nth) {
    FixtureDir fixture;
    fixture.AddPatient(1, TypicalPatient("First"));
    fixture.AddPatient(4, {});
    const auto before = FilesOf(fixture.root());
    ProgramRun run;
    {
      FileFaultAt fault(nth);
      run = RunOneProgram(fixture, ProgramId::ZINSTALL, "\nMAPLEY\nY\n\n ");
      finished = CountedFileCalls() < nth;
    }
    if (run.next == ProgramId::ZROSTER) {
      const auto kept = FilesOf(SetupBackupFolders(fixture).at(0));
      for (const char* name : {"MASTER", "PATDAT1", "PARAM1", "FREEP1", "PATDAT4", "PARAM4", "FREEP4"}) {
        EXPECT_TRUE(kept.contains(name) && kept.at(name) == before.at(name)) << nth << name;
      }
      continue;
    }
    EXPECT_FALSE(finished) << nth;
    EXPECT_TRUE(FilesOf(fixture.root()) == before) << nth;
    EXPECT_TRUE(SetupBackupFolders(fixture).empty()) << nth;
    EXPECT_TRUE(run.Showed("could not")) << nth << run.LastScreen();
    EXPECT_TRUE(run.Showed("Setup stopped; ")) << nth;
    EXPECT_TRUE(run.Showed("The Glucoplan will end now.")) << nth;
    ASSERT_LT(nth, 60);
  }
}

// Killed at any file call, setup (here run again: a registry of no patients, the files of a
// patient of an earlier setup still there) leaves either no registry, so that ZMENU offers setup
// again, or the whole new folder; the old patient file is whole in the folder or in its backup.
TEST(ZInstall, SetupKilledAtAnyCallIsOfferedAgain) {
  const auto prepare = [](FixtureDir& fixture) {
    fixture.AddPatient(1, TypicalPatient("First"));
    fixture.registry() = Registry::Empty();
    fixture.registry().mode = kAdvancedMode;  // tells the old registry from the new one
    fixture.SaveRegistry();
  };
  bool finished = false;
  for (int nth = 1; !finished; ++nth) {
    FixtureDir fixture;
    prepare(fixture);
    const std::string patient = fixture.ReadFile("PATDAT1");
    const DataDir dir(fixture.root(), GLUCOPLAN_STOCK_DIR);
    finished = !RunKilledAtCall(nth, [&] {
      std::optional<KeyScriptError> error;
      VirtualConsole console(ParseKeyScript("\nMAPLEY\nY\n\n", &error));
      Printer printer(dir.PrintoutDir(), "");
      Settings settings = *Settings::Load(dir.Path(DataDir::SettingsName()));
      Suite suite{console, printer, dir, settings, {}};
      RunZInstall(suite);
    });
    ASSERT_TRUE(FinishInterruptedChanges(dir));
    std::vector<std::string> copies;
    if (FileExists(dir.Path("PATDAT1"))) copies.push_back(fixture.ReadFile("PATDAT1"));
    for (const auto& folder : SetupBackupFolders(fixture)) {
      if (FileExists(folder / "PATDAT1")) copies.push_back(*ReadWholeFile(folder / "PATDAT1"));
    }
    ASSERT_EQ(copies.size(), 1u) << nth;
    EXPECT_EQ(copies[0], patient) << nth;
    if (FileExists(dir.Path("MASTER"))) {
      const auto registry = OpenRegistry(dir);
      ASSERT_TRUE(registry) << nth;
      EXPECT_EQ(registry->registry.CountInUse(), 0) << nth;
      if (registry->registry.mode == kAdvancedMode) continue;  // the old one: killed at once
      // The new registry, written last: the stock files are all there.
      for (int level = 1; level <= kStockLevels; ++level) {
        for (const std::string& name : {DataDir::PrescriptionName(0, level), DataDir::FreeTextName(0, level)}) {
          EXPECT_EQ(fixture.ReadFile(name), *ReadWholeFile(kShipped.Path(name))) << nth << name;
        }
      }
    } else {
      EXPECT_EQ(RunOneProgram(fixture, ProgramId::ZMENU, "").next, ProgramId::ZINSTALL) << nth;
    }
    ASSERT_LT(nth, 60);
  }
}

}  // namespace
}  // namespace glucoplan::testing
