// Whole-process timing of the CSV commands on a full 123-day window (July to October), every
// day saved with every field in use: the export (to standard output and to a file), an import that
// changes every day (its time is mostly the two synced writes: the backup and the new file) and
// the same import as a dry run, against `glucoplan --version` as the floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/library.h"
#include "fixture.h"
#include "spawn_process.h"

namespace glucoplan {
namespace {

DayRecord FullDay(const Date& date) {
  DayRecord day = testing::SavedDay(FormatDate(date));
  day.sick = date.day % 5 == 0 ? 'Y' : 'N';
  for (int t = 1; t <= 8; ++t) {
    day.glucose[t] = 60 + 17 * t + date.day;
    day.glucose_cause[t] = t % 6;
    day.glucose_flag[t] = t % 2;
  }
  for (int c = 1; c <= 13; ++c) {
    day.insulin_taken[c] = IsSupplementColumn(c) && c != 11 ? -1.5 : c + 0.5;
    day.insulin_suggested[c] = c * 1.5;
    day.difference_reason[c] = c % 5;
  }
  for (int p = 1; p <= 4; ++p) {
    day.reaction[p] = p % 4;
    day.reaction_cause[p] = p;
    day.ketones[p] = "NTSM"[p - 1];
    day.activity[p] = p;
  }
  for (int i = 1; i <= 8; ++i) day.diet[i] = i % 6;
  day.weight_pounds = 151;
  day.weight_kilograms = 69;
  day.comment = PadRight("Walked, then \"light\" lunch", kCommentLength);
  return day;
}

// The folder with patient 1 (July to October 1986, pounds), every day of the window saved in
// full; made once and removed when the benchmark program ends. The CSV texts go beside it.
struct FullWindow {
  testing::FixtureDir fixture;
  FullWindow() {
    testing::PatientSetup setup;
    setup.name = "Bench Patient";
    setup.first_month = 7;
    fixture.AddPatient(1, setup);
    const CalendarRecord calendar = fixture.Calendar(1);
    for (int n = calendar.first_day_number; n <= LastDayNumber(calendar); ++n) {
      const Date date = DayNumberToWindowDate(n, calendar);
      fixture.WriteDay(1, FormatDate(date), FullDay(date));
    }
  }
};

const std::filesystem::path& Folder() {
  static const FullWindow folder;
  return folder.fixture.root();
}

// Runs glucoplan with the arguments; a run that fails ends the benchmark with an error, so that
// the time of a refusal is never taken for the time of the work.
bool Ran(benchmark::State& state, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {GLUCOPLAN_EXE, "--data", Folder().string()});
  if (Spawn(std::move(arguments)) == 0) return true;
  state.SkipWithError("the command failed");
  return false;
}

void BM_Export123Days(benchmark::State& state) {
  for (auto _ : state) {
    if (!Ran(state, {"export"})) break;
  }
}
BENCHMARK(BM_Export123Days)->Unit(benchmark::kMillisecond);

void BM_Export123DaysToAFile(benchmark::State& state) {
  const std::string out = (Folder() / "out.csv").string();
  for (auto _ : state) {
    if (!Ran(state, {"export", "--out", out})) break;
  }
}
BENCHMARK(BM_Export123DaysToAFile)->Unit(benchmark::kMillisecond);

// The window as first written, and with every comment changed, made once: importing them in
// turn changes all 123 days each time.
const std::vector<std::string>& TwoVersions() {
  static const std::vector<std::string> versions = [] {
    const std::string first = (Folder() / "first.csv").string();
    const std::string second = (Folder() / "second.csv").string();
    if (Spawn({GLUCOPLAN_EXE, "--data", Folder().string(), "export", "--out", first}) != 0) {
      throw std::runtime_error("the export of the window failed");
    }
    std::string text = testing::Must(ReadWholeFile(first));
    for (std::size_t at = text.find("Walked"); at != std::string::npos; at = text.find("Walked", at)) text[at] = 'w';
    testing::Must(ReplaceFileAtomically(second, text));
    return std::vector<std::string>{first, second};
  }();
  return versions;
}

void BM_Import123ChangedDays(benchmark::State& state) {
  const std::vector<std::string>& versions = TwoVersions();
  std::size_t next = 1;
  for (auto _ : state) {
    if (!Ran(state, {"import", versions[next]})) break;
    next = 1 - next;
  }
}
BENCHMARK(BM_Import123ChangedDays)->Unit(benchmark::kMillisecond);

// All of an import but the writing: the check of every row and the comparison with the file.
void BM_Import123ChangedDaysDryRun(benchmark::State& state) {
  const std::string& changed = TwoVersions()[1];
  for (auto _ : state) {
    if (!Ran(state, {"import", changed, "--dry-run"})) break;
  }
}
BENCHMARK(BM_Import123ChangedDaysDryRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glucoplan

BENCHMARK_MAIN();
