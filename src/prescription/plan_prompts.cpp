#include "prescription/plan_prompts.h"

#include <string>

#include "common/text.h"
#include "console/problem_screen.h"

namespace glucoplan {

void ShowPlanTitle(Console& screen, std::string_view patient_name) {
  screen.Clear();
  screen.PrintLine("Computerized prescription for " + std::string(patient_name));
  screen.PrintLine();
}

double ReadPlanNumber(Console& screen, int answer_row, double lower, double upper, NumberMode mode) {
  for (;;) {
    screen.BlankRow(answer_row, kAnswerRowEnd);
    const auto value = CheckNumberAnswer(screen.ReadLine(), lower, upper, mode);
    if (value) return *value;
    screen.Bell();
    screen.BlankRow(answer_row + 1, kAnswerRowEnd);
    screen.Print("Illegal value - reenter");
  }
}

bool ReadYesNoWithDefault(Console& screen, int answer_row) {
  for (;;) {
    screen.BlankRow(answer_row, kAnswerRowEnd);
    const auto yes = YesNoWithDefault(screen.ReadLine());
    if (yes) return *yes;
    screen.Bell();
  }
}

bool ReadStrictYesNo(Console& screen, int answer_row) {
  for (;;) {
    screen.BlankRow(answer_row, kAnswerRowEnd);
    const auto yes = YesNoAnswer(screen.ReadLine());
    if (yes) return *yes;
    screen.Bell();
  }
}

void ShowCheckFailure(Console& screen, int row, std::string_view message) {
  screen.Bell();
  screen.BlankRow(row, kAnswerRowEnd);
  screen.Print(message);
  screen.BlankRow(row + 1, kAnswerRowEnd);
  screen.Print("Press any key to continue");
  screen.ReadKey();
}

ProgramId ShowProblemBackToEditor(Suite& suite, const FileProblem& problem) {
  return ShowProblem(suite, {problem.message + " You will be returned to the prescription editor."},
                     ProgramId::ZPLAN);
}

}  // namespace glucoplan
