/*
 * Checks the typing, showing and judging of glucoses in both units, and the reading of the unit
 * from the settings. Tables of cases cover the edges of what is accepted. Loops over the whole
 * range cover the rules that tie the functions together: a typed tenth shows again unchanged,
 * judged values order as their shown tenths, and the lookup table agrees with the formula.
 */
#include "common/glucose.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/settings.h"

namespace glucoplan {
namespace {

// ParseGlucose is called without a unit here, so the default of mg/dL is tested along with the
// cases. The eleven nines do not fit an int and must be refused, not wrapped.
TEST(Glucose, WhatATypedGlucoseAccepts) {
  struct Case {
    const char* text;
    std::optional<Glucose> glucose;  // nullopt: refused
  };
  const Case kCases[] = {
      {.text = "85", .glucose = Glucose{85}},
      {.text = " 085 ", .glucose = Glucose{85}},
      {.text = "0", .glucose = Glucose{0}},
      {.text = "999", .glucose = Glucose{999}},
      {.text = "1000", .glucose = std::nullopt},
      {.text = "", .glucose = std::nullopt},
      {.text = "   ", .glucose = std::nullopt},
      {.text = "8 5", .glucose = std::nullopt},
      {.text = "-5", .glucose = std::nullopt},
      {.text = "+5", .glucose = std::nullopt},
      {.text = "85.0", .glucose = std::nullopt},
      {.text = "85A", .glucose = std::nullopt},
      {.text = "99999999999", .glucose = std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(ParseGlucose(c.text), c.glucose) << '"' << c.text << '"';
}

TEST(Glucose, FormsAndOrder) {
  EXPECT_EQ(GlucoseDigits({85}), "85");
  EXPECT_EQ(GlucoseText({85}), " 85 ");
  EXPECT_EQ(GlucoseTextNoTrailingBlank({250}), " 250");
  EXPECT_TRUE(Glucose::Missing().IsMissing());
  EXPECT_FALSE(Glucose{0}.IsMissing());
  // Glucoses order by their mg_dl, which the comparisons against limits rely on.
  EXPECT_LT(Glucose{69}, Glucose{70});
  EXPECT_EQ(Glucose{}, Glucose::Missing());
}

constexpr GlucoseUnit kMmol = GlucoseUnit::kMmolPerL;

TEST(Glucose, WhatATypedMmolGlucoseAccepts) {
  struct Case {
    const char* text;
    std::optional<Glucose> glucose;  // nullopt: refused
  };
  // The two refusals just above 55.4 come from different checks: 56 is over the bound of the whole
  // part, while 55.5 passes that and fails on the tenths.
  const Case kCases[] = {
      {.text = "7.8", .glucose = Glucose{141}},  // 140.52
      {.text = "7", .glucose = Glucose{126}},    // whole mmol/L
      {.text = " 07.0 ", .glucose = Glucose{126}}, {.text = "0.0", .glucose = Glucose{0}},
      {.text = "55.4", .glucose = Glucose{998}},   {.text = "55.5", .glucose = std::nullopt},
      {.text = "56", .glucose = std::nullopt},     {.text = "7.85", .glucose = std::nullopt},
      {.text = "7.", .glucose = std::nullopt},     {.text = ".5", .glucose = std::nullopt},
      {.text = "7,8", .glucose = std::nullopt},    {.text = "7 .8", .glucose = std::nullopt},
      {.text = "-1.0", .glucose = std::nullopt},   {.text = "1.2.3", .glucose = std::nullopt},
      {.text = "", .glucose = std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(ParseGlucose(c.text, kMmol), c.glucose) << '"' << c.text << '"';
}

// The round trip holds because a tenth of a mmol/L is about 1.8 mg/dL: storing the nearest whole
// mg/dL moves a value by at most 0.5 mg/dL, or 0.028 mmol/L, less than the 0.05 that would change
// the shown tenth.
TEST(Glucose, EveryTenthTypedInMmolShowsAgainAsTyped) {
  for (int tenths = 0; tenths <= kHighestGlucoseMmolTenths; ++tenths) {
    const std::string typed = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    const std::optional<Glucose> stored = ParseGlucose(typed, kMmol);
    ASSERT_TRUE(stored) << typed;
    EXPECT_EQ(GlucoseDigits(*stored, kMmol), typed);
    // A typed value is already the judged value of its tenth, so judging it must not move it.
    EXPECT_EQ(JudgedGlucose(*stored, kMmol), *stored) << typed;  // judged as it is stored
  }
}

TEST(Glucose, InMmolAValueAndALimitAreJudgedAsShown) {
  // Every pair of whole mg/dL values: compared as judged, they order as their shown tenths.
  for (int a = 0; a <= kHighestGlucose; ++a) {
    for (const int b : {54, 59, 60, 69, 70, 140, 180, 181, 240, 250, 251}) {
      // 141 is not above 140 here, since both show as 7.8, but 142 shows as 7.9 and is.
      const bool above = JudgedGlucose({a}, kMmol) > JudgedGlucose({b}, kMmol);
      ASSERT_EQ(above, MmolTenths({a}) > MmolTenths({b})) << a << " against " << b;
    }
  }
  EXPECT_EQ(JudgedGlucose({141}, GlucoseUnit::kMgPerDl), Glucose{141});
  EXPECT_EQ(JudgedGlucose(Glucose::Missing(), kMmol), Glucose::Missing());
}

TEST(Glucose, TheLookedUpTenthsAreTheComputedOnes) {
  // Runs five past the table's end, so that the computed branch is compared as well as the lookup.
  for (int mg = 0; mg <= kHighestGlucose + 5; ++mg) {
    // Worked out from the factor alone, so that an error in the table cannot hide in the expected
    // value.
    const long tenths = std::lround(mg * 10.0 / kMgdlPerMmol);
    ASSERT_EQ(MmolTenths({mg}), tenths) << mg;
    ASSERT_EQ(JudgedMgdl(mg, kMmol), MgdlFromMmol(tenths / 10.0)) << mg;
  }
  EXPECT_EQ(GlucoseDigits({-55}, kMmol), "-3.1");  // only a damaged file holds one
}

TEST(Glucose, MmolForms) {
  // 85 mg/dL is 4.718 mmol/L, and 250 is 13.877, which rounds up to 13.9.
  EXPECT_EQ(GlucoseDigits({85}, kMmol), "4.7");
  EXPECT_EQ(GlucoseText({85}, kMmol), " 4.7 ");
  EXPECT_EQ(GlucoseTextNoTrailingBlank({250}, kMmol), " 13.9");
  EXPECT_EQ(GlucoseStatisticText(152.4, 0, GlucoseUnit::kMgPerDl), "152");
  EXPECT_EQ(GlucoseStatisticText(152.4, 0, kMmol), "8.5");
  EXPECT_EQ(GlucoseStatisticText(152.4, 1, kMmol), "8.46");
  EXPECT_EQ(GlucoseUnitLabel(kMmol), "mmol/L");
  EXPECT_EQ(GlucoseUnitLabel(GlucoseUnit::kMgPerDl), "mg%");
}

TEST(GlucoseUnit, TheSetting) {
  // No setting means mg/dL, while a setting that cannot be read gives nullopt below; the two must
  // stay apart, or a misspelt unit would silently show mg/dL.
  EXPECT_EQ(SettingsGlucoseUnit(Settings::FromText("", "c")), GlucoseUnit::kMgPerDl);
  EXPECT_EQ(SettingsGlucoseUnit(Settings::FromText("glucose_unit = mmol\n", "c")), kMmol);
  EXPECT_EQ(SettingsGlucoseUnit(Settings::FromText("glucose_unit = MG\n", "c")), GlucoseUnit::kMgPerDl);
  // "mmol/L" is the unit's shown name but not its spelling in the settings, so it is refused.
  const Settings damaged = Settings::FromText("glucose_unit = mmol/L\n", "dir/glucoplan.conf");
  EXPECT_EQ(SettingsGlucoseUnit(damaged), std::nullopt);
  EXPECT_EQ(UnitSettingProblem(damaged), "dir/glucoplan.conf: glucose_unit is \"mmol/L\"; it takes mg or mmol");
}

}  // namespace
}  // namespace glucoplan
