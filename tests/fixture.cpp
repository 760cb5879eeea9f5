/*
 * Builds throwaway data folders for tests and reads or changes the files in them. A FixtureDir
 * makes its own folder with a registry and a settings file, and AddPatient must come before a
 * patient's days or calendar are touched. The day and calendar methods open the patient file anew
 * on each call, so they see what a run of the program left on disk, while the registry is kept in
 * memory and rewritten from there. Failed steps are turned into exceptions, so a broken setup
 * stops the test early.
 */
#include "fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>

#include "admin/new_patient.h"
#include "common/glucose_unit.h"
#include "common/settings.h"

namespace glucoplan::testing {

namespace {

std::filesystem::path NewTemporaryFolder() {
  // The process id separates test programs running side by side, the counter the folders within
  // one of them. A folder left by an earlier process with the same id is removed first.
  static std::atomic<int> counter{0};
  auto path = std::filesystem::temp_directory_path() /
              ("glucoplan-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

// The day number of a date text in the window of calendar.
int DayNumber(std::string_view date_text, const CalendarRecord& calendar) {
  const auto day = DayOfText(date_text, calendar);
  if (!day) throw std::runtime_error("the window does not hold " + std::string(date_text));
  return day->day_number;
}

}  // namespace

void Must(const Status& status) {
  if (!status) throw std::runtime_error(status.problem().message);
}

Prescription TypicalPrescription() {
  Prescription p;
  p.bedtime_supp_sick = "Y";
  p.bedtime_supp_well = "N";
  p.suggestions_allowed = "Y";
  p.days_to_wait = 3;
  p.regimen = 1;
  p.date_of_change = "01/01/86";
  p.intermediate_insulin = "NPH                 ";
  for (int t = 1; t <= 8; ++t) {
    p.glucose_upper[t] = 150;
    p.glucose_lower[t] = 70;
  }
  // Like the other tables here this is plain test data; what matters is that every period gets the
  // same values.
  p.call_doctor = {{50, 300, 4, 250, 2, 2}};
  for (int s = 1; s <= 4; ++s) {
    SupplementTable& table = p.supplement_tables[s];
    const double rows[][3] = {{0, 70, -1}, {71, 150, 0}, {151, 200, 2}, {201, 999, 4}};
    // The array is row by row and counted from 1: row r = 2, column k = 1 goes to 3 * 2 + 1 + 1 =
    // 8 and holds 200. The ranges adjoin without a gap, 0 to 70, 71 to 150, 151 to 200 and 201 to
    // 999.
    for (int r = 0; r < 4; ++r) {
      for (int k = 0; k < 3; ++k) table[3 * r + k + 1] = rows[r][k];
    }
  }
  for (int period = 1; period <= 4; ++period) {
    p.hypo_reduction[period] = -2;
    p.hyper_rule[period] = {1, 2, 3, 1};
  }
  return p;
}

PatientSetup TypicalPatient(std::string name) {
  PatientSetup setup;
  setup.name = std::move(name);
  setup.prescription = TypicalPrescription();
  return setup;
}

DayRecord SavedDay(std::string_view date_text, int regimen, Suggestions suggestions) {
  const auto date = ParseDate(date_text);
  if (!date) throw std::runtime_error("no date: " + std::string(date_text));
  DayRecord day = DayRecord::Blank();
  SetSavedDate(day, *date);
  day.regimen = regimen;
  // Otherwise the suggestions stay as Blank() leaves them; a computed day starts with zeros.
  if (suggestions == Suggestions::kComputed) day.insulin_suggested.fill(0);
  return day;
}

// CreateRegistry uses dir_, so dir_ must stay declared before registry_ in the class, since
// members are initialized in that order.
FixtureDir::FixtureDir() : dir_(NewTemporaryFolder()), registry_(Must(CreateRegistry(dir_))) {
  WriteFile(DataDir::SettingsName(), std::string(kDefaultPasswordLine) + "\n");
}

void FixtureDir::SetGlucoseUnit(std::string_view value) const {
  Settings settings = Must(Settings::Load(dir_.Path(DataDir::SettingsName())));
  settings.Set(kGlucoseUnitKey, value);
  if (Status saved = settings.Save(); !saved) throw std::runtime_error(saved.problem().message);
}

std::vector<std::string> FixtureDir::Backups(std::string_view name) const {
  std::vector<std::string> contents;
  for (const auto& path : BackupCopies(dir_.Path(name))) contents.push_back(Must(ReadWholeFile(path)));
  return contents;
}

// Runs change in a child process that ends at the given file call. Returns true if it was cut off
// there and false if it finished first, so a test can raise nth_call from 1 until false comes
// back. Only changes to files reach the caller; what change does to objects in memory is lost with
// the child.
bool RunKilledAtCall(int nth_call, const std::function<void()>& change) {
  // Output still buffered would otherwise be copied into the child and could appear twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    // Set after the fork, so the parent's own file calls are not hit. The child leaves by _exit,
    // and exceptions are caught here, because unwinding into the test would run the FixtureDir
    // destructor and delete the folder the parent is about to check.
    SetFileFault(nth_call, FaultEffect::kEndProcess);
    try {
      change();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A signal, or status 1 from an exception in change, is an error of the test rather than a
  // result.
  if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kFaultExitStatus)) {
    throw std::runtime_error("the change ended otherwise than killed or finished");
  }
  return WEXITSTATUS(status) == kFaultExitStatus;
}

void FixtureDir::WriteFile(std::string_view name, std::string_view bytes) const {
  Must(ReplaceFileAtomically(dir_.Path(name), bytes));
}

FixtureDir::~FixtureDir() {
  // The error_code form is used because an exception leaving a destructor would end the test
  // program.
  std::error_code error;
  std::filesystem::remove_all(dir_.root(), error);
}

void FixtureDir::AddPatient(int number, const PatientSetup& setup) {
  PatientHeader header = setup.header;
  header.name = PadRight(setup.name, kNameLength);
  // A sample profile is filled in only when the setup asks for one and its header has none, so a
  // test's own profile is kept.
  if (setup.profile_entered && !header.ProfileEntered()) {
    header.gender = 'F';
    header.pregnant = 'N';
    header.weight_unit = 'P';
    header.usually_checked = Filled<char, 8>('Y');
    header.birth_month = 3;
    header.birth_day = 5;
    header.birth_year = 60;
    header.birth_weekday = 6;
  }
  Must(WritePatientFile(dir_, number,
                        PatientFileImage(header, NewPatientCalendar(setup.first_month, setup.first_year))));
  Must(SavePrescriptionFiles(dir_, {setup.prescription, BlankInstructions()}, number));
  // The registry is saved last, after the patient's files exist. The newest patient becomes the
  // current one: after adding 1 and then 2, it is 2.
  registry_.registry.slot_in_use[number] = 'Y';
  registry_.registry.current_patient = number;
  SaveRegistry();
}

void FixtureDir::SaveRegistry() { Must(registry_.Rewrite()); }

CalendarRecord FixtureDir::Calendar(int number) const {
  auto file = Must(OpenPatientFile(dir_, number));
  return Must(file.ReadCalendarRecord());
}

void FixtureDir::WriteDay(int number, std::string_view date_text, const DayRecord& day) {
  auto file = Must(OpenPatientFile(dir_, number));
  const CalendarRecord calendar = Must(file.ReadCalendarRecord());
  // The calendar stored in the file turns the date into a day number; a date outside its window
  // throws before anything is written.
  Must(file.WriteDayRecord(DayNumber(date_text, calendar), calendar, day));
}

void FixtureDir::SetToday(int number, std::string_view date_text) {
  auto file = Must(OpenPatientFile(dir_, number));
  CalendarRecord calendar = Must(file.ReadCalendarRecord());
  const auto today = DayOfText(date_text, calendar);
  if (!today) throw std::runtime_error("the window does not hold " + std::string(date_text));
  // Only the calendar record is changed and written back, not the day records.
  SetTodaysDate(calendar, today->date, today->day_number);
  Must(file.WriteCalendarRecord(calendar));
}

DayRecord FixtureDir::ReadDay(int number, std::string_view date_text) const {
  auto file = Must(OpenPatientFile(dir_, number));
  const CalendarRecord calendar = Must(file.ReadCalendarRecord());
  return Must(file.ReadDayRecord(DayNumber(date_text, calendar), calendar));
}

HandOver MenuHandOver(const FixtureDir& fixture, int patient_number) {
  const OpenedPatient patient =
      Must(OpenPatient(fixture.dir(), patient_number, {.prescription = PrescriptionPart::kNone}));
  HandOver handover;
  handover.patient_number = patient_number;
  handover.patient_name = patient.header.name;
  handover.first_date_text = FirstDateText(patient.calendar);
  handover.last_date_text = LastDateText(patient.calendar);
  return handover;
}

std::string FixtureDir::ReadFile(std::string_view name) const { return Must(ReadWholeFile(dir_.Path(name))); }

std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& dir, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error_code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the results repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace glucoplan::testing
