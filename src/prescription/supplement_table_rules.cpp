/*
 * Holds the rules that keep a supplement table an unbroken run of glucose ranges from 0 to 999
 * with units that don't fall from row to row. An edit asks SupplementItemRuleFor for the range and
 * prompt of an item, tests the answer with CheckSupplementItem and stores it with
 * SetSupplementItem; CheckSupplementTable judges the whole table at the end. Storage stays in
 * mg/dL, where each low is the previous high plus 1. In mmol/L neighbouring values can look alike,
 * so the shown low may differ from the stored one.
 */
#include "prescription/supplement_table_rules.h"

#include <cmath>

#include "common/glucose.h"
#include "common/numbers.h"
#include "common/text.h"
#include "prescription/plan_glucose.h"

namespace glucoplan {

namespace {

constexpr int kRows = 10;
constexpr double kTopGlucose = 999;

// Row r occupies the items 3r - 2, 3r - 1 and 3r; row 2 is 4, 5 and 6.
double Low(const SupplementTable& t, int r) { return t[3 * r - 2]; }
double High(const SupplementTable& t, int r) { return t[3 * r - 1]; }
double Units(const SupplementTable& t, int r) { return t[3 * r]; }

std::string Numbered(std::string_view first, int a, std::string_view second, int b) {
  return std::string(first) + NumberText(a) + std::string(second) + NumberText(b);
}

}  // namespace

// A high of 0 marks the first unused row, which is counted too unless all ten are filled. An empty
// table gives 1, so there is a row to start in.
int ListedSupplementRows(const SupplementTable& table) {
  int rows = 1;
  while (rows < kRows && High(table, rows) != 0) ++rows;
  return rows;
}

double ShownSupplementLow(const SupplementTable& table, int row, GlucoseUnit unit) {
  // Only a low that joins the previous high is adjusted. After a high of 70 the stored low is 71,
  // but both round to 3.9 mmol/L, so the next tenth is shown. A low that doesn't join is shown as
  // it stands, so the fault remains visible.
  if (unit == GlucoseUnit::kMgPerDl || row == 1 || Low(table, row) != High(table, row - 1) + 1) return Low(table, row);
  return NextShownGlucose(WholeMgdl(High(table, row - 1)), unit);
}

SupplementItemRule SupplementItemRuleFor(const SupplementTable& table, int item, GlucoseUnit unit) {
  // Item 5 gives row (5 - 1) / 3 + 1 = 2, and 5 - 3 = 2 selects its high.
  const int r = (item - 1) / 3 + 1;
  SupplementItemRule rule;
  rule.unit = unit;
  auto shown = [unit](double mg_dl) { return PlanGlucoseText(mg_dl, unit); };
  switch (item - 3 * (r - 1)) {
    case 1: {  // low: only the value that joins the previous row
      rule.kind = SupplementItemRule::Kind::kLow;
      // Nothing can follow a row that ends at 999, so no low would be valid; the caller has to
      // start the table over.
      if (r > 1 && High(table, r - 1) == kTopGlucose) {
        rule.restart_table = true;
        return rule;
      }
      const double only = r == 1 ? 0 : High(table, r - 1) + 1;
      // Equal bounds leave one answer: after a high of 70, only 71.
      rule.lower = rule.upper = only;
      rule.low_as_shown =
          unit == GlucoseUnit::kMgPerDl || r == 1 ? only : NextShownGlucose(WholeMgdl(High(table, r - 1)), unit);
      // A low above the top of the table (a damaged file) cannot be typed in mmol/L.
      if (unit == GlucoseUnit::kMmolPerL && rule.low_as_shown > kTopGlucose) rule.lower = only + 1;
      rule.prompt =
          "Enter low value for glucose range (" + shown(rule.low_as_shown) + "to" + shown(rule.low_as_shown) + ")";
      return rule;
    }
    case 2:  // high
      rule.kind = SupplementItemRule::Kind::kHigh;
      rule.lower = unit == GlucoseUnit::kMmolPerL
                       ? NextShownGlucose(WholeMgdl(ShownSupplementLow(table, r, unit)), unit)
                       : Low(table, r) + 1;
      rule.upper = kTopGlucose;
      // A high of 998 would make the next low 999 and leave no room for a high above it. The
      // bounds can't express this gap, so the caller tests the flag itself.
      rule.refuse_998 = true;
      rule.prompt = "Enter high value for glucose range (" + shown(rule.lower) + "to " +
                    PlanGlucoseDigits(kTopGlucose, unit) + " but not " + PlanGlucoseDigits(kTopGlucose - 1, unit) +
                    " )";
      return rule;
    default:  // units
      rule.mode = NumberMode::kDecimal;
      // Row 1 may go down to -5, a reduction; a later row starts at the units of the row above,
      // rounded to a whole number.
      rule.lower = r == 1 ? -5 : std::round(Units(table, r - 1));
      rule.upper = 30;
      rule.prompt = "Enter supplement for glucose of" + shown(ShownSupplementLow(table, r, unit)) + "to" +
                    shown(High(table, r)) + "(" + NumberText(rule.lower) + "to" + NumberText(rule.upper) + ")";
      return rule;
  }
}

std::optional<double> CheckSupplementItem(const SupplementItemRule& rule, std::string_view answer) {
  using Kind = SupplementItemRule::Kind;
  if (rule.kind == Kind::kUnits || rule.unit == GlucoseUnit::kMgPerDl) {
    return CheckNumberAnswer(answer, rule.lower, rule.upper, rule.mode);
  }
  // In mmol/L a low is typed as the tenth it is shown as; a high is any tenth from the lowest
  // one allowed on.
  const int lower = WholeMgdl(rule.lower);
  if (rule.kind == Kind::kLow) {
    const auto typed = IsBlank(answer) ? 0 : TypedTableHigh(answer, rule.unit);  // an empty answer is 0
    if (rule.lower > rule.upper || !typed ||
        JudgedMgdl(*typed, rule.unit) != JudgedMgdl(WholeMgdl(rule.low_as_shown), rule.unit)) {
      return std::nullopt;
    }
    // Returns the stored mg/dL, not the typed tenth, so the low stays exactly one above the
    // previous high.
    return rule.lower;
  }
  const auto high = TypedTableHigh(answer, rule.unit);
  // The lower bound is compared as shown, the upper one in plain mg/dL.
  if (!high || JudgedMgdl(*high, rule.unit) < lower || *high > rule.upper) return std::nullopt;
  return *high;
}

void SetSupplementItem(SupplementTable* table, int item, double value) {
  (*table)[item] = value;
  const bool high = item % 3 == 2;
  if (high && value == kTopGlucose) {
    // Clears the rows after a high of 999, as old ones would still count as used. For item 5 this
    // starts at item 7; item 6, the units of the same row, is kept.
    for (int n = item + 2; n <= 30; ++n) (*table)[n] = 0;
  }
}

std::optional<std::string> CheckSupplementTable(const SupplementTable& table, GlucoseUnit unit) {
  // A high is above its low as both are shown.
  auto judged = [unit](double mg_dl) { return JudgedMgdl(WholeMgdl(mg_dl), unit); };
  // Stops at the first high of 0 and reports only the first fault, with the item numbers of the
  // screen. A table without any high passes.
  for (int r = 1; r <= kRows && High(table, r) != 0; ++r) {
    const bool high_above_low = unit == GlucoseUnit::kMgPerDl
                                    ? High(table, r) > Low(table, r)
                                    : judged(High(table, r)) > judged(ShownSupplementLow(table, r, unit));
    if (!high_above_low) {
      return Numbered("Number", 3 * r - 2, "must be less than number", 3 * r - 1);
    }
    if (r > 1 && Low(table, r) != High(table, r - 1) + 1) {
      return Numbered("Number", 3 * r - 2, "must be 1 more than number", 3 * r - 4);
    }
    if (r > 1 && Units(table, r) < Units(table, r - 1)) {
      return Numbered("Number", 3 * r, "can't be less than number", 3 * r - 3);
    }
    // Testing r == kRows first keeps High from reading row 11, past the 30 items.
    const bool last_used = r == kRows || High(table, r + 1) == 0;
    if (last_used && High(table, r) != kTopGlucose) {
      return "Number" + NumberText(3 * r - 1) + "must be " + PlanGlucoseDigits(kTopGlucose, unit);
    }
  }
  return std::nullopt;
}

}  // namespace glucoplan
