/*
 * Puts questions and notices on the console and waits for the user. Both forms of AskYesNo choose
 * a check by kind and pass it to the asking loops of the header, which repeat until it accepts an
 * answer.
 */
#include "console/prompts.h"

#include "common/text.h"

namespace glucoplan {

namespace {

std::optional<bool> (*YesNoCheck(YesNo kind))(std::string_view) {
  return kind == YesNo::kStrict ? &YesNoAnswer : &YesNoWithDefault;
}

}  // namespace

void ShowLines(Console& screen, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) screen.PrintLine(line);
}

bool AskYesNo(Console& screen, AnswerAt at, YesNo kind) { return AskLine(screen, at, YesNoCheck(kind)); }

bool AskYesNo(Console& screen, const std::vector<std::string>& lines, YesNo kind) {
  return AskScreen(screen, lines, YesNoCheck(kind));
}

void PressAnyKey(Console& screen, AnyKey how) {
  if (how.row != 0) {
    screen.BlankRow(how.row, how.last_col);
    screen.Print(kPressAnyKey);
  } else {
    if (how.blank_row) screen.PrintLine();
    screen.PrintLine(kPressAnyKey);
  }
  if (!how.after.empty()) screen.Print(how.after);
  // Read last, so that the whole notice is printed before the wait.
  screen.ReadKey();
}

}  // namespace glucoplan
