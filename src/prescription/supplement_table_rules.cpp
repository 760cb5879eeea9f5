/*
 * Treats the table as ten rows of three items, low, high and units, where a high of 0 marks the
 * first unused row. SupplementItemRuleFor derives an item's range from its neighbours,
 * SetSupplementItem stores the answer, and CheckSupplementTable is still needed afterwards because
 * changing one row can break its fit with the next.
 */
#include "prescription/supplement_table_rules.h"

#include <cmath>

#include "common/numbers.h"

namespace glucoplan {

namespace {

constexpr int kRows = 10;
constexpr double kTopGlucose = 999;

double Low(const SupplementTable& t, int r) { return t[3 * r - 2]; }
double High(const SupplementTable& t, int r) { return t[3 * r - 1]; }
double Units(const SupplementTable& t, int r) { return t[3 * r]; }

std::string Numbered(std::string_view first, int a, std::string_view second, int b) {
  return std::string(first) + NumberText(a) + std::string(second) + NumberText(b);
}

}  // namespace

int ListedSupplementRows(const SupplementTable& table) {
  // The bound is tested first, so a full table gives 10 and row 11 is never read.
  int rows = 1;
  while (rows < kRows && High(table, rows) != 0) ++rows;
  return rows;
}

SupplementItemRule SupplementItemRuleFor(const SupplementTable& table, int item) {
  // Item 6 gives row 2, and 6 - 3 = 3 selects the units case.
  const int r = (item - 1) / 3 + 1;
  SupplementItemRule rule;
  switch (item - 3 * (r - 1)) {
    case 1: {  // low: only the value that joins the previous row
      if (r > 1 && High(table, r - 1) == kTopGlucose) {
        rule.restart_table = true;
        return rule;
      }
      const double only = r == 1 ? 0 : High(table, r - 1) + 1;
      rule.lower = rule.upper = only;
      rule.prompt = "Enter low value for glucose range (" + NumberText(only) + "to" + NumberText(only) + ")";
      return rule;
    }
    case 2:  // high
      rule.lower = Low(table, r) + 1;
      rule.upper = kTopGlucose;
      rule.refuse_998 = true;
      rule.prompt = "Enter high value for glucose range (" + NumberText(rule.lower) + "to 999 but not 998 )";
      return rule;
    default:  // units
      rule.mode = NumberMode::kDecimal;
      // Units may not fall from row to row; the previous value is rounded to form the limit, so
      // 2.5 gives 3.
      rule.lower = r == 1 ? -5 : std::round(Units(table, r - 1));
      rule.upper = 30;
      rule.prompt = "Enter supplement for glucose of" + NumberText(Low(table, r)) + "to" + NumberText(High(table, r)) +
                    "(" + NumberText(rule.lower) + "to" + NumberText(rule.upper) + ")";
      return rule;
  }
}

void SetSupplementItem(SupplementTable* table, int item, double value) {
  (*table)[item] = value;
  const bool high = item % 3 == 2;
  if (high && value == kTopGlucose) {
    // Starting at item + 2 keeps the row's own units: item 8 clears 10 to 30 and leaves 9.
    for (int n = item + 2; n <= 30; ++n) (*table)[n] = 0;
  }
}

std::optional<std::string> CheckSupplementTable(const SupplementTable& table) {
  // An empty table has a first high of 0, so it passes without a check.
  for (int r = 1; r <= kRows && High(table, r) != 0; ++r) {
    if (High(table, r) <= Low(table, r)) {
      return Numbered("Number", 3 * r - 2, "must be less than number", 3 * r - 1);
    }
    if (r > 1 && Low(table, r) != High(table, r - 1) + 1) {
      return Numbered("Number", 3 * r - 2, "must be 1 more than number", 3 * r - 4);
    }
    if (r > 1 && Units(table, r) < Units(table, r - 1)) {
      return Numbered("Number", 3 * r, "can't be less than number", 3 * r - 3);
    }
    const bool last_used = r == kRows || High(table, r + 1) == 0;
    if (last_used && High(table, r) != kTopGlucose) {
      return "Number" + NumberText(3 * r - 1) + "must be 999";
    }
  }
  return std::nullopt;
}

}  // namespace glucoplan
