// ZDOSER is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZDoser(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZDOSER, ProgramId::ZMENU); }

}  // namespace glucoplan
