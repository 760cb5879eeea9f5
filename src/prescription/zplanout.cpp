// ZPLANOUT is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZPlanOut(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZPLANOUT, ProgramId::ZMENU); }

}  // namespace glucoplan
