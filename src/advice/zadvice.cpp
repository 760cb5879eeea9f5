// ZADVICE is not built yet: it says so and returns.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZAdvice(Suite& suite) { return ShowNotAvailable(suite, ProgramId::ZADVICE, ProgramId::ZMENU); }

}  // namespace glucoplan
