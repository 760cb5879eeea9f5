// Test data folders: a temporary folder with a registry, patients (header, calendar, 123 days),
// prescriptions and instructions, built in a few lines and removed at the end of the test.
#pragma once

#include <filesystem>
#include <string>

#include "common/library.h"

namespace glucoplan::testing {

struct PatientSetup {
  std::string name = "Test Patient";
  int first_month = 1;
  int first_year = 86;
  Prescription prescription = Prescription::NewPatient();
  PatientHeader header;  // name is taken from `name`; leave the rest for a new patient's header
  bool profile_entered = true;  // fills gender, units, usually_checked and a birth date
};

// A prescription a physician could have written: regimen 1, suggestions allowed, limits
// 70-150, a complete supplement table, call-the-doctor values.
Prescription TypicalPrescription();

// A blank day marked as saved on the date ("MM/DD/YY"), its weekday too.
DayRecord SavedBlankDay(std::string_view date_text);

class FixtureDir {
 public:
  FixtureDir();  // an empty folder with a registry of no patients
  ~FixtureDir();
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

 private:
  DataDir dir_;
  RegistryFile registry_;
};

}  // namespace glucoplan::testing
