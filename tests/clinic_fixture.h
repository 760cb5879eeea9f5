// Test data for the clinic view: two folders of a clinic. Folder A holds a patient with a severe
// low and reactions enough to call the doctor, a well kept one, one who stopped saving days, an
// empty slot, a damaged patient file and a registered patient whose file is missing; folder B
// one patient (the tests hold B's lock to make it busy).
#pragma once

#include <string>

#include "fixture.h"

namespace glucoplan::testing {

// The computer clock of the tests: Wednesday, January 15, 1986 at 08:30.
inline ClockTime ClinicClock() { return {{1986, 1, 15}, 8, 30, 0}; }

// Days 01/01/86 .. last of patient n saved under regimen 1 with readings from the list at
// times 2, 4, 6 and 8 in turn; today's date the last day.
inline void AddClinicDays(FixtureDir& fixture, int n, int last, const std::vector<int>& readings) {
  std::size_t next = 0;
  for (int d = 1; d <= last; ++d) {
    const std::string date = "01/" + std::to_string(d) + "/86";
    DayRecord day = SavedDay(date);
    for (int t = 2; t <= 8; t += 2) day.glucose[t] = readings[next++ % readings.size()];
    day.insulin_taken[1] = 8;
    fixture.WriteDay(n, date, day);
  }
  fixture.SetToday(n, "01/" + std::to_string(last) + "/86");
}

inline void AddClinicFolderA(FixtureDir& a) {
  a.AddPatient(1, TypicalPatient("Grace Lowell"));
  AddClinicDays(a, 1, 14, {62, 180, 48, 260, 140, 95});
  DayRecord low = a.ReadDay(1, "01/12/86");
  low.reaction[1] = 3;
  low.reaction[3] = 1;
  a.WriteDay(1, "01/12/86", low);
  DayRecord night = a.ReadDay(1, "01/13/86");
  night.reaction[1] = 1;
  night.reaction[2] = 1;
  a.WriteDay(1, "01/13/86", night);

  a.AddPatient(3, TypicalPatient("Damaged File"));
  a.WriteFile(DataDir::PatientDataName(3), "short");

  a.AddPatient(4, TypicalPatient("Henry Steady"));
  AddClinicDays(a, 4, 14, {110, 135, 150, 128, 170, 99, 121});

  a.AddPatient(5, TypicalPatient("Ida Quiet"));
  AddClinicDays(a, 5, 6, {140, 190});

  a.AddPatient(6, TypicalPatient("Missing File"));
  std::filesystem::remove(a.dir().Path(DataDir::PatientDataName(6)));
}

inline void AddClinicFolderB(FixtureDir& b) {
  b.AddPatient(1, TypicalPatient("Basil Busy"));
  AddClinicDays(b, 1, 14, {120});
}

}  // namespace glucoplan::testing
