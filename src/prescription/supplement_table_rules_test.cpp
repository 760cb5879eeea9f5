/*
 * Checks what each item accepts, how a value is stored and which fault a whole table reports
 * first, on small tables written as rows of {low, high, units}. Prompts and messages are compared
 * as exact text, blanks included. The mmol/L test also fills one table item by item the way the
 * editor would: ask for the rule, check the answer, store the value. There each rule depends on
 * what the earlier steps stored, so the steps cannot be reordered.
 */
#include "prescription/supplement_table_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace glucoplan {
namespace {

// A table from rows of {low, high, units}.
SupplementTable Table(const std::vector<std::array<double, 3>>& rows) {
  // Items not given stay 0, and a high of 0 ends the list of rows.
  SupplementTable table{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Items count from 1: row r and column k, both from 0, give item 3r + k + 1, so the high of
    // the second row (r = 1, k = 1) is item 5.
    for (int k = 0; k < 3; ++k) table[static_cast<int>(3 * r) + k + 1] = rows[r][static_cast<std::size_t>(k)];
  }
  return table;
}

TEST(SupplementTableRules, ChecksAndTheirMessages) {
  struct Case {
    const char* what;
    std::vector<std::array<double, 3>> rows;
    std::optional<std::string> message;
  };
  std::vector<std::array<double, 3>> ten;
  // Row 1 is 0 to 100, row 2 is 101 to 200, and so on to row 10, 901 to 999. The units rise from 0
  // to 9, so the table has no fault.
  for (int r = 0; r < 10; ++r) ten.push_back({r * 100.0 + (r > 0), r == 9 ? 999.0 : r * 100.0 + 100, r * 1.0});
  std::vector<std::array<double, 3>> ten_short = ten;
  // Row 10's high is item 29 (3 * 9 + 1 + 1). No row can follow it, so the table has to reach 999
  // here.
  ten_short[9][1] = 990;
  // Only the first fault is reported, so each faulty table is otherwise in order: in "high below
  // low" row 3 starts at 51, one above row 2's high of 50. In "complete" the zeros after 999 pass,
  // but in "a row after 999" the second row has a high of 50, so its low of 0 is compared with 999
  // + 1.
  const Case kCases[] = {
      {"complete", {{0, 100, 0}, {101, 200, 2}, {201, 999, 4}}, std::nullopt},
      {"units fall", {{0, 100, 0}, {101, 200, 5}, {201, 999, 4}}, "Number 9 can't be less than number 6 "},
      {"ends at 500", {{0, 100, 0}, {101, 500, 2}}, "Number 5 must be 999"},
      {"gap", {{0, 100, 0}, {102, 999, 2}}, "Number 4 must be 1 more than number 2 "},
      {"high below low", {{0, 100, 0}, {101, 50, 2}, {51, 999, 4}}, "Number 4 must be less than number 5 "},
      {"empty", {}, std::nullopt},
      {"ten rows", ten, std::nullopt},
      {"ten rows not ending at 999", ten_short, "Number 29 must be 999"},
      {"a row after 999", {{0, 999, 0}, {0, 50, 1}}, "Number 4 must be 1 more than number 2 "},
  };
  for (const Case& c : kCases) EXPECT_EQ(CheckSupplementTable(Table(c.rows)), c.message) << c.what;
}

TEST(SupplementTableRules, HighOf999ClearsTheRowsAfterIt) {
  SupplementTable table = Table({{0, 100, 0}, {101, 200, 2}, {201, 300, 4}, {301, 999, 6}});
  // Item 8 is row 3's high, so clearing starts at item 10: item 9, the units of the same row,
  // keeps its 4, and row 4 goes to zeros.
  SetSupplementItem(&table, 8, 999);
  EXPECT_EQ(table, Table({{0, 100, 0}, {101, 200, 2}, {201, 999, 4}}));
  EXPECT_EQ(ListedSupplementRows(table), 4);  // the row after 999 is listed, with zeros
  EXPECT_TRUE(SupplementItemRuleFor(table, 10).restart_table);

  SupplementTable last = Table({{0, 100, 0}});
  SetSupplementItem(&last, 29, 999);  // row 10: nothing after it
  EXPECT_EQ(last[29], 999);
  EXPECT_EQ(last[1], 0);
}

TEST(SupplementTableRules, WhatEachItemAccepts) {
  const SupplementTable table = Table({{0, 100, -1}, {101, 200, 2.5}});
  struct Case {
    int item;
    double lower, upper;
    NumberMode mode;
    bool refuse_998;
    std::string prompt;
  };
  // Limits come from the items before: item 4 must be 100 + 1, item 5 starts one above the low of
  // 101, and item 9 starts at the whole number 3 because row 2 has 2.5 units. A minus sign takes
  // the place of the blank after the bracket, hence "(-5" but "( 3".
  const Case kCases[] = {
      {1, 0, 0, NumberMode::kWhole, false, "Enter low value for glucose range ( 0 to 0 )"},
      {4, 101, 101, NumberMode::kWhole, false, "Enter low value for glucose range ( 101 to 101 )"},
      {5, 102, 999, NumberMode::kWhole, true, "Enter high value for glucose range ( 102 to 999 but not 998 )"},
      {3, -5, 30, NumberMode::kDecimal, false, "Enter supplement for glucose of 0 to 100 (-5 to 30 )"},
      {9, 3, 30, NumberMode::kDecimal, false, "Enter supplement for glucose of 0 to 0 ( 3 to 30 )"},
  };
  for (const Case& c : kCases) {
    const SupplementItemRule rule = SupplementItemRuleFor(table, c.item);
    EXPECT_FALSE(rule.restart_table) << c.item;
    EXPECT_EQ(rule.lower, c.lower) << c.item;
    EXPECT_EQ(rule.upper, c.upper) << c.item;
    EXPECT_EQ(rule.mode, c.mode) << c.item;
    EXPECT_EQ(rule.refuse_998, c.refuse_998) << c.item;
    EXPECT_EQ(rule.prompt, c.prompt) << c.item;
  }
}

TEST(SupplementTableRules, InMmolTheRangesAreTypedAndJudgedAsShown) {
  constexpr GlucoseUnit kMmol = GlucoseUnit::kMmolPerL;
  SupplementTable table{};
  // Typed as a physician would: what each item takes, and what it is stored as.
  struct Step {
    int item;
    std::string prompt;
    std::vector<std::string_view> refused;
    std::string_view typed;
    double stored;
  };
  // 7.9 is stored as 143, the highest mg/dL that still shows as 7.9. The next low is then 143 + 1
  // = 144, which shows as 8.0, so the rows join without a gap in either unit. An empty answer to
  // item 1 gives 0.
  const Step kSteps[] = {
      {1, "Enter low value for glucose range ( 0.0 to 0.0 )", {"0.1", "-1"}, "", 0},
      {2, "Enter high value for glucose range ( 0.1 to 55.5 but not 55.4 )", {"7.95", "55.6"}, "7.9", 143},
      {3, "Enter supplement for glucose of 0.0 to 7.9 (-5 to 30 )", {}, "0", 0},
      {4, "Enter low value for glucose range ( 8.0 to 8.0 )", {"7.9", "8.1"}, "8.0", 144},
      {5, "Enter high value for glucose range ( 8.1 to 55.5 but not 55.4 )", {"8.0"}, "55.5", 999},
      {6, "Enter supplement for glucose of 8.0 to 55.5 ( 0 to 30 )", {}, "2", 2},
  };
  for (const Step& step : kSteps) {
    const SupplementItemRule rule = SupplementItemRuleFor(table, step.item, kMmol);
    EXPECT_EQ(rule.prompt, step.prompt);
    for (const std::string_view answer : step.refused) {
      EXPECT_EQ(CheckSupplementItem(rule, answer), std::nullopt) << step.item << " " << answer;
    }
    const auto value = CheckSupplementItem(rule, step.typed);
    // This has to stop the test on a mismatch: the next line dereferences value, and the later
    // steps build on what it stores.
    ASSERT_EQ(value, step.stored) << step.item;
    SetSupplementItem(&table, step.item, *value);
  }
  EXPECT_EQ(CheckSupplementTable(table, kMmol), std::nullopt);
  EXPECT_EQ(CheckSupplementTable(table), std::nullopt);  // and in mg/dL: 144 is 143 + 1

  // 55.4 is 998, which the editor refuses as it does in mg/dL.
  EXPECT_EQ(CheckSupplementItem(SupplementItemRuleFor(table, 5, kMmol), "55.4"), 998);
  // The check returns 998 as a value, not nullopt, so the caller has to test this flag before
  // storing a high.
  EXPECT_TRUE(SupplementItemRuleFor(table, 5, kMmol).refuse_998);

  // A table typed in mg/dL: 70 and 71 both show as 3.9, so row 2 is shown (and its low typed)
  // from 4.0, the tenth after row 1's high; a row apart from the one before it shows its low.
  const SupplementTable in_mg = Table({{0, 70, -1}, {71, 150, 0}, {152, 999, 2}});
  // The result is in mg/dL even when the unit is mmol/L: 72 is what shows as 4.0.
  EXPECT_EQ(ShownSupplementLow(in_mg, 2, kMmol), 72);
  EXPECT_EQ(ShownSupplementLow(in_mg, 2), 71);
  EXPECT_EQ(ShownSupplementLow(in_mg, 3, kMmol), 152);
  const SupplementItemRule low = SupplementItemRuleFor(in_mg, 4, kMmol);
  EXPECT_EQ(low.prompt, "Enter low value for glucose range ( 4.0 to 4.0 )");
  EXPECT_EQ(CheckSupplementItem(low, "3.9"), std::nullopt);
  EXPECT_EQ(CheckSupplementItem(low, "4.0"), 71);  // kept one above row 1's high

  // A damaged table whose row 2 starts at 999, or follows a high of 1500: no value can be typed,
  // and the editor beeps instead of asking.
  for (const auto& rows : {std::vector<std::array<double, 3>>{{0, 100, 0}, {999, 0, 0}},
                           std::vector<std::array<double, 3>>{{0, 1500, 0}, {0, 0, 0}}}) {
    const SupplementTable damaged = Table(rows);
    // The item with nothing left to type: a row starting at 999 has no higher high up to 999 (item
    // 5), and a row after 1500 would need a low of 1501 (item 4). Both come out as a lower limit
    // above the upper one.
    const int item = rows[1][0] == 999 ? 5 : 4;
    const SupplementItemRule rule = SupplementItemRuleFor(damaged, item, kMmol);
    EXPECT_GT(rule.lower, rule.upper) << item;
  }

  struct Case {
    const char* what;
    std::vector<std::array<double, 3>> rows;
    // The same table can pass in one unit and fail in the other, so each case keeps a result for
    // both.
    std::optional<std::string> in_mg, in_mmol;
  };
  const Case kCases[] = {
      // 102 and 103 mg/dL both show as 5.7: a row from 5.7 to 5.7.
      {"high shown as its low",
       {{0, 101, 0}, {102, 103, 1}, {104, 999, 2}},
       std::nullopt,
       "Number 4 must be less than number 5 "},
      {"ends below the top", {{0, 100, 0}, {101, 500, 2}}, "Number 5 must be 999", "Number 5 must be 55.5"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CheckSupplementTable(Table(c.rows)), c.in_mg) << c.what;
    EXPECT_EQ(CheckSupplementTable(Table(c.rows), kMmol), c.in_mmol) << c.what;
  }
}

}  // namespace
}  // namespace glucoplan
