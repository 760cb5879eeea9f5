/*
 * Turns a day's record, its prescription and the previous day's doses into the text lines of a
 * report: a table of glucoses, doses taken and reactions, then the doses suggested for the day.
 * ReportDayLines works out the column mask once and passes it to both the table cells and
 * DoseLines, so the two parts follow the same regimen. Dose columns count from 1 but the mask is a
 * string, hence the c - 1 at each lookup. Cells have fixed widths that the headings and separators
 * are drawn to match, so a change of width has to be made in all of them.
 */
#include "engine/multi_day_report.h"

#include "common/dates.h"
#include "common/glucose.h"
#include "common/numbers.h"
#include "common/text.h"
#include "engine/dose_engine.h"

namespace glucoplan {

namespace {

constexpr int kRightPart = 55;  // column of the reaction cells and their headings
std::string Dashes() { return std::string(79, '-'); }
constexpr std::string_view kNoPriorDose = " ? - no prior insulin dose";

std::string DateText(const DayRecord& day) {
  return std::string(MonthName(day.saved_month)) + " " + ShortestDigits(day.saved_day) + ", " +
         ShortestDigits(FullYear(day.saved_year)) + " ( " + std::string(DayName(day.saved_weekday)) + " )";
}

// 5 characters: the glucose left-aligned in 3 (4 in mmol/L, "12.4"), then the cause letter when
// out of range as shown.
std::string GlucoseCell(const DayRecord& day, const Prescription& p, int t, GlucoseUnit unit) {
  const Glucose glucose{day.glucose[t]};
  // A missing glucose has to leave before the comparison below, or its marker would be measured
  // against the limits and given a cause letter.
  if (glucose.IsMissing()) return std::string(5, ' ');
  std::string cell = PadRight(GlucoseDigits(glucose, unit), unit == GlucoseUnit::kMmolPerL ? 4 : 3);
  const Glucose judged = JudgedGlucose(glucose, unit);
  // Limits are judged like the glucose, so a value that shows equal to its limit gets no letter;
  // exactly on a limit is in range.
  if (judged.mg_dl > JudgedMgdl(p.glucose_upper[t], unit) || judged.mg_dl < JudgedMgdl(p.glucose_lower[t], unit)) {
    cell += CauseLetter(day.glucose_cause[t]);
  }
  return PadRight(cell, 5);
}

// 4 characters: the dose taken; blanks for a 0 in a column outside the regimen.
std::string DoseCell(const DayRecord& day, const std::string& mask, int c) {
  const double dose = day.insulin_taken[c];
  // Only a 0 is blanked: a dose taken in a column outside the regimen still prints, and so does a
  // 0 inside it.
  if (dose == 0 && mask[static_cast<std::size_t>(c - 1)] == 'N') return std::string(4, ' ');
  return PadRight(NumberTextNoLeadingBlank(dose), 4);
}

// 4 characters: a blank, the severity, the cause letter of a reaction.
std::string ReactionCell(const DayRecord& day, int period) {
  std::string cell = " " + ShortestDigits(day.reaction[period]);
  if (day.reaction[period] != 0) cell += CauseLetter(day.reaction_cause[period]);
  return PadRight(cell, 4);
}

// Padding to 54 makes the right part start in column 55. The widest left part, a pump's breakfast
// row, takes 53 characters, so it still fits.
std::string RightPart(PrintLine line, std::string_view right) { return line.PadTo(kRightPart - 1).Add(right).str(); }

std::string WithReaction(PrintLine line, const DayRecord& day, int period, std::string_view name) {
  return RightPart(std::move(line), "|" + ReactionCell(day, period) + "| " + std::string(name));
}

// The report writes ULTRALENTE in small letters.
std::string IntermediateName(int regimen, const Prescription& p) {
  return UsesUltralente(regimen) ? "Ultralente" : IntermediateInsulinName(regimen, p.intermediate_insulin);
}

// The lines under "TODAY'S SUGGESTED INSULIN DOSES:", with the doses of the day before as the
// reference for the routine and intermediate doses.
std::vector<std::string> DoseLines(const ReportDay& r, const std::string& mask) {
  const DayRecord& day = r.day;
  const DayRecord& before = r.previous_day;
  const auto& previous = r.previous_suggestions;
  // Regimen 0 means there is no day before to build on. Each amount that starts from yesterday's
  // dose then prints a question mark instead of a number.
  const bool prior = before.regimen != 0;
  const auto in = [&](int c) { return mask[static_cast<std::size_t>(c - 1)]; };
  std::vector<std::string> lines;
  for (int s = 1; s <= kDoseTimes; ++s) {
    const int routine_c = RoutineColumn(s);
    const int supplement_c = SupplementColumn(s);
    const int intermediate_c = IntermediateColumn(s);
    if (in(routine_c) == 'N' && in(supplement_c) == 'N' && in(intermediate_c) == 'N') continue;
    // Suggestions for routine doses are changes, not amounts: 10 taken yesterday with a suggested
    // change of 2 gives 12. A supplement of 3 for today would bring the REGULAR total to 15.
    const double routine = before.insulin_taken[routine_c] + previous[routine_c];
    // The supplement depends on today's glucose at this dose time. Without it the total is a
    // question mark, though the routine part can still show its number.
    const bool supplement_known = day.glucose[GlucoseTimeOfDoseTime(s)] != GLUCOSE_MISSING;
    const double supplement = day.insulin_suggested[supplement_c];
    if (in(routine_c) == 'Y' || in(supplement_c) == 'Y') {
      PrintLine line(PadRight(kDoseTimeNames[static_cast<std::size_t>(s)], 17));
      line.Add("REGULAR").Add(supplement_known && prior ? NumberTextNoTrailingBlank(routine + supplement) : " ? ");
      line.PadTo(32).Add("( ");
      if (in(routine_c) != 'N') line.Add("Routine").Add(prior ? NumberTextNoTrailingBlank(routine) : kNoPriorDose);
      if (in(supplement_c) != 'N') {
        if (in(routine_c) == 'Y') line.Add(" plus ");
        // The note about the missing prior dose is long, so the line ends after "plus" and the
        // supplement goes on a second one. Its 34 blanks match the 32 columns and "( " above,
        // which puts both parts at the same indent.
        if (in(routine_c) == 'Y' && !prior) {
          lines.push_back(line.str());
          line = PrintLine(std::string(34, ' '));
        }
        line.Add("Supplement");
        if (!supplement_known) {
          line.Add(" ? - no glucose");
        } else {
          // The added blank keeps the minus sign apart from the word "Supplement".
          line.Add(supplement < 0 ? " " + NumberTextNoTrailingBlank(supplement)
                                  : NumberTextNoTrailingBlank(supplement));
        }
      }
      lines.push_back(line.Add(" )").str());
    }
    // Which day's change applies decides the amount. With 20 taken yesterday, a change of 2
    // suggested yesterday and -1 today, a breakfast dose that is not a night insulin shows 22,
    // while the other cases show 19.
    if (in(intermediate_c) == 'Y') {
      // The breakfast intermediate's change was computed the day before unless it is a night insulin.
      const double intermediate = s == 1 && !IsNightInsulin(day.regimen, 3)
                                      ? before.insulin_taken[3] + previous[3]
                                      : before.insulin_taken[intermediate_c] + day.insulin_suggested[intermediate_c];
      PrintLine line(std::string(17, ' '));
      line.Add(IntermediateName(day.regimen, r.prescription));
      line.Add(prior ? NumberTextNoTrailingBlank(intermediate) : std::string(kNoPriorDose) + " ");
      lines.push_back(line.str());
    }
  }
  // The pump's basal rate follows the bedtime doses whether or not any were shown.
  if (UsesPump(day.regimen)) {
    PrintLine line(std::string(17, ' '));
    line.Add("BASAL RATE");
    if (prior) {
      // Unlike the routine doses, the basal rate takes the change suggested today, added to
      // yesterday's rate.
      const double basal_rate = before.insulin_taken[kBasalRateColumn] + day.insulin_suggested[kBasalRateColumn];
      lines.push_back(line.Add(NumberTextNoTrailingBlank(basal_rate)).str());
    } else {
      lines.push_back(line.Add(kNoPriorDose).str());
      lines.push_back(" ");
    }
  }
  return lines;
}

}  // namespace

// The key closes with the same dashed line that ends a day's block, so the first day can follow it
// directly.
std::vector<std::string> ReportKeyLines() {
  return {"KEY TO CODES",
          " ",
          "Preventable causes of hypoglycemia or hyperglycemia",
          "N = None  A = Activity  D = Diet  I = Insulin  S = Stress  O = Other",
          " ",
          "Hypoglycemic reactions:  0 = none  1 = mild  2 = moderate  3 = severe",
          " ",
          "The insulin recommendations depend on what the next insulin dose to take is.",
          "The computer assumes, for routine insulin calculations, that the next dose",
          "is the before breakfast insulin.",
          "For supplements, the computer uses whatever before meal glucoses were checked.",
          Dashes()};
}

std::vector<std::string> ReportDayLines(const ReportDay& r) {
  const DayRecord& day = r.day;
  const Prescription& p = r.prescription;
  // Regimen and sick flag are the day's own, so two days of one report can print different
  // columns.
  const std::string mask = DayMask(ColumnView::kPrinted, day.regimen, BedtimeSupplementNotRefused(day.sick, p));
  const bool pump = UsesPump(day.regimen);
  const auto glucose = [&](int t) { return GlucoseCell(day, p, t, r.unit) + "|"; };
  const auto dose = [&](int c) { return DoseCell(day, mask, c) + "|"; };

  const std::string heading = ThirdColumnHeading(day.regimen, p.intermediate_insulin);
  // On a pump the third column stands apart behind a double bar, so its heading needs a bar of its
  // own in front.
  const std::string third_heading = pump ? "|" + heading + "|" : heading + "|";
  const std::string separator_a = RightPart(PrintLine(std::string(13, ' '))
                                                .Add("|-----|-----|-----|")
                                                .Add(pump ? "    |----|----||----|" : "    |----|----|----|"),
                                            "|----|");
  // Starts six columns further right than separator_a, one glucose cell and its bar, because lunch
  // and dinner have no 2-4am cell.
  const std::string separator_b = RightPart(
      PrintLine(std::string(19, ' ')).Add("|-----|-----|").Add(pump ? "    |----|----|" : "    |----|----|----|"),
      "|----|");

  std::vector<std::string> lines;
  lines.push_back(PrintLine(r.patient_name)
                      .Add("  ")
                      .Add(DateText(day))
                      .PadTo(68)
                      .Add("Sick:  ")
                      .Add(std::string(1, day.sick))
                      .str());
  lines.push_back(std::string(19, ' ') + "GLUCOSE           Regular");
  lines.push_back(RightPart(
      PrintLine(std::string(13, ' ')).Add("|2-4am|Befor|After|").Add("    |Rout|Supp|").Add(third_heading), "|Hypo|"));
  lines.push_back(separator_a);

  // Glucose times run on from row to row (1 to 3, 4 and 5, 6 and 7, then 8), while dose columns go
  // in threes, from 1 to 3 at breakfast to 10 to 12 at bedtime.
  PrintLine breakfast("Breakfast    |");
  breakfast.Add(glucose(1)).Add(glucose(2)).Add(glucose(3)).Add("    |").Add(dose(1)).Add(dose(2));
  // On a pump only this row has a third dose cell, taken from column 13; the rows below leave
  // theirs out, and separator_b is shorter to match.
  if (pump) {
    breakfast.Add("|").Add(dose(13));
  } else {
    breakfast.Add(dose(3));
  }
  // Each row carries the reactions of the stretch that ends at its meal, so period 1 is the night
  // before breakfast.
  lines.push_back(WithReaction(breakfast, day, 1, "Bedtime-breakfast"));
  lines.push_back(separator_a);

  PrintLine lunch("Lunch" + std::string(14, ' ') + "|");
  lunch.Add(glucose(4)).Add(glucose(5)).Add("    |").Add(dose(4)).Add(dose(5));
  if (!pump) lunch.Add(dose(6));
  lines.push_back(WithReaction(lunch, day, 2, "Breakfast-lunch"));
  lines.push_back(separator_b);

  PrintLine dinner("Dinner" + std::string(13, ' ') + "|");
  dinner.Add(glucose(6)).Add(glucose(7)).Add("    |").Add(dose(7)).Add(dose(8));
  if (!pump) dinner.Add(dose(9));
  lines.push_back(WithReaction(dinner, day, 3, "Lunch-dinner"));
  lines.push_back(separator_b);

  PrintLine bedtime("Bedtime" + std::string(12, ' ') + "|");
  // The ten blanks and the bar stand in for the After cell and the gap, so the doses start after
  // 37 characters here as in the rows above.
  bedtime.Add(glucose(8)).Add(std::string(10, ' ') + "|").Add(dose(10)).Add(dose(11));
  if (!pump) bedtime.Add(dose(12));
  lines.push_back(WithReaction(bedtime, day, 4, "Dinner-bedtime"));
  lines.push_back(RightPart(
      PrintLine(std::string(19, ' ')).Add("|-----|").Add(pump ? "          |----|----|" : "          |----|----|----|"),
      "|----|"));

  lines.push_back("TODAY'S SUGGESTED INSULIN DOSES:");
  for (std::string& line : DoseLines(r, mask)) lines.push_back(std::move(line));
  lines.push_back(Dashes());
  return lines;
}

}  // namespace glucoplan
