/*
 * Prepares a day for entry: one of the two Carry functions collects doses by column, and
 * DayForEntry places them in a day that was never saved.
 */
#include "entry/day_loading.h"

#include "common/regimen.h"

namespace glucoplan {

CarryDoses NoCarry() { return Filled<double, 13>(kNoCarry); }

CarryDoses CarryFromPreviousDay(const DayRecord& previous) {
  CarryDoses carry = NoCarry();
  for (int c = 1; c <= kInsulinColumns; ++c) {
    if (!IsSupplementColumn(c) && ColumnLetter(ColumnView::kDayGrid, previous.regimen, c) == 'Y')
      carry[c] = previous.insulin_taken[c];
  }
  return carry;
}

CarryDoses CarryFromSavedDay(const DayRecord& saved) {
  CarryDoses carry = NoCarry();
  for (int c = 1; c <= kInsulinColumns; ++c) {
    if (!IsSupplementColumn(c)) carry[c] = saved.insulin_taken[c];
  }
  return carry;
}

DayRecord DayForEntry(DayRecord day, const Date& date, int regimen, const CarryDoses& carry) {
  day.regimen = regimen;
  if (!day.Saved()) {
    for (int c = 1; c <= kInsulinColumns; ++c) {
      // Both conditions matter: a carried 0 is a real dose, unlike kNoCarry, and a dose from a
      // column the new regimen does not use is dropped.
      if (carry[c] != kNoCarry && ColumnLetter(ColumnView::kDayGrid, regimen, c) == 'Y')
        day.insulin_taken[c] = carry[c];
    }
  }
  SetSavedDate(day, date);
  return day;
}

}  // namespace glucoplan
