// ZLOGDAY is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZLogDay(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZLOGDAY, ProgramId::ZMENU); }

}  // namespace glucoplan
