/*
 * Runs the interactive programs in a chain. A table built from programs.def pairs each id with its
 * run function; RunProgram runs one entry, closes its print job and returns the following id,
 * which RunSuite feeds back in.
 */
#include "suite/dispatcher.h"

#include "console/print_job.h"
#include "console/problem_screen.h"

namespace glucoplan {

namespace {

struct ProgramRun {
  ProgramId id;
  ProgramId (*run)(Suite&);
};

constexpr ProgramRun kPrograms[] = {
#define PROGRAM(name, run, about, start) {ProgramId::name, &run},
#include "common/programs.def"
#undef PROGRAM
};

}  // namespace

ProgramId RunProgram(Suite& suite, ProgramId id) {
  const ProgramRun* entry = nullptr;
  for (const ProgramRun& program : kPrograms) {
    if (program.id == id) entry = &program;
  }
  // An id without a table entry ends the suite, because RunSuite stops on kExit.
  if (entry == nullptr) return ProgramId::kExit;
  suite.printer.SetProgram(ProgramName(id));
  suite.screen.SetProgramName(ProgramName(id));
  const ProgramId next = entry->run(suite);
  // The problem says where the suite goes on to, which is where it goes.
  if (Status printed = EndPrintJob(suite.screen, suite.printer); !printed)
    return ShowProblem(suite, printed.problem(), next);
  return next;
}

void RunSuite(Suite& suite, ProgramId first) {
  for (ProgramId id = first; id != ProgramId::kExit;) id = RunProgram(suite, id);
}

}  // namespace glucoplan
