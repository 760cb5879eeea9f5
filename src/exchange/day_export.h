// The CSV text of a patient's days: the header and one row per day of the period that was
// saved (or every day). Each row is read back as an import into a new patient would read it,
// so that a day that would not come back exactly stops the export instead of losing a byte. Pure.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/records.h"
#include "exchange/day_columns.h"

namespace glucoplan {

struct ExportText {
  std::string text;
  int rows = 0;         // days written
  std::string problem;  // empty when every day came back exactly; then text is the CSV
};

// days[i] is day number first_day + i of the window; the glucose columns in the unit.
ExportText ExportDays(std::span<const DayRecord> days, int first_day, const DayContext& context, bool all_days,
                      GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// Why day would not come back exactly from its exported row, read back over held (the day the
// file holds for that date; the day itself for the export, which carries the weekday it holds).
struct RoundTripFault {
  std::string column;  // the column that cannot carry it
  std::string reason;
  bool row_refused = false;  // the row's own text would be refused (reason names the text)
};
std::optional<RoundTripFault> RoundTripFaultOf(int day_number, const DayRecord& day, const DayRecord& held,
                                               const DayContext& context);

}  // namespace glucoplan
