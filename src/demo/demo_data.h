// A whole demo installation as values, before anything is written: the registry (three
// patients, Advanced mode) and for each patient the header from the profile, the prescription
// and instructions, the calendar and the day records. The same seed gives the same values.
#pragma once

#include <cstdint>
#include <vector>

#include "common/records.h"
#include "common/result.h"

namespace glucoplan {

inline constexpr std::uint64_t kDefaultDemoSeed = 86;

struct DemoPatient {
  int number = 0;
  PatientHeader header;
  Prescription prescription;
  Instructions instructions;
  CalendarRecord calendar;
  std::vector<DayRecord> days;  // the 123 day slots from the window's first day, as stored
};

struct DemoData {
  Registry registry;
  std::vector<DemoPatient> patients;
};

// A problem only when the simulated days leave the window (which they never do).
Expected<DemoData> MakeDemoData(std::uint64_t seed = kDefaultDemoSeed);

}  // namespace glucoplan
