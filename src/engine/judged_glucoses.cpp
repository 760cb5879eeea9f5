#include "engine/judged_glucoses.h"

#include <cmath>

namespace glucoplan {

DayRecord JudgedDay(const DayRecord& day, GlucoseUnit unit) {
  DayRecord judged = day;
  if (unit == GlucoseUnit::kMgPerDl) return judged;
  for (int& glucose : judged.glucose) glucose = JudgedMgdl(glucose, unit);
  return judged;
}

HistoryWindow JudgedWindow(const HistoryWindow& window, GlucoseUnit unit) {
  HistoryWindow judged = window;
  if (unit == GlucoseUnit::kMgPerDl) return judged;
  for (DayRecord& day : judged.slot) day = JudgedDay(day, unit);
  return judged;
}

Glucose TableGlucose(double value) { return {static_cast<int>(std::lround(value))}; }

Prescription JudgedPrescription(const Prescription& prescription, GlucoseUnit unit) {
  Prescription judged = prescription;
  if (unit == GlucoseUnit::kMgPerDl) return judged;
  for (int& limit : judged.glucose_upper) limit = JudgedMgdl(limit, unit);
  for (int& limit : judged.glucose_lower) limit = JudgedMgdl(limit, unit);
  for (SupplementTable& table : judged.supplement_tables) {
    for (int row = 1; row <= 10; ++row) {
      for (int item : {3 * row - 2, 3 * row - 1}) table[item] = JudgedMgdl(TableGlucose(table[item]).mg_dl, unit);
    }
  }
  return judged;
}

}  // namespace glucoplan
