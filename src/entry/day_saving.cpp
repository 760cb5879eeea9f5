/*
 * Works on copies of both records and gives them the same date, so the caller's originals stay
 * unchanged.
 */
#include "entry/day_saving.h"

namespace glucoplan {

DayToSave PrepareSave(const CalendarRecord& calendar, const DayRecord& day, const Date& date, int day_number,
                      int regimen) {
  DayToSave saved{calendar, day};
  SetTodaysDate(saved.calendar, date, day_number);
  SetSavedDate(saved.day, date);
  saved.day.regimen = regimen;
  return saved;
}

}  // namespace glucoplan
