/*
 * Runs argument lists through the lookups and checks both the values handed out and the message
 * Finish gives at the end.
 */
#include "console/verb_arguments.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(VerbArguments, TakesOptionsFlagsAndPositionalsInAnyOrder) {
  VerbArguments args({"--dry-run", "days.csv", "--patient", "12", "--out", "x.pdf"});
  EXPECT_EQ(args.Number("--patient", 1, 99), 12);
  EXPECT_EQ(args.Value("--out"), "x.pdf");
  // An absent option is no error, so Finish can still return an empty text below.
  EXPECT_EQ(args.Value("--from"), std::nullopt);
  EXPECT_TRUE(args.Flag("--dry-run"));
  EXPECT_FALSE(args.Flag("--all-days"));
  // Asked for last: "12" and "x.pdf" are claimed by now, which leaves one positional.
  EXPECT_EQ(args.Positionals(), std::vector<std::string>{"days.csv"});
  EXPECT_EQ(args.Finish(), "");
}

TEST(VerbArguments, ReportsTheFirstProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // In the last case Number succeeds with 3, and only Finish notices that "--paper" was left over.
  const Case kCases[] = {
      {{"--patient"}, "--patient needs a value"},
      {{"--patient", "0"}, "--patient takes a whole number from 1 to 99, not \"0\""},
      {{"--patient", "1x"}, "--patient takes a whole number from 1 to 99, not \"1x\""},
      {{"--patient", "1", "--patient", "2"}, "--patient is given twice"},
      {{"--patient", "3", "--paper", "a4"}, "unknown argument \"--paper\""},
  };
  for (const Case& c : kCases) {
    VerbArguments args(c.args);
    args.Number("--patient", 1, 99);
    EXPECT_EQ(args.Finish(), c.error) << c.args.size();
  }
}

}  // namespace
}  // namespace glucoplan
