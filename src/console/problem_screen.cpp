#include "console/problem_screen.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/text.h"

namespace glucoplan {

namespace {

std::string_view WhereNext(ProgramId next) {
  if (next == ProgramId::kExit) return "The Glucoplan will end now.";
  if (next == ProgramId::ZMENU) return "You will be returned to the Main Menu.";
  return "";
}

}  // namespace

ProgramId ShowProblem(Suite& suite, const FileProblem& problem, ProgramId next) {
  Console& screen = suite.screen;
  screen.Clear();
  screen.Bell();
  for (const std::string& line : WrapAtBlanks(problem.message, kScreenCols - 1)) screen.PrintLine(line);
  screen.PrintLine(WhereNext(next));
  screen.PrintLine();
  screen.PrintLine("Press any key to continue");
  screen.ReadKey();
  return next;
}

ProgramId ShowNotAvailable(Suite& suite, ProgramId program, ProgramId next) {
  Console& screen = suite.screen;
  screen.Clear();
  screen.PrintLine(fmt::format("{} ({}) is not available yet.", ProgramName(program), ProgramAbout(program)));
  screen.PrintLine();
  screen.PrintLine("Press any key to continue");
  screen.ReadKey();
  return next;
}

}  // namespace glucoplan
