#include "common/records.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// The columns of each dose time and the glucose times of each period, as the day grid lays them out.
TEST(DayIndices, DoseTimesAndPeriods) {
  struct Case {
    int index;  // a dose time and the period that ends at it
    int routine, supplement, intermediate;
    int early, late;
  };
  const Case kCases[] = {
      {.index = 1, .routine = 1, .supplement = 2, .intermediate = 3, .early = 1, .late = 2},
      {.index = 2, .routine = 4, .supplement = 5, .intermediate = 6, .early = 3, .late = 4},
      {.index = 3, .routine = 7, .supplement = 8, .intermediate = 9, .early = 5, .late = 6},
      {.index = 4, .routine = 10, .supplement = 11, .intermediate = 12, .early = 7, .late = 8},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(RoutineColumn(c.index), c.routine);
    EXPECT_EQ(SupplementColumn(c.index), c.supplement);
    EXPECT_EQ(IntermediateColumn(c.index), c.intermediate);
    EXPECT_EQ(EarlyGlucoseTime(c.index), c.early);
    EXPECT_EQ(LateGlucoseTime(c.index), c.late);
    EXPECT_EQ(GlucoseTimeOfDoseTime(c.index), c.late);
    EXPECT_EQ(DoseTimeOfGlucoseTime(c.late), c.index);
    EXPECT_EQ(PeriodOfGlucoseTime(c.early), c.index);
    EXPECT_EQ(PeriodOfGlucoseTime(c.late), c.index);
    for (const int column : {c.routine, c.supplement, c.intermediate}) EXPECT_EQ(DoseTimeOfColumn(column), c.index);
  }
  std::string supplements;
  for (int column = 0; column <= kInsulinColumns + 1; ++column) supplements += IsSupplementColumn(column) ? 'S' : '.';
  EXPECT_EQ(supplements, "..S..S..S..S...");  // columns 0..14: only 2, 5, 8 and 11
}

}  // namespace
}  // namespace glucoplan
