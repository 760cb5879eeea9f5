// The Other Options menu is not built yet: it says so and returns to the Main Menu.
#include "menu/other_options.h"

#include "console/problem_screen.h"

namespace glucoplan {

std::optional<ProgramId> RunOtherOptions(Suite& suite) {
  Console& screen = suite.screen;
  screen.Clear();
  screen.PrintLine("Other Options are not available yet.");
  screen.PrintLine();
  screen.PrintLine("Press any key to continue");
  screen.ReadKey();
  return std::nullopt;
}

}  // namespace glucoplan
