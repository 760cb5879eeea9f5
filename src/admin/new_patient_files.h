// The files a new patient starts with: PATDATn with the header holding the name, the calendar
// record and 123 blank days, PARAMn with the first prescription and FREEPn with blank lines.
// ZONBOARD writes them after its questions; demo data start their patients the same way.
#pragma once

#include <functional>
#include <string_view>

#include "common/data_dir.h"
#include "common/result.h"

namespace glucoplan {

// Files an earlier patient of the slot left behind (after a second first-time setup) are kept
// in backup/ first. on_day hears of each blank day before it is written (day number and
// the last one), for a progress line. The first problem stops the writing.
Status WriteNewPatientFiles(const DataDir& dir, int patient_number, std::string_view name, int first_month,
                            int first_year, const std::function<void(int day, int last)>& on_day = {});

}  // namespace glucoplan
