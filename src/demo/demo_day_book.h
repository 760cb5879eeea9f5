// The day records of a patient data file held in memory, as the file holds them: each day is
// kept as it would read back after being written. The demo data are entered and computed here
// before anything is written to the folder.
#pragma once

#include <vector>

#include "common/records.h"
#include "engine/after_entry.h"

namespace glucoplan {

class DemoDayBook : public CycleDays {
 public:
  // The 123 blank day slots of a new patient data file of this window.
  explicit DemoDayBook(const CalendarRecord& calendar);

  // Whether day number n of the window's numbering is one of the 123 slots.
  bool Holds(int day_number) const;
  // Day number n, one of the 123 slots.
  const DayRecord& Day(int day_number) const;
  const std::vector<DayRecord>& days() const { return days_; }

  // A day outside the 123 slots is a problem.
  Expected<HistoryWindow> Window(int day_number) override;
  Status Write(int day_number, const DayRecord& day) override;

 private:
  int first_day_number_;
  std::vector<DayRecord> days_;
};

// A day as it reads back from the file: doses and suggestions in tenths, the reading rules of
// the records applied.
DayRecord AsStored(const DayRecord& day);

}  // namespace glucoplan
