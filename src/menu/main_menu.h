// The Main Menu's rules without the dialogue: the menu's lines in Simple and Advanced mode, and
// what a typed option means (which patient is current at start-up: common/registry_file.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/programs.h"
#include "common/records.h"

namespace glucoplan {

inline constexpr std::string_view kVersionLine = "Glucoplan Version " GLUCOPLAN_VERSION;
inline constexpr std::string_view kPlaceholderName = "Change to patient name@";

struct MainMenuState {
  std::string patient_name;
  int mode = kSimpleMode;  // or kAdvancedMode
  std::string suggestions_allowed = "N";
  bool more_than_one = false;

  bool OfferModeSwitch() const { return suggestions_allowed != "N"; }
  int MaxOption() const;
};

// Every line of the Main Menu screen, from the version line to the "Enter option" prompt.
std::vector<std::string> MainMenuLines(const MainMenuState& state);

enum class OptionAction { kRefused, kFinished, kStartProgram, kOtherOptions, kSwitchMode, kPatientList };
struct OptionChoice {
  OptionAction action = OptionAction::kRefused;
  ProgramId program = ProgramId::kExit;
};
OptionChoice ChooseOption(std::string_view answer, const MainMenuState& state);

}  // namespace glucoplan
