#include "engine/history_window.h"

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
  for (int k = kWindowDays; k >= 1; --k) {
    const int n = day - k + 1;
    if (n < calendar.first_day_number) continue;
    auto record = file.ReadDayRecord(n, calendar);
    if (!record) return record.problem();
    window.slot[k] = *record;
  }
  return window;
}

}  // namespace glucoplan
