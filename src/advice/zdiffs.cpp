// ZDIFFS is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZDiffs(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZDIFFS, ProgramId::ZMENU); }

}  // namespace glucoplan
