// Test data for the report programs: one patient with a January window whose days hold two
// regimens, a sick day, a day without data and out-of-range glucoses, with suggestions and
// reasons written straight into the day records.
#pragma once

#include <string>

#include "fixture.h"

namespace glucoplan::testing {

// Regimen 1 with NPH, limits 70-150 (90-150 before dinner), bedtime supplements allowed when
// well but not when sick.
inline Prescription ReportPrescription() {
  Prescription p = TypicalPrescription();
  p.bedtime_supp_well = "Y";
  p.bedtime_supp_sick = "N";
  p.glucose_lower[6] = 90;
  return p;
}

// Patient 1, "Test Patient", with data on 01/06, 01/07 (sick), 01/09 (regimen 1) and 01/10,
// 01/11 (regimen 2); 01/08 holds no data.
inline void AddReportPatient(FixtureDir& fixture) {
  PatientSetup setup;
  setup.prescription = ReportPrescription();
  fixture.AddPatient(1, setup);

  DayRecord a = SavedDay("01/06/86", 1);
  a.glucose[2] = 250;
  a.glucose_cause[2] = 1;
  a.glucose[3] = 180;
  a.glucose[4] = 120;
  a.glucose[6] = 85;
  a.glucose[8] = 140;
  a.insulin_taken[1] = 10;
  a.insulin_taken[2] = 2;
  a.insulin_taken[3] = 20;
  a.insulin_taken[7] = 8;
  a.insulin_taken[8] = 1;
  a.insulin_taken[9] = 12;
  a.insulin_taken[11] = 1;
  a.insulin_suggested[1] = 1;
  a.insulin_suggested[2] = 2;
  a.insulin_suggested[11] = 1;
  a.reaction[2] = 1;
  a.reaction_cause[2] = 2;
  a.ketones = {{'N', 'N', '0', '0'}};
  a.activity[2] = 4;
  a.diet[5] = 2;
  a.weight_pounds = 150;
  a.weight_kilograms = 68;
  a.comment = "Long walk after lunch, then a big dinner";
  fixture.WriteDay(1, "01/06/86", a);

  DayRecord b = SavedDay("01/07/86", 1);
  b.sick = 'Y';
  b.glucose[2] = 210;
  b.glucose[4] = 60;
  b.glucose_cause[4] = 3;
  b.glucose[6] = 100;
  b.glucose[8] = 200;
  b.glucose_cause[8] = 4;
  b.insulin_taken[1] = 11;
  b.insulin_taken[2] = -1;
  b.insulin_taken[3] = 20;
  b.insulin_taken[7] = 9;
  b.insulin_taken[8] = 3;
  b.insulin_taken[9] = 12;
  b.insulin_taken[11] = 2;
  b.insulin_suggested[2] = 2;
  b.insulin_suggested[3] = -2;
  b.insulin_suggested[8] = 3;
  b.insulin_suggested[9] = 1;
  b.difference_reason[2] = 5;
  b.difference_reason[7] = 1;
  b.reaction[1] = 2;
  b.ketones = {{'S', 'T', 'N', '0'}};
  b.comment = "Sick with the flu";
  fixture.WriteDay(1, "01/07/86", b);

  DayRecord d = SavedDay("01/09/86", 1);
  d.glucose[2] = 140;
  d.glucose[4] = 130;
  d.glucose[6] = 95;
  d.glucose[8] = 160;
  d.glucose_cause[8] = 5;
  d.insulin_taken[1] = 10.5;
  d.insulin_taken[3] = 18;
  d.insulin_taken[7] = 8;
  d.insulin_taken[9] = 13;
  fixture.WriteDay(1, "01/09/86", d);

  DayRecord e = SavedDay("01/10/86", 2);
  e.glucose[2] = 145;
  e.glucose[6] = 155;
  e.glucose_cause[6] = 2;
  e.glucose[8] = 120;
  e.insulin_taken[1] = 10;
  e.insulin_taken[3] = 18;
  e.insulin_taken[7] = 8;
  e.insulin_taken[8] = 2;
  e.insulin_taken[12] = 14;
  e.insulin_suggested[8] = 2;
  e.insulin_suggested[12] = 1;
  e.difference_reason[9] = 3;
  e.difference_reason[12] = 3;
  fixture.WriteDay(1, "01/10/86", e);

  DayRecord f = SavedDay("01/11/86", 2);
  f.glucose[2] = 130;
  f.glucose[6] = 140;
  f.glucose[8] = 110;
  f.insulin_taken[1] = 10;
  f.insulin_taken[3] = 18;
  f.insulin_taken[7] = 8;
  f.insulin_taken[12] = 15;
  f.difference_reason[12] = 1;
  fixture.WriteDay(1, "01/11/86", f);
  fixture.SetToday(1, "01/11/86");
}

}  // namespace glucoplan::testing
