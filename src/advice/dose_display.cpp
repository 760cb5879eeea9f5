/*
 * Works out each dose shown from the stored results of yesterday and today. AdviceSlot first
 * brings a day into the form the dose functions count on, in which regimen 0 means no data and
 * each suggestion can be added as it is. The dose functions then differ in which day's change they
 * add, depending on when that change is computed.
 */
#include "advice/dose_display.h"

#include "engine/dose_engine.h"
#include "engine/history_window.h"

namespace glucoplan {

DayRecord NoDataDay() {
  DayRecord day = EmptyWindowSlot();
  // A glucose of 0 would pass for a measured one in SupplementDose.
  day.glucose.fill(GLUCOSE_MISSING);
  return day;
}

DayRecord AdviceSlot(const DayRecord& day) {
  if (day.regimen == 0) return NoDataDay();
  DayRecord slot = day;
  if (SuggestionsNeverComputed(slot)) slot.insulin_suggested.fill(0);
  return slot;
}

// Returns a reference into days, so days must outlive its use.
const DayRecord& ReferenceDay(const AdviceDays& days, DoseDay when) {
  return when == DoseDay::kToday ? days.yesterday : days.today;
}

bool NoPriorDose(const AdviceDays& days, DoseDay when) { return ReferenceDay(days, when).regimen == 0; }

double RoutineRegular(const AdviceDays& days, DoseDay when, int dose_time) {
  const int c = RoutineColumn(dose_time);
  const DayRecord& ref = ReferenceDay(days, when);
  return ref.insulin_taken[c] + ref.insulin_suggested[c];
}

std::optional<double> SupplementDose(const AdviceDays& days, DoseDay when, int dose_time) {
  if (when == DoseDay::kTomorrow || days.today.regimen == 0) return std::nullopt;
  if (days.today.glucose[GlucoseTimeOfDoseTime(dose_time)] == GLUCOSE_MISSING) return std::nullopt;
  return days.today.insulin_suggested[SupplementColumn(dose_time)];
}

double IntermediateDose(const AdviceDays& days, DoseDay when, int dose_time, int regimen) {
  const int c = IntermediateColumn(dose_time);
  // The breakfast intermediate is judged by the before-dinner glucose unless it is a night
  // insulin (ULTRALENTE), so its change was computed the day before, like a routine dose.
  if (dose_time == 1 && !IsNightInsulin(regimen, 3)) {
    const DayRecord& ref = ReferenceDay(days, when);
    return ref.insulin_taken[3] + ref.insulin_suggested[3];
  }
  // This change is computed on the morning of the dose itself, so tomorrow's is not known yet and
  // today's taken dose stands alone.
  if (when == DoseDay::kToday) return days.yesterday.insulin_taken[c] + days.today.insulin_suggested[c];
  return days.today.insulin_taken[c];
}

double BasalRate(const AdviceDays& days, DoseDay when) {
  if (when == DoseDay::kToday) return days.yesterday.insulin_taken[13] + days.today.insulin_suggested[13];
  return days.today.insulin_taken[13];
}

// For the pump, choice 3 visits today's dinner, bedtime and basal rate, then tomorrow's breakfast
// and lunch.
void ForEachListedDose(int choice, int regimen, const std::function<void(DoseDay, int)>& visit) {
  for (int k = choice; k <= choice + 3; ++k) {
    const DoseDay when = k <= 4 ? DoseDay::kToday : DoseDay::kTomorrow;
    visit(when, k <= 4 ? k : k - 4);
    if (UsesPump(regimen) && (k == 4 || k == 8)) visit(when, 0);
  }
}

void DayHeadings::AddFor(DoseDay when, std::vector<std::string>& lines) {
  // last_ starts empty, so the first dose listed always brings a heading.
  if (last_ == when) return;
  last_ = when;
  lines.emplace_back();
  lines.push_back(std::string(when == DoseDay::kToday ? "TODAY" : "TOMORROW") + "'S SUGGESTED INSULIN DOSES");
  lines.emplace_back();
}

}  // namespace glucoplan
