/*
 * Turns one suggested dose into the lines of its explanation screen. A supplement is looked up
 * again in its table, so that the row holding today's glucose can be starred and its units
 * compared with the supplement the engine gives. The other doses are laid out as a sum: the actual
 * dose of the reference day plus the change suggested on the change slot, with WordsFor choosing
 * both days. Both paths only read the ExplanationData, and the sign of the change decides the
 * returned flags and the wording of the topic menu.
 */
#include "advice/dose_explanation.h"

#include <array>
#include <cmath>

#include "common/glucose.h"
#include "common/numbers.h"
#include "engine/dose_engine.h"
#include "engine/judged_glucoses.h"
#include "prescription/supplement_table_rules.h"

namespace glucoplan {

namespace {

// Indexed directly by supplement table number 1 to 4; the blank at index 0 is a filler that saves
// shifting the number.
constexpr std::array<std::string_view, 5> kTableNames = {"", "Well-before meals", "Well-bedtime", "Sick-before meals",
                                                         "Sick-bedtime"};

// The 1e-6 lets a difference of one tenth count in spite of binary rounding: 0.3 - 0.2 comes out
// just under 0.1 and would otherwise be missed.
bool DiffersByATenth(double a, double b) { return std::fabs(a - b) >= 0.1 - 1e-6; }

std::string DoseTimeName(int column) {
  return std::string(kDoseTimeNames[static_cast<std::size_t>(DoseTimeOfColumn(column))]);
}

}  // namespace

std::vector<std::string> SupplementExplanationLines(const ExplanationData& data, const ExplainedDose& dose) {
  const int s = DoseTimeOfColumn(dose.column);
  // A dose that rests on slot 1, today, is tomorrow's dose. The glucose and the sick flag below
  // are still read from today's record.
  const bool tomorrow = dose.reference_slot == 1;
  const DayRecord& today = data.window[1];
  const bool sick = today.sick == 'Y';
  const int glucose = today.glucose[GlucoseTimeOfDoseTime(s)];
  const std::optional<double> supplement =
      SupplementDose(data.Days(), tomorrow ? DoseDay::kTomorrow : DoseDay::kToday, s);
  const std::string name = DoseTimeName(dose.column);
  std::vector<std::string> lines = {""};

  PrintLine first(name + " supplementary REGULAR =");
  // The glucose line is tied to a known supplement: when SupplementDose gives no value, the
  // question mark text stands alone.
  if (supplement) {
    if (*supplement < 0) first.Add(" ");
    first.Number(*supplement);
    lines.push_back(first.str());
    lines.push_back(PrintLine("The " + name + " blood glucose was").Add(GlucoseText({glucose}, data.unit)).str());
  } else {
    lines.push_back(first.Add(" ? - depends on the blood glucose").str());
  }
  lines.emplace_back();

  if (s == 4) {
    const bool allowed = BedtimeSupplementAllowed(sick ? 'Y' : 'N', data.prescription);  // no data reads as well
    lines.push_back(std::string("Note:  Bedtime supplements ") + (allowed ? "ARE " : "are NOT ") +
                    (sick ? "allowed when you are sick" : "allowed when you are not sick"));
    lines.emplace_back();
  }

  int table = 0;
  if (tomorrow) {
    lines.emplace_back(" ( The computer displays the WELL supplement table below, although it can't");
    lines.emplace_back("   know now if you will be sick or well tomorrow. )");
    // Tomorrow's dose takes a well table whatever today's sick flag says: 2 for bedtime (dose time
    // 4), 1 for the other dose times.
    table = s == 4 ? 2 : 1;
  } else {
    table = SupplementTableFor(sick, GlucoseTimeOfDoseTime(s));
    lines.emplace_back("The supplement is calculated using 1 of 4 supplement tables");
    lines.push_back("The appropriate table for this glucose value is " +
                    std::string(kTableNames[static_cast<std::size_t>(table)]));
    lines.push_back(std::string("( You indicated that today you were ") + (sick ? "SICK. )" : "WELL [not sick]. )"));
  }

  lines.emplace_back();
  lines.emplace_back("Range of glucose values     Supplement");
  double table_units = 0;
  bool marked_one = false;
  for (int r = 1; r <= 10; ++r) {
    const SupplementRow row = TableRow(data.prescription.supplement_tables[table], r);
    // A row whose high end is 0 is neither printed nor considered for the mark, so the printed
    // table can be shorter than ten rows.
    if (row.high == 0) continue;
    // Only the first row that holds the glucose is the one the supplement came from: in mmol/L
    // two rows may show the same boundary (70 and 71 mg/dL are both 3.9).
    const bool marked =
        !marked_one && !tomorrow && row.low <= glucose && glucose <= row.high && glucose != GLUCOSE_MISSING;
    if (marked) {
      table_units = row.units;
      marked_one = true;
    }
    lines.push_back(PrintLine(marked ? "*" : " ")
                        .Add(PlanGlucoseText(
                            ShownSupplementLow(data.prescription.supplement_tables[table], r, data.unit), data.unit))
                        .Add("to")
                        .Add(PlanGlucoseText(row.high, data.unit))
                        .Tab(33)
                        .Number(row.units)
                        .str());
  }

  // No row is marked for tomorrow, so table_units would stay 0 there and the comparison would mean
  // nothing. For today, a row of -3 units with a supplement of -2 differs by 1 and gives the note
  // "from -3 to -2"; equal values give no note.
  if (!tomorrow && supplement && DiffersByATenth(table_units, *supplement)) {
    lines.emplace_back();
    lines.push_back(
        PrintLine("The supplement was changed from ").Number(table_units).Add("to").Number(*supplement).str());
    lines.emplace_back("since your total dose cannot be negative");
  }
  return lines;
}

DoseExplanation ExplainDose(const ExplanationData& data, const ExplainedDose& dose) {
  const int c = dose.column;
  const DoseWords words = WordsFor(dose, data.affected);
  const bool reference_known = data.window.HasData(dose.reference_slot);
  const bool change_known = words.change_slot != 0;
  // This reads an existing slot even when the reference day has no data. The value is then not
  // used, because the uses below depend on reference_known.
  const double actual = data.window[dose.reference_slot].insulin_taken[c];
  const double change = change_known ? data.window[words.change_slot].insulin_suggested[c] : 0;
  const std::string period_name(kPeriodLongNames[static_cast<std::size_t>(words.period)]);

  DoseExplanation result;
  std::vector<std::string>& lines = result.lines;
  std::string what;
  // The basal rate in column 13 belongs to no single dose time, so it is named before the branches
  // that call DoseTimeName.
  if (c == 13) {
    what = "basal rate =";
  } else if (KindOfColumn(c) == 1) {
    what = DoseTimeName(c) + " routine REGULAR =";
  } else {
    what = DoseTimeName(c) + " " + data.intermediate_name + " =";
  }
  lines.push_back(words.dose_word + " suggested " + what);
  lines.emplace_back();

  const std::string unknown = " ( don't know )";
  lines.push_back(PrintLine(words.actual_word + " actual dose:")
                      .Tab(50)
                      .Add(reference_known ? Picture("##.#", actual) : unknown)
                      .str());
  PrintLine change_line("plus " + words.change_word + " suggested change:");
  change_line.Tab(46).Add("+   ");
  if (!change_known) {
    lines.push_back(change_line.Add("( don't know )").str());
  } else {
    lines.push_back(change_line.Add(Picture("##.#", change)).str());
    lines.push_back(PrintLine().Tab(50).Add("----").str());
    // Without the dose it rests on, the sum would be no dose at all: it is not known either.
    lines.push_back(PrintLine(words.dose_word + " SUGGESTED DOSE")
                        .Tab(50)
                        .Add(reference_known ? Picture("##.#", actual + change) : unknown)
                        .str());
    lines.emplace_back();
  }

  // A change of zero, or one not known yet, leaves both flags false; no cause is then printed and
  // both menu topics read "was NOT".
  result.reduction = change_known && change < 0;
  result.increase = change_known && change > 0;
  if (result.reduction) {
    lines.emplace_back("The suggested reduction is due to hypo glycemia during the");
    lines.push_back(period_name + " period.");
    const double reduction = data.prescription.hypo_reduction[words.period];
    // The note appears when the change is not the prescribed reduction and the resulting dose is
    // practically zero. With an actual dose of 1, a prescribed reduction of -2 and a change of -1,
    // the two differ by 1 and the sum is 0, so the note is printed. The limit of 0.05 matches the
    // single decimal shown: a smaller sum rounds to 0.0.
    if (DiffersByATenth(change, reduction) && reference_known && std::fabs(actual + change) < 0.05) {
      lines.emplace_back();
      lines.push_back(PrintLine("Note that the adjustment for hypoglycemia was changed from ")
                          .Number(reduction)
                          .Add("to ")
                          .Number(change)
                          .str());
      lines.emplace_back("so the suggested dose would not be negative");
    }
  } else if (result.increase) {
    lines.emplace_back("The suggested increase is due to hyperglycemia during the");
    lines.push_back(period_name + " period.");
  }

  lines.emplace_back();
  lines.push_back("Note that " + words.dose_word + " suggested dose will be incorrect if ");
  lines.push_back(words.actual_word + " actual dose was entered incorrectly into the computer.");
  lines.emplace_back();
  lines.emplace_back();
  lines.emplace_back("0 = return to previous menu");
  lines.push_back(std::string("1 = how the computer determined that there ") + (result.reduction ? "WAS" : "was NOT") +
                  " hypo glycemia");
  lines.push_back(std::string("2 = how the computer determined that there ") + (result.increase ? "WAS" : "was NOT") +
                  " hyperglycemia");
  lines.emplace_back();
  lines.emplace_back("Enter topic to explain further ( 1 - 2, RETURN = previous menu )");
  return result;
}

}  // namespace glucoplan
