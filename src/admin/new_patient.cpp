/*
 * Checks the typed window start, then words the question and builds the calendar from numbers it
 * takes unchecked.
 */
#include "admin/new_patient.h"

#include "common/dates.h"
#include "common/numbers.h"

namespace glucoplan {

std::optional<int> WindowMonthAnswer(std::string_view answer) {
  const auto month = WholeNumberAnswer(answer, 1, 10);
  // The range alone would let 2 or 5 through; only quarter starts pass.
  if (month && (*month == 1 || *month == 4 || *month == 7 || *month == 10)) return month;
  return std::nullopt;
}

std::optional<int> WindowYearAnswer(std::string_view answer) { return WholeNumberAnswer(answer, 0, 99); }

std::string StartingDateQuestion(int first_month, int first_year) {
  // NumberText brings the blanks around the year, since the literals beside it have none.
  return "Is " + std::string(MonthName(first_month)) + "," + NumberText(FullYear(first_year)) +
         "the correct starting date? ( Y or N )";
}

CalendarRecord NewPatientCalendar(int first_month, int first_year) {
  CalendarRecord calendar;
  calendar.first_month = first_month;
  calendar.first_year = first_year;
  // Must be set before the call below, which reads it as today's number.
  calendar.first_day_number = FirstDayNumber(first_month, first_year);
  // The 1st of the first month with the weekday 0 the file has always held for it.
  SetTodaysDate(calendar, {first_month, 1, first_year, 0}, calendar.first_day_number);
  return calendar;
}

}  // namespace glucoplan
