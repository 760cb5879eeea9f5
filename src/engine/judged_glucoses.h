// The glucoses of the dose rules as they are judged in the run's unit. The rules compare a day's
// glucoses with the prescription's limits and supplement table rows; in mmol/L every one of them
// is first taken at its shown tenth (JudgedGlucose), so that the calculation and its explanations
// never decide "above" or "below" between two numbers the patient sees as equal. In mg/dL every
// value stays as it is. A judged value shows exactly as the value it stands for.
#pragma once

#include "common/glucose.h"
#include "common/glucose_unit.h"
#include "common/records.h"
#include "engine/history_window.h"

namespace glucoplan {

// The day with its glucoses judged (causes, doses and everything else as they are).
DayRecord JudgedDay(const DayRecord& day, GlucoseUnit unit);
HistoryWindow JudgedWindow(const HistoryWindow& window, GlucoseUnit unit);
// The prescription with its target limits and the lows and highs of its supplement tables
// judged (an unused row's 0 stays 0; a limit beyond 99999, which only a damaged file holds, is
// taken as 99999).
Prescription JudgedPrescription(const Prescription& prescription, GlucoseUnit unit);

}  // namespace glucoplan
