// What every screen of the prescription editor shares: the title, its answer rows (cleared to
// column 75), the number entry with its "Illegal value - reenter" note, the check failure that
// waits for a key, and the orderly message that goes back to the editor.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/result.h"
#include "console/console.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "prescription/number_entry.h"

namespace glucoplan {

inline constexpr int kAnswerRowEnd = 75;  // answer rows are cleared up to this column

// The editor's answer row `row`.
inline AnswerAt PlanAnswerRow(int row) { return {row, 1, kAnswerRowEnd}; }

// Clears the screen, "Computerized prescription for " + name on row 1, row 2 blank; the cursor
// is left at the start of row 3.
void ShowPlanTitle(Console& screen, std::string_view patient_name);

// Reads a number on answer_row until CheckNumberAnswer accepts it; each refused answer beeps and
// shows "Illegal value - reenter" on the row below. Returns the accepted value.
double ReadPlanNumber(Console& screen, int answer_row, double lower, double upper, NumberMode mode);
// The same with a check of its own (a glucose of the run's unit).
double ReadPlanAnswer(Console& screen, int answer_row,
                      const std::function<std::optional<double>(std::string_view)>& check);
// A glucose limit from lower to upper mg/dL typed in the unit (plan_glucose.h); its mg/dL.
int ReadPlanGlucose(Console& screen, int answer_row, int lower, int upper, GlucoseUnit unit);

// Beeps, shows message on row and PressAnyKey below it.
void ShowCheckFailure(Console& screen, int row, std::string_view message);

// The orderly message for a file the prescription programs could not read or write, saying that
// the editor follows; returns ZPLAN.
ProgramId ShowProblemBackToEditor(Suite& suite, const FileProblem& problem);

}  // namespace glucoplan
