#include "clinic/clinic_text.h"

#include <fmt/format.h>

#include "clinic/clinic_fields.h"
#include "common/display_text.h"
#include "common/text.h"

namespace glucoplan {

namespace {

// A name cut or padded to its column by characters, not bytes.
std::string NameColumn(const std::string& name, std::size_t width) {
  std::u32string chars = DecodeDisplayText(name);
  if (chars.size() > width) chars.resize(width);
  chars.resize(width, U' ');
  return EncodeUtf8(chars);
}

// One line of the table, the columns at their widths.
std::string Line(const std::string& folder, const std::string& number, const std::string& name, const std::string& regimen,
                 const std::string& days, const std::string& saved, const std::string& per_day, const std::string& mean,
                 const std::string& in_range, const std::string& below_70, const std::string& below_54,
                 const std::string& lows, const std::string& variation, const std::string& other, const std::string& change) {
  return fmt::format("{:<2} {:>2} {} {:>3} {:>7} {:<16} {:>4} {:>6} {:>6} {:>4} {:>4} {:>10} {:>5} {:>5} {:>4}\n", folder,
                     number, NameColumn(name, 24), regimen, days, saved, per_day, mean, in_range, below_70, below_54, lows,
                     variation, other, change);
}

}  // namespace

std::string ClinicText(const ClinicView& view) {
  std::string text = "Glucoplan clinic view, made " + MadeText(view.made) + "\n";
  text += "Period: " + view.period.Text() + "\n";
  for (std::size_t i = 0; i < view.folders.size(); ++i) text += fmt::format("Folder {}: {} ({})\n", i + 1, view.folders[i], UnitName(view.units[i]));
  text += fmt::format("{} patients, the most urgent first. {}\n", view.rows.size(), kPhysicianCaveat);
  if (!view.problems.empty()) {
    text += "\nNot shown:\n";
    for (const ClinicProblem& problem : view.problems) text += "  " + ProblemPlace(view, problem) + ": " + problem.message + "\n";
  }
  text += "\n";
  text += Line("F", "No", "Name", "Reg", "Days", "Last saved", "Rd/d", "Mean", "70-180", "<70", "<54", "Lows m/M/S", "CV",
               "Other", "Rx");
  for (const ClinicRow& row : view.rows) {
    text += Line(std::to_string(row.folder + 1), std::to_string(row.number), row.name, std::to_string(row.regimen),
                 fmt::format("{}/{}", row.days_with_data, row.days), LastSavedText(row),
                 fmt::format("{:.1f}", row.readings.per_day), MeanText(row), fmt::format("{}%", row.PercentInRange()),
                 fmt::format("{}%", row.PercentBelow70()), fmt::format("{}%", row.PercentBelow54()),
                 fmt::format("{}/{}/{}", row.reactions[1], row.reactions[2], row.reactions[3]), VariationText(row),
                 std::to_string(row.days_other_dose), OptionalDays(row.days_since_change));
    for (const std::string& line : WrapAtBlanks(FlagsText(row), 94)) text += "      " + line + "\n";
  }
  text +=
      "\nDays: with data/in the period. Last saved: and the days since, on the computer clock.\n"
      "Rd/d: readings a day. Mean: in the folder's unit. 70-180, <70, <54: shares of the readings (mg/dL).\n"
      "Lows: hypoglycemic reactions mild/moderate/severe. CV: coefficient of variation in %.\n"
      "Other: days a dose was taken other than suggested. Rx: days since the prescription was changed.\n";
  return text;
}

}  // namespace glucoplan
