/*
 * Prepares the data shared by the explanation screens. MakeExplanationData copies the window and
 * prescription, converts the copies to their judged values, and derives the column mask, affected
 * glucoses and insulin name from today's regimen. WordsFor then tells, for one dose, which day's
 * record and which day's suggestion it rests on.
 */
#include "advice/explanation_data.h"

#include "common/text.h"
#include "engine/judged_glucoses.h"

namespace glucoplan {

ExplanationWindow::ExplanationWindow() { slot.fill(NoDataDay()); }

// For Jan 5, slot 0 becomes Jan 6, slot 1 Jan 5 and slot 8 Dec 29.
void LabelSlots(ExplanationWindow& window, const Date& today) {
  window.label[0] = ShortDate(NextDay(today));
  Date day = today;
  for (int k = 1; k <= kExplanationSlots; ++k) {
    window.label[static_cast<std::size_t>(k)] = ShortDate(day);
    day = PreviousDay(day);
  }
}

std::string ExplanationData::KindName(int column) const {
  return InsulinKindName(regimen, prescription.intermediate_insulin, KindOfColumn(column));
}

std::string ExplanationData::InsulinName(int column) const {
  return DoseColumnName(regimen, prescription.intermediate_insulin, column);
}

ExplanationData MakeExplanationData(const ExplanationWindow& window, const Prescription& prescription,
                                    std::string heading, GlucoseUnit unit) {
  ExplanationData data;
  data.window = window;
  // Works on the copy, so the caller's window keeps its glucoses as entered.
  for (DayRecord& day : data.window.slot) day = JudgedDay(day, unit);
  data.prescription = JudgedPrescription(prescription, unit);
  data.unit = unit;
  data.regimen = window[1].regimen;
  data.mask = DayMask(ColumnView::kCalculation, data.regimen, BedtimeSupplementAllowed(window[1].sick, prescription));
  data.affected = AffectedGlucose(data.regimen, AffectedUse::kExplanation);
  data.intermediate_name = InsulinKindName(data.regimen, prescription.intermediate_insulin, 3);
  data.heading = std::move(heading);
  return data;
}

DoseWords WordsFor(const ExplainedDose& dose, const OneBased<int, 13>& affected) {
  DoseWords words;
  words.glucose_time = affected[dose.column];
  words.period = PeriodOfGlucoseTime(words.glucose_time);
  // Glucose time 2 puts the change one day after the reference day: slot 1 instead of 2 for
  // today's dose, slot 0 (not known yet) instead of 1 for tomorrow's.
  const bool night = words.glucose_time == 2;
  if (dose.reference_slot == 2) {
    words.dose_word = "TODAY'S";
    words.actual_word = "YESTERDAY'S";
    words.change_slot = night ? 1 : 2;
    words.change_word = night ? "TODAY'S" : "YESTERDAY'S";
  } else {
    words.dose_word = "TOMORROW'S";
    words.actual_word = "TODAY'S";
    words.change_slot = night ? 0 : 1;
    words.change_word = night ? "TOMORROW'S" : "TODAY'S";
  }
  return words;
}

}  // namespace glucoplan
