// The days a multi-day suggestion run works on, read once from the patient data file: the
// seven days before the first reported day through the last. Each computed day's history
// window is taken from here.
#pragma once

#include <optional>
#include <vector>

#include "common/records.h"
#include "engine/history_window.h"

namespace glucoplan {

class DayTable {
 public:
  // Room for the day numbers first_day .. last_day (none held yet).
  DayTable(int first_day, int last_day);

  // Keeps the record of a day inside the table's range (others are ignored).
  void Put(int day_number, const DayRecord& record);
  bool Holds(int day_number) const;
  // The record as read; a blank day when the day is not held.
  const DayRecord& Record(int day_number) const;
  // The day as the history window sees it: a day that is not held (before the file) is an
  // empty slot, a day with regimen 0 keeps only its regimen 0, any other day its regimen,
  // reactions and their causes, glucoses and their causes and the doses taken.
  DayRecord Entry(int day_number) const;
  // Slot 1 the whole record of the day, slots 2..7 the entries of the six days before it.
  HistoryWindow WindowFor(int day_number) const;

 private:
  int first_day_;
  DayRecord blank_ = DayRecord::Blank();
  std::vector<std::optional<DayRecord>> days_;
};

}  // namespace glucoplan
