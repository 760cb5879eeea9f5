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
#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/library.h"
#include "common/settings.h"
#include "console/dispatcher.h"
#include "console/printer.h"
#include "console/suite.h"
#include "console/terminal_console.h"

namespace glucoplan {
namespace {

template <class T>
T Must(Expected<T> value) {
  if (!value) throw std::runtime_error(value.problem().message);
  return std::move(*value);
}

void Must(const Status& status) {
  if (!status) throw std::runtime_error(status.problem().message);
}

// A data folder with one patient: regimen 1, limits 70-150, a January-April window.
class BenchFolder {
 public:
  BenchFolder() : dir_(std::filesystem::temp_directory_path() / ("glucoplan-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_.root());
    std::filesystem::create_directories(dir_.root());
    RegistryFile registry = Must(CreateRegistry(dir_));
    registry.registry.slot_in_use[1] = 'Y';
    registry.registry.current_patient = 1;
    Must(registry.Rewrite());
    PatientFile file = Must(OpenPatientFile(dir_, 1, CreateFile::kYes));
    PatientHeader header = PatientHeader::WithName("Bench Patient");
    header.weight_unit = 'P';
    header.usually_checked = Filled<char, 8>('Y');
    Must(file.WritePatientHeader(header));
    CalendarRecord calendar;
    calendar.first_month = 1;
    calendar.first_year = 86;
    calendar.first_day_number = 1;
    calendar.today_month = 1;
    calendar.today_day = 1;
    calendar.today_year = 86;
    calendar.today_day_number = 1;
    Must(file.WriteCalendarRecord(calendar));
    for (int n = 1; n <= kDaysPerFile; ++n) Must(file.WriteDayRecord(n, calendar, DayRecord::Blank()));
    Prescription rx;
    rx.regimen = 1;
    rx.intermediate_insulin = "NPH                 ";
    for (int t = 1; t <= 8; ++t) {
      rx.glucose_lower[t] = 70;
      rx.glucose_upper[t] = 150;
    }
    rx.call_doctor = {{50, 300, 4, 250, 2, 2}};
    Must(SavePrescription(dir_, rx, 1));
    Must(SaveFreeText(dir_, BlankInstructions(), 1));
    handover_.patient_number = 1;
    handover_.patient_name = header.name;
    handover_.first_date_text = FirstDateText(calendar);
    handover_.last_date_text = LastDateText(calendar);
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(dir_.root(), error);
  }

  // Runs ZLOGDAY on the terminal backend with these keys; returns the bytes it wrote.
  long TerminalBytes(const std::string& keys) {
    const auto keys_path = dir_.Path("keys");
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
      Printer printer(dir_.PrintoutDir(), "");
      Settings settings = Must(Settings::Load(dir_.Path(DataDir::SettingsName())));
      Suite suite{*console, printer, dir_, settings, handover_};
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
  DataDir dir_;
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
