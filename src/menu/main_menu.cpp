/*
 * Builds the Main Menu's text and turns a typed answer into an action, without touching the
 * console. Both sides read the same MainMenuState, and both take their upper limit from MaxOption,
 * so the range in the prompt is the range that is accepted. A new option has to be added to the
 * lines and to the switch alike.
 */
#include "menu/main_menu.h"

#include "common/numbers.h"

namespace glucoplan {

int MainMenuState::MaxOption() const {
  // This comes first because 11 stays the limit even when the mode switch is not offered; the gap
  // at 10 is closed in ChooseOption.
  if (more_than_one) return 11;
  return OfferModeSwitch() ? 10 : 9;
}

std::vector<std::string> MainMenuLines(const MainMenuState& state) {
  // Simple mode leaves options 3, 4 and 8 as bare numbers, so the other options keep the same
  // number in both modes.
  const bool advanced = state.mode == kAdvancedMode;
  std::vector<std::string> lines = {
      std::string(kVersionLine),
      "Main Menu for " + state.patient_name,
      "",
      advanced ? " 1. DAILY ENTRY & Suggestions & Explanations" : " 1. DAILY ENTRY",
      "",
      " 2. Data Summary",
      advanced ? " 3. Suggestions for several days" : " 3.",
      advanced ? " 4. Comparison Report" : " 4.",
      " 5. Graphs",
      " 6. Worksheets",
      " 7. Print computerized prescription",
      advanced ? " 8. Interpretation of data" : " 8.",
      "",
      " 9. Other Options",
  };
  if (state.OfferModeSwitch()) {
    lines.push_back(advanced ? "10. Change from Advanced to Simple features"
                             : "10. Change from Simple to Advanced features");
  }
  if (state.more_than_one) {
    lines.push_back("");
    lines.push_back("11. Change to another patient");
  }
  lines.push_back("");
  lines.push_back("Enter option ( 1 -" + NumberText(state.MaxOption()) + " or  RETURN to end )");
  return lines;
}

OptionChoice ChooseOption(std::string_view answer, const MainMenuState& state) {
  const auto typed = WholeNumberAnswer(answer, 0, state.MaxOption());
  // Empty braces take the member defaults, which means kRefused.
  if (!typed) return {};
  const int option = *typed;
  if (option == 0) return {OptionAction::kFinished};
  const bool simple = state.mode != kAdvancedMode;
  switch (option) {
    case 1: return {OptionAction::kStartProgram, ProgramId::ZLOGDAY};
    case 2: return {OptionAction::kStartProgram, ProgramId::ZTALLY};
    case 3: return simple ? OptionChoice{} : OptionChoice{OptionAction::kStartProgram, ProgramId::ZMULTI};
    case 4: return simple ? OptionChoice{} : OptionChoice{OptionAction::kStartProgram, ProgramId::ZVERSUS};
    case 5: return {OptionAction::kStartProgram, ProgramId::ZPLOT};
    case 6: return {OptionAction::kStartProgram, ProgramId::ZSHEETS};
    case 7: return {OptionAction::kStartProgram, ProgramId::ZPLANOUT};
    case 8: return simple ? OptionChoice{} : OptionChoice{OptionAction::kStartProgram, ProgramId::ZANALYS};
    case 9: return {OptionAction::kOtherOptions};
    // With suggestions_allowed "N" and more than one patient the limit is 11, so a typed 10 passes
    // the range check and has to be refused here.
    case 10: return state.OfferModeSwitch() ? OptionChoice{OptionAction::kSwitchMode} : OptionChoice{};
    // Only 11 gets this far, and it is in range only when more_than_one is set.
    default: return {OptionAction::kPatientList};
  }
}

}  // namespace glucoplan
