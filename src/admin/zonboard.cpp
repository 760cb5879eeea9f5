// ZONBOARD is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZOnboard(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZONBOARD, ProgramId::ZMENU); }

}  // namespace glucoplan
