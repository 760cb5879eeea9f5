// The check of a whole CSV file before an import writes anything: its text, its header, and
// every row against the daily entry's value rules, the patient's window and the export (a day
// that would not export again exactly as imported is refused). Each refused field is reported
// with the file, the row and the column. Pure.
#pragma once

#include <optional>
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

// A row whose patient column names someone other than the patient imported into.
struct OtherPatient {
  int row = 0;
  std::string name;
};

struct ImportCheck {
  std::vector<ImportedDay> days;    // in the file's order
  std::vector<std::string> errors;  // "FILE, row N, COLUMN: ..."; nothing may be written unless empty
  // The columns whose fields the file leaves as the days have them (not those a row settles
  // without its column: saved, weekday, weight_unit), in the order of an export.
  std::vector<std::string> left_out;
  std::vector<std::string> given;             // the other columns of the day that the file does give
  bool names_patient = false;                 // some row names its patient
  std::optional<OtherPatient> other_patient;  // the first row of another patient
};

// "left as they are: glucose_before_dinner, comment", or "all columns but glucose_bedtime" when
// that is shorter; empty when no column is left out.
std::string LeftOutLine(const ImportCheck& check);

// file_name: how the messages name the file. held_days: the window's days as the patient file
// holds them, the first day of the window first.
ImportCheck CheckImport(std::string_view file_name, std::string_view text, const DayContext& context,
                        std::span<const DayRecord> held_days);

}  // namespace glucoplan
