// Whole-process timing of the Main Menu: a scripted start on a folder of 99 patients, the patient
// list paged through to its end and the suite ended, against `glucoplan --version` as the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/library.h"
#include "spawn_process.h"

namespace glucoplan {
namespace {

std::filesystem::path NinetyNinePatients() {
  static const std::filesystem::path folder = [] {
    const auto root = std::filesystem::temp_directory_path() / ("glucoplan-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const DataDir dir(root);
    auto registry = CreateRegistry(dir);
    for (int n = 1; n <= kMaxPatients; ++n) {
      auto file = OpenPatientFile(dir, n, CreateFile::kYes);
      file->WritePatientHeader(PatientHeader::WithName("Patient number " + std::to_string(n)));
      CalendarRecord calendar{1, 1, 86, 3, 1, 1, 1, 86};
      file->WriteCalendarRecord(calendar);
      for (int day = 1; day <= kDaysPerFile; ++day) file->WriteDayRecord(day, calendar, DayRecord::Blank());
      SavePrescription(dir, Prescription::NewPatient(), n);
      SaveFreeText(dir, BlankInstructions(), n);
      registry->registry.slot_in_use[n] = 'Y';
    }
    registry->registry.current_patient = 1;
    registry->Rewrite();
    return root;
  }();
  return folder;
}

void BM_VersionFloor(benchmark::State& state) {
  for (auto _ : state) Spawn({GLUCOPLAN_EXE, "--version"});
}
BENCHMARK(BM_VersionFloor)->Unit(benchmark::kMillisecond);

void BM_MainMenuWithPatientList(benchmark::State& state) {
  const std::string folder = NinetyNinePatients().string();
  // Option 11, seven pages of names (the seventh ends after slot 99), then end the suite.
  const std::string keys = "11\n\n\n\n\n\n\n1\n0\nY\n";
  for (auto _ : state) Spawn({GLUCOPLAN_EXE, "--data", folder, "--script", keys, "--transcript", "/dev/null"});
}
BENCHMARK(BM_MainMenuWithPatientList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glucoplan

BENCHMARK_MAIN();
