/*
 * Checks which typed answers count as no, yes or neither.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(Text, YesNoWithDefaultIsNoForReturnAndBlank) {
  for (const char* no : {"", " ", "n", "N"}) EXPECT_EQ(YesNoWithDefault(no), false) << '"' << no << '"';
  for (const char* yes : {"y", "Y"}) EXPECT_EQ(YesNoWithDefault(yes), true) << yes;
  // EXPECT_FALSE passes here only for nullopt; an optional holding false would fail.
  for (const char* refused : {"x", "yes", "1"}) EXPECT_FALSE(YesNoWithDefault(refused)) << refused;
}

}  // namespace
}  // namespace glucoplan
