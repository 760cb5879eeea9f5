#include "common/glucose.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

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
  EXPECT_LT(Glucose{69}, Glucose{70});
  EXPECT_EQ(Glucose{}, Glucose::Missing());
}

}  // namespace
}  // namespace glucoplan
