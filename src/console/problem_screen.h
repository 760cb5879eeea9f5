// The orderly messages of the suite: a file that is missing or damaged, a program that is not
// available yet. Each shows its text, waits for a key and tells where to go next.
#pragma once

#include "common/result.h"
#include "console/suite.h"

namespace glucoplan {

// Shows the problem and, below it, where the suite goes next; returns next.
ProgramId ShowProblem(Suite& suite, const FileProblem& problem, ProgramId next);
// The one line for a program whose part of the suite is not built yet; returns next.
ProgramId ShowNotAvailable(Suite& suite, ProgramId program, ProgramId next);

}  // namespace glucoplan
