/*
 * Checks the text of a CSV import against the days a patient's file holds and gathers the days to
 * write, without writing anything. A fault in the CSV form or the header ends the check at once.
 * After that a refused row does not stop the next one, so one run can report faults in many rows.
 * A row has to pass its field count, its date, its other fields and a round-trip test before its
 * day joins the result.
 */
#include "exchange/import_check.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "exchange/csv_text.h"
#include "exchange/day_export.h"
#include "exchange/day_rows.h"

namespace glucoplan {

namespace {

// The columns of the day in the layout (given) and not in it (left out), but for the date and
// those a row settles without them.
void SortColumns(const RowLayout& layout, ImportCheck& check) {
  for (const DayColumn& column : DayColumns()) {
    switch (column.field) {
      case DayField::kDate:
      case DayField::kSaved:
      case DayField::kWeekday:
      case DayField::kWeightUnit:
      case DayField::kPatient: continue;
      default: break;
    }
    // Compared by field and not by name, so a glucose column headed in mmol/L counts as given too.
    // The name listed is the one in DayColumns.
    const bool given = std::any_of(layout.columns.begin(), layout.columns.end(),
                                   [&](const DayColumn* named) { return named->SameFieldAs(column); });
    (given ? check.given : check.left_out).push_back(column.name);
  }
}

}  // namespace

std::string LeftOutLine(const ImportCheck& check) {
  if (check.left_out.empty()) return {};
  // Has to come before the comparison of sizes: a file with only dates would pass that too and
  // give "all columns but" with nothing after it.
  if (check.given.empty()) return "left as they are: all columns";
  if (check.given.size() < check.left_out.size()) {
    return fmt::format("left as they are: all columns but {}", fmt::join(check.given, ", "));
  }
  return fmt::format("left as they are: {}", fmt::join(check.left_out, ", "));
}

// held_days has to begin at the calendar's first day and reach every day RowDayNumber can return.
// Good rows are returned in days even when others failed, so the caller must look at errors before
// writing.
ImportCheck CheckImport(std::string_view file_name, std::string_view text, const DayContext& context,
                        std::span<const DayRecord> held_days) {
  ImportCheck check;
  const CsvRead csv = ReadCsv(text);
  if (csv.error) {
    // The field by its column when the header before it names one.
    const std::size_t field = static_cast<std::size_t>(csv.error->field);
    std::string where = fmt::format("field {}", field);
    // Fields count from 1. A fault in the header row itself keeps the plain "field N".
    if (!csv.rows.empty() && csv.rows.front().number < csv.error->row && field <= csv.rows.front().fields.size()) {
      where = csv.rows.front().fields[field - 1];
    }
    check.errors.push_back(fmt::format("{}, row {}, {}: {}", file_name, csv.error->row, where, csv.error->message));
    return check;
  }
  if (csv.rows.empty()) {
    check.errors.push_back(fmt::format("{} is empty: it has no header row", file_name));
    return check;
  }
  const CsvRow& header_row = csv.rows.front();
  const HeaderRead header = ReadHeader(header_row.fields);
  if (!header.error.empty()) {
    check.errors.push_back(fmt::format("{}, row {}: {}", file_name, header_row.number, header.error));
    return check;
  }
  SortColumns(header.layout, check);

  std::map<int, int> row_of_day;  // day number -> the row that gave it
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    auto refuse = [&](std::string_view column, std::string_view message) {
      check.errors.push_back(fmt::format("{}, row {}, {}: {}", file_name, row.number, column, message));
    };
    // Comes first because the steps below take fields by their place in the layout.
    if (row.fields.size() != header.layout.columns.size()) {
      check.errors.push_back(fmt::format("{}, row {}: {} fields where the header has {}", file_name, row.number,
                                         row.fields.size(), header.layout.columns.size()));
      continue;
    }
    FieldError date_error;
    const int day_number = RowDayNumber(header.layout, row.fields, context, &date_error);
    if (day_number == 0) {
      refuse(date_error.column, date_error.message);
      continue;
    }
    // The day is claimed before the other fields are read, so a second row for it is refused even
    // if the first turns out bad. With 1986-10-14 on rows 2 and 5, row 5 is refused and points to
    // row 2.
    if (const auto [earlier, first] = row_of_day.emplace(day_number, row.number); !first) {
      refuse("date", fmt::format("{} is on row {} already", context.IsoDateOf(day_number), earlier->second));
      continue;
    }
    // With a window from 1986-10-01, October 14 has index 13.
    const DayRecord& held = held_days[static_cast<std::size_t>(day_number - context.calendar.first_day_number)];
    RowDay read = ReadDayRow(header.layout, row.fields, day_number, held, context);
    if (read.patient && !read.patient->empty()) {
      check.names_patient = true;
      // No error at this point: the row goes on, and the caller decides whether to refuse or, with
      // --force, to accept.
      if (*read.patient != context.patient_name && !check.other_patient) {
        check.other_patient = OtherPatient{row.number, *read.patient};
      }
    }
    for (const FieldError& error : read.errors) refuse(error.column, error.message);
    if (!read.errors.empty()) continue;
    // What is written must come back from an export as it was imported.
    if (const auto fault = RoundTripFaultOf(day_number, read.day, held, context)) {
      refuse(fault->column, fmt::format("the day would not export again as imported: {}{}",
                                        fault->row_refused ? "in its row, " : "it ", fault->reason));
      continue;
    }
    check.days.push_back({row.number, day_number, held, std::move(read.day)});
  }
  return check;
}

}  // namespace glucoplan
