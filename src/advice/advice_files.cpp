#include "advice/advice_files.h"

namespace glucoplan {

Expected<DayRecord> ReadSlotDay(const OpenedPatient& patient, int slot, const DayRecord& before_file) {
  const int day = patient.calendar.today_day_number - slot + 1;
  if (day < patient.calendar.first_day_number) return before_file;
  return patient.file.ReadDayRecord(day, patient.calendar);
}

std::string NameAndDateLine(const OpenedPatient& patient, std::string_view label) {
  return PrintLine(patient.header.name).Tab(40).Add(label).Add(TodayText(patient.calendar)).str();
}

}  // namespace glucoplan
