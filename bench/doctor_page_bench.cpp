// Whole-process timing of the doctor's page: `glucoplan report` over a window of 123 days, every
// day with eight glucoses, doses and computed suggestions, against `glucoplan --version`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/library.h"
#include "spawn_process.h"

namespace glucoplan {
namespace {

void Must(const Status& status) {
  if (!status) throw std::runtime_error(status.problem().message);
}

// Patient 1 with July to October 1985 held and saved day by day.
std::filesystem::path FullWindow() {
  static const std::filesystem::path folder = [] {
    const auto root =
        std::filesystem::temp_directory_path() / ("glucoplan-bench-report-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const DataDir dir(root);
    auto registry = CreateRegistry(dir);
    auto file = OpenPatientFile(dir, 1, CreateFile::kYes);
    if (!registry || !file) throw std::runtime_error("the bench folder cannot be made");
    Must(file->WritePatientHeader(PatientHeader::WithName("Bench Patient")));
    CalendarRecord calendar{10, 31, 85, 4, 0, FirstDayNumber(7, 85), 7, 85};
    calendar.today_day_number = DateToDayNumber(10, 31, 85, calendar);
    Must(file->WriteCalendarRecord(calendar));
    unsigned seed = 1;
    for (int n = calendar.first_day_number; n <= LastDayNumber(calendar); ++n) {
      const Date date = DayNumberToWindowDate(n, calendar);
      DayRecord day;
      day.saved_month = date.month;
      day.saved_day = date.day;
      day.saved_year = date.year;
      day.saved_weekday = date.weekday;
      day.regimen = 1;
      day.insulin_suggested.fill(0);
      for (int t = 1; t <= 8; ++t) {
        seed = seed * 1103515245u + 12345u;
        day.glucose[t] = 50 + static_cast<int>((seed >> 16) % 300);
      }
      day.insulin_taken[1] = 8;
      day.insulin_taken[3] = 18;
      day.insulin_taken[7] = 6;
      day.insulin_taken[9] = 10;
      day.reaction[2] = n % 9 == 0 ? 1 : 0;
      Must(file->WriteDayRecord(n, calendar, day));
    }
    Prescription p;
    p.regimen = 1;
    p.suggestions_allowed = "Y";
    p.intermediate_insulin = "NPH                 ";
    for (int t = 1; t <= 8; ++t) {
      p.glucose_lower[t] = 70;
      p.glucose_upper[t] = 150;
    }
    Must(SavePrescription(dir, p, 1));
    Must(SaveFreeText(dir, BlankInstructions(), 1));
    registry->registry.slot_in_use[1] = 'Y';
    registry->registry.current_patient = 1;
    Must(registry->Rewrite());
    return root;
  }();
  return folder;
}

void BM_VersionFloor(benchmark::State& state) {
  for (auto _ : state) Spawn({GLUCOPLAN_EXE, "--version"});
}
BENCHMARK(BM_VersionFloor)->Unit(benchmark::kMillisecond);

void BM_ReportOf123Days(benchmark::State& state) {
  const std::string folder = FullWindow().string();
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
