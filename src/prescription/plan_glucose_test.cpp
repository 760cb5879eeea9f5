#include "prescription/plan_glucose.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace glucoplan {
namespace {

constexpr GlucoseUnit kMg = GlucoseUnit::kMgPerDl;
constexpr GlucoseUnit kMmol = GlucoseUnit::kMmolPerL;

TEST(PlanGlucose, PromptBoundsAreTheTenthsThatCanBeTyped) {
  struct Case {
    int lower, upper;
    std::string_view prompt, in_mmol;
  };
  const Case kCases[] = {
      {40, 150, "lower limit ( 40 - 150 )", "lower limit ( 2.2 - 8.3 )"},
      // 4.4 is 79 and 16.7 is 301 mg/dL: outside the stored bounds.
      {80, 300, "upper limit ( 80 - 300 )", "upper limit ( 4.5 - 16.6 )"},
      {100, 500, "ketones (100 - 500)", "ketones (5.6 - 27.7)"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PromptInUnit(c.prompt, c.lower, c.upper, kMg), c.prompt);
    EXPECT_EQ(PromptInUnit(c.prompt, c.lower, c.upper, kMmol), c.in_mmol);
    // Both shown bounds are taken, the tenths beyond them are not.
    const TypableGlucoses typable = TypableRange(c.lower, c.upper, kMmol);
    for (const int bound : {typable.lowest, typable.highest}) {
      EXPECT_EQ(CheckPlanGlucose(PlanGlucoseDigits(bound, kMmol), c.lower, c.upper, kMmol), bound) << bound;
    }
    EXPECT_EQ(
        CheckPlanGlucose(PlanGlucoseDigits(NextShownGlucose(typable.highest, kMmol), kMmol), c.lower, c.upper, kMmol),
        std::nullopt);
  }
}

TEST(PlanGlucose, TypedLimits) {
  struct Case {
    std::string_view answer;
    GlucoseUnit unit;
    std::optional<int> mg_dl;
  };
  const Case kCases[] = {
      {"120", kMg, 120},
      {"12.5", kMg, std::nullopt},
      {"6-", kMg, std::nullopt},
      {"7.8", kMmol, 141},
      {"7", kMmol, 126},
      {"7.85", kMmol, std::nullopt},
      {"2.1", kMmol, std::nullopt},  // 38 mg/dL
      {"8.4", kMmol, std::nullopt},  // 151 mg/dL
      {"", kMmol, std::nullopt},     // 0.0
  };
  for (const Case& c : kCases) EXPECT_EQ(CheckPlanGlucose(c.answer, 40, 150, c.unit), c.mg_dl) << c.answer;
  // Every tenth a limit can be typed as shows again as typed.
  const TypableGlucoses typable = TypableRange(40, 150, kMmol);
  for (long tenths = 22; tenths <= 83; ++tenths) {
    const std::string typed = fmt::format("{}.{}", tenths / 10, tenths % 10);
    const auto mg_dl = CheckPlanGlucose(typed, 40, 150, kMmol);
    ASSERT_TRUE(mg_dl) << typed;
    EXPECT_EQ(*mg_dl, MgdlFromMmol(static_cast<double>(tenths) / 10)) << typed;  // the nearest
    EXPECT_EQ(PlanGlucoseDigits(*mg_dl, kMmol), typed);
    EXPECT_TRUE(*mg_dl >= typable.lowest && *mg_dl <= typable.highest) << typed;
  }
}

TEST(PlanGlucose, TableHighsKeepTheNextRowAtTheNextTenth) {
  EXPECT_EQ(TypedTableHigh("150", kMg), 150);
  EXPECT_EQ(TypedTableHigh("999", kMg), 999);
  EXPECT_EQ(TypedTableHigh("55.5", kMmol), 999);  // the top of the table, as shown
  EXPECT_EQ(TypedTableHigh("55.4", kMmol), 998);
  EXPECT_EQ(TypedTableHigh("7.9", kMmol), 143);  // 142 is the nearest, 143 shows as 7.9 too
  EXPECT_EQ(TypedTableHigh("x", kMmol), std::nullopt);
  for (long tenths = 1; tenths <= 553; ++tenths) {
    const std::string typed = fmt::format("{}.{}", tenths / 10, tenths % 10);
    const auto high = TypedTableHigh(typed, kMmol);
    ASSERT_TRUE(high) << typed;
    EXPECT_EQ(PlanGlucoseDigits(*high, kMmol), typed);
    // The next row starts one mg/dL higher, at the next tenth.
    EXPECT_EQ(MmolTenths({*high + 1}), tenths + 1) << typed;
    EXPECT_EQ(NextShownGlucose(*high, kMmol), MgdlFromMmol(static_cast<double>(tenths + 1) / 10)) << typed;
  }
}

}  // namespace
}  // namespace glucoplan
