// One page of the printed daily worksheet: day blocks on which the patient notes glucoses,
// doses and reactions (and, with the extra section, ketones, activity, diet, a comment and the
// weight), with the insulin boxes the regimen does not use blocked by "****". Pure.
#pragma once

#include <string>
#include <vector>

#include "common/glucose_unit.h"
#include "common/records.h"

namespace glucoplan {

struct WorksheetInput {
  std::string name;           // the 30-character name field
  Prescription prescription;  // regimen, intermediate_insulin and the bedtime supplement flags
  bool extra = false;         // the extra section: 2 days a page instead of 4
  // In mmol/L the glucose heading names the unit, so that the values noted are typed back in it.
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
};

// The 13 insulin boxes: "****" for a column the regimen does not use, four blanks otherwise.
// The bedtime supplement is blocked when it is allowed neither when well nor when sick; a
// regimen outside 1..7 blocks nothing.
OneBased<std::string, 13> WorksheetCells(const Prescription& prescription);

// The lines of one page, ending with a line kFormFeedLine (report_text.h).
std::vector<std::string> BuildWorksheetPage(const WorksheetInput& input);

}  // namespace glucoplan
