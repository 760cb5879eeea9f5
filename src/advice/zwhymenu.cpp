// ZWHYMENU: the explanation menu after the suggested doses. Explains each suggested dose and
// the glucoses to check, shows how hypoglycemia and hyperglycemia were judged, and starts the
// comparison (ZDIFFS), the dose display again (ZADVICE) or the Main Menu. Changes no file.
#include <optional>

#include "advice/advice_files.h"
#include "advice/dose_explanation.h"
#include "advice/dose_list.h"
#include "advice/hyper_explanation.h"
#include "advice/hypo_explanation.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

// A typed whole number 0..highest (an empty entry is 0).
auto UpTo(int highest) {
  return [highest](std::string_view answer) { return WholeNumberAnswer(answer, 0, highest); };
}

class WhyMenuSession {
 public:
  WhyMenuSession(Suite& suite, ExplanationData data, int choice)
      : screen_(suite.screen), data_(std::move(data)), choice_(choice) {}

  ProgramId Run() {
    for (;;) {
      switch (MenuOption()) {
        case 0: return ProgramId::ZMENU;
        case 1: DoseList(); break;
        case 2: GlucosesToCheck(); break;
        case 3: return ProgramId::ZDIFFS;
        default: return ProgramId::ZADVICE;
      }
    }
  }

 private:
  void Show(const std::vector<std::string>& lines) { ShowLines(screen_, lines); }

  int MenuOption() {
    const auto menu = [&] {
      screen_.Clear();
      Show({data_.heading, "Enter explanation option ( 1 - 4 ) or RETURN to end"});
      screen_.Locate(5, 1);
      Show({"0 = return to MAIN MENU", "1 = explain suggested INSULIN doses", "2 = explain suggested GLUCOSES to check",
            "3 = COMPARE choices of computer and patient and enter reason for differences",
            "4 = REDISPLAY suggested insulin doses"});
      screen_.Locate(3, 1);
    };
    return AskScreen(screen_, menu, UpTo(4));
  }

  void DoseList() {
    for (;;) {
      screen_.Clear();
      screen_.PrintLine(data_.heading);
      screen_.Locate(5, 1);
      const glucoplan::DoseList list = BuildDoseList(data_, choice_);
      Show(list.lines);
      const int highest = static_cast<int>(list.entries.size());
      screen_.BlankRow(2);
      screen_.Print(DoseListPrompt(highest));
      const int entry = AskLine(screen_, {3}, UpTo(highest));
      if (entry == 0) return;
      const ExplainedDose& dose = list.entries[static_cast<std::size_t>(entry - 1)];
      if (IsSupplementColumn(dose.column)) {
        SupplementExplanation(dose);
      } else {
        DoseExplanation(dose);
      }
    }
  }

  void SupplementExplanation(const ExplainedDose& dose) {
    screen_.Clear();
    screen_.PrintLine(data_.heading);
    Show(SupplementExplanationLines(data_, dose));
    PressAnyKey(screen_);
  }

  void DoseExplanation(const ExplainedDose& dose) {
    for (;;) {
      screen_.Clear();
      screen_.PrintLine(data_.heading);
      Show(ExplainDose(data_, dose).lines);
      const int topic = AskLine(screen_, {}, UpTo(2));
      if (topic == 0) return;
      if (topic == 1) {
        Hypoglycemia(dose);
      } else {
        Hyperglycemia(dose);
      }
    }
  }

  bool WantsFurtherExplanation() { return AskYesNo(screen_, AnswerAt{}, YesNo::kReturnIsNo); }

  void Hypoglycemia(const ExplainedDose& dose) {
    screen_.Clear();
    Show(HypoglycemiaLines(data_, dose));
    if (!WantsFurtherExplanation()) return;
    screen_.Clear();
    Show(HypoglycemiaDetailLines(data_, dose));
    PressAnyKey(screen_);
  }

  void Hyperglycemia(const ExplainedDose& dose) {
    screen_.Clear();
    Show(HyperglycemiaLines(data_, dose));
    if (!WantsFurtherExplanation()) return;
    const auto pages = HyperglycemiaDetailPages(data_, dose);
    for (std::size_t page = 0; page < pages.size();) {
      if (page == 0) screen_.Clear();
      Show(pages[page]);
      if (Pause()) {
        ++page;
      } else {
        page = 0;
      }
    }
  }

  // The pause after a detail page: true to go on (the pause lines are blanked and writing goes
  // on from the first of them), false for "0", which starts the details again. Its prompt and
  // answer share a row that moves up with the screen when the answer's Return scrolls it.
  bool Pause() {
    screen_.PrintLine();
    int prompt_row = screen_.Row();
    for (;;) {
      screen_.BlankRow(prompt_row);
      screen_.Print("Press RETURN to continue, 0 to redisplay from the beginning");
      const std::string answer = screen_.ReadLine();
      prompt_row = screen_.Row() - 1;  // the answer's Return may have scrolled the screen
      const std::string_view typed = Trim(answer);
      if (typed == "0") return false;
      if (typed.empty()) {
        screen_.BlankRow(prompt_row - 1);
        screen_.BlankRow(prompt_row);
        screen_.Locate(prompt_row - 1, 1);
        return true;
      }
      screen_.Bell();
    }
  }

  void GlucosesToCheck() {
    screen_.Clear();
    screen_.PrintLine(data_.heading);
    Show(GlucoseReasonLines(data_));
    screen_.PrintLine();
    PressAnyKey(screen_);
  }

  Console& screen_;
  const ExplanationData data_;
  const int choice_;
};

}  // namespace

ProgramId RunZWhyMenu(Suite& suite) {
  auto opened = OpenPatient(suite.dir, suite.handover.patient_number);
  if (!opened) return ShowProblem(suite, opened.problem(), ProgramId::ZMENU);
  ExplanationWindow window;
  for (int k = 1; k <= kExplanationSlots; ++k) {
    auto day = ReadSlotDay(*opened, k);
    if (!day) return ShowProblem(suite, day.problem(), ProgramId::ZMENU);
    window.slot[static_cast<std::size_t>(k)] = AdviceSlot(*day);
  }
  LabelSlots(window, TodayOf(opened->calendar));
  // Started without a choice (not from ZADVICE): the list starts at today's breakfast.
  const int choice = suite.handover.next_dose_choice >= 1 && suite.handover.next_dose_choice <= 5
                         ? suite.handover.next_dose_choice
                         : 1;
  return WhyMenuSession(
             suite, MakeExplanationData(window, opened->prescription, NameAndDateLine(*opened, "DATE: "), suite.unit),
             choice)
      .Run();
}

}  // namespace glucoplan
