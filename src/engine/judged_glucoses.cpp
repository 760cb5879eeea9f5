/*
 * Works on copies: the day, window or prescription passed in stays as it is, and the copy's
 * glucose figures go through JudgedMgdl. A comparison holds only when both of its sides were
 * judged in the same unit.
 */
#include "engine/judged_glucoses.h"

namespace glucoplan {

namespace {

void JudgeGlucoses(DayRecord& day, GlucoseUnit unit) {
  for (int& glucose : day.glucose) glucose = JudgedMgdl(glucose, unit);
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

// A limit of the file as a whole mg/dL (a damaged file's far one held at 99999), judged.
int JudgedLimit(double limit, GlucoseUnit unit) { return JudgedMgdl(WholeMgdl(limit), unit); }

}  // namespace

Prescription JudgedPrescription(const Prescription& prescription, GlucoseUnit unit) {
  Prescription judged = prescription;
  // Returning here means that in mg/dL no limit is made whole or held at 99999.
  if (unit == GlucoseUnit::kMgPerDl) return judged;
  for (int& limit : judged.glucose_upper) limit = JudgedLimit(limit, unit);
  for (int& limit : judged.glucose_lower) limit = JudgedLimit(limit, unit);
  for (SupplementTable& table : judged.supplement_tables) {
    // Items run in threes: row 1 judges items 1 and 2, row 10 items 28 and 29, and item 3 * row is
    // left alone.
    for (int row = 1; row <= 10; ++row) {
      for (int item : {3 * row - 2, 3 * row - 1}) table[item] = JudgedLimit(table[item], unit);
    }
  }
  return judged;
}

}  // namespace glucoplan
