// The Other Options menu of the Main Menu (option 9): the patient's own maintenance programs,
// and behind the physician notice and password the roster and the prescription editor.
#include "menu/other_options.h"

#include <string>

#include "admin/physician_gate.h"
#include "common/text.h"
#include "console/prompts.h"
#include "menu/other_options_screen.h"

namespace glucoplan {

namespace {

// Has to match the row on which the lines from OtherOptionsLines leave the prompt; a line added
// there moves the prompt but not this input field.
constexpr int kOptionRow = 14;

void ShowOtherOptions(Suite& suite) {
  Console& screen = suite.screen;
  screen.Clear();
  ShowLines(screen, OtherOptionsLines(suite.handover.patient_name, suite.handover.last_date_text));
}

// A refused answer becomes nullopt, which AskLine does not take as an answer, so kRefused is never
// returned from here.
OtherOption ReadOtherOption(Console& screen) {
  return AskLine(screen, {kOptionRow, 1, 75}, [](std::string_view answer) -> std::optional<OtherOption> {
    const OtherOption option = ChooseOtherOption(answer);
    if (option == OtherOption::kRefused) return std::nullopt;
    return option;
  });
}

}  // namespace

std::optional<ProgramId> RunOtherOptions(Suite& suite) {
  for (;;) {
    ShowOtherOptions(suite);
    const OtherOption option = ReadOtherOption(suite.screen);
    switch (option) {
      case OtherOption::kMainMenu: return std::nullopt;
      case OtherOption::kProfile: return ProgramId::ZPROFILE;
      case OtherOption::kUpdate: return ProgramId::ZROLLOVR;
      case OtherOption::kRoster:
      case OtherOption::kPrescription:
        if (PhysicianGate(suite)) {
          return option == OtherOption::kRoster ? ProgramId::ZROSTER : ProgramId::ZPLAN;
        }
        break;
      case OtherOption::kRefused: break;
    }
  }
}

}  // namespace glucoplan
