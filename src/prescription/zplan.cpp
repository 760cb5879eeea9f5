// ZPLAN is not built yet: it says so and goes where leaving the editor would go.
#include "console/problem_screen.h"
#include "console/programs.h"

namespace glucoplan {

ProgramId RunZPlan(Suite& suite) {
  ProgramId next = ProgramId::ZMENU;
  if (suite.handover.setup_sequence == 1) {
    suite.handover.setup_sequence = 0;
    next = ProgramId::ZPROFILE;
  }
  return ShowNotAvailable(suite, ProgramId::ZPLAN, next);
}

}  // namespace glucoplan
