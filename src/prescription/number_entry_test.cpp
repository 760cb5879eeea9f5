#include "prescription/number_entry.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(NumberEntry, AcceptsAndRefuses) {
  struct Case {
    const char* answer;
    double lower, upper;
    NumberMode mode;
    std::optional<double> value;
  };
  const auto W = NumberMode::kWhole;
  const auto D = NumberMode::kDecimal;
  const Case kCases[] = {
      {"", 0, 14, W, 0},                                  // RETURN is 0
      {"120", 40, 150, W, 120}, {"12.5", 0, 150, W, {}},  // whole-number mode refuses a half
      {"12.", 0, 150, W, 12},   {"2.5", 0, 5, D, 2.5},   {".5", 0, 5, D, 0.5},
      {"2.25", 0, 5, D, {}},                                                    // two decimals
      {"2.50", 0, 5, D, 2.5},                                                   // the value has one decimal
      {"-5", -5, 30, D, -5},    {"-5.5", -5, 30, D, {}},                        // below the bound
      {"5-", -5, 30, D, {}},                                                    // "-" after a digit
      {"--5", -5, 30, D, {}},   {"-", -5, 30, D, {}},                           // no digit at all
      {".", 0, 5, D, {}},       {"1.2.3", 0, 5, D, {}},  {" 5", 0, 14, W, {}},  // a blank is no digit
      {"5a", 0, 14, W, {}},     {"+5", 0, 14, W, {}},    {"999", 1, 999, W, 999},
      {"1000", 1, 999, W, {}},  {"0", 1, 6, W, {}},  // the bounds hold for 0 too
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CheckNumberAnswer(c.answer, c.lower, c.upper, c.mode), c.value) << '"' << c.answer << '"';
  }
}

}  // namespace
}  // namespace glucoplan
