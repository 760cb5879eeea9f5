// ZROSTER is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZRoster(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZROSTER, ProgramId::ZMENU); }

}  // namespace glucoplan
