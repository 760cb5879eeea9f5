// Four months of one demo patient's days, lived and entered as the daily cycle has them: at
// each dose time the day so far is saved and the suggestions computed (ZDOSER's computation),
// the patient takes the suggested doses or, now and then, another one, and the glucoses that
// follow answer the insulin taken, the meals and the activity. At the end of each day the
// reasons for the doses taken differently are recorded as the comparison takes them.
#pragma once

#include <cstdint>
#include <vector>

#include "common/records.h"
#include "common/result.h"
#include "demo/demo_patients.h"

namespace glucoplan {

// The window of every demo patient: July to October 2026, entered from July 1 to October 30,
// so that October 31 is left for a day of one's own.
inline constexpr int kDemoFirstMonth = 7;
inline constexpr int kDemoFirstYear = 26;
inline constexpr int kDemoDaysEntered = 122;

struct DemoDays {
  CalendarRecord calendar;      // today's date: the last day entered
  std::vector<DayRecord> days;  // the 123 day slots of the patient data file, as stored
};

Expected<DemoDays> SimulateDemoDays(const DemoPatientPlan& plan, std::uint64_t seed);

}  // namespace glucoplan
