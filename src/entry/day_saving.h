// What saving a day writes: the calendar record with the day as "Today's date" (the window
// unchanged) and the whole day record as entered, suggestions and glucose flags as read.
#pragma once

#include "common/dates.h"
#include "common/records.h"

namespace glucoplan {

struct DayToSave {
  CalendarRecord calendar;
  DayRecord day;
};

// day: the day as entered (DayForEntry and the edits); date and day_number: the day's own.
DayToSave PrepareSave(const CalendarRecord& calendar, const DayRecord& day, const Date& date, int day_number,
                      int regimen);

}  // namespace glucoplan
