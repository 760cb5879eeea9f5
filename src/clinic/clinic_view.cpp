#include "clinic/clinic_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <thread>

#include "common/data_dir.h"
#include "common/display_text.h"
#include "common/folder_lock.h"
#include "common/glucose_unit.h"
#include "common/patient_file.h"
#include "common/prescription_file.h"
#include "common/registry_file.h"
#include "common/settings.h"
#include "console/verb_patient.h"
#include "engine/history_window.h"

namespace glucoplan {

namespace {

// The folder's lock as a reader, waiting up to `wait` while a running suite holds it.
std::unique_ptr<FolderLock> LockAsReader(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    auto lock = std::make_unique<FolderLock>(folder, FolderLock::Mode::kReader);
    if (lock->state() != FolderLock::State::kHeldByAnother || std::chrono::steady_clock::now() >= until) return lock;
    lock.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The period of the patient in its window, or why there is none.
std::optional<std::string> PlacePeriod(const ClinicPeriod& period, const CalendarRecord& calendar,
                                       ClinicPatient* into) {
  const int first = calendar.first_day_number;
  const int last = LastDayNumber(calendar);
  if (period.from) {
    VerbFailure failure;
    const auto days = ResolvePeriod({period.from, period.to}, calendar, &failure);
    if (!days) return failure.message;
    into->first_day = days->first_day;
    into->last_day = days->last_day;
    return std::nullopt;
  }
  if (calendar.today_day_number < first || calendar.today_day_number > last) {
    return "its Today's date lies outside its file's days " + FirstDateText(calendar) + " to " + LastDateText(calendar);
  }
  into->last_day = calendar.today_day_number;
  into->first_day = std::max(first, calendar.today_day_number - period.days + 1);
  return std::nullopt;
}

// The patient's files read, or the problem of the first that cannot be.
std::optional<std::string> ReadPatient(const DataDir& dir, const ClinicPeriod& period, ClinicPatient* patient) {
  auto file = OpenPatientFile(dir, patient->number, FileAccess::kReadOnly);
  if (!file) return file.problem().message;
  auto header = file->ReadPatientHeader(NameOnly::kYes);
  if (!header) return header.problem().message;
  patient->name = header->name;
  auto calendar = file->ReadCalendarRecord();
  if (!calendar) return calendar.problem().message;
  patient->calendar = *calendar;
  auto prescription = LoadPrescription(dir, patient->number);
  if (!prescription) return prescription.problem().message;
  patient->prescription = *prescription;
  if (auto problem = PlacePeriod(period, *calendar, patient)) return *problem;
  // The week before the period (the call-the-doctor checks) to the window's end; the rest only
  // when none of these days has data, to find the last day saved.
  const int last = LastDayNumber(*calendar);
  patient->window_first = std::max(calendar->first_day_number, patient->first_day - kWindowDays);
  auto window = file->ReadDayRecords(patient->window_first, last, *calendar);
  if (!window) return window.problem().message;
  patient->window = std::move(*window);
  const bool any_data = std::any_of(patient->window.begin(), patient->window.end(),
                                    [](const DayRecord& day) { return day.regimen != 0; });
  if (!any_data && patient->window_first > calendar->first_day_number) {
    auto earlier = file->ReadDayRecords(calendar->first_day_number, patient->window_first - 1, *calendar);
    if (!earlier) return earlier.problem().message;
    earlier->insert(earlier->end(), std::make_move_iterator(patient->window.begin()),
                    std::make_move_iterator(patient->window.end()));
    patient->window = std::move(*earlier);
    patient->window_first = calendar->first_day_number;
  }
  return std::nullopt;
}

// A folder locked as a reader, with the patients its registry names; or its problem.
struct OpenedFolder {
  std::unique_ptr<FolderLock> lock;  // held until the view is read
  std::optional<ClinicProblem> problem;
  std::vector<int> patients;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
};

OpenedFolder OpenFolder(const ClinicRequest& request, int index) {
  const std::filesystem::path& folder = request.folders[static_cast<std::size_t>(index)];
  OpenedFolder opened;
  opened.lock = LockAsReader(folder, request.busy_wait);
  if (opened.lock->state() == FolderLock::State::kHeldByAnother) {
    opened.problem = {ClinicProblemKind::kBusy, index, 0, "in use by a running Glucoplan; skipped"};
    return opened;
  }
  if (!opened.lock->locked()) {
    opened.problem = {ClinicProblemKind::kFolder, index, 0, "cannot be opened; skipped"};
    return opened;
  }
  auto registry = OpenRegistry(DataDir(folder));
  if (!registry) {
    opened.problem = {ClinicProblemKind::kFolder, index, 0, DisplayText(registry.problem().message)};
    return opened;
  }
  if (request.unit) {
    opened.unit = *request.unit;
  } else if (const auto unit = FolderGlucoseUnit(folder); unit) {
    opened.unit = *unit;
  } else {
    // Shown in a unit the folder does not ask for, its numbers could be misread: skipped.
    opened.problem = {ClinicProblemKind::kFolder, index, 0, DisplayText(unit.problem().message) + "; skipped"};
    return opened;
  }
  for (int n = 1; n <= kMaxPatients; ++n) {
    if (registry->registry.InUse(n)) opened.patients.push_back(n);
  }
  return opened;
}

struct PatientTask {
  int folder = 0;
  int number = 0;
  std::optional<ClinicRow> row;
  std::optional<ClinicProblem> problem;
};

void RunTask(const ClinicRequest& request, GlucoseUnit unit, PatientTask& task) {
  ClinicPatient patient;
  patient.folder = task.folder;
  patient.number = task.number;
  patient.unit = unit;
  const DataDir dir(request.folders[static_cast<std::size_t>(task.folder)]);
  if (auto problem = ReadPatient(dir, request.period, &patient)) {
    task.problem = {ClinicProblemKind::kPatient, task.folder, task.number, DisplayText(*problem)};
  } else {
    task.row = BuildClinicRow(std::move(patient), request.now.date);
  }
}

// The patients read and their rows built on the computer's cores: each patient's files and
// numbers are its own, so the tasks share nothing. On one core alone, two folders of 99 patients
// take about five times as long as the program's start, the files' reads and the prescriptions'
// parsing much of it.
void RunTasks(const ClinicRequest& request, const std::vector<GlucoseUnit>& units, std::vector<PatientTask>& tasks) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < tasks.size(); i = next++) {
      RunTask(request, units[static_cast<std::size_t>(tasks[i].folder)], tasks[i]);
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // Past six the threads wait on each other (the allocator, the kernel) more than they gain.
  const std::size_t helpers = std::min<std::size_t>({cores, 6, tasks.size() / 16 + 1}) - 1;
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
}

}  // namespace

std::string ClinicPeriod::Text() const {
  if (from) return *from + " to " + to.value_or("");
  return fmt::format("the last {} days up to each patient's Today's date", days);
}

std::string_view ClinicProblemKey(ClinicProblemKind kind) {
  switch (kind) {
    case ClinicProblemKind::kBusy: return "busy";
    case ClinicProblemKind::kFolder: return "folder";
    case ClinicProblemKind::kPatient: break;
  }
  return "patient";
}

Expected<GlucoseUnit> FolderGlucoseUnit(const std::filesystem::path& folder) {
  const auto settings = Settings::Load(folder / DataDir::SettingsName());
  if (!settings) return settings.problem();
  const std::optional<GlucoseUnit> unit = SettingsGlucoseUnit(*settings);
  if (!unit) return FileProblem{UnitSettingProblem(*settings)};
  return *unit;
}

ClinicView ReadClinicView(const ClinicRequest& request) {
  ClinicView view;
  view.period = request.period;
  view.made = request.now;
  std::vector<OpenedFolder> folders;
  std::vector<PatientTask> tasks;
  for (int i = 0; i < static_cast<int>(request.folders.size()); ++i) {
    view.folders.push_back(DisplayText(request.folders[static_cast<std::size_t>(i)].string()));
    folders.push_back(OpenFolder(request, i));
    view.units.push_back(folders.back().unit);
    for (int n : folders.back().patients) tasks.push_back({i, n, std::nullopt, std::nullopt});
  }
  RunTasks(request, view.units, tasks);
  for (const OpenedFolder& folder : folders) {
    if (folder.problem) view.problems.push_back(*folder.problem);
  }
  for (PatientTask& task : tasks) {
    if (task.problem) view.problems.push_back(std::move(*task.problem));
    if (task.row) view.rows.push_back(std::move(*task.row));
  }
  std::stable_sort(view.problems.begin(), view.problems.end(),
                   [](const ClinicProblem& a, const ClinicProblem& b) { return a.folder < b.folder; });
  SortByUrgency(view.rows);
  return view;
}

}  // namespace glucoplan
