// Whole-process timing of the doctor's page: `glucoplan report` over a window of 123 days, every
// day with eight glucoses, doses and computed suggestions, against `glucoplan --version`.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "fixture.h"
#include "spawn_process.h"

namespace glucoplan {
namespace {

// Patient 1 with July to October 1985 held and saved day by day; made once, removed when the
// benchmark program ends.
struct FullWindow {
  testing::FixtureDir fixture;
  FullWindow() {
    testing::PatientSetup setup = testing::TypicalPatient("Bench Patient");
    setup.first_month = 7;
    setup.first_year = 85;
    fixture.AddPatient(1, setup);
    unsigned seed = 1;
    Date date = *ParseDate("07/01/85");
    for (int n = 1; n <= kDaysPerFile; ++n, date = NextDay(date)) {
      DayRecord day = testing::SavedDay(FormatDate(date), 1);
      for (int t = 1; t <= 8; ++t) {
        seed = seed * 1103515245u + 12345u;
        day.glucose[t] = 50 + static_cast<int>((seed >> 16) % 300);
      }
      day.insulin_taken[1] = 8;
      day.insulin_taken[3] = 18;
      day.insulin_taken[7] = 6;
      day.insulin_taken[9] = 10;
      day.reaction[2] = n % 9 == 0 ? 1 : 0;
      fixture.WriteDay(1, FormatDate(date), day);
    }
    fixture.SetToday(1, "10/31/85");
  }
};

const std::filesystem::path& FullWindowFolder() {
  static const FullWindow window;
  return window.fixture.root();
}

void BM_ReportOf123Days(benchmark::State& state) {
  const std::string folder = FullWindowFolder().string();
  const std::string out = folder + "/report.pdf";
  for (auto _ : state) {
    // Each page is a new file, as in everyday use (replacing a file would make the file system
    // wait for the disk).
    state.PauseTiming();
    std::filesystem::remove(out);
    state.ResumeTiming();
    if (Spawn({GLUCOPLAN_EXE, "--data", folder, "report", "--from", "07/01/85", "--to", "10/31/85", "--out", out}) !=
        0) {
      state.SkipWithError("the report command failed");
      break;
    }
  }
}
BENCHMARK(BM_ReportOf123Days)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glucoplan

BENCHMARK_MAIN();
