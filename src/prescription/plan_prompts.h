// The answer rows every screen of the prescription editor uses: the title, the number entry with
// its "Illegal value - reenter" message, the Y/N entries and the wait for any key.
#pragma once

#include <string_view>

#include "common/result.h"
#include "console/console.h"
#include "console/suite.h"
#include "prescription/number_entry.h"

namespace glucoplan {

inline constexpr int kAnswerRowEnd = 75;  // answer rows are cleared up to this column

// Clears the screen, "Computerized prescription for " + name on row 1, row 2 blank; the cursor
// is left at the start of row 3.
void ShowPlanTitle(Console& screen, std::string_view patient_name);

// Reads a number on answer_row until CheckNumberAnswer accepts it; each refused answer beeps and
// shows "Illegal value - reenter" on the row below. Returns the accepted value.
double ReadPlanNumber(Console& screen, int answer_row, double lower, double upper, NumberMode mode);

// A Y/N entry with default N on answer_row; refused answers beep and are asked again.
bool ReadYesNoWithDefault(Console& screen, int answer_row);

// A strict Y/N entry ("y" and "n" taken as "Y" and "N") on answer_row.
bool ReadStrictYesNo(Console& screen, int answer_row);

// Beeps, shows message on row and "Press any key to continue" below it, and waits for a key.
void ShowCheckFailure(Console& screen, int row, std::string_view message);

// The orderly message for a file the prescription programs could not read or write, saying that
// the editor follows; returns ZPLAN.
ProgramId ShowProblemBackToEditor(Suite& suite, const FileProblem& problem);

}  // namespace glucoplan
