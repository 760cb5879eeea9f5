// Time of a whole 32-day multi-day suggestion run by key script on the virtual screen: reading
// 39 days, computing and writing 33, and reporting 32 on the printer or the screen.
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "console/dispatcher.h"
#include "console/key_script.h"
#include "console/printer.h"
#include "console/virtual_console.h"
#include "fixture.h"

namespace glucoplan {
namespace {

// A data folder with patient 1: January to April 1986, every day of January to early March
// saved with glucoses that vary from day to day, today March 4.
class BenchFolder {
 public:
  BenchFolder() {
    fixture_.AddPatient(1, testing::TypicalPatient("Bench Patient"));
    fixture_.SetToday(1, "3/4/86");
    const CalendarRecord calendar = fixture_.Calendar(1);
    for (int n = calendar.first_day_number; n <= calendar.today_day_number; ++n) {
      DayRecord day = testing::SavedDay(FormatDate(DayNumberToWindowDate(n, calendar)), 1,
                                        testing::Suggestions::kNeverComputed);
      for (int t = 1; t <= 8; ++t) day.glucose[t] = 60 + (n * 37 + t * 53) % 200;
      day.insulin_taken[1] = 10;
      day.insulin_taken[3] = 20;
      day.insulin_taken[7] = 8;
      day.insulin_taken[9] = 12;
      day.reaction[(n % 4) + 1] = n % 5 == 0 ? 1 : 0;
      fixture_.WriteDay(1, FormatDate(SavedDate(day)), day);
    }
  }
  const DataDir& dir() const { return fixture_.dir(); }

 private:
  testing::FixtureDir fixture_;
};

void RunZMulti(benchmark::State& state, const std::string& script) {
  BenchFolder folder;
  std::optional<KeyScriptError> error;
  const std::vector<Key> keys = ParseKeyScript(script, &error);
  if (error) throw std::runtime_error(error->message);
  auto settings = testing::Must(Settings::Load(folder.dir().Path(DataDir::SettingsName())));
  for (auto _ : state) {
    VirtualConsole console(keys);
    Printer printer(folder.dir().PrintoutDir(), "");
    HandOver handover;
    handover.patient_number = 1;
    Suite suite{console, printer, folder.dir(), settings, handover};
    if (RunProgram(suite, ProgramId::ZMULTI) != ProgramId::ZMENU) throw std::runtime_error("ZMULTI did not end");
    std::filesystem::remove_all(folder.dir().PrintoutDir());
  }
}

// 02/01/86 to 03/04/86: 31 days after the beginning, 32 days reported.
void BM_ZMulti32DaysPrinter(benchmark::State& state) { RunZMulti(state, "2/1/86\n3/4/86\n2\nkk0\n"); }
void BM_ZMulti32DaysScreen(benchmark::State& state) {
  std::string script = "2/1/86\n3/4/86\n1\nk";
  for (int day = 0; day < 32; ++day) script += "\n";
  RunZMulti(state, script + "k0\n");
}

BENCHMARK(BM_ZMulti32DaysPrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZMulti32DaysScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glucoplan

BENCHMARK_MAIN();
