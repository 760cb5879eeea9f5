// A new patient's start without the dialogue: the window's first month and year as typed, the
// confirmation question, and the calendar record of the new patient data file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"

namespace glucoplan {

// The typed first month of the window: the whole numbers 1, 4, 7 or 10; nullopt otherwise.
std::optional<int> WindowMonthAnswer(std::string_view answer);
// The typed first year: a whole number 0..99 (its century from FullYear); nullopt otherwise.
std::optional<int> WindowYearAnswer(std::string_view answer);

// "Is April, 1986 the correct starting date? ( Y or N )".
std::string StartingDateQuestion(int first_month, int first_year);

// The calendar record of a new patient: today the 1st of first_month (weekday 0), today's day
// number and first_day_number both the day number of that 1st.
CalendarRecord NewPatientCalendar(int first_month, int first_year);

}  // namespace glucoplan
