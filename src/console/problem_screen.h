// The orderly message of the suite for a file that is missing or damaged: it shows the problem,
// waits for a key and tells where the suite goes next.
#pragma once

#include "common/result.h"
#include "console/suite.h"

namespace glucoplan {

// Shows the problem and, below it, where the suite goes next; returns next.
ProgramId ShowProblem(Suite& suite, const FileProblem& problem, ProgramId next);

}  // namespace glucoplan
