// The lines of the multi-day suggestion report: the key to the codes, and for each day its
// glucoses, doses and reactions followed by the insulin doses suggested for it. Pure; the same
// lines go to the screen and to the printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/glucose_unit.h"
#include "common/records.h"

namespace glucoplan {

// The key page, printed once before the first reported day.
std::vector<std::string> ReportKeyLines();

struct ReportDay {
  std::string_view patient_name;
  const DayRecord& day;           // the day as computed
  const DayRecord& previous_day;  // the day before as the day table holds it; regimen 0: no prior dose
  const OneBased<double, 13>& previous_suggestions;  // computed for the day before in this run
  const Prescription& prescription;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // of the glucose cells
};

// The lines of one day, from the name and date to the closing line of dashes.
std::vector<std::string> ReportDayLines(const ReportDay& report);

}  // namespace glucoplan
