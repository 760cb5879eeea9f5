// A day as one row of the CSV exchange format and back: the header, the row of a day, the
// columns a file's header names, and the day a row describes (the fields of columns the file
// leaves out stay as the day has them). Pure.
#pragma once

#include <string>
#include <vector>

#include "common/records.h"
#include "exchange/day_columns.h"

namespace glucoplan {

// The header and the row of a day of an export, the glucoses in the unit.
std::vector<std::string> HeaderRow(GlucoseUnit unit = GlucoseUnit::kMgPerDl);
std::vector<std::string> DayRow(int day_number, const DayRecord& day, const DayContext& context,
                                GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// The columns of a file in its order.
struct RowLayout {
  std::vector<const DayColumn*> columns;
  std::size_t date_index = 0;
};
struct HeaderRead {
  RowLayout layout;
  std::string error;  // empty when the header is usable
};
// Refuses a name no column has, a field named twice (in one unit or both) and a header without
// "date". Each glucose column is read in the unit its name gives.
HeaderRead ReadHeader(const std::vector<std::string>& names);

struct FieldError {
  std::string column;
  std::string message;
};

// The window's day number of the row's date (fields as the layout names them); 0 with *error
// set when the text is no ISO date of the window.
int RowDayNumber(const RowLayout& layout, const std::vector<std::string>& fields, const DayContext& context,
                 FieldError* error);

struct RowDay {
  DayRecord day;
  std::vector<FieldError> errors;      // one per refused field; the day is not to be used then
  std::optional<std::string> patient;  // the patient column's name, when the row has the column
};
// held: the day as the file holds it now. A saved row ("saved" Y or not given) takes the day's
// own date, with the weekday given, else the one held for that date, else the date's weekday; a
// weekday given must be the date's own or the one held for that date. A weight takes its pair as
// the daily entry makes it (in the row's unit, else the patient's).
RowDay ReadDayRow(const RowLayout& layout, const std::vector<std::string>& fields, int day_number,
                  const DayRecord& held, const DayContext& context);

}  // namespace glucoplan
