#include "entry/day_loading.h"

namespace glucoplan {

CarryDoses NoCarry() { return Filled<double, 13>(kNoCarry); }

CarryDoses CarryFromPreviousDay(const DayRecord& previous) {
  CarryDoses carry = NoCarry();
  for (int c = 1; c <= 13; ++c) {
    if (!IsSupplementColumn(c) && ColumnMaskLetter(previous.regimen, c) == 'Y') carry[c] = previous.insulin_taken[c];
  }
  return carry;
}

CarryDoses CarryFromSavedDay(const DayRecord& saved) {
  CarryDoses carry = NoCarry();
  for (int c = 1; c <= 13; ++c) {
    if (!IsSupplementColumn(c)) carry[c] = saved.insulin_taken[c];
  }
  return carry;
}

DayRecord DayForEntry(DayRecord day, const Date& date, int regimen, const CarryDoses& carry) {
  day.regimen = regimen;
  if (!day.Saved()) {
    for (int c = 1; c <= 13; ++c) {
      if (carry[c] != kNoCarry && ColumnMaskLetter(regimen, c) == 'Y') day.insulin_taken[c] = carry[c];
    }
  }
  day.saved_month = date.month;
  day.saved_day = date.day;
  day.saved_year = date.year;
  day.saved_weekday = date.weekday;
  return day;
}

bool BedtimeSupplementUsed(char sick, const Prescription& prescription) {
  return (sick == 'N' && prescription.bedtime_supp_well == "Y") ||
         (sick == 'Y' && prescription.bedtime_supp_sick == "Y");
}

std::string DayMask(int regimen, char sick, const Prescription& prescription) {
  std::string mask;
  for (int c = 1; c <= 13; ++c) mask += ColumnMaskLetter(regimen, c);
  mask[10] = BedtimeSupplementUsed(sick, prescription) ? 'Y' : 'N';
  return mask;
}

}  // namespace glucoplan
