// Time of one day's dose calculation over a full week of history, for the paths that do the
// most work: a reduction, an increase found after counting the evidence, and nothing to change.
#include <benchmark/benchmark.h>

#include "engine/dose_engine.h"
#include "fixture.h"

namespace glucoplan {
namespace {

// The typical prescription with bedtime supplements when well and six days of evidence for an
// increase, so that the counts walk the whole week.
Prescription BenchRx() {
  Prescription p = testing::TypicalPrescription();
  p.bedtime_supp_well = "Y";
  for (int period = 1; period <= 4; ++period) p.hyper_rule[period].hyper_days = 6;
  return p;
}

HistoryWindow Week(int before_dinner) {
  HistoryWindow w;
  for (int k = 1; k <= kWindowDays; ++k) {
    DayRecord& day = w.slot[k];
    day = testing::SavedDay("1/1/86");
    day.glucose.fill(120);
    day.glucose[6] = before_dinner;
    day.insulin_taken[1] = 10;
    day.insulin_taken[3] = 20;
    day.insulin_taken[7] = 8;
    day.insulin_taken[9] = 12;
  }
  return w;
}

void Run(benchmark::State& state, const HistoryWindow& window) {
  const Prescription prescription = BenchRx();
  for (auto _ : state) {
    DayComputation result = ComputeDay(window, prescription);
    benchmark::DoNotOptimize(result);
  }
}

void BM_ComputeDayIncrease(benchmark::State& state) { Run(state, Week(220)); }
void BM_ComputeDayReduction(benchmark::State& state) {
  HistoryWindow window = Week(120);
  window.slot[1].glucose[1] = 55;
  Run(state, window);
}
void BM_ComputeDayNoChange(benchmark::State& state) { Run(state, Week(120)); }

BENCHMARK(BM_ComputeDayIncrease);
BENCHMARK(BM_ComputeDayReduction);
BENCHMARK(BM_ComputeDayNoChange);

}  // namespace
}  // namespace glucoplan

BENCHMARK_MAIN();
