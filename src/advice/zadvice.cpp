// ZADVICE: the suggested doses for the next four dose times, starting at the dose the patient
// is about to take, and the glucoses to check next. Reads the stored results, writes nothing,
// and hands the chosen dose to ZWHYMENU.
#include "advice/advice_files.h"
#include "advice/advice_screen.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

// The choice screen until a valid choice; returns it as typed (1..6).
int AskDoseChoice(Console& screen, const std::string& heading, int regimen) {
  const auto choices = [&] {
    screen.Clear();
    ShowLines(screen,
              {heading, "Suggested insulin doses:",
               "Enter next insulin dose to take ( 1-" + ShortestDigits(HighestDoseChoice(regimen)) + ", Return = 1 )"});
    screen.Locate(6, 1);
    ShowLines(screen, DoseChoiceEntries(regimen));
    screen.Locate(4, 1);
  };
  return AskScreen(screen, choices, [&](std::string_view answer) -> std::optional<int> {
    const int choice = ParseDoseChoice(answer, regimen);
    if (choice == 0) return std::nullopt;
    return choice;
  });
}

}  // namespace

ProgramId RunZAdvice(Suite& suite) {
  Console& screen = suite.screen;
  auto opened = OpenPatient(suite.dir, suite.handover.patient_number);
  if (!opened) return ShowProblem(suite, opened.problem(), ProgramId::ZMENU);
  const auto days = ReadYesterdayAndToday(*opened);
  if (!days) return ShowProblem(suite, days.problem(), ProgramId::ZMENU);

  const DoseScreenData data = MakeDoseScreenData(days->shown, opened->prescription);
  const std::string heading = NameAndDateLine(*opened, "Date: ");

  const int choice = LoweredDoseChoice(data.regimen, AskDoseChoice(screen, heading, data.regimen));
  suite.handover.next_dose_choice = choice;

  screen.Clear();
  screen.PrintLine(heading);
  ShowLines(screen, DoseScreenLines(data, choice));
  ShowLines(screen, GlucosesToCheckLines(days->read.today.glucose_flag, choice));
  PressAnyKey(screen, {.after = "? _"});
  return ProgramId::ZWHYMENU;
}

}  // namespace glucoplan
