// One table of every speed case, measured in one run:
// - whole runs of the executable by key script, each against `glucoplan --version` (the process
//   floor) in pairs taken side by side, as the ratio of the medians;
// - the floor itself against a C program that prints one line;
// - the bytes the terminal backend sends under each TERM on a pseudo-terminal: a digit typed in
//   a glucose cell, a move to the next cell, and a full clear and redraw of the day grid.
// Every scripted run is checked once first: it must end the suite normally.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <fcntl.h>
#include <ncursesw/curses.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "common/data_dir.h"
#include "common/dates.h"
#include "common/settings.h"
#include "console/printer.h"
#include "console/suite.h"
#include "console/terminal_console.h"
#include "engine/dose_engine.h"
#include "fixture.h"
#include "outbound/day_events.h"
#include "outbound/fhir_bundle.h"
#include "outbound/nightscout_document.h"
#include "outbound/stable_ids.h"
#include "suite/dispatcher.h"

extern char** environ;

namespace glucoplan {
namespace {

// Pairs of runs per case (SPEED_TABLE_PAIRS for a quicker look).
int Pairs() {
  const char* pairs = std::getenv("SPEED_TABLE_PAIRS");
  return pairs != nullptr && std::atoi(pairs) > 0 ? std::atoi(pairs) : 41;
}

// ------------------------------------------------------------------------------ the folders

void FillDay(DayRecord& day, int n) {
  for (int t = 1; t <= 8; ++t) day.glucose[t] = 60 + (n * 37 + t * 53) % 200;
  day.insulin_taken[1] = 10;
  day.insulin_taken[3] = 20;
  day.insulin_taken[7] = 8;
  day.insulin_taken[9] = 12;
  day.reaction[(n % 4) + 1] = n % 5 == 0 ? 1 : 0;
}

// Patient 1 with every day from the window's first day to `today` saved: the suggestions never
// computed (as daily entry leaves them), or computed and now and then other than the doses taken.
void SaveDaysUpTo(testing::FixtureDir& fixture, const std::string& today,
                  testing::Suggestions suggestions = testing::Suggestions::kNeverComputed) {
  fixture.SetToday(1, today);
  const CalendarRecord calendar = fixture.Calendar(1);
  for (int n = calendar.first_day_number; n <= calendar.today_day_number; ++n) {
    DayRecord day = testing::SavedDay(FormatDate(DayNumberToWindowDate(n, calendar)), 1, suggestions);
    FillDay(day, n);
    if (suggestions == testing::Suggestions::kComputed) {
      for (int dose : {1, 2, 3, 7, 8, 9}) day.insulin_suggested[dose] = day.insulin_taken[dose] + (n * dose) % 5 - 2;
    }
    fixture.WriteDay(1, FormatDate(SavedDate(day)), day);
  }
}

void AdvancedMode(testing::FixtureDir& fixture) {
  fixture.registry().mode = kAdvancedMode;
  fixture.SaveRegistry();
}

// A day with every field in use (the CSV export and import).
DayRecord FullDay(const Date& date) {
  DayRecord day = testing::SavedDay(FormatDate(date));
  day.sick = date.day % 5 == 0 ? 'Y' : 'N';
  for (int t = 1; t <= 8; ++t) {
    day.glucose[t] = 60 + 17 * t + date.day;
    day.glucose_cause[t] = t % 6;
    day.glucose_flag[t] = t % 2;
  }
  for (int c = 1; c <= 13; ++c) {
    day.insulin_taken[c] = IsSupplementColumn(c) && c != 11 ? -1.5 : c + 0.5;
    day.insulin_suggested[c] = c * 1.5;
    day.difference_reason[c] = c % 5;
  }
  for (int p = 1; p <= 4; ++p) {
    day.reaction[p] = p % 4;
    day.reaction_cause[p] = p;
    day.ketones[p] = "NTSM"[p - 1];
    day.activity[p] = p;
  }
  for (int i = 1; i <= 8; ++i) day.diet[i] = i % 6;
  day.weight_pounds = 151;
  day.weight_kilograms = 69;
  day.comment = PadRight("Walked, then \"light\" lunch", kCommentLength);
  return day;
}

// January to April 1986, saved to March 4 (the multi-day suggestions), or July to October 1986
// (123 days), every day saved (the reports; every field in use for the CSV commands).
struct Folders {
  testing::FixtureDir cycle;
  testing::FixtureDir multi;
  testing::FixtureDir full;
  testing::FixtureDir exchange;
  testing::FixtureDir ninety_nine;
  // 99 patients each, one with an empty backup/, one with five copies of each patient's three
  // files in it (1,485), as a folder in long use has.
  testing::FixtureDir no_backups;
  testing::FixtureDir many_backups;
  testing::FixtureDir clinic_a;  // 99 patients with every day of their windows
  testing::FixtureDir clinic_b;

  Folders() {
    cycle.AddPatient(1, testing::TypicalPatient("Cycle Patient"));
    AdvancedMode(cycle);
    SaveDaysUpTo(cycle, "1/7/86");

    multi.AddPatient(1, testing::TypicalPatient("Bench Patient"));
    AdvancedMode(multi);
    SaveDaysUpTo(multi, "3/4/86");

    testing::PatientSetup summer = testing::TypicalPatient("Bench Patient");
    summer.first_month = 7;
    full.AddPatient(1, summer);
    AdvancedMode(full);
    SaveDaysUpTo(full, "10/31/86", testing::Suggestions::kComputed);

    exchange.AddPatient(1, summer);
    const CalendarRecord calendar = exchange.Calendar(1);
    for (int n = calendar.first_day_number; n <= LastDayNumber(calendar); ++n) {
      const Date date = DayNumberToWindowDate(n, calendar);
      exchange.WriteDay(1, FormatDate(date), FullDay(date));
    }

    for (int n = 1; n <= kMaxPatients; ++n) {
      testing::PatientSetup setup;
      setup.name = "Patient number " + std::to_string(n);
      ninety_nine.AddPatient(n, setup);
    }
    ninety_nine.registry().current_patient = 1;
    ninety_nine.SaveRegistry();

    for (testing::FixtureDir* folder : {&no_backups, &many_backups}) {
      for (int n = 1; n <= kMaxPatients; ++n) {
        testing::PatientSetup setup;
        setup.name = "Patient number " + std::to_string(n);
        folder->AddPatient(n, setup);
      }
      folder->registry().current_patient = 1;
      folder->SaveRegistry();
      std::filesystem::create_directories(folder->dir().BackupDir());
    }
    for (int n = 1; n <= kMaxPatients; ++n) {
      for (const std::string& name :
           {DataDir::PatientDataName(n), "PARAM" + std::to_string(n), "FREEP" + std::to_string(n)}) {
        for (int copy = 1; copy <= kBackupsKept; ++copy) {
          std::ofstream(many_backups.dir().BackupDir() / fmt::format("{}.2026010{}-120000", name, copy)) << "copy";
        }
      }
    }
    for (testing::FixtureDir* clinic : {&clinic_a, &clinic_b}) {
      for (int n = 1; n <= kMaxPatients; ++n) {
        for (const std::string& name :
             {DataDir::PatientDataName(1), DataDir::PrescriptionName(1, 0), DataDir::FreeTextName(1, 0)}) {
          std::string copy = name;
          copy.replace(copy.size() - 1, 1, std::to_string(n));
          std::filesystem::copy_file(exchange.dir().Path(name), clinic->dir().Path(copy));
        }
        clinic->registry().slot_in_use[n] = 'Y';
        clinic->SetToday(n, "10/31/86");
      }
      clinic->SaveRegistry();
    }
  }
};

// ------------------------------------------------------------------------------ processes

struct Run {
  double seconds = 0;
  int status = -1;
  long peak_kilobytes = 0;    // the most memory the process held
  double peak_megabytes = 0;  // the most memory the process held (resident)
};

Run Spawn(const std::vector<std::string>& arguments) {
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (auto& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  Run run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.peak_kilobytes = usage.ru_maxrss;
      run.peak_megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    }
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Timing {
  double floor = 0;  // median seconds of the floor
  double seconds = 0;
};

// The commands run in turn, each pair beside the floor.
Timing SideBySide(const std::vector<std::string>& floor, const std::vector<std::vector<std::string>>& commands) {
  std::vector<double> floors;
  std::vector<double> times;
  for (int i = 0, pairs = Pairs(); i < pairs; ++i) {
    floors.push_back(Spawn(floor).seconds);
    times.push_back(Spawn(commands[static_cast<std::size_t>(i) % commands.size()]).seconds);
  }
  return {Median(floors), Median(times)};
}

Timing SideBySide(const std::vector<std::string>& floor, const std::vector<std::string>& command) {
  return SideBySide(floor, std::vector<std::vector<std::string>>{command});
}

// What the daily save's record write and sync cost alone: a day's two records written in place
// in a copy of the cycle's patient file and synced, each time after a run of the floor, as in
// the cycle (the file's time stamp has moved on since the last sync); the median.
double SyncedRecordSeconds(const testing::FixtureDir& folder, const std::vector<std::string>& floor) {
  const auto copy = folder.root() / "synced-copy";
  std::filesystem::copy_file(folder.dir().Path(DataDir::PatientDataName(1)), copy,
                             std::filesystem::copy_options::overwrite_existing);
  const int fd = ::open(copy.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("the copy of the patient file could not be opened");
  unsigned char records[2 * kRecordLength] = {};  // a day
  std::vector<double> times;
  for (int i = 0, pairs = Pairs(); i < pairs; ++i) {
    Spawn(floor);
    records[0] = static_cast<unsigned char>(i);
    const auto start = std::chrono::steady_clock::now();
    if (::pwrite(fd, records, sizeof records, 2 * kRecordLength) != static_cast<ssize_t>(sizeof records) ||
        ::fsync(fd) != 0) {
      ::close(fd);
      throw std::runtime_error("the copy of the patient file could not be written");
    }
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  ::close(fd);
  std::filesystem::remove(copy);
  return Median(times);
}

std::vector<std::string> Scripted(const testing::FixtureDir& folder, const std::string& keys) {
  return {GLUCOPLAN_EXE, "--data", folder.root().string(), "--script", keys, "--transcript", "/dev/null"};
}

// A run of the executable in mmol/L (--units mmol right after the executable's name).
std::vector<std::string> InMmol(std::vector<std::string> command) {
  command.insert(command.begin() + 1, {"--units", "mmol"});
  return command;
}

// Runs the script once with a transcript; the number of input waits, or an exception when the
// run did not end the suite normally.
int CheckedWaits(const std::string& name, const testing::FixtureDir& folder, const std::string& keys,
                 bool mmol = false) {
  const std::string transcript = (folder.root() / "transcript.txt").string();
  std::vector<std::string> command = mmol ? InMmol(Scripted(folder, keys)) : Scripted(folder, keys);
  command.back() = transcript;
  const Run run = Spawn(command);
  const std::string text = testing::Must(ReadWholeFile(transcript));
  std::filesystem::remove(transcript);
  std::filesystem::remove_all(folder.dir().PrintoutDir());
  if (run.status != 0 || !text.ends_with("--- end: suite ended\n")) {
    std::ofstream("speed_table_failed.txt", std::ios::binary) << text;
    throw std::runtime_error(name + ": the script did not end the suite (status " + std::to_string(run.status) + ")");
  }
  if (const char* keep = std::getenv("SPEED_TABLE_KEEP")) {
    // For a closer look (perf, strace): the case's folder and command, kept under that folder.
    std::string safe;
    for (char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const auto copy = std::filesystem::path(keep) / safe;
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder.root(), copy, std::filesystem::copy_options::recursive);
    std::ofstream(copy.string() + ".keys", std::ios::binary) << keys;
  }
  int waits = 0;
  for (std::size_t at = text.find("--- wait"); at != std::string::npos; at = text.find("--- wait", at + 1)) ++waits;
  return waits;
}

// ------------------------------------------------------------------------------ the terminal

// Runs the daily entry on the terminal backend with these keys, its output going to a
// pseudo-terminal of 80 x 25; returns the bytes sent.
long TerminalBytes(const testing::FixtureDir& folder, const char* term, const std::string& keys) {
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_row = kScreenRows;
  size.ws_col = kScreenCols;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("no pseudo-terminal");
  long bytes = 0;
  std::thread reader([&] {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) break;  // every copy of the other end is closed
      bytes += n;
    }
  });
  const auto keys_path = folder.dir().Path("terminal-keys");
  {
    std::ofstream file(keys_path, std::ios::binary);
    file << keys;
  }
  FILE* in = std::fopen(keys_path.c_str(), "rb");
  FILE* out = fdopen(slave, "w");
  {
    std::string error;
    auto console = TerminalConsole::Open(&error, in, out, term);
    if (!console) throw std::runtime_error(error);
    // Keys are all there at once; without this ncurses would put off drawing while input is
    // pending, and the count would not be what a patient typing at a terminal gets.
    typeahead(-1);
    Printer printer(folder.dir().PrintoutDir(), "");
    Settings settings = testing::Must(Settings::Load(folder.dir().Path(DataDir::SettingsName())));
    Suite suite{*console, printer, folder.dir(), settings, testing::MenuHandOver(folder, 1)};
    try {
      RunProgram(suite, ProgramId::ZLOGDAY);
    } catch (const InputEnded&) {
      // the keys ran out: the end of every run
    }
  }
  std::fclose(out);
  reader.join();
  ::close(master);
  std::fclose(in);
  return bytes;
}

struct TerminalCase {
  long digit = 0;
  long move = 0;
  long redraw = 0;
};

TerminalCase MeasureTerminal(const testing::FixtureDir& folder, const char* term) {
  const std::string open_today = "\r";  // the date menu: Return for the same day
  const long base = TerminalBytes(folder, term, open_today);
  return {TerminalBytes(folder, term, open_today + "1") - base, TerminalBytes(folder, term, open_today + "\r") - base,
          TerminalBytes(folder, term, open_today + "\x0c") - base};
}

// ------------------------------------------------------------------------------ the engine

// The typical prescription with bedtime supplements when well and six days of evidence for an
// increase, so that the counts walk the whole week; the glucoses judged in the unit.
double ComputeDayMicroseconds(GlucoseUnit unit) {
  Prescription prescription = testing::TypicalPrescription();
  prescription.bedtime_supp_well = "Y";
  for (int period = 1; period <= 4; ++period) prescription.hyper_rule[period].hyper_days = 6;
  HistoryWindow window;
  for (int k = 1; k <= kWindowDays; ++k) {
    DayRecord& day = window.slot[k];
    day = testing::SavedDay("1/1/86");
    day.glucose.fill(120);
    day.glucose[6] = 220;
    day.insulin_taken[1] = 10;
    day.insulin_taken[3] = 20;
    day.insulin_taken[7] = 8;
    day.insulin_taken[9] = 12;
  }
  ComputeOptions options;
  options.unit = unit;
  constexpr int kCalls = 20000;
  double checksum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCalls; ++i) {
    const DayComputation result = ComputeDay(window, prescription, options);
    checksum += static_cast<double>(sizeof result);
    asm volatile("" : : "g"(&result) : "memory");  // the result counts as used
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return checksum > 0 ? seconds / kCalls * 1e6 : 0;
}

// The exports of 123 full days in this process, without the process around them: what the
// JSON library's writing and the SHA-256 ids cost alone, beside the floor of a whole run.
struct OutboundParts {
  double nightscout_ms = 0;
  double fhir_ms = 0;
  double ids_ms = 0;
  std::size_t nightscout_bytes = 0;
  std::size_t fhir_bytes = 0;
  std::size_t ids = 0;
};

OutboundParts MeasureOutboundParts() {
  std::vector<DayEvents> days;
  const ClockOfDay clock = ClockFromUsualTimes(UsualTimes{});
  for (int n = 0; n < 123; ++n) {
    const Date date = DayNumberToDate(182 + n, 86);  // July 1, 1986 on
    days.push_back(DayToEvents(FullDay(date), FullDate{FullYear(date.year), date.month, date.day}, clock, "NPH"));
  }
  OutboundParts parts;
  const auto best_of = [](auto&& run) {
    double best = 1e9;
    for (int i = 0; i < 15; ++i) {
      const auto start = std::chrono::steady_clock::now();
      run();
      best =
          std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  };
  parts.nightscout_ms = best_of([&] {
    JsonText json;
    WriteNightscoutDocument(json, days);
    parts.nightscout_bytes = json.View().size();
  });
  parts.fhir_ms = best_of([&] {
    JsonText json;
    WriteFhirBundle(json, FhirPatient{1, "Bench Patient", 'F', std::nullopt}, days, GlucoseUnit::kMgPerDl);
    parts.fhir_bytes = json.View().size();
  });
  for (const DayEvents& day : days) parts.ids += day.glucoses.size() + day.doses.size();
  parts.ids_ms = best_of([&] {
    Uuid uuid{};
    for (std::size_t i = 0; i < parts.ids; ++i) {
      StableUuidTo(fmt::format("patient 1/1986-07-{:02}/glucose {}", i / 17 % 31 + 1, i % 17), uuid);
      asm volatile("" : : "g"(&uuid) : "memory");  // the id counts as used
    }
  });
  return parts;
}

// ------------------------------------------------------------------------------ the table

std::string Bytes(long count) { return fmt::format("{} byte{}", count, count == 1 ? "" : "s"); }

struct Row {
  std::string name;
  std::string measured;
  std::string floor;  // what the case is compared to, measured beside it
  std::string ratio;
  std::string goal;
  bool met = true;
};

void PrintTable(const std::vector<Row>& rows) {
  std::size_t width = 4;
  for (const Row& row : rows) width = std::max(width, row.name.size());
  std::cout << fmt::format("| {:<{}} | {:>12} | {:>10} | {:>7} | {:>8} | {} |\n", "case", width, "measured", "floor",
                           "ratio", "goal", "met");
  std::cout << fmt::format("|{:-<{}}|{:->14}|{:->12}|{:->9}|{:->10}|-----|\n", "", width + 2, "", "", "", "");
  for (const Row& row : rows) {
    std::cout << fmt::format("| {:<{}} | {:>12} | {:>10} | {:>7} | {:>8} | {:<3} |\n", row.name, width, row.measured,
                             row.floor, row.ratio, row.goal,
                             row.goal.empty() ? ""
                             : row.met        ? "yes"
                                              : "NO");
  }
}

std::string Milliseconds(double seconds) { return fmt::format("{:.2f} ms", seconds * 1e3); }

struct ProcessCase {
  std::string name;
  const testing::FixtureDir* folder;
  std::string keys;
  double goal;  // at most this ratio to the floor; 0 for none
};

// A command beside the suite, run in turn with each argument list (the folder's --data first).
struct CommandCase {
  std::string name;
  std::vector<std::vector<std::string>> arguments;
  double goal;
};

std::vector<std::string> Command(const testing::FixtureDir& folder, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {GLUCOPLAN_EXE, "--data", folder.root().string()});
  return arguments;
}

// The window as first written, and with every comment changed: importing them in turn changes
// all 123 days each time.
std::vector<std::string> TwoVersions(const testing::FixtureDir& folder) {
  const std::string first = (folder.root() / "first.csv").string();
  const std::string second = (folder.root() / "second.csv").string();
  if (Spawn(Command(folder, {"export", "--out", first})).status != 0) {
    throw std::runtime_error("the export of the window failed");
  }
  std::string text = testing::Must(ReadWholeFile(first));
  for (std::size_t at = text.find("Walked"); at != std::string::npos; at = text.find("Walked", at)) text[at] = 'w';
  testing::Must(ReplaceFileAtomically(second, text));
  return {first, second};
}

// A sensor clinic CSV of five-minute readings from 1986-01-01 on (a year is 105,120 rows), with
// a calibration now and then; its path.
std::string SensorFile(const testing::FixtureDir& folder, const std::string& name, long rows) {
  const std::string path = (folder.root() / name).string();
  std::ofstream out(path, std::ios::binary);
  out << "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Glucose Value (mg/dL),Notes\n";
  const std::int64_t start = 5844;  // 1986-01-01, days since 1970
  for (long i = 0; i < rows; ++i) {
    const std::int64_t minute = start * 1440 + i * 5;
    const std::int64_t day = minute / 1440;
    // The civil date of the day (days since 1970), as the clinic writes it.
    const std::int64_t z = day + 719468, era = z / 146097, doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9, y = yoe + era * 400 + (m <= 2);
    out << fmt::format("{},{:04}-{:02}-{:02}T{:02}:{:02}:00,{},{},\n", i + 1, y, m, d, minute % 1440 / 60, minute % 60,
                       i % 97 == 0 ? "Calibration" : "EGV", 60 + (i * 7) % 280);
  }
  return path;
}

int Main() {
  std::setlocale(LC_ALL, "C.UTF-8");
  unsetenv("LINES");
  unsetenv("COLUMNS");
  const Folders folders;
  const std::vector<std::string> version = {GLUCOPLAN_EXE, "--version"};
  const std::string finish = "0\nY\n";  // the Main Menu: end, and yes, finished for now

  // Main Menu 1, "+" for the next day, a day typed, F9; the suggestions, then every explanation.
  // The same day typed in mmol/L for the run in mmol/L.
  const auto daily_cycle = [](std::initializer_list<const char*> glucoses) {
    std::string keys = "1\n+\n";
    for (const char* glucose : glucoses) keys += glucose + std::string("\n");
    for (const char* insulin : {"10", "0", "20", "0", "8", "0", "12"}) keys += insulin + std::string("\n");
    for (int reaction = 0; reaction < 4; ++reaction) keys += "0\n";
    keys += "N<F9>\n ";  // not sick; the next dose is the first; the suggested doses
    // The first dose's explanation: its topics, the further explanation and its pages, back out.
    return keys + "1\n1\n2\nY\n\n\n\n\n\n\n\n0\n\n";
  };
  const std::string cycle_keys = daily_cycle({"95", "120", "135", "110", "140", "118", "128", "102"});
  const std::string mmol_cycle_keys = daily_cycle({"5.3", "6.7", "7.5", "6.1", "7.7", "6.5", "7.1", "5.7"});

  const std::vector<ProcessCase> cases = {
      // What every case below starts with: the suite started and ended at the Main Menu.
      {"the suite started and ended at the Main Menu", &folders.cycle, finish, 0},
      {"Main Menu, patient list of 99 paged through", &folders.ninety_nine, "11\n\n\n\n\n\n\n1\n" + finish, 2.0},
      {"headless daily cycle", &folders.cycle, cycle_keys + finish, 1.3},
      {"ZMULTI 32 days, printer", &folders.multi, "3\n2/1/86\n3/4/86\n2\nkk0\n" + finish, 1.5},
      {"ZMULTI 32 days, screen", &folders.multi, "3\n2/1/86\n3/4/86\n1\nk" + std::string(32, '\n') + "k0\n" + finish,
       1.5},
      {"ZTALLY 123 days, printer", &folders.full, "2\n07/01/86\n10/31/86\n\n2\n0\n" + finish, 1.5},
      {"ZTALLY 123 days, screen", &folders.full, "2\n07/01/86\n10/31/86\n\n1\n" + std::string(17, 'x') + "0\n" + finish,
       1.5},
      {"ZVERSUS 123 days, printer", &folders.full, "4\n07/01/86\n10/31/86\n0\n2\nx0\n" + finish, 1.5},
      {"ZVERSUS 123 days, screen", &folders.full,
       "4\n07/01/86\n10/31/86\n0\n1\n" + std::string(42, 'x') + "0\n" + finish, 1.5},
      {"ZANALYS 123 days, table and summary", &folders.full, "8\n4\n\n1\n\n0\n" + finish, 1.5},
      {"ZSHEETS 50 pages, printer", &folders.full, "6\nn\n50\nx\n0\n" + finish, 1.5},
      {"ZPLANOUT short form, printer", &folders.full, "7\n1\n0\n" + finish, 1.5},
      {"ZPLANOUT long form, printer", &folders.full, "7\n2\n0\n" + finish, 1.5},
  };

  std::vector<Row> rows;
  for (const ProcessCase& c : cases) {
    const int waits = CheckedWaits(c.name, *c.folder, c.keys);
    const Timing timing = SideBySide(version, Scripted(*c.folder, c.keys));
    std::filesystem::remove_all(c.folder->dir().PrintoutDir());
    const double ratio = timing.seconds / timing.floor;
    rows.push_back({fmt::format("{} ({} waits)", c.name, waits), Milliseconds(timing.seconds),
                    Milliseconds(timing.floor), fmt::format("{:.2f}", ratio),
                    c.goal > 0 ? fmt::format("<= {:.1f}", c.goal) : "", c.goal <= 0 || ratio <= c.goal});
  }

  // The same runs in mmol/L, each beside its run in mg/dL: the unit changes only what is shown.
  for (const ProcessCase& c : cases) {
    if (c.folder == &folders.ninety_nine || c.keys == finish) continue;
    const std::string mmol_keys = c.keys == cycle_keys + finish ? mmol_cycle_keys + finish : c.keys;
    const std::string name = c.name + " in mmol/L, against mg/dL";
    const int waits = CheckedWaits(name, *c.folder, mmol_keys, true);
    const Timing timing = SideBySide(Scripted(*c.folder, c.keys), InMmol(Scripted(*c.folder, mmol_keys)));
    std::filesystem::remove_all(c.folder->dir().PrintoutDir());
    const double ratio = timing.seconds / timing.floor;
    rows.push_back({fmt::format("{} ({} waits)", name, waits), Milliseconds(timing.seconds), Milliseconds(timing.floor),
                    fmt::format("{:.2f}", ratio), "<= 1.1", ratio <= 1.1});
  }

  {
    // The start's clean-up looks through the folder only, never through backup/.
    const std::string name = "the suite started with 1,485 backups, against an empty backup/";
    CheckedWaits(name, folders.many_backups, finish);
    const Timing timing = SideBySide(Scripted(folders.no_backups, finish), Scripted(folders.many_backups, finish));
    const double ratio = timing.seconds / timing.floor;
    rows.push_back({name, Milliseconds(timing.seconds), Milliseconds(timing.floor), fmt::format("{:.2f}", ratio),
                    "<= 1.1", ratio <= 1.1});
  }

  const std::vector<std::string> versions = TwoVersions(folders.exchange);
  const std::string out = (folders.exchange.root() / "out.csv").string();
  const std::vector<CommandCase> commands = {
      {"export of 123 full days", {{"export"}}, 2.0},
      {"export of 123 full days to a file", {{"export", "--out", out}}, 2.0},
      {"export of 123 full days as Nightscout JSON", {{"export", "--format", "nightscout", "--out", out + ".ns"}}, 2.0},
      {"export of 123 full days as a FHIR Bundle", {{"export", "--format", "fhir", "--out", out + ".fhir"}}, 2.0},
      {"import of 123 changed days (two synced writes)", {{"import", versions[1]}, {"import", versions[0]}}, 2.0},
      {"import of 123 changed days, dry run", {{"import", versions[1], "--dry-run"}}, 2.0},
  };
  const std::string page = (folders.full.root() / "page.pdf").string();
  const CommandCase doctor_page = {"the doctor's page (PDF) of 123 days",
                                   {{"report", "--from", "07/01/86", "--to", "10/31/86", "--out", page}},
                                   3.0};
  std::vector<std::pair<const testing::FixtureDir*, CommandCase>> all;
  for (const CommandCase& c : commands) all.emplace_back(&folders.exchange, c);
  all.emplace_back(&folders.full, doctor_page);
  for (const auto& [folder, c] : all) {
    std::vector<std::vector<std::string>> runs;
    for (const auto& arguments : c.arguments) {
      runs.push_back(Command(*folder, arguments));
      if (const int status = Spawn(runs.back()).status; status != 0) {
        throw std::runtime_error(c.name + ": the command failed (status " + std::to_string(status) + ")");
      }
    }
    const Timing timing = SideBySide(version, runs);
    const double ratio = timing.seconds / timing.floor;
    rows.push_back({c.name, Milliseconds(timing.seconds), Milliseconds(timing.floor), fmt::format("{:.2f}", ratio),
                    c.goal > 0 ? fmt::format("<= {:.1f}", c.goal) : "", c.goal <= 0 || ratio <= c.goal});
  }

  {
    // What the two exports cost inside the process, against the floor of a whole run.
    const OutboundParts parts = MeasureOutboundParts();
    const double floor = SideBySide(version, version).floor * 1e3;
    rows.push_back({fmt::format("Nightscout JSON of 123 full days written in memory ({:.1f} MB)",
                                static_cast<double>(parts.nightscout_bytes) / 1e6),
                    fmt::format("{:.2f} ms", parts.nightscout_ms), fmt::format("{:.2f} ms", floor),
                    fmt::format("{:.2f}", parts.nightscout_ms / floor), "", true});
    rows.push_back({fmt::format("FHIR Bundle of 123 full days written in memory ({:.1f} MB)",
                                static_cast<double>(parts.fhir_bytes) / 1e6),
                    fmt::format("{:.2f} ms", parts.fhir_ms), fmt::format("{:.2f} ms", floor),
                    fmt::format("{:.2f}", parts.fhir_ms / floor), "", true});
    rows.push_back({fmt::format("of it the Bundle's {} SHA-256 ids", parts.ids), fmt::format("{:.2f} ms", parts.ids_ms),
                    fmt::format("{:.2f} ms", floor), fmt::format("{:.2f}", parts.ids_ms / floor), "", true});
  }

  // The commands whose output holds glucose, in mmol/L beside mg/dL: the CSV with its glucose
  // columns in mmol/L, the FHIR Bundle and the doctor's page of a run in mmol/L.
  {
    struct UnitCommand {
      std::string name;
      std::vector<std::string> mg;
      std::vector<std::string> mmol;
    };
    const std::vector<std::string> csv = Command(folders.exchange, {"export", "--out", out});
    std::vector<std::string> csv_mmol = csv;
    csv_mmol.insert(csv_mmol.end(), {"--units", "mmol"});
    const std::vector<std::string> fhir =
        Command(folders.exchange, {"export", "--format", "fhir", "--out", out + ".fhir"});
    const std::vector<std::string> page_mg = Command(folders.full, doctor_page.arguments.front());
    const std::vector<UnitCommand> unit_commands = {
        {"export of 123 full days to a file", csv, csv_mmol},
        {"export of 123 full days as a FHIR Bundle", fhir, InMmol(fhir)},
        {"the doctor's page (PDF) of 123 days", page_mg, InMmol(page_mg)},
    };
    for (const UnitCommand& c : unit_commands) {
      if (const int status = Spawn(c.mmol).status; status != 0) {
        throw std::runtime_error(c.name + " in mmol/L: the command failed (status " + std::to_string(status) + ")");
      }
      const Timing timing = SideBySide(c.mg, c.mmol);
      const double ratio = timing.seconds / timing.floor;
      rows.push_back({c.name + " in mmol/L, against mg/dL", Milliseconds(timing.seconds), Milliseconds(timing.floor),
                      fmt::format("{:.2f}", ratio), "<= 1.1", ratio <= 1.1});
    }
  }

  // The clinic view of two folders of 99 patients, each with a full four-month window: as a
  // physician runs it (the last 14 days), and over the whole window.
  {
    const std::vector<std::string> clinic = {GLUCOPLAN_EXE, "clinic",
                                             "--data",      folders.clinic_a.root().string(),
                                             "--data",      folders.clinic_b.root().string()};
    struct ClinicCase {
      std::string name;
      std::vector<std::string> arguments;
      double goal;
    };
    const std::vector<ClinicCase> views = {
        {"text", {"--format", "text"}, 4.0},
        {"web page", {"--format", "html"}, 6.0},
        {"text, all 123 days", {"--format", "text", "--from", "07/01/86", "--to", "10/31/86"}, 0},
    };
    long peak = 0;
    for (const ClinicCase& view : views) {
      std::vector<std::string> command = clinic;
      command.insert(command.end(), view.arguments.begin(), view.arguments.end());
      const Run checked = Spawn(command);
      if (checked.status != 0)
        throw std::runtime_error("the clinic view failed (status " + std::to_string(checked.status) + ")");
      peak = std::max(peak, checked.peak_kilobytes);
      const Timing timing = SideBySide(version, command);
      const double ratio = timing.seconds / timing.floor;
      rows.push_back({"the clinic view of 2 x 99 full windows, " + view.name,
                      fmt::format("{:.2f} ms", timing.seconds * 1e3), Milliseconds(timing.floor),
                      fmt::format("{:.2f}", ratio), view.goal > 0 ? fmt::format("<= {:.1f}", view.goal) : "",
                      view.goal <= 0 || ratio <= view.goal});
    }
    {
      std::vector<std::string> text = clinic;
      text.insert(text.end(), {"--format", "text"});
      const Timing timing = SideBySide(text, InMmol(text));
      const double ratio = timing.seconds / timing.floor;
      rows.push_back({"the clinic view of 2 x 99 full windows, text, in mmol/L, against mg/dL",
                      Milliseconds(timing.seconds), Milliseconds(timing.floor), fmt::format("{:.2f}", ratio), "<= 1.1",
                      ratio <= 1.1});
    }
    rows.push_back({"the clinic view of 2 x 99 full windows, peak memory", fmt::format("{:.1f} MB", peak / 1024.0), "",
                    "", "<= 20 MB", peak <= 20 * 1024});
  }

  {
    // A year of sensor readings placed (dry run), beside Python's csv module only reading them.
    const std::string year = SensorFile(folders.full, "year.csv", 105'120);
    const std::vector<std::string> readings =
        Command(folders.full, {"readings", year, "--dry-run", "--sensor", "--patient", "1", "--tz", "UTC"});
    if (Spawn(readings).status != 0) throw std::runtime_error("the readings of a year failed");
    const std::vector<std::string> python = {
        "/usr/bin/python3", "-c", "import csv, sys\nfor row in csv.reader(open(sys.argv[1], newline='')): pass", year};
    const Timing timing = SideBySide(python, readings);
    const double ratio = timing.seconds / timing.floor;
    rows.push_back({"readings of a year of sensor CSV (105,120 rows), against Python's csv reading them",
                    fmt::format("{:.2f} ms", timing.seconds * 1e3), Milliseconds(timing.floor),
                    fmt::format("{:.2f}", ratio), "<= 0.5", ratio <= 0.5});
    // Memory flat in the file's size: a 100 MB file of the same rows.
    const std::string large = SensorFile(folders.full, "large.csv", 2'900'000);
    const Run large_run =
        Spawn(Command(folders.full, {"readings", large, "--dry-run", "--sensor", "--patient", "1", "--tz", "UTC"}));
    if (large_run.status != 0) throw std::runtime_error("the readings of the large file failed");
    const double megabytes = large_run.peak_megabytes;
    rows.push_back({fmt::format("readings of a {} MB sensor CSV, peak memory", std::filesystem::file_size(large) >> 20),
                    fmt::format("{:.1f} MB", megabytes), "", "", "<= 20", megabytes <= 20});
    std::filesystem::remove(year);
    std::filesystem::remove(large);
  }

  {
    const Timing floor = SideBySide({FLOOR_C_EXE}, version);
    const double ratio = floor.seconds / floor.floor;
    rows.push_back({"the floor, glucoplan --version, against a C program", Milliseconds(floor.seconds),
                    Milliseconds(floor.floor), fmt::format("{:.2f}", ratio), "<= 2.0", ratio <= 2.0});
  }

  // Each terminal without back-colour erase is set beside the one with it of the same colours.
  struct Term {
    const char* name;
    const char* with_erase;  // nullptr: it has back-colour erase (or no colours)
  };
  std::map<std::string, long> redraws;
  for (const Term term :
       {Term{"xterm-256color", nullptr}, Term{"xterm", nullptr}, Term{"tmux-256color", "xterm-256color"},
        Term{"screen", "xterm"}, Term{"linux", nullptr}, Term{"vt100", nullptr}}) {
    const TerminalCase bytes = MeasureTerminal(folders.cycle, term.name);
    redraws[term.name] = bytes.redraw;
    rows.push_back({fmt::format("{}: a digit in a glucose cell", term.name), Bytes(bytes.digit), "", "", "<= 10",
                    bytes.digit <= 10});
    rows.push_back(
        {fmt::format("{}: to the next cell", term.name), Bytes(bytes.move), "", "", "<= 12", bytes.move <= 12});
    if (term.with_erase == nullptr) {
      rows.push_back(
          {fmt::format("{}: clear and redraw of the day grid", term.name), Bytes(bytes.redraw), "", "", "", true});
    } else {
      const long beside = redraws.at(term.with_erase);
      const double ratio = static_cast<double>(bytes.redraw) / static_cast<double>(beside);
      rows.push_back({fmt::format("{}: clear and redraw, against {}", term.name, term.with_erase), Bytes(bytes.redraw),
                      Bytes(beside), fmt::format("{:.2f}", ratio), "<= 1.3", ratio <= 1.3});
    }
  }

  // The part of the daily cycle no code can shorten: its save made lasting on this disk.
  rows.push_back({"a day's save made lasting alone (a record written, fsync)",
                  Milliseconds(SyncedRecordSeconds(folders.cycle, version)), "", "", "", true});

  // The dose calculation alone, in this process: one day over a full week of evidence.
  const double mg_us = ComputeDayMicroseconds(GlucoseUnit::kMgPerDl);
  rows.push_back({"ComputeDay, one day over a week of evidence", fmt::format("{:.2f} us", mg_us), "", "", "", true});
  const double mmol_us = ComputeDayMicroseconds(GlucoseUnit::kMmolPerL);
  // Judging the week's glucoses and the prescription's limits costs some tenths of a microsecond a
  // day; the program rows, not this one, are where the unit's cost is held to its goal.
  rows.push_back({"ComputeDay in mmol/L, against mg/dL", fmt::format("{:.2f} us", mmol_us),
                  fmt::format("{:.2f} us", mg_us), fmt::format("{:.2f}", mmol_us / mg_us), "", true});
  PrintTable(rows);
  return 0;
}

}  // namespace
}  // namespace glucoplan

int main() {
  try {
    return glucoplan::Main();
  } catch (const std::exception& error) {
    std::cerr << "speed_table: " << error.what() << "\n";
    return 1;
  }
}
