// The seven days the dose calculation looks at: slot 1 is the computed day d, slot k is day
// d-k+1. A slot for a day before the file's first day is empty: its numbers are 0 and its sick
// flag blank, so its regimen 0 ends every count that compares regimens.
#pragma once

#include "common/one_based.h"
#include "common/patient_file.h"
#include "common/records.h"
#include "common/result.h"

namespace glucoplan {

inline constexpr int kWindowDays = 7;

struct HistoryWindow {
  OneBased<DayRecord, kWindowDays> slot;

  HistoryWindow();  // every slot empty
};

// The slot of a day before the file's first day.
DayRecord EmptyWindowSlot();

// Reads days d-6 .. d from the patient data file (days before the window's first day stay
// empty). A problem when a day that should be there cannot be read.
Expected<HistoryWindow> ReadHistoryWindow(const PatientFile& file, const CalendarRecord& calendar, int day);

}  // namespace glucoplan
