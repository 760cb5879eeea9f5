#include "clinic/clinic_view.h"

#include <fmt/format.h>

#include <thread>

#include "common/data_dir.h"
#include "common/display_text.h"
#include "common/folder_lock.h"
#include "common/patient_file.h"
#include "common/prescription_file.h"
#include "common/registry_file.h"
#include "console/verb_patient.h"

namespace glucoplan {

namespace {

// The folder's lock as a reader, waiting up to `wait` while a running suite holds it.
void LockAsReader(std::optional<FolderLock>& lock, const std::filesystem::path& folder, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    lock.emplace(folder, FolderLock::Mode::kReader);
    if (lock->state() != FolderLock::State::kHeldByAnother || std::chrono::steady_clock::now() >= until) return;
    lock.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The period of the patient in its window, or why there is none.
std::optional<std::string> PlacePeriod(const ClinicPeriod& period, const CalendarRecord& calendar, ClinicPatient* into) {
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
  auto window = file->ReadDayRecords(calendar->first_day_number, LastDayNumber(*calendar), *calendar);
  if (!window) return window.problem().message;
  patient->window = std::move(*window);
  return std::nullopt;
}

void ReadFolder(const ClinicRequest& request, int index, ClinicView& view) {
  const std::filesystem::path& folder = request.folders[static_cast<std::size_t>(index)];
  std::optional<FolderLock> lock;
  LockAsReader(lock, folder, request.busy_wait);
  if (lock->state() == FolderLock::State::kHeldByAnother) {
    view.problems.push_back({ClinicProblemKind::kBusy, index, 0, "in use by a running Glucoplan; skipped"});
    return;
  }
  if (!lock->locked()) {
    view.problems.push_back({ClinicProblemKind::kFolder, index, 0, "cannot be opened; skipped"});
    return;
  }
  const DataDir dir(folder);
  auto registry = OpenRegistry(dir);
  if (!registry) {
    view.problems.push_back({ClinicProblemKind::kFolder, index, 0, DisplayText(registry.problem().message)});
    return;
  }
  const GlucoseUnit unit = view.units[static_cast<std::size_t>(index)];
  for (int n = 1; n <= kMaxPatients; ++n) {
    if (!registry->registry.InUse(n)) continue;
    ClinicPatient patient;
    patient.folder = index;
    patient.number = n;
    patient.unit = unit;
    if (auto problem = ReadPatient(dir, request.period, &patient)) {
      view.problems.push_back({ClinicProblemKind::kPatient, index, n, DisplayText(*problem)});
      continue;
    }
    view.rows.push_back(BuildClinicRow(patient, request.now.date));
  }
}

}  // namespace

std::string ClinicPeriod::Text() const {
  if (from) return *from + " to " + to.value_or("");
  return fmt::format("the last {} days up to each patient's Today's date", days);
}

std::string_view ClinicProblemKey(ClinicProblemKind kind) {
  switch (kind) {
    case ClinicProblemKind::kBusy:
      return "busy";
    case ClinicProblemKind::kFolder:
      return "folder";
    case ClinicProblemKind::kPatient:
      break;
  }
  return "patient";
}

GlucoseUnit FolderGlucoseUnit(const std::filesystem::path&) { return GlucoseUnit::kMgPerDl; }

ClinicView ReadClinicView(const ClinicRequest& request) {
  ClinicView view;
  view.period = request.period;
  view.made = request.now;
  for (const std::filesystem::path& folder : request.folders) {
    view.folders.push_back(DisplayText(folder.string()));
    view.units.push_back(FolderGlucoseUnit(folder));
  }
  for (int i = 0; i < static_cast<int>(request.folders.size()); ++i) ReadFolder(request, i, view);
  SortByUrgency(view.rows);
  return view;
}

}  // namespace glucoplan
