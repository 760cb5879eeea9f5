// Item 14 of the prescription editor: the screen of the fifteen additional-instructions lines,
// the line-number question and the small line editor; leaving it writes the patient's FREEPn.
#pragma once

#include <string_view>

#include "common/data_dir.h"
#include "common/records.h"
#include "common/result.h"
#include "console/console.h"

namespace glucoplan {

// Edits *lines on the screen until the line number 0 (or RETURN), then writes them to FREEPn of
// patient_number. Returns the problem when the file could not be written (the lines stay edited).
Status EditInstructions(Console& screen, const DataDir& dir, int patient_number, std::string_view patient_name,
                        Instructions* lines);

}  // namespace glucoplan
