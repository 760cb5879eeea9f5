// The doses the suggestion screens show: the two days they rest on (yesterday and today) and the
// routine REGULAR (R), supplement (S), intermediate (I) and basal rate (B) of each dose time of
// today and tomorrow, from the stored results.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/one_based.h"
#include "common/records.h"
#include "common/regimen.h"

namespace glucoplan {

// Yesterday (slot 2) and today (slot 1). A day without data has regimen 0 (see NoDataDay).
struct AdviceDays {
  DayRecord yesterday;
  DayRecord today;
};

// A day that is not in the file or was never saved: zeros, regimen 0, glucoses not measured.
DayRecord NoDataDay();
// The day as the suggestion screens keep it: a day of regimen 0 counts as no data, and
// suggestions that were never computed count as no change (0).
DayRecord AdviceSlot(const DayRecord& day);

enum class DoseDay { kToday, kTomorrow };

// The day the doses rest on: yesterday for today's doses, today for tomorrow's.
const DayRecord& ReferenceDay(const AdviceDays& days, DoseDay when);
// The reference day has no data, so there is no prior insulin dose.
bool NoPriorDose(const AdviceDays& days, DoseDay when);

// Dose time s = 1..4 (breakfast, lunch, dinner, bedtime).
double RoutineRegular(const AdviceDays& days, DoseDay when, int dose_time);
// The supplement; nullopt when it is not known yet (tomorrow's, or today's glucose at the dose
// time not measured, or today without data).
std::optional<double> SupplementDose(const AdviceDays& days, DoseDay when, int dose_time);
double IntermediateDose(const AdviceDays& days, DoseDay when, int dose_time, int regimen);
double BasalRate(const AdviceDays& days, DoseDay when);

// The dose times the suggestion screens list from a (lowered) choice 1..5: four of them, today's
// from the choice on, then tomorrow's; for the pump each day's basal rate follows its bedtime.
// visit(when, s) is called for dose time s 1..4, visit(when, 0) for a basal rate.
void ForEachListedDose(int choice, int regimen, const std::function<void(DoseDay, int)>& visit);

// "TODAY'S SUGGESTED INSULIN DOSES" (or TOMORROW'S) between blank lines, added to the lines when
// the listed doses pass from one day to the next.
class DayHeadings {
 public:
  void AddFor(DoseDay when, std::vector<std::string>& lines);

 private:
  std::optional<DoseDay> last_;
};

}  // namespace glucoplan
