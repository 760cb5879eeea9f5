// The calculation that follows daily entry: yesterday's and today's suggestions and glucoses to
// check are computed again from the patient data file and written back, yesterday first so that
// today's window sees its fresh suggestions. Today's regimen defaults to the prescription's.
#pragma once

#include <functional>

#include "common/patient_file.h"
#include "common/records.h"
#include "common/result.h"
#include "engine/history_window.h"

namespace glucoplan {

// before_today, when given, sees today's window before today is computed (ZDOSER shows the
// call-the-doctor messages there). The problem of the first day that cannot be read or written.
Status RecomputeYesterdayAndToday(PatientFile& file, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today = {});

}  // namespace glucoplan
