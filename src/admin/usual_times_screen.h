// The screen after the profile: the patient's usual times of breakfast, lunch, dinner and bed
// (common/usual_times.h), shown and corrected line by line, then written when one changed. They
// place the readings of a meter or a sensor on the times of day (the readings command).
#pragma once

#include <string>
#include <vector>

#include "common/result.h"
#include "common/usual_times.h"
#include "console/suite.h"

namespace glucoplan {

// The screen's lines for the times (rows 1 to 9).
std::vector<std::string> UsualTimesLines(const UsualTimes& times);

// Shows and edits patient_number's usual times; a problem when they cannot be read or written.
Status AskUsualTimes(Suite& suite, int patient_number);

}  // namespace glucoplan
