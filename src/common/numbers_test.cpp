/*
 * Pins the exact text that number formatting gives and the values that typed answers parse to.
 * Blanks are part of the expected strings, since printed columns depend on them. Tables of cases
 * print the failing value, and the rounding tests use halves and sums that binary fractions hold
 * inexactly.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include "common/text.h"

namespace glucoplan {
namespace {

TEST(NumberText, PrintForm) {
  struct Case {
    double value;
    const char* text;
  };
  // 0.1 + 0.2 is slightly more than .3 as a double and still prints " .3 ", because only 7
  // significant digits are kept; -0.0 must lose its sign.
  const Case kCases[] = {
      {0, " 0 "},           {5, " 5 "},
      {-2.5, "-2.5 "},      {.5, " .5 "},
      {-.5, "-.5 "},        {12.5, " 12.5 "},
      {150, " 150 "},       {-1000, "-1000 "},
      {0.1 + 0.2, " .3 "},  {-0.0, " 0 "},
      {98.7, " 98.7 "},     {32767, " 32767 "},
      {.05, " .05 "},       {99999.9, " 99999.9 "},
      {123456, " 123456 "}, {-3276.8, "-3276.8 "},
      {1e-7, " 1E-07 "},
  };
  for (const Case& c : kCases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  EXPECT_EQ(NumberTextNoLeadingBlank(-2), "-2 ");
  EXPECT_EQ(NumberTextNoLeadingBlank(8), "8 ");
  EXPECT_EQ(NumberTextNoTrailingBlank(12.5), " 12.5");
  // The same table serves again: trimming a row's blanks must give exactly its shortest digits.
  for (const Case& c : kCases) EXPECT_EQ(ShortestDigits(c.value), std::string(Trim(c.text))) << c.value;
  // Seven digits still print in full; 1e7 needs an eighth and turns to the exponent form.
  EXPECT_EQ(ShortestDigits(9999999), "9999999");
  EXPECT_EQ(ShortestDigits(1e7), "1E+07");
}

TEST(Picture, RightAlignedFields) {
  struct Case {
    const char* picture;
    double value;
    const char* text;
  };
  // 5.25 is exact in binary, so " 5.3" shows the half going away from zero; rounding to even would
  // give 5.2.
  const Case kCases[] = {
      {"##.", 60, "60."},
      {"###.", 250, "250."},
      {"###.", 60, " 60."},
      {"##", 7, " 7"},
      {"#", 3, "3"},
      {"##.#", 5.25, " 5.3"},
      {"##.#", .5, " 0.5"},
      {" ###.#", 12.34, "  12.3"},
      {"###.#", -2.5, " -2.5"},
      {"##", 123, "%123"},
      {"###", 999, "999"},
      {"##", -5, "-5"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Picture(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

TEST(PrintLine, TabsAndZones) {
  EXPECT_EQ(PrintLine("ab").Tab(5).Add("c").str(), "ab  c");
  EXPECT_EQ(PrintLine("abcdef").Tab(3).Add("x").str(), "abcdefx");
  // Three characters are filled up to 14, so x lands in column 15.
  EXPECT_EQ(PrintLine(" 0 ").NextZone().Add("x").str(), " 0            x");
  // A line that ends exactly on a zone boundary still moves on, by a whole zone of 14 blanks.
  EXPECT_EQ(PrintLine(std::string(14, 'a')).NextZone().Length(), 28);
}

TEST(ParseNumberAnswer, TypedNumbers) {
  EXPECT_EQ(ParseNumberAnswer(""), 0.0);
  EXPECT_EQ(ParseNumberAnswer("  "), 0.0);
  EXPECT_EQ(ParseNumberAnswer(" 12 "), 12.0);
  EXPECT_EQ(ParseNumberAnswer("-1"), -1.0);
  EXPECT_EQ(ParseNumberAnswer("2.5"), 2.5);
  EXPECT_EQ(ParseNumberAnswer(".5"), 0.5);
  EXPECT_EQ(ParseNumberAnswer("7."), 7.0);
  EXPECT_FALSE(ParseNumberAnswer("abc"));
  EXPECT_FALSE(ParseNumberAnswer("1.2.3"));
  EXPECT_EQ(ParseNumberAnswer("+999999999"), 999999999.0);
  EXPECT_FALSE(ParseNumberAnswer("1234567890123456789012345"));
  EXPECT_FALSE(ParseNumberAnswer("1-"));
  EXPECT_FALSE(ParseNumberAnswer("."));
  EXPECT_FALSE(ParseNumberAnswer("1 2"));
  // Ten digits, one more than the limit.
  EXPECT_FALSE(ParseNumberAnswer("4294967297"));
  EXPECT_EQ(ParseNumberAnswer("999999999"), 999999999.0);
  EXPECT_TRUE(IsWholeNumber(*ParseNumberAnswer("10")));
  EXPECT_FALSE(IsWholeNumber(*ParseNumberAnswer("2.5")));
  EXPECT_FALSE(HasAtMostOneDecimal(*ParseNumberAnswer("1.25")));
  EXPECT_TRUE(HasAtMostOneDecimal(*ParseNumberAnswer("1.2")));
}

// Doses compared and added as whole tenths: two decimals round to the nearer tenth, halves away
// from zero.
TEST(Tenths, RoundsToTheNearestTenth) {
  EXPECT_EQ(Tenths(2.25), 23);
  EXPECT_EQ(Tenths(-2.25), -23);
  EXPECT_EQ(Tenths(2.24), 22);
  EXPECT_EQ(Tenths(12.5), 125);
  EXPECT_EQ(Tenths(0.1 + 0.2), 3);
}

TEST(OneDecimal, HalvesUp) {
  EXPECT_DOUBLE_EQ(OneDecimal(2.25), 2.3);
  // The double nearest 0.15 lies slightly below it, and the result must still be 0.2.
  EXPECT_DOUBLE_EQ(OneDecimal(0.15), 0.2);
  EXPECT_DOUBLE_EQ(OneDecimal(4.04), 4.0);
}

}  // namespace
}  // namespace glucoplan
