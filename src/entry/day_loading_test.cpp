/*
 * Checks which doses pass from one day to the next, and that a day already saved keeps its own.
 */
#include "entry/day_loading.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// Each dose equals its column number, so a dose that lands in the wrong column is noticed.
DayRecord WithDoses(int regimen) {
  DayRecord day;
  day.saved_month = 1;
  day.regimen = regimen;
  for (int c = 1; c <= 13; ++c) day.insulin_taken[c] = c;
  return day;
}

TEST(DayLoading, CarriedDosesFollowThePreviousDaysRegimen) {
  const CarryDoses carry = CarryFromPreviousDay(WithDoses(1));  // "YYYNYNYYYNNNn"
  // The mask marks columns 1, 2, 3, 5, 7, 8 and 9 as used; 2, 5 and 8 are supplements, which
  // leaves 1, 3, 7 and 9.
  const double want[] = {1,        kNoCarry, 3,        kNoCarry, kNoCarry, kNoCarry, 7,
                         kNoCarry, 9,        kNoCarry, kNoCarry, kNoCarry, kNoCarry};
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(carry[c], want[c - 1]) << "column " << c;

  DayRecord never_saved;
  for (double dose : CarryFromPreviousDay(never_saved)) EXPECT_EQ(dose, kNoCarry);

  const CarryDoses saved = CarryFromSavedDay(WithDoses(1));
  // Regimen 1 does not use column 4, yet it is carried: the regimen is applied later, in
  // DayForEntry.
  EXPECT_EQ(saved[4], 4);  // every column but the supplements
  EXPECT_EQ(saved[11], kNoCarry);
}

TEST(DayLoading, OnlyANeverSavedDayTakesCarriedDosesInItsRegimensColumns) {
  const CarryDoses carry = CarryFromSavedDay(WithDoses(7));
  const Date date{1, 2, 86, 4};
  const DayRecord fresh = DayForEntry(DayRecord::Blank(), date, 3, carry);  // "YYNYYNYYNNNYn"
  EXPECT_EQ(fresh.regimen, 3);
  EXPECT_EQ(fresh.insulin_taken[1], 1);
  EXPECT_EQ(fresh.insulin_taken[2], 0);  // supplement
  EXPECT_EQ(fresh.insulin_taken[3], 0);  // not used by regimen 3
  EXPECT_EQ(fresh.insulin_taken[12], 12);
  EXPECT_EQ(fresh.saved_month, 1);
  EXPECT_EQ(fresh.saved_day, 2);
  EXPECT_EQ(fresh.saved_weekday, 4);

  DayRecord stored = WithDoses(2);
  // The carry holds 1 for this column, so a result of 6 shows that the saved day was left alone.
  stored.insulin_taken[1] = 6;
  EXPECT_EQ(DayForEntry(stored, date, 3, carry).insulin_taken[1], 6);
}

}  // namespace
}  // namespace glucoplan
