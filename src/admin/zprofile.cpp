// ZPROFILE is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZProfile(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZPROFILE, ProgramId::ZMENU); }

}  // namespace glucoplan
