/*
 * Turns a prescription into the text rows of the editor's screens, without reading keys or
 * changing the prescription. The item numbers printed here are the ones the user types, so for the
 * limits and supplement tables they follow from the position of the value in its array. Glucoses
 * are held in mg/dL and converted only as the text is built. The responsible dose columns are
 * worked out from the regimen first and passed in by the caller, which lets a regimen without
 * columns of its own keep the earlier ones.
 */
#include "prescription/plan_screens.h"

#include <cmath>

#include "common/numbers.h"
#include "common/regimen.h"
#include "common/text.h"
#include "prescription/plan_glucose.h"
#include "prescription/supplement_table_rules.h"

namespace glucoplan {

// Asks PeriodInsulin for all four periods without testing the regimen, so it gives a full set for
// regimen 7 too. Use it when no columns are held yet.
PeriodColumns StartingPeriodColumns(int regimen) {
  PeriodColumns columns;
  for (int p = 1; p <= 4; ++p) columns[p] = PeriodInsulin(regimen, p);
  return columns;
}

// Leaves *columns untouched when the regimen defines no responsible insulin, so the caller must
// have filled them before, for example with StartingPeriodColumns. A change from regimen 3 to 7
// keeps the columns of 3.
void DerivePeriodColumns(int regimen, PeriodColumns* columns) {
  if (DefinesResponsibleInsulin(regimen)) *columns = StartingPeriodColumns(regimen);
}

std::string ResponsibleInsulinName(const Prescription& p, int column) {
  return DoseColumnName(p.regimen, p.intermediate_insulin, column);
}

// Each text brings its closing parenthesis, while MainScreenLines prints the opening one. With
// "NPH", regimen 3 reads "( REG with meals, NPH at bedtime )" on the screen.
std::string RegimenText(int regimen, std::string_view abbreviation) {
  const std::string a(abbreviation);
  switch (regimen) {
    case 1: return " " + a + " & REG at breakfast and dinner )";
    case 2: return " " + a + " & REG at breakfast, REG at dinner, " + a + " at bedtime )";
    case 3: return " REG with meals, " + a + " at bedtime )";
    case 4: return " REG with meals, ULTRALENTE at breakfast and dinner )";
    case 5: return " REG with meals, ULTRALENTE at breakfast )";
    case 6: return " Insulin pump:  basal rate and before meal boluses )";
    case 7: return " REG and " + a + " - no suggestions allowed )";
    default: return "";
  }
}

// The number in front of each choice is the regimen number itself, so an answer can be stored as
// it is. The order must stay in step with the cases of RegimenText.
std::vector<std::string> RegimenChoiceLines(std::string_view abbreviation) {
  const std::string a(abbreviation);
  return {
      "1 = " + a + " & REG at breakfast and dinner ",
      "2 = " + a + " & REG at breakfast, REG at dinner, " + a + " at bedtime",
      "3 = REG with meals, " + a + " at bedtime ",
      "4 = REG with meals, ULTRALENTE at breakfast and dinner",
      "5 = REG with meals, ULTRALENTE at breakfast ",
      "6 = Insulin pump:  basal rate and before meal boluses",
      "7 = REG and " + a + " - no suggestions allowed",
  };
}

// Only an exact "N" hides items 9 to 14; a blank or any other value shows them.
int LastMainItem(const Prescription& p) { return p.suggestions_allowed == "N" ? 8 : 14; }

std::vector<std::string> MainScreenLines(const Prescription& p) {
  const std::string a = p.Abbreviation();
  // The leading empty row is row 3, below the title. With 14 items the prompt ends up on row 20,
  // with 8 items on row 14, so its row can't be taken as fixed.
  std::vector<std::string> lines = {
      "",
      " 1. Date of change:  " + p.date_of_change,
      " 2. Use a stock or another patient's prescription",
      " 3. Regimen: " + NumberText(p.regimen) + " (" + RegimenText(p.regimen, a),
      "    Illegal insulins allowed?  " + p.illegal_insulins_allowed,
      " 4. Name of intermediate insulin:  " + p.intermediate_insulin + " ( " + a + " )",
      " 5. Table of acceptable glucose values",
      " 6. Call doctor values",
      " 7. Suggestions allowed?  " + p.suggestions_allowed,
      " 8. Save as a stock prescription",
  };
  // Asks LastMainItem rather than the flag, so that the items shown and the highest item number
  // come from one rule.
  if (LastMainItem(p) == 14) {
    lines.push_back(" 9. Days to wait before increasing routine insulin: " + NumberText(p.days_to_wait));
    lines.push_back("10. Are bedtime supplements allowed?  Well - " + p.bedtime_supp_well + ", Sick - " +
                    p.bedtime_supp_sick);
    lines.push_back("11. Supplement tables");
    lines.push_back("12. Hyperglycemia tables");
    lines.push_back("13. Hypoglycemia  tables");
    lines.push_back("14. Additional instructions");
  }
  lines.push_back("");
  lines.push_back("Enter line number of item to change, RETURN = none");
  return lines;
}

std::vector<std::string> LimitsScreenLines(const Prescription& p, GlucoseUnit unit) {
  std::vector<std::string> lines = {
      "Acceptable limits for glucose values",
      "",
      PrintLine("Glucose").Tab(30).Add("lower limit").Tab(50).Add("upper limit").str(),
      std::string(63, '-'),
  };
  // Time t owns the items 2t - 1 (lower) and 2t (upper): time 3 has 5 and 6, time 8 has 15 and 16.
  // An odd item is therefore a lower limit, and item n belongs to time (n + 1) / 2.
  for (int t = 1; t <= 8; ++t) {
    lines.push_back(PrintLine(kGlucoseTimeNames[static_cast<std::size_t>(t)])
                        .Tab(30)
                        .Add(Picture("##", 2 * t - 1) + ".  " + PlanGlucoseText(p.glucose_lower[t], unit))
                        .Tab(50)
                        .Add(Picture("##", 2 * t) + ".  " + PlanGlucoseText(p.glucose_upper[t], unit))
                        .str());
  }
  return lines;
}

std::string LimitPrompt(int t, bool lower, GlucoseUnit unit) {
  const std::string time(kGlucoseTimeNames[static_cast<std::size_t>(t)]);
  // The bounds stand twice, as words in the question and as constants beside it. Change both
  // together, or the question will name a range other than the constants give.
  if (lower) {
    return PromptInUnit("Enter the lower limit for the " + time + " glucose ( 40 - 150 )", kLowestLowerLimit,
                        kHighestLowerLimit, unit);
  }
  return PromptInUnit("Enter the upper limit for the " + time + " glucose ( 80 - 300 )", kLowestUpperLimit,
                      kHighestUpperLimit, unit);
}

// The index is the slot number in Prescription::call_doctor and the item number on the screen, so
// the order can't change alone. The bounds are repeated in the words of each prompt and must agree
// with the two numbers. The flag marks the slots whose answer depends on the glucose unit; the
// others are counts or days.
const CallDoctorSlot kCallDoctorSlots[7] = {
    {"", 0, 0, false},
    {"Call doctor if glucose below this value at any time ( 10 - 80 )", 10, 80, true},
    {"Call doctor if glucose above this value at any time ( 200 - 500 )", 200, 500, true},
    {"Call doctor if this many hypoglycemic episodes per 7 days ( 1 - 15 )", 1, 15, false},
    {"Call doctor if glucose above this value with small or more ketones (100 - 500)", 100, 500, true},
    {"Call doctor if sick this many days in a row ( 1 - 7 )", 1, 7, false},
    {"Call doctor if nocturnal hypoglycemia this many times per 7 days ( 1-15 )", 1, 15, false},
};

std::vector<std::string> CallDoctorScreenLines(const Prescription& p, GlucoseUnit unit) {
  const auto& c = p.call_doctor;
  return {
      "Call doctor values",
      "",
      "1. Call doctor if glucose below" + PlanGlucoseText(c[1], unit),
      "2. Call doctor if glucose above" + PlanGlucoseText(c[2], unit),
      "3. Call doctor if" + NumberText(c[3]) + "hypoglycemic episodes per 7 days",
      "4. Call doctor if glucose above" + PlanGlucoseText(c[4], unit) + "with small or more ketones",
      "5. Call doctor if sick" + NumberText(c[5]) + "days in a row",
      "6. Call doctor if" + NumberText(c[6]) + "episodes of nocturnal hypoglycemia per 7 days",
  };
}

std::vector<std::string> BedtimeScreenLines(const Prescription& p) {
  return {
      "When can bedtime supplements can be taken",
      "",
      "1.  When well?  " + p.bedtime_supp_well,
      "2.  When sick?  " + p.bedtime_supp_sick,
  };
}

// The period picks the rule and both glucose times, but the column serves only for the insulin
// name. Nothing here checks that they belong together, so the caller must pass the column of that
// same period. Items 1 and 2 take two rows each, so an item number is not a row offset.
std::vector<std::string> HyperScreenLines(const Prescription& p, int period, int column) {
  const HyperRule& rule = p.hyper_rule[period];
  const std::string early(kGlucoseTimeNames[static_cast<std::size_t>(EarlyGlucoseTime(period))]);
  const std::string late(kGlucoseTimeNames[static_cast<std::size_t>(LateGlucoseTime(period))]);
  return {
      "HYPERGLYCEMIA",
      PrintLine("Period:  ")
          .Add(kPeriodLongNames[static_cast<std::size_t>(period)])
          .Tab(40)
          .Add("Insulin:  " + ResponsibleInsulinName(p, column))
          .str(),
      "",
      "1. number of " + early + " values that must be checked and can't be",
      "   hypoglycemic =" + NumberText(rule.hyper_no_hypo_count),
      "2. number of " + late + " values that must be checked and must be",
      "   hyperglycemic without any preventable cause =" + NumberText(rule.hyper_high_count),
      "3. number of days to check to get the above values =" + NumberText(rule.hyper_days),
      "4. increase in insulin dose =" + NumberText(rule.hyper_increase),
  };
}

std::vector<std::string> HypoScreenLines(const Prescription& p, const PeriodColumns& columns) {
  std::vector<std::string> lines = {
      "Reduction in insulin dose for hypoglycemia",
      PrintLine("No.  Time of Day").NextZone().Add("Responsible Insulin").NextZone().Add("Reduction").str(),
      "",
  };
  constexpr int kReductionColumn = 60;
  for (int period = 1; period <= 4; ++period) {
    PrintLine row =
        PrintLine(Picture("#", period) + ".  ").Add(kPeriodLongNames[static_cast<std::size_t>(period)]).NextZone();
    // A name too long for the room before the reduction goes on to the next row, in its zone.
    const int name_column = row.Length() + 1;
    const auto name_rows = WrapAtBlanks(ResponsibleInsulinName(p, columns[period]), kReductionColumn - name_column);
    // The reduction is stored as a negative change of dose; fabs shows -2.5 as 2.5 under the
    // heading "Reduction".
    lines.push_back(row.Add(name_rows[0]).Tab(kReductionColumn).Number(std::fabs(p.hypo_reduction[period])).str());
    // Continuation rows hold only the rest of the name. They push later periods down, so a
    // period's row can't be computed from its number.
    for (std::size_t i = 1; i < name_rows.size(); ++i) {
      lines.push_back(PrintLine().Tab(name_column).Add(name_rows[i]).str());
    }
  }
  return lines;
}

std::vector<std::string> SupplementTableLines(const SupplementTable& table, int s, GlucoseUnit unit) {
  std::vector<std::string> lines = {
      "Supplement table = " + std::string(kSupplementTableNames[static_cast<std::size_t>(s)]),
      "",
      PrintLine("        Glucose values").Tab(42).Add("Supplement").str(),
      std::string(56, '-'),
  };
  // The low and high of a row in unit, the units as they stand.
  auto item = [&](int n) {
    std::string value;
    // The table is a flat run of low, high and units, so the remainder by 3 tells the kind. Item 4
    // leaves 1 and is the low of row (4 + 2) / 3 = 2. A low goes through ShownSupplementLow
    // because in mmol/L the stored value could look the same as the high before it.
    switch (n % 3) {
      case 0: value = NumberText(table[n]); break;
      case 1: value = PlanGlucoseText(ShownSupplementLow(table, (n + 2) / 3, unit), unit); break;
      default: value = PlanGlucoseText(table[n], unit); break;
    }
    return Picture("##", n) + ". " + value;
  };
  // Includes the first row without a high, so that the table can be extended.
  const int rows = ListedSupplementRows(table);
  for (int r = 1; r <= rows; ++r) {
    lines.push_back(PrintLine(item(3 * r - 2)).Tab(21).Add(item(3 * r - 1)).Tab(41).Add(item(3 * r)).str());
  }
  return lines;
}

std::string SupplementTablePrompt(const SupplementTable& table) {
  // The upper bound follows the listed rows: two filled rows list a third, which gives 1 to 9.
  return "Enter line no. to correct ( 1 -" + NumberText(3 * ListedSupplementRows(table)) + ", RETURN = none )";
}

std::vector<std::string> InstructionScreenLines(std::string_view patient_name, const Instructions& lines) {
  std::vector<std::string> screen = {
      "Additional instructions for " + std::string(patient_name),
      "",
      "/ = delete this line    <-- = backspace   Return = accept this line   NO COMMAS",
      std::string(79, '-'),
  };
  // Four rows stand above, so with the heading on row 4 line i falls on row 7 + i. Two digits and
  // four blanks put its text at column 7.
  for (int i = 1; i <= kInstructionLines; ++i) screen.push_back(Picture("##", i) + "    " + lines[i]);
  return screen;
}

}  // namespace glucoplan
