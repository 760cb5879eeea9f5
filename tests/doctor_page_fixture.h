// A patient with five weeks of everyday data for the doctor's page: glucose at most times of
// day with a few lows and highs, reactions with and without causes, regimen 1 doses with
// computed suggestions and some doses taken otherwise, for a reason.
#pragma once

#include <string>

#include "report_fixture.h"

namespace glucoplan::testing {

inline constexpr const char* kDoctorPagePatient = "Ruth Ann Miller";
inline constexpr const char* kDoctorPageToday = "02/04/86";

// Regimen 1 with NPH; 70-140 before meals, 70-180 after them, 100-160 at bedtime.
inline Prescription DoctorPagePrescription() {
  Prescription p = TypicalPrescription();
  p.date_of_change = "12/16/85";
  const int lower[] = {80, 70, 70, 70, 70, 70, 70, 100};
  const int upper[] = {150, 140, 180, 140, 180, 140, 180, 160};
  for (int t = 1; t <= 8; ++t) {
    p.glucose_lower[t] = lower[t - 1];
    p.glucose_upper[t] = upper[t - 1];
  }
  return p;
}

// The days 01/01/86 to 02/04/86 of patient 1 in a fresh fixture (today: 02/04/86).
inline void AddDoctorPagePatient(FixtureDir& fixture) {
  PatientSetup setup;
  setup.name = kDoctorPagePatient;
  setup.prescription = DoctorPagePrescription();
  fixture.AddPatient(1, setup);

  unsigned seed = 12345;
  auto noise = [&seed](int spread) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(2 * spread + 1)) - spread;
  };
  const int centre[] = {125, 150, 190, 130, 175, 140, 185, 155};
  Date date = *ParseDate("01/01/86");
  for (int i = 0; i < 35; ++i, date = NextDay(date)) {
    if (i == 17) continue;  // one day without data
    DayRecord day = SavedDay(FormatDate(date), 1);
    for (int t = 1; t <= 8; ++t) {
      const bool measured = t % 2 == 0 ? i % 9 != 4 : (t == 1 ? i % 7 == 2 : (i + t) % 3 == 0);
      if (measured) day.glucose[t] = centre[t - 1] + noise(t == 3 || t == 7 ? 70 : 55);
    }
    day.insulin_taken[1] = 8;
    day.insulin_taken[3] = 18;
    day.insulin_taken[7] = 6;
    day.insulin_taken[9] = 10;
    if (day.glucose[2] > 180) {
      day.insulin_taken[2] = 2;
      day.insulin_suggested[2] = 2;
    }
    if (day.glucose[6] > 165) {  // before dinner: two units, or one less than the three suggested
      day.insulin_taken[8] = 2;
      day.insulin_suggested[8] = day.glucose[6] > 180 ? 3 : 2;
      day.difference_reason[8] = day.glucose[6] > 180 ? 1 : 0;
    }
    if (i == 12) day.insulin_suggested[3] = 1;  // an increase of the morning NPH, not taken:
    if (i == 13) day.difference_reason[3] = 3;  // the prescription is thought wrong
    if (i % 11 == 5) {                          // a low before lunch after a long walk
      day.glucose[4] = 52 + noise(6);
      day.reaction[2] = 1;
      day.reaction_cause[2] = 1;
    }
    if (i % 13 == 8) {  // a night low
      day.glucose[1] = 61;
      day.reaction[1] = i == 21 ? 2 : 1;
    }
    if (i == 26) {  // an anticipatory supplement before a feast
      day.insulin_taken[8] = 3;
      day.difference_reason[8] = 5;
      day.glucose[7] = 312;
      day.glucose_cause[7] = 2;
    }
    fixture.WriteDay(1, FormatDate(date), day);
  }
  fixture.SetToday(1, kDoctorPageToday);
}

}  // namespace glucoplan::testing
