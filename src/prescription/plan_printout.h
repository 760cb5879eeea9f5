// The printed computerized prescription, in the short or the long form, in words a patient can
// follow: the regimen, the target glucoses, when to call the doctor, the supplement tables, the
// reductions after hypoglycemia, the additional instructions and the increase rules. Pure.
#pragma once

#include <string>
#include <vector>

#include "common/records.h"

namespace glucoplan {

enum class PlanForm { kShort, kLong };

struct PlanPrintoutInput {
  std::string name;         // the 30-character name field
  std::string doctor_name;  // the 30-character doctor field of the patient header
  int mode = kSimpleMode;   // Simple: no tables, no reductions, no increase rules
  Prescription prescription;
  Instructions instructions = BlankInstructions();
};

// The printed lines; each page ends with a line kFormFeedLine (report_text.h).
std::vector<std::string> BuildPlanPrintout(const PlanPrintoutInput& input, PlanForm form);

}  // namespace glucoplan
