// Test data, shared by the tests and the benchmarks: a temporary data folder with a registry,
// patients (header, calendar, 123 days), prescriptions and instructions built in a few lines,
// the typical prescription, saved days, and the file-fault guard. No test framework in here.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/library.h"

namespace glucoplan::testing {

// The value, or a std::runtime_error with the problem's message: for test data that must be made.
template <class T>
T Must(Expected<T> value) {
  if (!value) throw std::runtime_error(value.problem().message);
  return std::move(*value);
}
void Must(const Status& status);

// A prescription a physician could have written: regimen 1, suggestions allowed, limits
// 70-150, a complete supplement table, call-the-doctor values.
Prescription TypicalPrescription();

// A day saved on date_text ("1/9/86") under the regimen: well, nothing measured or taken. Its
// suggestions are those of a computed day (all 0) or, as daily entry leaves them, never computed.
enum class Suggestions { kComputed, kNeverComputed };
DayRecord SavedDay(std::string_view date_text, int regimen = 1, Suggestions suggestions = Suggestions::kComputed);

struct PatientSetup {
  std::string name = "Test Patient";
  int first_month = 1;
  int first_year = 86;
  Prescription prescription = Prescription::NewPatient();
  PatientHeader header;         // name is taken from `name`; leave the rest for a new patient's header
  bool profile_entered = true;  // fills gender, units, usually_checked and a birth date
};

// A patient of that name on the typical prescription.
PatientSetup TypicalPatient(std::string name = "Test Patient");

// Makes the Nth counted file call from now on fail, for as long as it lives.
class FileFaultAt {
 public:
  explicit FileFaultAt(int nth_call) { SetFileFault(nth_call); }
  ~FileFaultAt() { SetFileFault(0); }
  FileFaultAt(const FileFaultAt&) = delete;
  FileFaultAt& operator=(const FileFaultAt&) = delete;
};

// Fixes the computer clock (ClockNow) at a time, for as long as it lives.
class FixedClock {
 public:
  explicit FixedClock(ClockTime time) { FixClock(time); }
  ~FixedClock() { FixClock(std::nullopt); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

// The settings line first-time setup writes: the hash of the default password MAPLE.
inline constexpr std::string_view kDefaultPasswordLine =
    "password_hash = $argon2id$v=19$m=65536,t=2,p=1$ktxxzDcQ6NrA0L+lA5a6pA$5Hu4B2CYzeltqmFxtS6DTLz7PFXInwkJ1Tnyahfl2XQ";

// Runs change in a child process that ends (as killed) at its Nth counted file call; returns true
// when it ended there, false when change finished before its Nth call.
bool RunKilledAtCall(int nth_call, const std::function<void()>& change);

class FixtureDir {
 public:
  // A new empty folder under the temporary folder, with a registry of no patients and the
  // settings first-time setup leaves (kDefaultPasswordLine).
  FixtureDir();
  ~FixtureDir();  // removes the folder
  FixtureDir(const FixtureDir&) = delete;
  FixtureDir& operator=(const FixtureDir&) = delete;

  const DataDir& dir() const { return dir_; }
  const std::filesystem::path& root() const { return dir_.root(); }

  // Writes PATDATn (header, calendar with today = the window's first day, 123 blank days),
  // PARAMn, FREEPn, and marks the slot in the registry (current patient = n).
  void AddPatient(int number, const PatientSetup& setup = {});
  void WriteDay(int number, std::string_view date_text, const DayRecord& day);
  void SetToday(int number, std::string_view date_text);
  Registry& registry() { return registry_.registry; }
  void SaveRegistry();
  CalendarRecord Calendar(int number) const;
  DayRecord ReadDay(int number, std::string_view date_text) const;
  std::string ReadFile(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view bytes) const;
  // The folder's glucose_unit setting as written ("mmol", "mg", or a damaged value), the other
  // settings kept.
  void SetGlucoseUnit(std::string_view value) const;
  // The dated copies in backup/ of a file, oldest first.
  std::vector<std::string> Backups(std::string_view name) const;

 private:
  DataDir dir_;
  RegistryFile registry_;
};

// The files of a folder with the extension (".prn"), sorted by name; none when it is missing.
std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& dir, std::string_view extension);

// The hand-over a program started from the Main Menu gets for patient n.
HandOver MenuHandOver(const FixtureDir& fixture, int patient_number);

}  // namespace glucoplan::testing
