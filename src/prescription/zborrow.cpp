// ZBORROW is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZBorrow(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZBORROW, ProgramId::ZMENU); }

}  // namespace glucoplan
