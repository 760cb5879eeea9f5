/*
 * Builds the CSV text of a run of days and tries each row before it is added. ExportDays reads its
 * own header once for the layout, turns a day into fields with DayRow and hands them to
 * RoundTripProblem, which reads them back with ReadDayRow and compares the result with the day.
 * The first day that differs ends the export with its reason and no text.
 */
#include "exchange/day_export.h"

#include <fmt/format.h>

#include "common/dates.h"
#include "exchange/csv_text.h"
#include "exchange/day_rows.h"

namespace glucoplan {

namespace {

// Why day did not come back as it is from its row; empty when it did.
std::string RoundTripProblem(int day_number, const DayRecord& day, const std::vector<std::string>& row,
                             const RowLayout& layout, const DayContext& context) {
  const std::string& date = context.IsoDateOf(day_number);
  // The base is a blank day, so a value the row fails to carry stays blank and shows in the
  // comparison.
  const RowDay back = ReadDayRow(layout, row, day_number, DayRecord::Blank(), context);
  if (!back.errors.empty()) {
    return fmt::format("day {}, {}: {}", date, back.errors.front().column, back.errors.front().message);
  }
  if (back.day == day) return {};
  if (const Date saved = SavedDate(day); SavedDate(back.day) != saved) {
    return fmt::format("day {} holds {} (weekday {}) as the date it was saved with", date, FormatDate(saved),
                       saved.weekday);
  }
  if (back.day.weight_pounds != day.weight_pounds || back.day.weight_kilograms != day.weight_kilograms) {
    return fmt::format("day {} holds {} pounds and {} kilograms, which no entered weight gives", date,
                       day.weight_pounds, day.weight_kilograms);
  }
  return fmt::format("day {} holds a value that its row cannot carry exactly", date);
}

}  // namespace

ExportText ExportDays(std::span<const DayRecord> days, int first_day, const DayContext& context, bool all_days) {
  const std::vector<std::string> header = HeaderRow();
  const RowLayout layout = ReadHeader(header).layout;
  ExportText out;
  out.text = CsvLine(header);
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DayRecord& day = days[i];
    if (!all_days && !day.Saved()) continue;
    // Counts from i and not from the rows written, since skipped days keep their numbers.
    const int day_number = first_day + static_cast<int>(i);
    const std::vector<std::string> row = DayRow(day_number, day, context);
    out.problem = RoundTripProblem(day_number, day, row, layout, context);
    if (!out.problem.empty()) {
      // rows still counts the days before this one, so failure is told by problem.
      out.text.clear();
      return out;
    }
    out.text += CsvLine(row);
    ++out.rows;
  }
  return out;
}

}  // namespace glucoplan
