/*
 * Puts the editor's title, questions and failure messages on the console. The number and glucose
 * readers both go through ReadPlanAnswer and differ only in the check they hand it, which turns
 * the typed text into a value or refuses it.
 */
#include "prescription/plan_prompts.h"

#include <string>

#include "common/text.h"
#include "console/problem_screen.h"
#include "prescription/plan_glucose.h"

namespace glucoplan {

void ShowPlanTitle(Console& screen, std::string_view patient_name) {
  screen.Clear();
  screen.PrintLine("Computerized prescription for " + std::string(patient_name));
  screen.PrintLine();
}

double ReadPlanAnswer(Console& screen, int answer_row,
                      const std::function<std::optional<double>(std::string_view)>& check) {
  AnswerAt at = PlanAnswerRow(answer_row);
  at.refused_note = "Illegal value - reenter";
  return AskLine(screen, at, check);
}

double ReadPlanNumber(Console& screen, int answer_row, double lower, double upper, NumberMode mode) {
  return ReadPlanAnswer(screen, answer_row,
                        [&](std::string_view answer) { return CheckNumberAnswer(answer, lower, upper, mode); });
}

int ReadPlanGlucose(Console& screen, int answer_row, int lower, int upper, GlucoseUnit unit) {
  return static_cast<int>(ReadPlanAnswer(screen, answer_row, [&](std::string_view answer) -> std::optional<double> {
    // The check works in mg/dL whatever unit was typed, so callers store the result without
    // converting it. An empty result makes AskLine ask again.
    const auto mg_dl = CheckPlanGlucose(answer, lower, upper, unit);
    if (!mg_dl) return std::nullopt;
    return *mg_dl;
  }));
}

void ShowCheckFailure(Console& screen, int row, std::string_view message) {
  screen.Bell();
  // Clearing comes first because Print names no row: it writes where BlankRow leaves the cursor.
  // The key prompt then takes the next row.
  screen.BlankRow(row, kAnswerRowEnd);
  screen.Print(message);
  PressAnyKey(screen, {.row = row + 1, .last_col = kAnswerRowEnd});
}

ProgramId ShowProblemBackToEditor(Suite& suite, const FileProblem& problem) {
  return ShowProblem(suite, {problem.message + " You will be returned to the prescription editor."}, ProgramId::ZPLAN);
}

}  // namespace glucoplan
