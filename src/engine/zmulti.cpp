// ZMULTI is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZMulti(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZMULTI, ProgramId::ZMENU); }

}  // namespace glucoplan
