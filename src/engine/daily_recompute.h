// What the daily cycle computes after a day is saved: yesterday (when it lies in the file) and
// then today, each written before the next is read, so that today's window holds yesterday's
// fresh suggestions. ZDOSER runs it on the patient data file; demo data run it on days held in
// memory, so that both give the same suggestions.
#pragma once

#include <functional>

#include "common/records.h"
#include "common/result.h"
#include "engine/history_window.h"

namespace glucoplan {

// Where the recomputation reads its windows and writes the days it computed.
class CycleDays {
 public:
  virtual ~CycleDays() = default;
  virtual Expected<HistoryWindow> Window(int day_number) = 0;
  virtual Status Write(int day_number, const DayRecord& day) = 0;
};

// The days of a patient data file.
class FileCycleDays : public CycleDays {
 public:
  FileCycleDays(PatientFile& file, const CalendarRecord& calendar) : file_(file), calendar_(calendar) {}
  Expected<HistoryWindow> Window(int day_number) override;
  Status Write(int day_number, const DayRecord& day) override;

 private:
  PatientFile& file_;
  const CalendarRecord& calendar_;
};

// Recomputes yesterday and today of the calendar (today with its regimen default). before_today
// sees today's window before today is computed (the call-the-doctor checks). The first problem
// reading or writing a day stops it.
Status RecomputeYesterdayAndToday(CycleDays& days, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today = {});

}  // namespace glucoplan
