// ZSHEETS is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZSheets(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZSHEETS, ProgramId::ZMENU); }

}  // namespace glucoplan
