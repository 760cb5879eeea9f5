/*
 * Starts from seven empty slots and overwrites only the days from the file's first day on, so a
 * failed read gives back its problem and never a partly filled window.
 */
#include "engine/history_window.h"

#include <algorithm>

namespace glucoplan {

DayRecord EmptyWindowSlot() {
  DayRecord empty;
  empty.regimen = 0;
  empty.sick = ' ';
  empty.glucose.fill(0);
  empty.insulin_taken.fill(0);
  empty.insulin_suggested.fill(0);
  empty.ketones.fill('0');
  return empty;
}

HistoryWindow::HistoryWindow() { slot.fill(EmptyWindowSlot()); }

Expected<HistoryWindow> ReadHistoryWindow(const PatientFile& file, const CalendarRecord& calendar, int day) {
  HistoryWindow window;
  const int first = std::max(day - kWindowDays + 1, calendar.first_day_number);
  auto records = file.ReadDayRecords(first, day, calendar);
  if (!records) return records.problem();
  // For day 10 with first 4, record 0 goes to slot 7 and record 6 to slot 1.
  for (int n = first; n <= day; ++n)
    window.slot[day - n + 1] = std::move((*records)[static_cast<std::size_t>(n - first)]);
  return window;
}

}  // namespace glucoplan
