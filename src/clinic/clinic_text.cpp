/*
 * Lays the clinic view out as plain text: a heading, what could not be shown, the table, and a key
 * to its columns. Column titles and patients' lines both go through AddLine and so share its
 * widths, with each patient's flags wrapped underneath. The titles of the percent columns follow
 * one unit chosen for the whole view, while each mean is in its own folder's unit.
 */
#include "clinic/clinic_text.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <iterator>

#include "clinic/clinic_fields.h"
#include "common/display_text.h"
#include "common/text.h"

namespace glucoplan {

namespace {

// A name cut or padded to its column by characters, not bytes.
std::string NameColumn(const std::string& name, std::size_t width) {
  // Widths are counted in code points: "é" is one character but two bytes in UTF-8, so counting
  // bytes would pad it short and a cut could split it.
  std::u32string chars = DecodeDisplayText(name);
  if (chars.size() > width) chars.resize(width);
  chars.resize(width, U' ');
  return EncodeUtf8(chars);
}

// One line of the table, the columns at their widths, added to text.
void AddLine(std::string& text, std::string_view folder, std::string_view number, const std::string& name,
             std::string_view regimen, std::string_view days, std::string_view saved, std::string_view per_day,
             std::string_view mean, std::string_view in_range, std::string_view below_70, std::string_view below_54,
             std::string_view lows, std::string_view variation, std::string_view other, std::string_view change) {
  // The widths are minimums: a longer value pushes the rest of its line to the right and is not
  // cut. Only the name is cut, to 24 characters, which is why its field has no width here.
  fmt::format_to(
      std::back_inserter(text),
      FMT_COMPILE("{:<2} {:>2} {} {:>3} {:>7} {:<16} {:>4} {:>6} {:>6} {:>4} {:>4} {:>10} {:>5} {:>5} {:>4}\n"), folder,
      number, NameColumn(name, 24), regimen, days, saved, per_day, mean, in_range, below_70, below_54, lows, variation,
      other, change);
}

}  // namespace

std::string ClinicText(const ClinicView& view) {
  std::string text = "Glucoplan clinic view, made " + MadeText(view.made) + "\n";
  text += "Period: " + view.period.Text() + "\n";
  // These numbers from 1 are the ones the F column shows.
  for (std::size_t i = 0; i < view.folders.size(); ++i)
    text += fmt::format("Folder {}: {} ({})\n", i + 1, view.folders[i], UnitName(view.units[i]));
  text += fmt::format("{} patients, the most urgent first. {}\n", view.rows.size(), kPhysicianCaveat);
  // With no problems the section is left out, title included.
  if (!view.problems.empty()) {
    text += "\nNot shown:\n";
    for (const ClinicProblem& problem : view.problems)
      text += "  " + ProblemPlace(view, problem) + ": " + problem.message + "\n";
  }
  text += "\n";
  const GlucoseUnit unit = HeadingUnit(view);
  const ShareHeadings headings = ShareHeadingsOf(unit);
  // "3.9-10.0" is two wider than the column of "70-180": in mmol/L the column is widened by two.
  const std::size_t in_range_width = unit == GlucoseUnit::kMmolPerL ? headings.in_range.size() : 0;
  // Pads titles and values alike, so they stay lined up. In mmol/L "72%" is padded to eight
  // characters; in mg/dL the width of 0 adds nothing, and AddLine's own six applies.
  const auto in_range = [&](std::string_view text) { return fmt::format("{:>{}}", text, in_range_width); };
  AddLine(text, "F", "No", "Name", "Reg", "Days", "Last saved", "Rd/d", "Mean", in_range(headings.in_range),
          headings.below_70, headings.below_54, "Lows m/M/S", "CV", "Other", "Rx");
  for (const ClinicRow& row : view.rows) {
    // AddLine takes text only; the strings made here last until its call returns.
    const auto number = [](auto value) { return fmt::format(FMT_COMPILE("{}"), value); };
    AddLine(text, number(row.folder + 1), number(row.number), row.name, number(row.regimen),
            fmt::format(FMT_COMPILE("{}/{}"), row.days_with_data, row.days), LastSavedText(row),
            fmt::format(FMT_COMPILE("{:.1f}"), row.readings.per_day), MeanText(row),
            in_range(fmt::format(FMT_COMPILE("{}%"), row.PercentInRange())),
            fmt::format(FMT_COMPILE("{}%"), row.PercentBelow70()),
            fmt::format(FMT_COMPILE("{}%"), row.PercentBelow54()),
            fmt::format(FMT_COMPILE("{}/{}/{}"), row.reactions[1], row.reactions[2], row.reactions[3]),
            VariationText(row), number(row.days_other_dose), OptionalDays(row.days_since_change));
    // Six blanks and a wrap at 94 come to 100 columns.
    for (const std::string& line : WrapAtBlanks(FlagsText(row), 94)) text += "      " + line + "\n";
  }
  // Repeats the titles used above the table, so the key names the same limits and unit.
  text += fmt::format(
      "\nDays: with data/in the period. Last saved: and the days since, on the computer clock.\n"
      "Rd/d: readings a day. Mean: in the folder's unit. {}, {}, {}: shares of the readings ({}).\n",
      headings.in_range, headings.below_70, headings.below_54, UnitName(unit));
  // An empty note adds no line.
  if (const std::string note = MixedUnitsNote(view); !note.empty()) {
    for (const std::string& line : WrapAtBlanks(note, 94)) text += line + "\n";
  }
  text +=
      "Lows: hypoglycemic reactions mild/moderate/severe. CV: coefficient of variation in %.\n"
      "Other: days a dose was taken other than suggested. Rx: days since the prescription was changed.\n";
  return text;
}

}  // namespace glucoplan
