/*
 * Moves the days of the range and the day before it into the page's input and dates the first from
 * the range's start day; a read problem is returned before anything is filled.
 */
#include "reports/doctor_page_input.h"

namespace glucoplan {

Expected<DoctorPageInput> ReadDoctorPageInput(const PatientFile& file, const CalendarRecord& calendar,
                                              const Prescription& prescription, const ReportRange& range) {
  auto days = ReadRangeWithDayBefore(file, calendar, range);
  if (!days) return days.problem();
  DoctorPageInput input;
  input.prescription = prescription;
  input.first_date = DayNumberToWindowDate(range.start_day, calendar);
  input.day_before = std::move(days->day_before);
  input.days = std::move(days->days);
  return input;
}

}  // namespace glucoplan
