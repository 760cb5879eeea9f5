/*
 * Takes a typical prescription, changes the few fields a case is about and compares the lines
 * BuildPlanPrintout returns, in the short or the long form, with literal text. Has looks for a
 * whole line anywhere in the printout, LineAfter reads the line a fixed distance below a heading,
 * and direct indexes pin the first or last lines. The expected strings hold the column layout as
 * well as the words, so a changed blank or column breaks a test. Each test starts from a fresh
 * Input, so none depends on the order of running.
 */
#include "prescription/plan_printout.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "common/text.h"
#include "fixture.h"
#include "reports/report_text.h"

namespace glucoplan::testing {
namespace {

// The default mode 2 prints the tables, reductions and increase rules; a test passes 1 to get the
// Simple printout. The names are padded because the input takes them as fixed-width fields.
PlanPrintoutInput Input(int mode = 2) {
  PlanPrintoutInput input;
  input.name = PadRight("Test Patient", kNameLength);
  input.doctor_name = PadRight("Dr. Example", kNameLength);
  input.mode = mode;
  input.prescription = TypicalPrescription();
  return input;
}

// Compares whole lines, trailing blanks included; a line that only contains the text does not
// count.
bool Has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The line that follows the first line starting with text ("" when there is none).
std::string LineAfter(const std::vector<std::string>& lines, std::string_view text, int offset = 1) {
  // The offset is part of the bound, so a heading too close to the end gives "" instead of a read
  // past the last line.
  for (std::size_t i = 0; i + static_cast<std::size_t>(offset) < lines.size(); ++i) {
    if (lines[i].starts_with(text)) return lines[i + static_cast<std::size_t>(offset)];
  }
  return "";
}

TEST(PlanPrintout, CallTheDoctorGlucosePictures) {
  PlanPrintoutInput input = Input();
  input.prescription.call_doctor[1] = 60;
  input.prescription.call_doctor[2] = 250;
  const auto short_form = BuildPlanPrintout(input, PlanForm::kShort);
  EXPECT_TRUE(Has(short_form, " 1) Any glucose is below 60."));
  EXPECT_TRUE(Has(short_form, " 2) Any glucose is above 250."));
  const auto long_form = BuildPlanPrintout(input, PlanForm::kLong);
  // In the long form the call-doctor texts share their rows with the target glucoses, so the left
  // column is part of the match.
  EXPECT_TRUE(Has(long_form, "2-4 am              70 to 150         ||  Any glucose is below 60."));
  EXPECT_TRUE(Has(long_form, "BEFORE BREAKFAST    70 to 150         ||  Any glucose is above 250."));
  // 100 itself takes three places (two would print "%100.").
  input.prescription.call_doctor[1] = 100;
  EXPECT_TRUE(Has(BuildPlanPrintout(input, PlanForm::kShort), " 1) Any glucose is below 100."));
}

TEST(PlanPrintout, SupplementTablesSameAndNotAllowed) {
  struct Case {
    std::string well, sick;
    bool sick_tables_differ;
    std::string row1, row2;
  };
  const Case cases[] = {
      // All four tables alike; bedtime supplements only when sick.
      {"N", "Y", false, " 0 to 70     -1    | not allowed      ||       SAME        |       SAME",
       " 71 to 150    0    |                  ||                   |"},
      // Well tables alike; the sick tables their own, not allowed at bedtime.
      {"Y", "N", true, " 0 to 70     -1    |       SAME       || 0 to 80      0    | not allowed",
       " 71 to 150    0    |                  || 81 to 999    3    |"},
  };
  // The bedtime flags decide whether a bedtime column says "not allowed", and equal tables are
  // printed as "SAME". Both cases need the long form, where the four tables stand side by side.
  for (const Case& c : cases) {
    PlanPrintoutInput input = Input();
    Prescription& p = input.prescription;
    p.bedtime_supp_well = c.well;
    p.bedtime_supp_sick = c.sick;
    if (c.sick_tables_differ) {
      // Two rows of low, high and units: 0 to 80 gives 0 units and 81 to 999 gives 3. The sick
      // columns must print these while the well columns keep the typical 0 to 70 row.
      for (int s : {3, 4}) p.supplement_tables[s] = {{0, 80, 0, 81, 999, 3}};
    }
    const auto lines = BuildPlanPrintout(input, PlanForm::kLong);
    // Offset 2 skips the line under the column heading and reaches the first table row; offset 3
    // is the second row.
    EXPECT_EQ(LineAfter(lines, " Glucose    Supp.", 2), c.row1) << c.well;
    EXPECT_EQ(LineAfter(lines, " Glucose    Supp.", 3), c.row2) << c.well;
  }
}

TEST(PlanPrintout, AdditionalInstructionsUpToTheLastLineUsed) {
  PlanPrintoutInput input = Input();
  const auto blank = BuildPlanPrintout(input, PlanForm::kShort);
  EXPECT_FALSE(Has(blank, "Additional instructions"));
  EXPECT_EQ(blank.back(), kFormFeedLine);
  // With no instruction filled, the last reduction row comes directly before the form feed, so
  // neither a heading nor a rule is left over.
  EXPECT_EQ(blank[blank.size() - 2], "DINNER to BEDTIME                 BEFORE DINNER REGULAR by 2 units.");

  input.instructions[9] = PadRight("Call the office on Fridays", kInstructionLength);
  const auto lines = BuildPlanPrintout(input, PlanForm::kShort);
  const auto heading = std::find(lines.begin(), lines.end(), "Additional instructions");
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(*(heading - 1), std::string(78, '-'));
  EXPECT_EQ(lines.end() - heading, 11);  // the heading, lines 1 to 9 and the form feed
  EXPECT_EQ(*(heading + 1), "  " + std::string(kInstructionLength, ' '));
  EXPECT_EQ(*(heading + 9), "  " + PadRight("Call the office on Fridays", kInstructionLength));
}

TEST(PlanPrintout, OneUnitAndMoreUnits) {
  PlanPrintoutInput input = Input();
  Prescription& p = input.prescription;
  p.regimen = 6;
  // Reductions are stored as negative doses and printed without the sign, one per period: -2.5
  // becomes "by 2.5 units". Only 1 takes the singular; 0 prints as "0 units".
  p.hypo_reduction = {{-1, -2, -2.5, 0}};
  p.hyper_rule[1].hyper_increase = 1;
  p.hyper_rule[2].hyper_increase = 2;
  // A count of 1 must also give the singular "1 value required".
  p.hyper_rule[2].hyper_high_count = 1;
  const auto lines = BuildPlanPrintout(input, PlanForm::kLong);
  EXPECT_TRUE(Has(lines, "BEDTIME to BREAKFAST              BASAL RATE by 1 unit."));
  EXPECT_TRUE(Has(lines, "BREAKFAST to LUNCH                BEFORE BREAKFAST REGULAR by 2 units."));
  EXPECT_TRUE(Has(lines, "LUNCH to DINNER                   BEFORE LUNCH REGULAR by 2.5 units."));
  EXPECT_TRUE(Has(lines, "DINNER to BEDTIME                 BEFORE DINNER REGULAR by 0 units."));
  EXPECT_EQ(LineAfter(lines, "BEDTIME to BREAKFAST - Increase the Basal Rate"),
            "     by 1 unit if these conditions are met:");
  EXPECT_EQ(LineAfter(lines, "BREAKFAST to LUNCH - Increase the BEFORE BREAKFAST REGULAR insulin"),
            "     by 2 units if these conditions are met:");
  EXPECT_TRUE(Has(lines, "     ( 1 value required ) and had no preventable cause."));
}

TEST(PlanPrintout, SimpleModeLeavesOutTablesReductionsAndIncreases) {
  PlanPrintoutInput input = Input(1);
  const auto long_form = BuildPlanPrintout(input, PlanForm::kLong);
  EXPECT_TRUE(Has(long_form, "    Insulin suggestions ARE available but only for the ADVANCED status."));
  // The exact count of 16 lines proves that no further section was added, which a search for
  // single headings could not.
  EXPECT_EQ(long_form.size(), 4u + 11u + 1u);  // section I, II/III and the form feed
  const auto short_form = BuildPlanPrintout(input, PlanForm::kShort);
  EXPECT_TRUE(Has(short_form, "IV. Supplement table not available"));
  EXPECT_FALSE(Has(short_form, "V. Changes in routine insulin due to hypoglycemia without a preventable cause"));
  input.prescription.suggestions_allowed = "N";
  EXPECT_TRUE(Has(BuildPlanPrintout(input, PlanForm::kShort), "    Insulin suggestions are NOT available."));
}

TEST(PlanPrintout, RegimenWithoutResponsibleInsulinSaysSo) {
  // 7 is a listed regimen without responsible insulins and 9 is outside the list; both must print
  // the explanation instead of period rows.
  for (int regimen : {7, 9}) {
    PlanPrintoutInput input = Input();
    input.prescription.regimen = regimen;
    const auto lines = BuildPlanPrintout(input, PlanForm::kLong);
    EXPECT_EQ(lines[2], regimen == 7 ? "    Regimen 7 - REGULAR and NPH - no suggestions allowed "
                                     : "    Regimen 9 - not one of the regimens 1 to 7 ");
    EXPECT_EQ(lines[3], "    This regimen defines no responsible insulin for the periods of the day.");
    // The sentence takes the place of the first row, two lines below the heading, in the
    // reductions and in the increase rules alike.
    EXPECT_EQ(LineAfter(lines, "Time of hypoglycemia", 2),
              "This regimen defines no responsible insulin: no routine insulin is reduced.");
    EXPECT_EQ(LineAfter(lines, "VI.  Changes in routine insulin", 2),
              "This regimen defines no responsible insulin: no routine insulin is increased.");
  }
}

}  // namespace
}  // namespace glucoplan::testing
