/*
 * Checks the regimen rules against tables of literal expected values, covering regimens 0 to 7
 * and, for the column masks, 8 as a value beyond the range. Each test loops over its cases and
 * streams the regimen or the flags into the failure message, so that a failing row can be found.
 * Because the masks and column numbers are spelled out here instead of being read from
 * COLUMN_MASK, a deliberate change to a regimen's columns has to be made in both places.
 */
#include "common/regimen.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// Every reading of a regimen's columns, for every regimen value a day or a prescription can hold.
TEST(Regimen, ColumnsInEachView) {
  struct Case {
    int regimen;
    const char* day_grid;
    const char* calculation;
    const char* printed;
  };
  // Letter 11 as for a day without the bedtime supplement.
  const Case kCases[] = {
      {0, "nnnnnnnnnnNnn", "NNNNNNNNNNNNN", "NNNNNNNNNNNNN"}, {1, "YYYNYNYYYNNNn", "YYYNYNYYYNNNN", "YYYNYNYYYNNNN"},
      {2, "YYYNYNYYNNNYn", "YYYNYNYYNNNYN", "YYYNYNYYNNNYN"}, {3, "YYNYYNYYNNNYn", "YYNYYNYYNNNYN", "YYNYYNYYNNNYN"},
      {4, "YYYYYNYYYNNNn", "YYYYYNYYYNNNN", "YYYYYNYYYNNNN"}, {5, "YYYYYNYYNNNNn", "YYYYYNYYNNNNN", "YYYYYNYYNNNNN"},
      {6, "YYnYYnYYnNNnY", "YYNYYNYYNNNNY", "YYNYYNYYNNNNY"}, {7, "YYYYYYYYYYNYn", "NNNNNNNNNNNNN", "YYYYYYYYYYNYN"},
      {8, "nnnnnnnnnnNnn", "NNNNNNNNNNNNN", "NNNNNNNNNNNNN"},
  };
  for (const Case& c : kCases) {
    // With false passed, letter 11 is 'N' in each expected mask: also for regimen 7, whose table
    // entry has 'Y' there, and in the day grid masks of 0 and 8, which are otherwise all 'n'.
    EXPECT_EQ(DayMask(ColumnView::kDayGrid, c.regimen, false), c.day_grid) << c.regimen;
    EXPECT_EQ(DayMask(ColumnView::kCalculation, c.regimen, false), c.calculation) << c.regimen;
    EXPECT_EQ(DayMask(ColumnView::kPrinted, c.regimen, false), c.printed) << c.regimen;
    // Turning the supplement on may change letter 11 (index 10) and no other, even for regimens 0
    // and 8, which have no columns.
    std::string with_bedtime = c.printed;
    with_bedtime[10] = 'Y';
    EXPECT_EQ(DayMask(ColumnView::kPrinted, c.regimen, true), with_bedtime) << c.regimen;
    EXPECT_EQ(RegimenHasColumns(c.regimen), c.regimen >= 1 && c.regimen <= 7) << c.regimen;
  }
}

TEST(Regimen, TheTwoReadingsOfTheBedtimeSupplementFlags) {
  struct Case {
    const char* well;
    const char* sick;
    char day;  // the day's sick letter
    bool allowed;
    bool not_refused;
  };
  // The readings agree while the day is 'N' or 'Y' and its flag is "Y" or "N"; a blank day or
  // another flag pulls them apart. Matching is case sensitive: in the last row the sick flag "n"
  // is not "Y", so the supplement is not allowed, and not "N", so it is not refused.
  const Case kCases[] = {
      {"Y", "N", 'N', true, true},  {"Y", "N", 'Y', false, false}, {"N", "Y", 'N', false, false},
      {"N", "Y", 'Y', true, true},  {"Y", "Y", ' ', false, true},  // a day without data
      {"N", "N", ' ', false, true}, {"", "", 'N', false, true},    // flags neither "Y" nor "N"
      {"y", "n", 'Y', false, true},
  };
  for (const Case& c : kCases) {
    Prescription p;
    p.bedtime_supp_well = c.well;
    p.bedtime_supp_sick = c.sick;
    EXPECT_EQ(BedtimeSupplementAllowed(c.day, p), c.allowed) << c.well << c.sick << c.day;
    EXPECT_EQ(BedtimeSupplementNotRefused(c.day, p), c.not_refused) << c.well << c.sick << c.day;
  }
}

TEST(Regimen, InsulinNamesAndHeadings) {
  struct Case {
    int regimen;
    const char* intermediate;  // the kind 3 name
    const char* heading;
    const char* dinner_third;  // DoseColumnName of column 9
    const char* long_acting;   // the graphs' name, the intermediate insulin as stored
  };
  // Regimen 6 is the row where the names part: kind 3 and column 9 still say NPH, while the
  // heading is "Basl" and the graphs' name is BASAL RATE. Regimens 0 and 7 read like 1.
  const Case kCases[] = {
      {0, "NPH", "NPH ", "before dinner NPH", "NPH                 "},
      {1, "NPH", "NPH ", "before dinner NPH", "NPH                 "},
      {2, "NPH", "NPH ", "before dinner NPH", "NPH                 "},
      {3, "NPH", "NPH ", "before dinner NPH", "NPH                 "},
      {4, "ULTRALENTE", "Ultr", "before dinner ULTRALENTE", "ULTRALENTE"},
      {5, "ULTRALENTE", "Ultr", "before dinner ULTRALENTE", "ULTRALENTE"},
      {6, "NPH", "Basl", "before dinner NPH", "BASAL RATE"},
      {7, "NPH", "NPH ", "before dinner NPH", "NPH                 "},
  };
  for (const Case& c : kCases) {
    // The name goes in blank padded, so the bare "NPH" expected here also shows that the trailing
    // blanks are trimmed. LongActingInsulinName below must keep them.
    EXPECT_EQ(InsulinKindName(c.regimen, "NPH                 ", 3), c.intermediate) << c.regimen;
    EXPECT_EQ(InsulinKindName(c.regimen, "NPH                 ", 1), "REGULAR") << c.regimen;
    EXPECT_EQ(ThirdColumnHeading(c.regimen, "NPH                 "), c.heading) << c.regimen;
    EXPECT_EQ(DoseColumnName(c.regimen, "NPH                 ", 9), c.dinner_third) << c.regimen;
    EXPECT_EQ(DoseColumnName(c.regimen, "NPH", 13), "basal rate") << c.regimen;
    EXPECT_EQ(UsesUltralente(c.regimen), c.regimen == 4 || c.regimen == 5) << c.regimen;
    EXPECT_EQ(UsesPump(c.regimen), c.regimen == 6) << c.regimen;
    EXPECT_EQ(LongActingInsulinName(c.regimen, "NPH                 "), c.long_acting) << c.regimen;
  }
  EXPECT_EQ(IntermediateInsulinName(1, "NPH                 "), "NPH                 ");  // as stored
  EXPECT_EQ(ThirdColumnHeading(1, "NP"), "NP  ");
  // Column 0 belongs to no dose time, so the result is an empty name.
  EXPECT_EQ(DoseColumnName(1, "NPH", 0), "");
}

TEST(Regimen, ResponsibleAndControllingColumns) {
  struct Case {
    int regimen;
    int period_insulin[4];
    int controlling[4];  // of the glucose times 2, 4, 6, 8
    bool defines_responsible;
  };
  // Regimen 7 is the row where the two arrays differ: for period 3 PeriodInsulin gives column 4,
  // but ControllingColumn reads 7 as regimen 1 and gives 3. Regimen 0 is read as 1 too, yet its
  // arrays match because PeriodInsulin's own fallbacks for 0 equal regimen 1.
  const Case kCases[] = {
      {0, {9, 1, 3, 7}, {9, 1, 3, 7}, false},  {1, {9, 1, 3, 7}, {9, 1, 3, 7}, true},
      {2, {12, 1, 3, 7}, {12, 1, 3, 7}, true}, {3, {12, 1, 4, 7}, {12, 1, 4, 7}, true},
      {4, {3, 1, 4, 7}, {3, 1, 4, 7}, true},   {5, {3, 1, 4, 7}, {3, 1, 4, 7}, true},
      {6, {13, 1, 4, 7}, {13, 1, 4, 7}, true}, {7, {9, 1, 4, 7}, {9, 1, 3, 7}, false},
  };
  for (const Case& c : kCases) {
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(PeriodInsulin(c.regimen, p), c.period_insulin[p - 1]) << c.regimen << " period " << p;
      EXPECT_EQ(ControllingColumn(c.regimen, 2 * p), c.controlling[p - 1]) << c.regimen << " period " << p;
      // The early time must give the same column as the late one: for p = 3, times 5 and 6 both
      // round to period 3.
      EXPECT_EQ(ControllingColumn(c.regimen, 2 * p - 1), c.controlling[p - 1]) << c.regimen << " period " << p;
    }
    EXPECT_EQ(DefinesResponsibleInsulin(c.regimen), c.defines_responsible) << c.regimen;
  }
}

TEST(Regimen, GlucoseJudgingEachColumn) {
  // Item c is the glucose time for column c, so column 1 is judged by time 4 (before lunch) and
  // the supplement columns 2, 5, 8 and 11 by none.
  const OneBased<int, 13> usual = {{4, 0, 6, 6, 0, 0, 8, 0, 2, 0, 0, 2, 2}};
  OneBased<int, 13> ultralente_display = usual;
  ultralente_display[3] = 2;
  ultralente_display[9] = 0;
  OneBased<int, 13> ultralente_explanation = usual;
  ultralente_explanation[3] = 2;
  for (int regimen = 0; regimen <= 7; ++regimen) {
    const bool ultralente = regimen == 4 || regimen == 5;
    EXPECT_EQ(AffectedGlucose(regimen, AffectedUse::kDoseDisplay), ultralente ? ultralente_display : usual) << regimen;
    EXPECT_EQ(AffectedGlucose(regimen, AffectedUse::kExplanation), ultralente ? ultralente_explanation : usual)
        << regimen;
    for (int c = 1; c <= 13; ++c) {
      // Column 9 stays a night insulin in regimens 4 and 5 although the dose display sets it to 0,
      // since IsNightInsulin uses the explanation reading. Column 3 counts only in those two,
      // where its glucose time moves from 6 to 2.
      const bool night = c == 9 || c == 12 || c == 13 || (c == 3 && ultralente);
      EXPECT_EQ(IsNightInsulin(regimen, c), night) << regimen << " column " << c;
    }
  }
}

}  // namespace
}  // namespace glucoplan
