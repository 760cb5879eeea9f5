/*
 * Checks the yes/no reading with its default and the shell quoting, each against a small table of
 * inputs. A failing case prints its input, so it can be found inside the loop.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(Text, YesNoWithDefaultIsNoForReturnAndBlank) {
  for (const char* no : {"", " ", "n", "N"}) EXPECT_EQ(YesNoWithDefault(no), false) << '"' << no << '"';
  for (const char* yes : {"y", "Y"}) EXPECT_EQ(YesNoWithDefault(yes), true) << yes;
  // An optional is false here only when it holds no value. An answer read as no would hold false
  // and fail this check, so refusal and no are kept apart.
  for (const char* refused : {"x", "yes", "1"}) EXPECT_FALSE(YesNoWithDefault(refused)) << refused;
}

TEST(Text, ShellWordQuotesOnlyWhatTheShellWouldRead) {
  struct Case {
    const char* text;
    const char* word;
  };
  const Case kCases[] = {
      {"/tmp/glucoplan-data_1/local-data", "/tmp/glucoplan-data_1/local-data"},
      {"demo-data", "demo-data"},
      {"My Files/data", "'My Files/data'"},
      {"it's", "'it'\\''s'"},
      {"$HOME/data", "'$HOME/data'"},
      {"~/data", "'~/data'"},
      {"", "''"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ShellWord(c.text), c.word) << c.text;
}

}  // namespace
}  // namespace glucoplan
