// ZONBOARD: the start of a patient just added by the roster. Asks for the first month and year
// of the four-month window, writes the patient data file (header, calendar, 123 blank days),
// the first prescription and blank instructions, then registers the patient and starts ZPLAN.
#include "admin/new_patient.h"
#include "admin/new_patient_files.h"
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

struct WindowStart {
  int month = 0;
  int year = 0;
};

class OnboardSession {
 public:
  explicit OnboardSession(Suite& suite)
      : suite_(suite),
        screen_(suite.screen),
        number_(suite.handover.patient_number),
        name_(suite.handover.patient_name) {}

  ProgramId Run() {
    if (number_ < 1 || number_ > kMaxPatients) {
      return ShowProblem(suite_, {"There is no new patient number to set up."}, ProgramId::ZMENU);
    }
    const WindowStart start = AskWindowStart();
    if (Status written = WriteFiles(start); !written) {
      return ShowProblem(suite_, written.problem(), ProgramId::ZMENU);
    }
    auto registry = OpenRegistry(suite_.dir);
    if (!registry) return ShowProblem(suite_, registry.problem(), ProgramId::ZMENU);
    registry->registry.slot_in_use[number_] = 'Y';
    registry->registry.current_patient = number_;
    if (Status saved = registry->Rewrite(); !saved) return ShowProblem(suite_, saved.problem(), ProgramId::ZMENU);
    return ProgramId::ZPLAN;
  }

 private:
  // Month, year and the confirmation; "N" at the confirmation asks from the month again.
  WindowStart AskWindowStart() {
    for (;;) {
      WindowStart start;
      start.month = AskNumber({"Enter beginning month (1=JAN, 4=APR, 7=JUL, 10=OCT)"}, WindowMonthAnswer);
      start.year =
          AskNumber({"Enter beginning year (80-99 for 1980-1999, 00-79 for 2000-2079)", "Example:  For 2026, enter 26"},
                    WindowYearAnswer);
      if (AskYesNo(screen_, {StartingDateQuestion(start.month, start.year)})) return start;
    }
  }

  // The name and the prompt on a cleared screen.
  template <class Check>
  int AskNumber(std::initializer_list<std::string_view> prompt, Check check) {
    std::vector<std::string> lines = {name_};
    for (std::string_view line : prompt) lines.emplace_back(line);
    return AskScreen(screen_, lines, check);
  }

  // The three files of the patient, with the progress line of each blank day.
  Status WriteFiles(const WindowStart& start) {
    screen_.Clear();
    return WriteNewPatientFiles(suite_.dir, number_, name_, start.month, start.year, [&](int day, int last) {
      screen_.Locate(1, 1);
      screen_.Print(name_ + " - initializing data for day" + NumberText(day) + "of" + NumberText(last));
    });
  }

  Suite& suite_;
  Console& screen_;
  const int number_;
  const std::string name_;
};

}  // namespace

ProgramId RunZOnboard(Suite& suite) { return OnboardSession(suite).Run(); }

}  // namespace glucoplan
