/*
 * Shows a file problem on a cleared screen, says where the suite goes next and waits for a key.
 * The next program is handed back unchanged, so a caller can return the result directly.
 */
#include "console/problem_screen.h"

#include <string>
#include <vector>

#include "common/text.h"
#include "console/prompts.h"

namespace glucoplan {

namespace {

// Other programs get an empty text.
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
  ShowLines(screen, WrapAtBlanks(problem.message, kScreenCols - 1));
  screen.PrintLine(WhereNext(next));
  PressAnyKey(screen);
  return next;
}

}  // namespace glucoplan
