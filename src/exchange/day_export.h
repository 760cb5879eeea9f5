// The CSV text of a patient's days: the header and one row per day of the period that was
// saved (or every day). Each row is read back as an import into a new patient would read it,
// so that a day that would not come back exactly stops the export instead of losing a byte. Pure.
#pragma once

#include <span>
#include <string>

#include "common/records.h"
#include "exchange/day_columns.h"

namespace glucoplan {

struct ExportText {
  std::string text;
  int rows = 0;          // days written
  std::string problem;  // empty when every day came back exactly; then text is the CSV
};

// days[i] is day number first_day + i of the window.
ExportText ExportDays(std::span<const DayRecord> days, int first_day, const DayContext& context, bool all_days);

}  // namespace glucoplan
