/*
 * Checks that demo data written into an empty folder is reproducible, reads back as generated and
 * holds the suggestions the dose engine computes, and that the demo command leaves a folder alone
 * when it refuses to run. Some tests write directly through WriteDemo, others run the command
 * through RunDemo. Folders are compared as maps of file name to content, so an added, missing or
 * changed file shows up. When two whole installations are compared, glucoplan.conf is taken out
 * first, because its salted hash differs between writes.
 */
#include "demo/demo_files.h"

#include <gtest/gtest.h>

#include <map>

#include <fmt/format.h>

#include "common/library.h"
#include "common/record_codec.h"
#include "console/exit_status.h"
#include "engine/dose_engine.h"
#include "engine/history_window.h"
#include "fixture.h"
#include "scripted_run.h"
#include "suite/verbs.h"

namespace glucoplan {
namespace {

using testing::CommandRun;
using testing::RunCommand;

using testing::FixtureDir;
using testing::Must;

// An empty folder: a fixture's folder without its registry.
struct EmptyFolder {
  // The fixture member is constructed before this body runs, so its root exists already. The
  // settings file goes as well as the registry, which lets a test expect a folder with no files at
  // all.
  EmptyFolder() {
    std::filesystem::remove(fixture.root() / DataDir::MasterName());
    std::filesystem::remove(fixture.root() / DataDir::SettingsName());
  }
  DataDir Dir() const { return DataDir(fixture.root(), GLUCOPLAN_STOCK_DIR); }
  FixtureDir fixture;
};

// Reads the top level of the folder only. The map sorts by name, so the order in which the
// directory is listed, which is unspecified, has no effect on a comparison.
std::map<std::string, std::string> FolderFiles(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
  }
  return files;
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper but not the
// calling test, which goes on with whatever the folder holds. No unit is passed, so the settings
// name none.
void WriteDemo(const DataDir& dir, std::uint64_t seed) {
  auto settings = Settings::Load(dir.Path(DataDir::SettingsName()));
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WriteDemoData(dir, *settings, Must(MakeDemoData(seed))));
}

TEST(DemoFiles, TheSameSeedGivesTheSameBytes) {
  EmptyFolder first, second, other;
  WriteDemo(first.Dir(), kDefaultDemoSeed);
  WriteDemo(second.Dir(), kDefaultDemoSeed);
  WriteDemo(other.Dir(), kDefaultDemoSeed + 1);
  auto a = FolderFiles(first.fixture.root());
  auto b = FolderFiles(second.fixture.root());
  // The password's hash is salted afresh each time; it is there in both.
  ASSERT_TRUE(a.contains("glucoplan.conf") && b.contains("glucoplan.conf"));
  a.erase("glucoplan.conf");
  b.erase("glucoplan.conf");
  // Counted after the erase, so the settings file is not among the 20: 1 + 3 x 3 + 5 x 2.
  EXPECT_EQ(a.size(), 20u);  // MASTER, 3 x (PATDAT, PARAM, FREEP), 5 x (PARAMS-, FREES)
  EXPECT_TRUE(a == b);
  const auto c = FolderFiles(other.fixture.root());
  // Another seed changes the days but not the prescription, which comes from the fixed plan of the
  // patient.
  EXPECT_NE(a.at("PATDAT1"), c.at("PATDAT1"));
  EXPECT_EQ(a.at("PARAM1"), c.at("PARAM1"));
}

// What the files hold reads back as generated, and every stored suggestion is what the dose
// engine computes from the stored days before it, day by day, today with its regimen default.
TEST(DemoFiles, StoredSuggestionsAreTheEnginesOwn) {
  EmptyFolder folder;
  const DataDir dir = folder.Dir();
  // Made without a seed, while the files are written with kDefaultDemoSeed. The comparisons below
  // hold only as long as both mean the same seed.
  const DemoData data = Must(MakeDemoData());
  WriteDemo(dir, kDefaultDemoSeed);
  const auto registry = OpenRegistry(dir);
  ASSERT_TRUE(registry);
  // Registry and headers are compared in their encoded form, the prescription as formatted text,
  // so a difference in what is stored is what fails.
  EXPECT_EQ(EncodeRegistry(registry->registry), EncodeRegistry(data.registry));
  for (const DemoPatient& patient : data.patients) {
    SCOPED_TRACE(patient.number);
    auto opened = OpenPatient(dir, patient.number, {.instructions = true});
    ASSERT_TRUE(opened) << opened.problem().message;
    EXPECT_EQ(EncodePatientHeader(opened->header), EncodePatientHeader(patient.header));
    const CalendarRecord& calendar = opened->calendar;
    EXPECT_EQ(calendar, patient.calendar);
    EXPECT_EQ(FormatPrescription(opened->prescription), FormatPrescription(patient.prescription));
    EXPECT_EQ(opened->instructions, patient.instructions);
    for (int day = calendar.first_day_number; day <= calendar.today_day_number; ++day) {
      // The window is read from the reopened file, not from the generated data, so the engine
      // works from what was really stored.
      const auto window = ReadHistoryWindow(opened->file, calendar, day);
      ASSERT_TRUE(window);
      ComputeOptions options;
      options.default_regimen = day == calendar.today_day_number;
      const DayComputation computed = ComputeDay(*window, opened->prescription, options);
      const DayRecord stored = *opened->file.ReadDayRecord(day, calendar);
      // The two computed fields are checked against the engine first, then the whole record
      // against the generator. ASSERT stops at the first wrong day, since later suggestions are
      // computed from earlier days and would only repeat the failure.
      ASSERT_EQ(stored.insulin_suggested, computed.day.insulin_suggested) << day;
      ASSERT_EQ(stored.glucose_flag, computed.day.glucose_flag) << day;
      ASSERT_EQ(stored, patient.days[static_cast<std::size_t>(day - calendar.first_day_number)]) << day;
    }
  }
}

CommandRun RunDemo(const DataDir& dir, std::vector<std::string> args) {
  return RunCommand(dir, "demo", std::move(args));
}

TEST(DemoCommand, AFolderWithARegistryIsLeftAsItIs) {
  FixtureDir fixture;
  fixture.AddPatient(1);
  const DataDir dir(fixture.root(), GLUCOPLAN_STOCK_DIR);
  // Taken before the run and compared by content afterwards, so a rewritten registry or patient
  // file would fail the test too.
  const auto before = FolderFiles(fixture.root());
  const CommandRun run = RunDemo(dir, {});
  EXPECT_EQ(run.status, kExitError);
  EXPECT_NE(run.err.find("holds an installation already (MASTER)"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(FolderFiles(fixture.root()) == before);
}

TEST(DemoCommand, BadOptionsWriteNothing) {
  // The cases are a seed that is no number, a seed option without its value, a stray argument, and
  // a unit spelled as it is displayed where the option takes "mmol".
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", "x"}, std::vector<std::string>{"--seed"}, std::vector<std::string>{"extra"},
        std::vector<std::string>{"--units", "mmol/L"}}) {
    // Each case gets a folder of its own, so files left by one cannot affect the next.
    EmptyFolder folder;
    const CommandRun run = RunDemo(folder.Dir(), args);
    EXPECT_EQ(run.status, kExitUsage) << args[0];
    EXPECT_TRUE(run.err.starts_with("glucoplan: demo: ")) << run.err;
    EXPECT_TRUE(FolderFiles(folder.fixture.root()).empty());
  }
}

TEST(DemoCommand, AnEmptyFolderGetsThreePatients) {
  EmptyFolder folder;
  const CommandRun run = RunDemo(folder.Dir(), {"--seed", "12"});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_NE(run.out.find("patient 3  Mina Placeholder (demo)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("days 07/01/26 to 10/30/26 entered; today's date 10/30/26"), std::string::npos);
  EXPECT_EQ(OpenRegistry(folder.Dir())->registry.CountInUse(), 3);
  EmptyFolder same_seed;
  // Writing directly with seed 12 and finding the same days shows that the command passes its
  // --seed value on to the generator.
  WriteDemo(same_seed.Dir(), 12);
  EXPECT_EQ(*ReadWholeFile(folder.fixture.root() / "PATDAT2"), *ReadWholeFile(same_seed.fixture.root() / "PATDAT2"));
}

// --units sets the folder's unit; the days are the same bytes in mg/dL either way, and without it
// the settings name no unit, as before.
TEST(DemoCommand, UnitsSetTheFoldersUnitOnly) {
  EmptyFolder plain, mmol;
  ASSERT_EQ(RunDemo(plain.Dir(), {}).status, kExitOk);
  const CommandRun run = RunDemo(mmol.Dir(), {"--units", "mmol"});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_TRUE(
      run.out.starts_with("Demo data in " + mmol.fixture.root().string() + ", in Advanced mode, glucose in mmol/L:\n"))
      << run.out;
  // Loads the settings from disk again, so the checks see what the command saved.
  const auto settings_of = [](const EmptyFolder& folder) {
    return Must(Settings::Load(folder.Dir().Path(DataDir::SettingsName())));
  };
  EXPECT_EQ(settings_of(mmol).Get(kGlucoseUnitKey), "mmol");
  EXPECT_EQ(settings_of(plain).Get(kGlucoseUnitKey), std::nullopt);
  auto a = FolderFiles(plain.fixture.root());
  auto b = FolderFiles(mmol.fixture.root());
  // The settings differ by design, in the unit and in the hash. All other files must match byte
  // for byte.
  a.erase("glucoplan.conf");
  b.erase("glucoplan.conf");
  EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace glucoplan
