// ZTALLY is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZTally(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZTALLY, ProgramId::ZMENU); }

}  // namespace glucoplan
