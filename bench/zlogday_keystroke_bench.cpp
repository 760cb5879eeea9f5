// How many bytes the terminal backend sends for one keystroke in the day grid: the daily
// entry runs on the ncursesw terminal with its output going to a file, once with and once
// without the typed digits, and the difference is divided by the number of digits.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/settings.h"
#include "console/dispatcher.h"
#include "console/printer.h"
#include "console/suite.h"
#include "console/terminal_console.h"
#include "fixture.h"

namespace glucoplan {
namespace {

// A data folder with one patient: regimen 1, limits 70-150, a January-April window, bedtime
// supplements when well (so that the whole grid has cells).
class BenchFolder {
 public:
  BenchFolder() {
    testing::PatientSetup setup = testing::TypicalPatient("Bench Patient");
    setup.prescription.bedtime_supp_well = "Y";
    fixture_.AddPatient(1, setup);
    handover_ = testing::MenuHandOver(fixture_, 1);
  }

  // Runs ZLOGDAY on the terminal backend with these keys; returns the bytes it wrote.
  long TerminalBytes(const std::string& keys) {
    const DataDir& dir = fixture_.dir();
    const auto keys_path = dir.Path("keys");
    {
      FILE* script = std::fopen(keys_path.c_str(), "wb");
      std::fwrite(keys.data(), 1, keys.size(), script);
      std::fclose(script);
    }
    FILE* in = std::fopen(keys_path.c_str(), "rb");
    FILE* out = std::tmpfile();
    {
      std::string error;
      auto console = TerminalConsole::Open(&error, in, out, "xterm-256color");
      if (!console) throw std::runtime_error(error);
      // Keys are all there at once; without this ncurses would put off drawing while input is
      // pending, and the count would not be what a patient typing at a terminal gets.
      typeahead(-1);
      Printer printer(dir.PrintoutDir(), "");
      Settings settings = testing::Must(Settings::Load(dir.Path(DataDir::SettingsName())));
      Suite suite{*console, printer, dir, settings, handover_};
      try {
        RunProgram(suite, ProgramId::ZLOGDAY);
      } catch (const InputEnded&) {
        // the keys ran out: the end of every run
      }
    }
    std::fflush(out);
    const long bytes = std::ftell(out);
    std::fclose(out);
    std::fclose(in);
    return bytes;
  }

 private:
  testing::FixtureDir fixture_;
  HandOver handover_;
};

// Digits typed into the first glucose cell; each one changes the character it overwrites.
std::string Digits(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += static_cast<char>('1' + i % 9);
  return keys;
}

void BM_DigitInGlucoseCell(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  BenchFolder folder;
  const std::string open_today = "\r";  // the date menu: Return for the same day
  long base = 0;
  long typed = 0;
  for (auto _ : state) {
    base = folder.TerminalBytes(open_today);
    typed = folder.TerminalBytes(open_today + Digits(digits));
  }
  state.counters["grid_bytes"] = static_cast<double>(base);
  state.counters["bytes_per_digit"] = static_cast<double>(typed - base) / digits;
}
BENCHMARK(BM_DigitInGlucoseCell)->Arg(1)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glucoplan

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  // A file is no terminal: the screen size comes from here.
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
