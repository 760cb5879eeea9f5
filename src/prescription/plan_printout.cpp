/*
 * Turns a prescription into the text lines of its printed plan, in a long or a short form. Each
 * section function appends to one shared vector, so the order of calls is the order on paper. Both
 * forms open with the same heading section and show the supplement values and hypoglycemia
 * reductions only in the advanced mode; the increase rules appear only in the advanced long form.
 * Form feeds are entries among the lines, added at the end of the additional instructions and of
 * the increase rules.
 */
#include "prescription/plan_printout.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/numbers.h"
#include "common/regimen.h"
#include "common/text.h"
#include "reports/report_text.h"

namespace glucoplan {

namespace {

// Index 0 is unused, so the numbers 1 to 8 match the indices of the target limits. The even ones
// close a period and the odd ones fall inside it: period 3, lunch to dinner, has 5 and 6.
constexpr std::array<std::string_view, 9> kTimeNames = {"",
                                                        "2-4 am",
                                                        "BEFORE BREAKFAST",
                                                        "AFTER BREAKFAST",
                                                        "BEFORE LUNCH",
                                                        "AFTER LUNCH",
                                                        "BEFORE DINNER",
                                                        "AFTER DINNER",
                                                        "BEDTIME"};
constexpr std::array<std::string_view, 5> kPrintedPeriodNames = {"", "BEDTIME to BREAKFAST", "BREAKFAST to LUNCH",
                                                                 "LUNCH to DINNER", "DINNER to BEDTIME"};
constexpr std::array<std::string_view, 5> kSlotNames = {"", "BEFORE BREAKFAST", "BEFORE LUNCH", "BEFORE DINNER",
                                                        "BEDTIME"};
const std::string kRule(78, '-');

// The index is not checked, so callers must pass a number the table holds.
std::string_view At(const auto& table, int index) { return table[static_cast<std::size_t>(index)]; }

}  // namespace

namespace {

// "BEFORE DINNER NPH", "BEFORE BREAKFAST REGULAR": the slot and kind of a dose column 1..12.
std::string ColumnName(int column, const Prescription& p) {
  return std::string(At(kSlotNames, DoseTimeOfColumn(column))) + " " +
         InsulinKindName(p.regimen, p.intermediate_insulin, KindOfColumn(column));
}

// Call-the-doctor glucose limits: two places and a point, three from 100 on.
std::string DoctorGlucose(int value) { return Picture(value >= 100 ? "###." : "##.", value); }

// Only exactly 1 takes the singular; 0 and 0.5 take the plural.
std::string Plural(double value, std::string_view many, std::string_view one) {
  return std::string(value == 1 ? one : many);
}

void SectionOne(const PlanPrintoutInput& in, std::vector<std::string>& out) {
  const Prescription& p = in.prescription;
  out.push_back(PrintLine("I.  Computerized prescription for ").Add(in.name).Tab(70).Add(p.date_of_change).str());
  out.push_back("    Physician:  " + in.doctor_name);
  out.push_back("    Regimen" + NumberText(p.regimen) + "-" + RegimenText(p));
  // Sections V and VI test the same condition and then print one sentence instead of their four
  // periods.
  if (!DefinesResponsibleInsulin(p.regimen)) {
    out.push_back("    This regimen defines no responsible insulin for the periods of the day.");
  }
  // Any text other than "Y" counts as not allowed. The closing words depend on both flags: the
  // ADVANCED remark appears only when suggestions are allowed and the mode is another one.
  const bool allowed = p.suggestions_allowed == "Y";
  out.push_back(std::string("    Insulin suggestions ") + (allowed ? "ARE " : "are NOT ") + "available" +
                (allowed && in.mode != kAdvancedMode ? " but only for the ADVANCED status." : "."));
}

void TargetsAndCallDoctor(const Prescription& p, std::vector<std::string>& out) {
  const auto& cd = p.call_doctor;
  // Eight texts stand beside the eight glucose times, so the array must keep one entry per time,
  // and the longer sentences run over two entries. The call_doctor indices do not follow the
  // printed order: the reactions in 7 days are entry 3 and the glucose with ketones is entry 4.
  // The words next to NumberText carry no blank of their own.
  const std::array<std::string, 9> right = {"",
                                            " Any glucose is below " + DoctorGlucose(cd[1]),
                                            " Any glucose is above " + DoctorGlucose(cd[2]),
                                            " Any glucose is above" + NumberText(cd[4]) + "and urinary",
                                            "   ketones are small or more.",
                                            NumberText(cd[3]) + "hypo reactions in the past 7 days.",
                                            NumberText(cd[6]) + "nighttime hypoglycemic reactions",
                                            "   in the past 7 days.",
                                            " You were sick" + NumberText(cd[5]) + "days in a row."};
  out.push_back(kRule);
  out.push_back(PrintLine("II. TARGET GLUCOSE LEVELS:").Tab(39).Add("|| III. CALL THE DOCTOR IF:").str());
  out.push_back(kRule);
  for (int t = 1; t <= 8; ++t) {
    out.push_back(PrintLine(At(kTimeNames, t))
                      .Tab(20)
                      .Number(p.glucose_lower[t])
                      .Add("to")
                      .Number(p.glucose_upper[t])
                      .Tab(39)
                      .Add("|| ")
                      .Add(right[static_cast<std::size_t>(t)])
                      .str());
  }
}

// The values of row r of a table: low "to" high, and the units at the table's units column.
void TableValues(PrintLine& line, const SupplementTable& table, int row, int units_column) {
  const SupplementRow values = TableRow(table, row);
  // A high of 0 marks a row not in use, and its cell stays empty. The caller places the next bar
  // with Tab, so the columns still line up.
  if (values.high == 0) return;
  line.Number(values.low).Add("to").Number(values.high).Tab(units_column).Number(values.units);
}

// A bedtime table (2 or 4): not allowed, the same as its before-meals table, or its own values.
void BedtimeCell(PrintLine& line, const Prescription& p, int s, int row, bool allowed, bool same) {
  // The two remarks stand in row 1 only, and the rows below them stay blank. "not allowed" is
  // tested first, so it wins when the tables are also equal.
  if (row == 1 && !allowed) {
    line.Add(" not allowed");
  } else if (row == 1 && same) {
    line.Add("       SAME");
  } else if (allowed && !same) {
    // The units column is 34 for table 2 and 74 for table 4, in step with the 14 and 54 passed for
    // tables 1 and 3.
    TableValues(line, p.supplement_tables[s], row, 20 * s - 6);
  }
}

void SupplementTables(const Prescription& p, std::vector<std::string>& out) {
  out.insert(out.end(), {kRule, "IV.                    S U P P L E M E N T   T A B L E S                      ",
                         "WELL - BEFORE MEALS|  WELL - BEDTIME  ||SICK - BEFORE MEALS|  SICK - BEDTIME  ",
                         "-------------------|------------------||-------------------|------------------",
                         " Glucose    Supp.  | Glucose    Supp. || Glucose    Supp.  | Glucose    Supp. ", ""});
  const auto& tables = p.supplement_tables;
  const bool same_2_1 = tables[2] == tables[1];
  const bool same_4_3 = tables[4] == tables[3];
  // The third cell says SAME only if all four tables are equal. When just tables 1 and 3 agree,
  // table 3 is printed in full.
  const bool all_same = same_2_1 && same_4_3 && tables[3] == tables[1];
  for (int r = 1; r <= 10; ++r) {
    double highs = 0;
    // The sum is 0 when the row is unused in all four tables, which ends the section. Highs of
    // 150, 0, 200 and 0 still print the row, with no values from the two unused tables.
    for (int s = 1; s <= 4; ++s) highs += TableRow(tables[s], r).high;
    if (highs == 0) break;
    PrintLine line;
    TableValues(line, tables[1], r, 14);
    line.Tab(20).Add("|");
    // 'N' asks for the well table and 'Y' further down for the sick one, so each bedtime cell has
    // its own permission.
    BedtimeCell(line, p, 2, r, BedtimeSupplementAllowed('N', p), same_2_1);
    line.Tab(39).Add("||");
    if (all_same) {
      if (r == 1) line.Add("       SAME");
    } else {
      TableValues(line, tables[3], r, 54);
    }
    line.Tab(60).Add("|");
    BedtimeCell(line, p, 4, r, BedtimeSupplementAllowed('Y', p), same_4_3);
    out.push_back(line.str());
  }
}

void HypoReductions(const Prescription& p, std::vector<std::string>& out) {
  out.insert(out.end(), {kRule, "V. Changes in routine insulin due to hypoglycemia without a preventable cause", ""});
  out.push_back(PrintLine("Time of hypoglycemia").Tab(35).Add("Reduce:").str());
  out.push_back("");
  if (!DefinesResponsibleInsulin(p.regimen)) {
    out.push_back("This regimen defines no responsible insulin: no routine insulin is reduced.");
    return;
  }
  for (int period = 1; period <= 4; ++period) {
    const int column = PeriodInsulin(p.regimen, period);
    // The heading already says "Reduce:", so the sign is dropped: -2 and 2 both print as 2.
    const double magnitude = std::fabs(p.hypo_reduction[period]);
    out.push_back(PrintLine(At(kPrintedPeriodNames, period))
                      .Tab(35)
                      .Add(column == 13 ? "BASAL RATE by" : ColumnName(column, p) + " by")
                      .Number(magnitude)
                      .Add("unit")
                      .Add(Plural(magnitude, "s.", "."))
                      .str());
  }
}

void AdditionalInstructions(const Instructions& lines, std::vector<std::string>& out) {
  int last = 0;
  for (int i = 1; i <= kInstructionLines; ++i) {
    if (!IsBlank(lines[i])) last = i;
  }
  if (last != 0) {
    out.push_back(kRule);
    out.push_back("Additional instructions");
    for (int i = 1; i <= last; ++i) out.push_back("  " + lines[i]);
  }
  // The form feed is added even when no instruction is filled in, because it ends the page for
  // both forms.
  out.push_back(std::string(kFormFeedLine));
}

void IncreaseRules(const PlanPrintoutInput& in, std::vector<std::string>& out) {
  const Prescription& p = in.prescription;
  out.insert(out.end(), {"Computerized prescription for " + in.name, "Page 2", "",
                         "VI.  Changes in routine insulin due to persistant hyperglycemia", ""});
  if (!DefinesResponsibleInsulin(p.regimen)) {
    out.push_back("This regimen defines no responsible insulin: no routine insulin is increased.");
    out.push_back("");
  } else {
    for (int period = 1; period <= 4; ++period) {
      // late is the glucose time that closes the period, early the one inside it. For period 2
      // they are 4, BEFORE LUNCH, and 3, AFTER BREAKFAST.
      const int late = 2 * period;
      const int early = late - 1;
      const HyperRule& rule = p.hyper_rule[period];
      const int column = PeriodInsulin(p.regimen, period);
      const std::string days = NumberText(rule.hyper_days);
      out.push_back(std::string(At(kPrintedPeriodNames, period)) + " - Increase the " +
                    (column == 13 ? std::string("Basal Rate") : ColumnName(column, p) + " insulin"));
      out.push_back("     by" + NumberText(rule.hyper_increase) + "unit" + Plural(rule.hyper_increase, "s", "") +
                    " if these conditions are met:");
      // Conditions 1 and 2 hold the closing glucose against its upper limit, while condition 3
      // holds the earlier one against its lower limit. The same day count serves conditions 2 to
      // 4.
      out.push_back("  1. The most recent " + std::string(At(kTimeNames, late)) + " glucose was above " +
                    Picture("###", p.glucose_upper[late]));
      out.push_back("     and had no preventable cause.");
      out.push_back("  2. In the past" + days + "days, every " + std::string(At(kTimeNames, late)) +
                    " value checked was" + NumberText(p.glucose_upper[late]) + "or more");
      out.push_back("     (" + NumberText(rule.hyper_high_count) + "value" + Plural(rule.hyper_high_count, "s", "") +
                    " required ) and had no preventable cause.");
      out.push_back("  3. In the past" + days + "days, every " + std::string(At(kTimeNames, early)) +
                    " value checked was" + NumberText(p.glucose_lower[early]) + "or more");
      out.push_back("     (" + NumberText(rule.hyper_no_hypo_count) + "value" +
                    Plural(rule.hyper_no_hypo_count, "s", "") + " required ) and values above" +
                    NumberText(p.glucose_upper[early]) + "had no preventable cause.");
      out.push_back("  4. In the past" + days + "days, there was no hypoglycemia or hypoglycemic");
      out.push_back("     reactions during " + std::string(At(kPrintedPeriodNames, period)) + ".");
      // The wait belongs to the whole prescription, not to the period's rule.
      out.push_back("  5. At least" + NumberText(p.days_to_wait) +
                    "days have passed since the last change in routine insulin.");
      out.push_back("  6. No other routine insulin dose should be changed today.");
      out.push_back("");
    }
  }
  out.push_back(PrintLine().Tab(35).Add("-end-").str());
  out.push_back(std::string(kFormFeedLine));
}

void ShortForm(const PlanPrintoutInput& in, std::vector<std::string>& out) {
  const Prescription& p = in.prescription;
  const auto& cd = p.call_doctor;
  const bool advanced = in.mode == kAdvancedMode;
  SectionOne(in, out);
  out.push_back("");
  // Index 2 is BEFORE BREAKFAST, the one target range this form shows.
  out.push_back("II. Target range for before breakfast glucose is" + NumberText(p.glucose_lower[2]) + "to" +
                NumberText(p.glucose_upper[2]));
  out.push_back("");
  out.insert(out.end(), {"III.  CALL THE DOCTOR IF:", " 1) Any glucose is below " + DoctorGlucose(cd[1]),
                         " 2) Any glucose is above " + DoctorGlucose(cd[2]),
                         " 3) Any glucose is above" + NumberText(cd[4]) + "and urinary ketones are small or more.",
                         " 4) There were" + NumberText(cd[3]) + "hypoglycemic reactions in the past 7 days.",
                         " 5) There were" + NumberText(cd[6]) + "nighttime hypoglycemic reactions in the past 7 days.",
                         " 6) You were sick" + NumberText(cd[5]) + "days in a row.", ""});
  // A prescription never filled in gets this line even in the advanced mode.
  if (p.NeverFilledIn() || !advanced) {
    out.push_back("IV. Supplement table not available");
  } else {
    out.push_back("IV. SUPPLEMENT TABLE ( Well - Before meals )");
    out.push_back(PrintLine("Glucose value").Tab(23).Add("Supplement of regular insulin ").str());
    for (int r = 1; r <= 10; ++r) {
      const SupplementRow row = TableRow(p.supplement_tables[1], r);
      // Only table 1 is printed, so its own first unused row ends the list; the long form goes on
      // while any of the four has a value.
      if (row.high == 0) break;
      out.push_back(PrintLine(Picture("###", row.low))
                        .Add("  to  ")
                        .Add(Picture("###", row.high))
                        .Tab(25)
                        .Number(row.units)
                        .str());
    }
  }
  out.push_back("");
  if (advanced) HypoReductions(p, out);
  AdditionalInstructions(in.instructions, out);
}

void LongForm(const PlanPrintoutInput& in, std::vector<std::string>& out) {
  const bool advanced = in.mode == kAdvancedMode;
  SectionOne(in, out);
  TargetsAndCallDoctor(in.prescription, out);
  if (advanced) {
    SupplementTables(in.prescription, out);
    HypoReductions(in.prescription, out);
  }
  AdditionalInstructions(in.instructions, out);
  // The increase rules must come after the instructions, whose form feed puts them on page 2; in
  // other modes the printout ends with that form feed.
  if (advanced) IncreaseRules(in, out);
}

}  // namespace

std::vector<std::string> BuildPlanPrintout(const PlanPrintoutInput& input, PlanForm form) {
  std::vector<std::string> lines;
  if (form == PlanForm::kShort) {
    ShortForm(input, lines);
  } else {
    LongForm(input, lines);
  }
  return lines;
}

}  // namespace glucoplan
