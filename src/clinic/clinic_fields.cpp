/*
 * Turns a clinic view and its rows into short plain texts without any HTML escaping, so a caller
 * that writes HTML has to escape them itself. Row texts follow the unit of their own row, while
 * headings and the note on mixed units depend on the units of all folders in the view.
 */
#include "clinic/clinic_fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "clinic/clinic_row.h"
#include "common/glucose.h"
#include "reports/doctor_page_metrics.h"

namespace glucoplan {

std::string MadeText(const ClockTime& made) {
  return fmt::format("{} at {:02}:{:02}", LongDate(made.date), made.hour, made.minute);
}

std::string MadeIso(const ClockTime& made) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", made.date.year, made.date.month, made.date.day, made.hour,
                     made.minute, made.second);
}

std::string ProblemPlace(const ClinicView& view, const ClinicProblem& problem) {
  // Folder indexes start at 0 and are shown from 1. Only this kind prints a patient number; the
  // others print the folder's path instead.
  if (problem.kind == ClinicProblemKind::kPatient)
    return fmt::format("folder {}, patient {}", problem.folder + 1, problem.number);
  return fmt::format("folder {} ({})", problem.folder + 1, view.folders[static_cast<std::size_t>(problem.folder)]);
}

std::string MeanText(const ClinicRow& row) {
  return row.readings.HasMean() ? GlucoseText(row.readings.mean, row.unit) : "-";
}

GlucoseUnit HeadingUnit(const ClinicView& view) {
  // std::all_of is true for an empty list, so the check for empty makes a view without folders
  // fall back to mg/dL.
  const bool all_mmol = !view.units.empty() && std::all_of(view.units.begin(), view.units.end(), [](GlucoseUnit unit) {
    return unit == GlucoseUnit::kMmolPerL;
  });
  return all_mmol ? GlucoseUnit::kMmolPerL : GlucoseUnit::kMgPerDl;
}

bool MixedUnits(const ClinicView& view) {
  // A mix gets mg/dL headings, so the units that differ can only be mmol/L. That is why
  // MixedUnitsNote lists the mmol/L names alone.
  return std::any_of(view.units.begin(), view.units.end(), [&](GlucoseUnit unit) { return unit != HeadingUnit(view); });
}

ShareHeadings ShareHeadingsOf(GlucoseUnit unit) {
  const auto bottom = [&](int range) { return GlucoseDigits({ReadingRangeBottom(range, unit)}, unit); };
  // Each share below a limit is named by the bottom of the range above it: in mg/dL the bottom of
  // range 2 gives "<70" and that of range 1 "<54".
  return {ReadingRangeNames(unit)[2], "<" + bottom(2), "<" + bottom(1)};
}

std::string MixedUnitsNote(const ClinicView& view) {
  if (!MixedUnits(view)) return {};
  const auto& names = ReadingRangeNames(GlucoseUnit::kMmolPerL);
  return fmt::format(
      "The rows of a folder in mmol/L judge the same ranges and flags in mmol/L ({}, {}, {}, {} and {}).", names[0],
      names[1], names[2], names[3], names[4]);
}

std::string VariationText(const ClinicRow& row) {
  return row.readings.HasSpread() ? fmt::format("{:.1f}", row.readings.variation_percent) : "-";
}

std::string LastSavedText(const ClinicRow& row) {
  if (!row.last_saved) return "none";
  return fmt::format("{} ({} d)", FormatDate(*row.last_saved), *row.days_since_saved);
}

std::string OptionalDays(const std::optional<int>& days) { return days ? std::to_string(*days) : "-"; }

std::string FlagsText(const ClinicRow& row) {
  std::string text;
  for (ClinicFlag flag : row.flags) {
    if (!text.empty()) text += "; ";
    text += ClinicFlagText(flag, row.unit);
    if (flag != ClinicFlag::kCallDoctor) continue;
    std::string checks;
    for (const ClinicCallDoctor& met : row.call_doctor) checks += (checks.empty() ? "" : ", ") + CallDoctorText(met);
    text += " (" + checks + ")";
  }
  return text;
}

}  // namespace glucoplan
