// What an import changes in the patient file, day by day: days added (never saved before),
// days changed (with the columns that change) and days the same. The dry run shows it; the
// import writes only the days added or changed, so that a day the same keeps every byte. Pure.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/patient_file.h"
#include "exchange/day_columns.h"
#include "exchange/import_check.h"

namespace glucoplan {

enum class DayChange { kAdded, kChanged, kSame };
DayChange CompareDay(const DayRecord& held, const DayRecord& imported);

struct ImportSummary {
  int added = 0;
  int changed = 0;
  int same = 0;
  std::vector<std::string> lines;   // by date: "added   2026-12-22", "changed 2026-12-23: comment"
  std::vector<NumberedDay> writes;  // the days added or changed, by date
};
ImportSummary SummarizeImport(std::span<const ImportedDay> days, const DayContext& context);

// "2 days added, 1 day changed, 7 days the same".
std::string CountsText(const ImportSummary& summary);

}  // namespace glucoplan
