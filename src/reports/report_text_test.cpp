#include "reports/report_text.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// Means rounded with halves upward, for sums below zero too (the average of negative doses).
TEST(ReportText, RoundedMeanHalvesUpward) {
  struct Case {
    long sum;
    long count;
    long mean;
  };
  const Case kCases[] = {{5, 2, 3},   {7, 2, 4},   {1, 3, 0},  {2, 3, 1},   {0, 4, 0},
                         {-5, 2, -2}, {-7, 2, -3}, {-1, 3, 0}, {-2, 3, -1}, {-25, 10, -2}};
  for (const Case& c : kCases) EXPECT_EQ(RoundedMean(c.sum, c.count), c.mean) << c.sum << " / " << c.count;
}

TEST(ReportText, TitlesCentreTheNameUpToItsFirstTwoBlanks) {
  EXPECT_EQ(TitleNameLength("Test Patient                  "), 12);
  EXPECT_EQ(TitleNameLength("Anna Maria Theresa Example Doe"), 29);  // no two blanks in a row
  EXPECT_EQ(CentringBlanks(12), 34);
  EXPECT_EQ(CentringBlanks(13), 33);  // the title stands a half column left of the middle
  EXPECT_EQ(CentringBlanks(90), 0);
}

TEST(ReportText, FieldsPlacedAtColumns) {
  EXPECT_EQ(ReportLine().Place(5, "ab").Place(1, "x").Place(6, "cd").str(), "x   acd");
}

}  // namespace
}  // namespace glucoplan
