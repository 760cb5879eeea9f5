/*
 * Writes the clinic view as CSV and as JSON from one set of fields. RowFields and ProblemFields
 * build ordered JSON objects; ClinicJson nests them as they are, and ClinicCsv flattens each value
 * through CsvField. The CSV header is read off the fields of an empty row, so a field added to
 * RowFields appears in both formats, in the same place.
 */
#include "clinic/clinic_table.h"

#include <nlohmann/json.hpp>

#include "clinic/clinic_fields.h"
#include "common/numbers.h"
#include "exchange/csv_text.h"

namespace glucoplan {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSchema = "glucoplan-clinic-view/1";

// Glucose is kept in mg/dL in the row, so it is converted first and only then brought to one
// decimal.
double InRowUnit(double mg_per_dl, const ClinicRow& row) { return OneDecimal(InUnit(mg_per_dl, row.unit)); }

// Keeps "not known" apart from 0, which means today.
Json OrNull(const std::optional<int>& value) { return value ? Json(*value) : Json(nullptr); }

// A patient's fields, in the order of the CSV columns.
Json RowFields(const ClinicView& view, const ClinicRow& row) {
  const ReadingMetrics& r = row.readings;
  Json call_doctor = Json::array();
  for (const ClinicCallDoctor& met : row.call_doctor)
    call_doctor.push_back({{"check", CallDoctorKey(met.check)}, {"count", met.count}});
  Json flags = Json::array();
  // Keys, not the words, so that a tool reads the same flag whichever unit the folder uses.
  for (ClinicFlag flag : row.flags) flags.push_back(ClinicFlagKey(flag));
  Json means = Json::array();
  // A day without readings becomes a null in the array, not a gap.
  for (const auto& mean : row.daily_means) means.push_back(mean ? Json(InRowUnit(*mean, row)) : Json(nullptr));
  // The order written here is the order of the CSV columns, since ordered_json keeps keys as
  // inserted. Folders count from 0 inside the program and from 1 in the output.
  return Json{{"folder", row.folder + 1},
              {"folder_path", view.folders[static_cast<std::size_t>(row.folder)]},
              {"number", row.number},
              {"name", row.name},
              {"regimen", row.regimen},
              {"period_first", IsoDate(row.first_date)},
              {"period_last", IsoDate(row.last_date)},
              {"days", row.days},
              {"days_with_data", row.days_with_data},
              {"last_saved", row.last_saved ? Json(IsoDate(*row.last_saved)) : Json(nullptr)},
              {"days_since_saved", OrNull(row.days_since_saved)},
              {"readings", r.count},
              {"readings_per_day", r.per_day},
              {"mean_glucose", r.HasMean() ? Json(InRowUnit(r.mean, row)) : Json(nullptr)},
              {"glucose_unit", UnitName(row.unit)},
              {"percent_70_180", row.PercentInRange()},
              {"percent_below_70", row.PercentBelow70()},
              {"percent_below_54", row.PercentBelow54()},
              {"percent_above_250", row.PercentAbove250()},
              {"reactions_mild", row.reactions[1]},
              {"reactions_moderate", row.reactions[2]},
              {"reactions_severe", row.reactions[3]},
              {"cv_percent", r.HasSpread() ? Json(r.variation_percent) : Json(nullptr)},
              {"days_other_dose", row.days_other_dose},
              {"days_since_prescription_change", OrNull(row.days_since_change)},
              {"call_doctor", call_doctor},
              {"flags", flags},
              {"daily_means", means}};
}

// Folder, path and number have the same keys as in RowFields, which lets ClinicCsv put them under
// the same columns. The number is null unless the problem concerns a single patient.
Json ProblemFields(const ClinicView& view, const ClinicProblem& problem) {
  return Json{{"folder", problem.folder + 1},
              {"folder_path", view.folders[static_cast<std::size_t>(problem.folder)]},
              {"number", problem.kind == ClinicProblemKind::kPatient ? Json(problem.number) : Json(nullptr)},
              {"status", ClinicProblemKey(problem.kind)},
              {"problem", problem.message}};
}

// A field of the CSV: a number or text as it stands, null empty, a list joined by ";" (a
// call-the-doctor check as check=count).
std::string CsvField(const Json& value) {
  if (value.is_null()) return "";
  // Text is taken out before the dump at the end, which would put JSON quotes around it.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    std::string joined;
    for (const Json& item : value) {
      if (!joined.empty()) joined += ";";
      // An object in a list is a call-the-doctor check, written like reactions=4; other items go
      // through this function again.
      joined += item.is_object() ? item["check"].get<std::string>() + "=" + item["count"].dump() : CsvField(item);
    }
    return joined;
  }
  return value.dump();
}

}  // namespace

std::string ClinicCsv(const ClinicView& view) {
  // Only the keys of this empty row are used. Its folder is 0, so the view must hold at least one
  // folder.
  const Json columns = RowFields(view, ClinicRow());
  std::vector<std::string> header = {"status", "problem"};
  for (const auto& [key, value] : columns.items()) header.push_back(key);
  std::string csv = CsvLine(header);
  for (const ClinicProblem& problem : view.problems) {
    const Json fields = ProblemFields(view, problem);
    std::vector<std::string> line = {CsvField(fields["status"]), CsvField(fields["problem"])};
    // Starts after status and problem, already in the line. Columns a problem has no field for
    // stay empty, so the line is as long as the header.
    for (std::size_t i = 2; i < header.size(); ++i)
      line.push_back(fields.contains(header[i]) ? CsvField(fields[header[i]]) : "");
    csv += CsvLine(line);
  }
  for (const ClinicRow& row : view.rows) {
    // Fills the status and problem columns; the loop below adds the rest in header order, as
    // RowFields gives every row the same keys.
    std::vector<std::string> line = {"ok", ""};
    const Json fields = RowFields(view, row);
    for (const auto& [key, value] : fields.items()) line.push_back(CsvField(value));
    csv += CsvLine(line);
  }
  return csv;
}

std::string ClinicJson(const ClinicView& view) {
  Json folders = Json::array();
  for (std::size_t i = 0; i < view.folders.size(); ++i) {
    // A folder counts as read unless a problem concerns the folder as a whole; one patient's
    // problem doesn't change it. With several such problems the last one gives the status.
    std::string status = "read";
    for (const ClinicProblem& problem : view.problems) {
      if (problem.folder == static_cast<int>(i) && problem.kind != ClinicProblemKind::kPatient)
        status = ClinicProblemKey(problem.kind);
    }
    folders.push_back(
        {{"folder", i + 1}, {"path", view.folders[i]}, {"glucose_unit", UnitName(view.units[i])}, {"status", status}});
  }
  Json problems = Json::array();
  for (const ClinicProblem& problem : view.problems) problems.push_back(ProblemFields(view, problem));
  Json patients = Json::array();
  for (const ClinicRow& row : view.rows) patients.push_back(RowFields(view, row));
  // All three keys are present either way: a period given by dates has null days, and one given by
  // days has null dates.
  const Json period = view.period.from
                          ? Json{{"days", nullptr}, {"from", *view.period.from}, {"to", view.period.to.value_or("")}}
                          : Json{{"days", view.period.days}, {"from", nullptr}, {"to", nullptr}};
  const Json document = {{"schema", kSchema},  {"made", MadeIso(view.made)}, {"period", period},
                         {"folders", folders}, {"problems", problems},       {"patients", patients}};
  // Indented by two; dump throws if a string is not valid UTF-8.
  return document.dump(2) + "\n";
}

}  // namespace glucoplan
