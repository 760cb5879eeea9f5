/*
 * Turns the checked rows of an import into its report and its list of writes. SummarizeImport puts
 * the days in date order and lets CompareDay class each one; ChangedColumns names what differs in
 * a changed day, and CountsText words the totals.
 */
#include "exchange/import_comparison.h"

#include <algorithm>

#include <fmt/format.h>

namespace glucoplan {

DayChange CompareDay(const DayRecord& held, const DayRecord& imported) {
  // Equality covers the whole record, not its column texts. A saved day that becomes unsaved
  // counts as changed, not added.
  if (held == imported) return DayChange::kSame;
  return !held.Saved() && imported.Saved() ? DayChange::kAdded : DayChange::kChanged;
}

namespace {

// The names of the columns whose text differs, comma separated.
std::string ChangedColumns(int day_number, const DayRecord& held, const DayRecord& imported,
                           const DayContext& context) {
  std::string names;
  for (const DayColumn& column : DayColumns()) {
    if (SameColumnText(column, day_number, held, imported, context)) continue;
    if (!names.empty()) names += ", ";
    names += column.name;
  }
  // Two records can differ while each column shows the same text; the line then still needs a
  // reason to print.
  return names.empty() ? "the stored date or weights" : names;
}

}  // namespace

ImportSummary SummarizeImport(std::span<const ImportedDay> days, const DayContext& context) {
  std::vector<const ImportedDay*> by_date;
  for (const ImportedDay& day : days) by_date.push_back(&day);
  // The pointers refer into the caller's span, so no record is copied for sorting. CheckImport
  // refuses a repeated date, so ties do not arise.
  std::sort(by_date.begin(), by_date.end(),
            [](const ImportedDay* a, const ImportedDay* b) { return a->day_number < b->day_number; });
  ImportSummary summary;
  for (const ImportedDay* day : by_date) {
    const std::string& date = context.IsoDateOf(day->day_number);
    switch (CompareDay(day->held, day->imported)) {
      // This continue belongs to the for loop: it skips the push into writes below.
      case DayChange::kSame: ++summary.same; continue;
      case DayChange::kAdded:
        ++summary.added;
        summary.lines.push_back("added   " + date);
        break;
      case DayChange::kChanged:
        ++summary.changed;
        summary.lines.push_back("changed " + date + ": " +
                                ChangedColumns(day->day_number, day->held, day->imported, context));
        break;
    }
    summary.writes.push_back({day->day_number, day->imported});
  }
  return summary;
}

std::string CountsText(const ImportSummary& summary) {
  const int all = summary.added + summary.changed + summary.same;
  return fmt::format("{} {} added, {} changed, {} the same", summary.added, summary.added == 1 ? "day" : "days",
                     summary.changed, summary.same) +
         (all == 0 ? " (the file holds no days)" : "");
}

}  // namespace glucoplan
