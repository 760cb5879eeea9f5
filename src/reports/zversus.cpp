// ZVERSUS is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZVersus(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZVERSUS, ProgramId::ZMENU); }

}  // namespace glucoplan
