// Whole-process timing of the Main Menu: a scripted start on a folder of 99 patients, the patient
// list paged through to its end and the suite ended, against `glucoplan --version` as the floor.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "spawn_process.h"

namespace glucoplan {
namespace {

// A folder of 99 patients, made once and removed when the benchmark program ends.
struct NinetyNine {
  testing::FixtureDir fixture;
  NinetyNine() {
    for (int n = 1; n <= kMaxPatients; ++n) {
      testing::PatientSetup setup;
      setup.name = "Patient number " + std::to_string(n);
      fixture.AddPatient(n, setup);
    }
    fixture.registry().current_patient = 1;
    fixture.SaveRegistry();
  }
};

const testing::FixtureDir& NinetyNinePatients() {
  static const NinetyNine folder;
  return folder.fixture;
}

void BM_MainMenuWithPatientList(benchmark::State& state) {
  const std::string folder = NinetyNinePatients().root().string();
  // Option 11, seven pages of names (the seventh ends after slot 99), then end the suite.
  const std::string keys = "11\n\n\n\n\n\n\n1\n0\nY\n";
  for (auto _ : state) Spawn({GLUCOPLAN_EXE, "--data", folder, "--script", keys, "--transcript", "/dev/null"});
}
BENCHMARK(BM_MainMenuWithPatientList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glucoplan

BENCHMARK_MAIN();
