/*
 * Keeps a run of days in a vector indexed by day number minus the first day, and builds history
 * windows from it. Earlier days pass through Entry, which leaves their stored suggestions out, so
 * a caller that needs those hands them to the dose calculation separately.
 */
#include "engine/day_table.h"

namespace glucoplan {

// Both ends count: 10 to 16 gives 7 places. A last day before the first gives an empty table.
DayTable::DayTable(int first_day, int last_day)
    : first_day_(first_day), days_(static_cast<std::size_t>(last_day >= first_day ? last_day - first_day + 1 : 0)) {}

void DayTable::Put(int day_number, const DayRecord& record) {
  if (day_number < first_day_ || day_number - first_day_ >= static_cast<int>(days_.size())) return;
  days_[static_cast<std::size_t>(day_number - first_day_)] = record;
}

bool DayTable::Holds(int day_number) const {
  if (day_number < first_day_ || day_number - first_day_ >= static_cast<int>(days_.size())) return false;
  return days_[static_cast<std::size_t>(day_number - first_day_)].has_value();
}

const DayRecord& DayTable::Record(int day_number) const {
  if (!Holds(day_number)) return blank_;
  return *days_[static_cast<std::size_t>(day_number - first_day_)];
}

DayRecord DayTable::Entry(int day_number) const {
  DayRecord entry = EmptyWindowSlot();
  if (!Holds(day_number)) return entry;
  const DayRecord& day = Record(day_number);
  if (day.regimen == 0) return entry;
  entry.regimen = day.regimen;
  entry.reaction = day.reaction;
  entry.reaction_cause = day.reaction_cause;
  entry.glucose = day.glucose;
  entry.glucose_cause = day.glucose_cause;
  entry.insulin_taken = day.insulin_taken;
  return entry;
}

HistoryWindow DayTable::WindowFor(int day_number) const {
  HistoryWindow window;
  window.slot[1] = Record(day_number);
  // For day 20, slot 2 is day 19 and slot 7 is day 14.
  for (int k = 2; k <= kWindowDays; ++k) window.slot[k] = Entry(day_number - k + 1);
  return window;
}

}  // namespace glucoplan
