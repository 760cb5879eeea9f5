// Time of a whole 32-day multi-day suggestion run by key script on the virtual screen: reading
// 39 days, computing and writing 33, and reporting 32 on the printer or the screen.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "common/library.h"
#include "console/dispatcher.h"
#include "console/key_script.h"
#include "console/printer.h"
#include "console/virtual_console.h"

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

Prescription BenchRx() {
  Prescription p;
  p.bedtime_supp_well = "N";
  p.suggestions_allowed = "Y";
  p.days_to_wait = 3;
  p.regimen = 1;
  p.intermediate_insulin = "NPH                 ";
  for (int t = 1; t <= 8; ++t) {
    p.glucose_upper[t] = 150;
    p.glucose_lower[t] = 70;
  }
  p.call_doctor = {{50, 300, 4, 250, 2, 2}};
  const double rows[][3] = {{0, 70, -1}, {71, 150, 0}, {151, 200, 2}, {201, 999, 4}};
  for (int s = 1; s <= 4; ++s) {
    for (int r = 0; r < 4; ++r) {
      for (int k = 0; k < 3; ++k) p.supplement_tables[s][3 * r + k + 1] = rows[r][k];
    }
  }
  for (int period = 1; period <= 4; ++period) {
    p.hypo_reduction[period] = -2;
    p.hyper_rule[period] = {1, 2, 3, 1};
  }
  return p;
}

// A data folder with patient 1: January to April 1986, every day of January to early March
// saved with glucoses that vary from day to day.
class BenchFolder {
 public:
  BenchFolder()
      : root_(std::filesystem::temp_directory_path() / ("glucoplan-bench-" + std::to_string(::getpid()))),
        dir_((std::filesystem::remove_all(root_), std::filesystem::create_directories(root_), root_)) {
    Must(CreateRegistry(dir_));
    auto file = Must(OpenPatientFile(dir_, 1, CreateFile::kYes));
    Must(file.WritePatientHeader(PatientHeader::WithName("Bench Patient")));
    CalendarRecord calendar;
    calendar.first_month = 1;
    calendar.first_year = 86;
    calendar.first_day_number = FirstDayNumber(1, 86);
    calendar.today_month = 3;
    calendar.today_day = 4;
    calendar.today_year = 86;
    calendar.today_day_number = DateToDayNumber(3, 4, 86, calendar);
    Must(file.WriteCalendarRecord(calendar));
    for (int n = calendar.first_day_number; n < calendar.first_day_number + kDaysPerFile; ++n) {
      DayRecord day = DayRecord::Blank();
      if (n <= calendar.today_day_number) {
        const Date date = DayNumberToWindowDate(n, calendar);
        day.saved_month = date.month;
        day.saved_day = date.day;
        day.saved_year = date.year;
        day.saved_weekday = Weekday(date.month, date.day, date.year);
        day.regimen = 1;
        for (int t = 1; t <= 8; ++t) day.glucose[t] = 60 + (n * 37 + t * 53) % 200;
        day.insulin_taken[1] = 10;
        day.insulin_taken[3] = 20;
        day.insulin_taken[7] = 8;
        day.insulin_taken[9] = 12;
        day.reaction[(n % 4) + 1] = n % 5 == 0 ? 1 : 0;
      }
      Must(file.WriteDayRecord(n, calendar, day));
    }
    Must(SavePrescription(dir_, BenchRx(), 1));
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  const DataDir& dir() const { return dir_; }

 private:
  std::filesystem::path root_;
  DataDir dir_;
};

void RunZMulti(benchmark::State& state, const std::string& script) {
  BenchFolder folder;
  std::optional<KeyScriptError> error;
  const std::vector<Key> keys = ParseKeyScript(script, &error);
  if (error) throw std::runtime_error(error->message);
  auto settings = Must(Settings::Load(folder.dir().Path(DataDir::SettingsName())));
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
