// The calculation that follows daily entry: yesterday's and today's suggestions and glucoses to
// check are computed again and written back, yesterday first so that today's window sees its
// fresh suggestions. Today's regimen defaults to the prescription's.
#pragma once

#include <functional>

#include "common/glucose_unit.h"
#include "common/patient_file.h"
#include "common/records.h"
#include "common/result.h"
#include "engine/history_window.h"

namespace glucoplan {

// Where the calculation reads its windows and writes the days it computed: the patient data
// file, or days held in memory as the file would hold them (demo data are computed before they
// are written).
class CycleDays {
 public:
  virtual ~CycleDays() = default;
  virtual Expected<HistoryWindow> Window(int day_number) = 0;
  virtual Status Write(int day_number, const DayRecord& day) = 0;
};

// before_today, when given, sees today's window before today is computed (ZDOSER shows the
// call-the-doctor messages there). The glucoses are judged in the unit they are shown in. The
// problem of the first day that cannot be read or written.
Status RecomputeYesterdayAndToday(CycleDays& days, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today = {},
                                  GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The same on the days of the patient data file, synced once both days are written.
Status RecomputeYesterdayAndToday(PatientFile& file, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today = {},
                                  GlucoseUnit unit = GlucoseUnit::kMgPerDl);

}  // namespace glucoplan
