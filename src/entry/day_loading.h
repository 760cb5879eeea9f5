// Opening a day for entry: the doses carried over from the previous day, the regimen now in
// force and the date bytes of the day.
#pragma once

#include <string>

#include "common/dates.h"
#include "common/records.h"

namespace glucoplan {

inline constexpr double kNoCarry = -100.0;
using CarryDoses = OneBased<double, 13>;  // kNoCarry where nothing is carried

CarryDoses NoCarry();
// The doses a never-saved day takes from the day before it: every column except the
// supplements that the previous day's own regimen used (a never-saved day carries nothing).
CarryDoses CarryFromPreviousDay(const DayRecord& previous);
// The doses left by a day just saved: every column except the supplements.
CarryDoses CarryFromSavedDay(const DayRecord& saved);

// The day as it is entered: the regimen of the prescription, carried doses in the regimen's
// used columns when the day was never saved, and the date of the day in the saved date bytes.
DayRecord DayForEntry(DayRecord stored, const Date& date, int regimen, const CarryDoses& carry);

}  // namespace glucoplan
