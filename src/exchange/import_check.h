// The check of a whole CSV file before an import writes anything: its text, its header, and
// every row against the daily entry's value rules and the patient's window. Each refused field
// is reported with the file, the row and the column. Pure.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "exchange/day_columns.h"

namespace glucoplan {

struct ImportedDay {
  int row = 0;  // of the file
  int day_number = 0;
  DayRecord held;      // as the patient file holds it now
  DayRecord imported;  // as the row makes it
};

struct ImportCheck {
  std::vector<ImportedDay> days;    // in the file's order
  std::vector<std::string> errors;  // "FILE, row N, COLUMN: ..."; nothing may be written unless empty
};

// file_name: how the messages name the file. held_days: the window's days as the patient file
// holds them, the first day of the window first.
ImportCheck CheckImport(std::string_view file_name, std::string_view text, const DayContext& context,
                        std::span<const DayRecord> held_days);

}  // namespace glucoplan
