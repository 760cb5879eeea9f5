/*
 * Reads a patient's recent days by counting back from today, and turns yesterday and today into
 * the pair the advice screens work on, kept both as read and as AdviceSlot cleans them.
 */
#include "advice/advice_files.h"

namespace glucoplan {

Expected<DayRecord> ReadSlotDay(const OpenedPatient& patient, int slot) {
  // Slot 1 is today itself: with today as day 10, slot 2 gives 10 - 2 + 1 = 9.
  const int day = patient.calendar.today_day_number - slot + 1;
  if (day < patient.calendar.first_day_number) return NoDataDay();
  return patient.file.ReadDayRecord(day, patient.calendar);
}

Expected<YesterdayAndToday> ReadYesterdayAndToday(const OpenedPatient& patient) {
  auto yesterday = ReadSlotDay(patient, 2);
  if (!yesterday) return yesterday.problem();
  auto today = ReadSlotDay(patient, 1);
  if (!today) return today.problem();
  return YesterdayAndToday{{*yesterday, *today}, {AdviceSlot(*yesterday), AdviceSlot(*today)}};
}

std::string NameAndDateLine(const OpenedPatient& patient, std::string_view label) {
  return PrintLine(patient.header.name).Tab(40).Add(label).Add(TodayText(patient.calendar)).str();
}

}  // namespace glucoplan
