// ZROLLOVR is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZRollovr(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZROLLOVR, ProgramId::ZMENU); }

}  // namespace glucoplan
