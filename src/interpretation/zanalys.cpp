// ZANALYS is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZAnalys(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZANALYS, ProgramId::ZMENU); }

}  // namespace glucoplan
