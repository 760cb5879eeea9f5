#include "engine/judged_glucoses.h"

#include <algorithm>
#include <cmath>

namespace glucoplan {

namespace {

// A glucose judged as shown (common/glucose.h looks the values a day can hold up in a table).
int Judged(int mg_dl, GlucoseUnit unit) { return JudgedMgdl(mg_dl, unit); }

void JudgeGlucoses(DayRecord& day, GlucoseUnit unit) {
  for (int& glucose : day.glucose) glucose = Judged(glucose, unit);
}

}  // namespace

DayRecord JudgedDay(const DayRecord& day, GlucoseUnit unit) {
  DayRecord judged = day;
  JudgeGlucoses(judged, unit);
  return judged;
}

HistoryWindow JudgedWindow(const HistoryWindow& window, GlucoseUnit unit) {
  HistoryWindow judged = window;
  for (DayRecord& day : judged.slot) JudgeGlucoses(day, unit);
  return judged;
}

namespace {

// A limit far outside every glucose (a damaged file may hold one) is met the same way by every
// glucose from 0 to 999 at this bound, and its shown tenths stay within range.
constexpr double kFarthestLimit = 99999;

}  // namespace

Glucose TableGlucose(double value) {
  return {static_cast<int>(std::lround(std::clamp(value, -kFarthestLimit, kFarthestLimit)))};
}

namespace {

int JudgedLimit(double limit, GlucoseUnit unit) {
  if (limit >= 0 && limit <= 1000 && limit == static_cast<int>(limit)) return Judged(static_cast<int>(limit), unit);
  return Judged(TableGlucose(limit).mg_dl, unit);
}

}  // namespace

Prescription JudgedPrescription(const Prescription& prescription, GlucoseUnit unit) {
  Prescription judged = prescription;
  if (unit == GlucoseUnit::kMgPerDl) return judged;
  for (int& limit : judged.glucose_upper) limit = JudgedLimit(limit, unit);
  for (int& limit : judged.glucose_lower) limit = JudgedLimit(limit, unit);
  for (SupplementTable& table : judged.supplement_tables) {
    for (int row = 1; row <= 10; ++row) {
      for (int item : {3 * row - 2, 3 * row - 1}) table[item] = JudgedLimit(table[item], unit);
    }
  }
  return judged;
}

}  // namespace glucoplan
