/*
 * Exercises the supplement table rules without a console, on small tables written as rows. The
 * expected messages and prompts are compared in full, so they also pin down the blanks that
 * NumberText puts around a number.
 */
#include "prescription/supplement_table_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace glucoplan {
namespace {

// A table from rows of {low, high, units}.
SupplementTable Table(const std::vector<std::array<double, 3>>& rows) {
  // The zeros matter: rows that are not given keep a high of 0, which the rules read as the end of
  // the table.
  SupplementTable table{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Turns zero-based row and position into the one-based item: r = 1, k = 2 is item 6, the units
    // of row 2.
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
  // Adding (r > 0) makes each low one more than the previous high: 0 to 100, 101 to 200, and so on
  // up to 901 to 999.
  for (int r = 0; r < 10; ++r) ten.push_back({r * 100.0 + (r > 0), r == 9 ? 999.0 : r * 100.0 + 100, r * 1.0});
  std::vector<std::array<double, 3>> ten_short = ten;
  ten_short[9][1] = 990;
  // Most faulty tables break a single rule. In "a row after 999" row 1 passes, since the nonzero
  // high of 50 means it is not the last used row, and row 2 then fails because its low is 0 and
  // not 1000.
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
  // The units of 2.5 give item 9 its lower limit of 3, and the unused third row explains "0 to 0"
  // in that prompt.
  const SupplementTable table = Table({{0, 100, -1}, {101, 200, 2.5}});
  struct Case {
    int item;
    double lower, upper;
    NumberMode mode;
    bool refuse_998;
    std::string prompt;
  };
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

}  // namespace
}  // namespace glucoplan
