/*
 * Writes days as CSV text and checks each row by reading it back before adding it. ExportDays
 * makes a row with DayRow and hands it to RowFault, which parses it with ReadDayRow and compares
 * the result with the day it came from. The first fault ends the export with a problem and no
 * text. RoundTripFaultOf runs the same check on one day, against a held day the caller chooses.
 */
#include "exchange/day_export.h"

#include <fmt/format.h>

#include "common/dates.h"
#include "exchange/csv_text.h"
#include "exchange/day_rows.h"

namespace glucoplan {

namespace {

const RowLayout& FullLayout(GlucoseUnit unit) {
  // Both layouts are built once, at the first call, and shared by the rows that follow.
  static const RowLayout mg_layout = ReadHeader(HeaderRow(GlucoseUnit::kMgPerDl)).layout;
  static const RowLayout mmol_layout = ReadHeader(HeaderRow(GlucoseUnit::kMmolPerL)).layout;
  return unit == GlucoseUnit::kMmolPerL ? mmol_layout : mg_layout;
}

std::optional<RoundTripFault> RowFault(int day_number, const DayRecord& day, const std::vector<std::string>& row,
                                       const DayRecord& held, const DayContext& context,
                                       GlucoseUnit unit = GlucoseUnit::kMgPerDl) {
  const RowDay back = ReadDayRow(FullLayout(unit), row, day_number, held, context);
  if (!back.errors.empty()) return RoundTripFault{back.errors.front().column, back.errors.front().message, true};
  if (back.day == day) return std::nullopt;
  // ReadDayRow takes the date from day_number, not from the row, so a day at 10/14/86 that holds
  // 10/13/86 comes back with the 14th and differs here.
  if (const Date saved = SavedDate(day); SavedDate(back.day) != saved) {
    const Date back_date = SavedDate(back.day);
    const bool same_day = back_date.month == saved.month && back_date.day == saved.day && back_date.year == saved.year;
    return RoundTripFault{
        same_day ? "weekday" : "date",
        fmt::format("holds {} (weekday {}) as the date it was saved with", FormatDate(saved), saved.weekday)};
  }
  // A row carries one weight and its unit, and the other weight is worked out again; 151 pounds
  // with 80 kilograms cannot come back.
  if (back.day.weight_pounds != day.weight_pounds || back.day.weight_kilograms != day.weight_kilograms) {
    return RoundTripFault{"weight", fmt::format("holds {} pounds and {} kilograms, which no entered weight gives",
                                                day.weight_pounds, day.weight_kilograms)};
  }
  for (const DayColumn& column : DayColumns(unit)) {
    if (!SameColumnText(column, day_number, back.day, day, context)) {
      return RoundTripFault{column.name, "holds a value that its row cannot carry exactly"};
    }
  }
  return RoundTripFault{"date", "holds a value that its row cannot carry exactly"};
}

}  // namespace

std::optional<RoundTripFault> RoundTripFaultOf(int day_number, const DayRecord& day, const DayRecord& held,
                                               const DayContext& context) {
  return RowFault(day_number, day, DayRow(day_number, day, context), held, context);
}

ExportText ExportDays(std::span<const DayRecord> days, int first_day, const DayContext& context, bool all_days,
                      GlucoseUnit unit) {
  ExportText out;
  out.text = CsvLine(HeaderRow(unit));
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DayRecord& day = days[i];
    // A skipped day still counts in i, so later rows keep their own day numbers.
    if (!all_days && !day.Saved()) continue;
    const int day_number = first_day + static_cast<int>(i);
    const std::vector<std::string> row = DayRow(day_number, day, context, unit);
    // The day serves as its own held day, so a named weekday it holds for its date passes even
    // where the calendar has another.
    if (const auto fault = RowFault(day_number, day, row, day, context, unit)) {
      const std::string& date = context.IsoDateOf(day_number);
      out.problem = fault->row_refused ? fmt::format("day {}, {}: {}", date, fault->column, fault->reason)
                                       : fmt::format("day {} {}", date, fault->reason);
      // Rows already written are dropped too, so a caller never gets part of a CSV.
      out.text.clear();
      return out;
    }
    out.text += CsvLine(row);
    ++out.rows;
  }
  return out;
}

}  // namespace glucoplan
