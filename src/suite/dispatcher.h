// Runs programs one after another: each returns the next program's id, until kExit.
#pragma once

#include "common/programs.h"
#include "console/suite.h"

namespace glucoplan {

// Runs first and every program it leads to. Print jobs left open by a program are ended when
// it returns. InputEnded passes through to the caller.
void RunSuite(Suite& suite, ProgramId first);

// Every program of common/programs.def: ProgramId RunZxxx(Suite&).
#define PROGRAM(name, run, about, start) ProgramId run(Suite& suite);
#include "common/programs.def"
#undef PROGRAM
// Runs one program and returns the id of the next.
ProgramId RunProgram(Suite& suite, ProgramId id);

}  // namespace glucoplan
