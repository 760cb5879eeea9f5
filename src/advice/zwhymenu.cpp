// ZWHYMENU is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZWhyMenu(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZWHYMENU, ProgramId::ZMENU); }

}  // namespace glucoplan
