// ZPLOT is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/suite.h"

namespace glucoplan {

ProgramId RunZPlot(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZPLOT, ProgramId::ZMENU); }

}  // namespace glucoplan
