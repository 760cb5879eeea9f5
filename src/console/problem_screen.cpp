#include "console/problem_screen.h"

#include <string>
#include <vector>

#include <fmt/format.h>

namespace glucoplan {

namespace {

// The text in lines of at most width characters, broken at blanks where it can be.
std::vector<std::string> WrapAtBlanks(std::string_view text, int width) {
  std::vector<std::string> lines;
  while (static_cast<int>(text.size()) > width) {
    auto cut = text.rfind(' ', static_cast<std::size_t>(width));
    if (cut == std::string_view::npos || cut == 0) cut = static_cast<std::size_t>(width);
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  lines.emplace_back(text);
  return lines;
}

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
