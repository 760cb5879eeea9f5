// Test days of the CSV exchange: two saved days of an October 1986 window that use every field
// (negative doses, a glucose not measured, a comment with a comma and a quote, a weight entered
// in pounds and one in kilograms, a sick day, suggestions never computed).
#pragma once

#include <string_view>

#include "admin/new_patient.h"
#include "common/dates.h"
#include "common/records.h"
#include "fixture.h"

namespace glucoplan::testing {

// The window of a new patient from October 1986 (October 1 to January 31), as AddPatient makes it.
inline CalendarRecord October86() { return NewPatientCalendar(10, 86); }

// A sick day with every field of the record in use; its weight was entered as 151 pounds.
inline DayRecord EveryFieldDay() {
  DayRecord day = SavedDay("10/14/86", 1, Suggestions::kNeverComputed);
  day.sick = 'Y';
  day.glucose = {{GLUCOSE_MISSING, 45, 180, 0, 999, 120, GLUCOSE_MISSING, 250}};
  day.glucose_cause = {{0, 2, 1, 3, 4, 0, 0, 5}};
  day.glucose_flag = {{0, 1, 0, 1, 1, 0, 0, 1}};
  day.insulin_taken = {{4.5, -2.5, 12, 0, -10, 6, 5.5, -0.5, 10, 0, 1.5, 0, 0}};
  day.insulin_suggested = {{4, -1.5, 12.5, kSuggestionNeverComputed, 6, 0.5, 5.5, 0, 10, 0, 2, 0, 0}};
  day.difference_reason = {{0, 5, 1, 0, 2, 3, 4, 0, 0, 0, 5, 0, 0}};
  day.reaction = {{0, 2, 1, 3}};
  day.reaction_cause = {{0, 3, 5, 1}};
  day.ketones = {{'0', 'T', 'S', 'L'}};
  day.diet = {{0, 1, 2, 3, 4, 5, 3, 2}};
  day.activity = {{5, 4, 0, 3}};
  day.weight_pounds = 151;  // 151 pounds give 69 kilograms; 69 kilograms would give 152 pounds
  day.weight_kilograms = 69;
  day.comment = "Pizza, then a \"light\" snack             ";
  return day;
}

// A well day whose suggestions were never computed; its weight was entered as 69 kilograms.
inline DayRecord NeverComputedDay() {
  DayRecord day = SavedDay("1/31/87", 6, Suggestions::kNeverComputed);
  day.glucose[2] = 110;
  day.insulin_taken[13] = 0.8;
  day.ketones[1] = 'N';
  day.weight_pounds = 152;
  day.weight_kilograms = 69;
  day.comment = "  starts with blanks                    ";
  return day;
}

}  // namespace glucoplan::testing
