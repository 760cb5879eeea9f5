// Time of one day's dose calculation over a full week of history, for the paths that do the
// most work: a reduction, an increase found after counting the evidence, and nothing to change.
#include <benchmark/benchmark.h>

#include "engine/dose_engine.h"

namespace glucoplan {
namespace {

Prescription BenchRx() {
  Prescription p;
  p.days_to_wait = 3;
  p.regimen = 1;
  for (int t = 1; t <= 8; ++t) {
    p.glucose_upper[t] = 150;
    p.glucose_lower[t] = 70;
  }
  const double rows[][3] = {{0, 70, -1}, {71, 150, 0}, {151, 200, 2}, {201, 999, 4}};
  for (int s = 1; s <= 4; ++s) {
    for (int r = 0; r < 4; ++r) {
      for (int k = 0; k < 3; ++k) p.supplement_tables[s][3 * r + k + 1] = rows[r][k];
    }
  }
  for (int period = 1; period <= 4; ++period) {
    p.hypo_reduction[period] = -2;
    p.hyper_rule[period] = {1, 2, 6, 1};
  }
  return p;
}

HistoryWindow Week(int before_dinner) {
  HistoryWindow w;
  for (int k = 1; k <= kWindowDays; ++k) {
    DayRecord& day = w.slot[k];
    day = DayRecord::Blank();
    day.regimen = 1;
    day.glucose.fill(120);
    day.glucose[6] = before_dinner;
    day.insulin_taken[1] = 10;
    day.insulin_taken[3] = 20;
    day.insulin_taken[7] = 8;
    day.insulin_taken[9] = 12;
    day.insulin_suggested.fill(0);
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
