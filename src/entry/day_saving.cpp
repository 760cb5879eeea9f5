#include "entry/day_saving.h"

namespace glucoplan {

DayToSave PrepareSave(const CalendarRecord& calendar, const DayRecord& day, const Date& date, int day_number,
                      int regimen) {
  DayToSave saved{calendar, day};
  saved.calendar.today_month = date.month;
  saved.calendar.today_day = date.day;
  saved.calendar.today_year = date.year;
  saved.calendar.today_weekday = date.weekday;
  saved.calendar.today_day_number = day_number;
  saved.day.saved_month = date.month;
  saved.day.saved_day = date.day;
  saved.day.saved_year = date.year;
  saved.day.saved_weekday = date.weekday;
  saved.day.regimen = regimen;
  return saved;
}

}  // namespace glucoplan
