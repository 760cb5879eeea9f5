#include "fixture.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include <gtest/gtest.h>

namespace glucoplan::testing {

namespace {

std::filesystem::path NewTemporaryFolder() {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "fixture";
  auto path = std::filesystem::temp_directory_path() /
              ("glucoplan-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + test);
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

template <class T>
T Must(Expected<T> value) {
  if (!value) throw std::runtime_error(value.problem().message);
  return std::move(*value);
}

void Must(const Status& status) {
  if (!status) throw std::runtime_error(status.problem().message);
}

}  // namespace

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
  p.call_doctor = {{50, 300, 4, 250, 2, 2}};
  for (int s = 1; s <= 4; ++s) {
    SupplementTable& table = p.supplement_tables[s];
    const double rows[][3] = {{0, 70, -1}, {71, 150, 0}, {151, 200, 2}, {201, 999, 4}};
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

DayRecord SavedBlankDay(std::string_view date_text) {
  const Date date = *ParseDate(date_text);
  DayRecord day = DayRecord::Blank();
  day.saved_month = date.month;
  day.saved_day = date.day;
  day.saved_year = date.year;
  day.saved_weekday = date.weekday;
  return day;
}

FixtureDir::FixtureDir() : dir_(NewTemporaryFolder()), registry_(Must(CreateRegistry(dir_))) {}

FixtureDir::~FixtureDir() {
  std::error_code error;
  std::filesystem::remove_all(dir_.root(), error);
}

void FixtureDir::AddPatient(int number, const PatientSetup& setup) {
  auto file = Must(OpenPatientFile(dir_, number, CreateFile::kYes));
  PatientHeader header = setup.header;
  header.name = PadRight(setup.name, kNameLength);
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
  Must(file.WritePatientHeader(header));
  CalendarRecord calendar;
  calendar.first_month = setup.first_month;
  calendar.first_year = setup.first_year;
  calendar.first_day_number = FirstDayNumber(setup.first_month, setup.first_year);
  calendar.today_month = setup.first_month;
  calendar.today_day = 1;
  calendar.today_year = setup.first_year;
  calendar.today_weekday = 0;
  calendar.today_day_number = calendar.first_day_number;
  Must(file.WriteCalendarRecord(calendar));
  for (int n = calendar.first_day_number; n < calendar.first_day_number + kDaysPerFile; ++n) {
    Must(file.WriteDayRecord(n, calendar, DayRecord::Blank()));
  }
  Must(SavePrescription(dir_, setup.prescription, number));
  Must(SaveFreeText(dir_, BlankInstructions(), number));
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
  const Date date = *ParseDate(date_text);
  Must(file.WriteDayRecord(DateToDayNumber(date.month, date.day, date.year, calendar), calendar, day));
}

void FixtureDir::SetToday(int number, std::string_view date_text) {
  auto file = Must(OpenPatientFile(dir_, number));
  CalendarRecord calendar = Must(file.ReadCalendarRecord());
  const Date date = *ParseDate(date_text);
  calendar.today_month = date.month;
  calendar.today_day = date.day;
  calendar.today_year = date.year;
  calendar.today_weekday = date.weekday;
  calendar.today_day_number = DateToDayNumber(date.month, date.day, date.year, calendar);
  Must(file.WriteCalendarRecord(calendar));
}

DayRecord FixtureDir::ReadDay(int number, std::string_view date_text) const {
  auto file = Must(OpenPatientFile(dir_, number));
  const CalendarRecord calendar = Must(file.ReadCalendarRecord());
  const Date date = *ParseDate(date_text);
  return Must(file.ReadDayRecord(DateToDayNumber(date.month, date.day, date.year, calendar), calendar));
}

std::string FixtureDir::ReadFile(std::string_view name) const { return Must(ReadWholeFile(dir_.Path(name))); }

}  // namespace glucoplan::testing
