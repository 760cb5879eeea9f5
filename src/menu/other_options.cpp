// The Other Options menu of the Main Menu (option 9): the patient's own maintenance programs,
// and behind the physician notice and password the roster and the prescription editor.
#include "menu/other_options.h"

#include <string>

#include "common/physician_password.h"
#include "common/text.h"
#include "console/prompts.h"
#include "menu/other_options_screen.h"

namespace glucoplan {

namespace {

constexpr int kOptionRow = 14;

void ShowOtherOptions(Suite& suite) {
  Console& screen = suite.screen;
  screen.Clear();
  ShowLines(screen, OtherOptionsLines(suite.handover.patient_name, suite.handover.last_date_text));
}

OtherOption ReadOtherOption(Console& screen) {
  return AskLine(screen, {kOptionRow, 1, 75}, [](std::string_view answer) -> std::optional<OtherOption> {
    const OtherOption option = ChooseOtherOption(answer);
    if (option == OtherOption::kRefused) return std::nullopt;
    return option;
  });
}

// The note --set-password leaves when it set the password anew without the old one, shown once:
// whoever uses the gate next learns that the password was replaced.
void ShowPasswordSetAgain(Suite& suite) {
  const auto day = PasswordSetAgainNote(suite.settings);
  if (!day) return;
  Console& screen = suite.screen;
  screen.Clear();
  screen.Bell();
  screen.PrintLine("Note:  the physician password was set again on " + *day + ",");
  screen.PrintLine("because its setting was missing or damaged.  If no physician of this folder");
  screen.PrintLine("set it, someone else who can change the folder's files did.");
  PressAnyKey(screen);
  suite.settings.Remove(kPasswordSetAgainKey);
  // Kept when the settings cannot be written: the note is then shown again next time.
  if (!suite.settings.Save()) suite.settings.Set(kPasswordSetAgainKey, *day);
}

}  // namespace

bool PhysicianGate(Suite& suite) {
  Console& screen = suite.screen;
  ShowPasswordSetAgain(suite);
  screen.Clear();
  screen.PrintLine("Note:  these programs are for physicians only.");
  screen.PrintLine("If you are not a physician, you should not be using them.");
  screen.PrintLine();
  screen.PrintLine("Press RETURN to continue, 0 for previous menu");
  if (Trim(screen.ReadLine()) == "0") return false;
  screen.Clear();
  if (!PasswordSettingUsable(suite.settings)) {
    screen.Bell();
    screen.PrintLine("The physician password setting is missing or damaged.");
    screen.PrintLine("Set it from the command line with:");
    for (const std::string& line : SetPasswordCommandLines(suite.dir.root().string())) screen.PrintLine(line);
    screen.PrintLine();
    PressAnyKey(screen);
    return false;
  }
  screen.PrintLine("Enter password");
  std::string keys;
  while (static_cast<int>(keys.size()) < kPasswordLength) keys += PasswordKeyChar(screen.ReadKey());
  if (PasswordAccepts(suite.settings, keys)) return true;
  screen.Bell();
  screen.Bell();
  return false;
}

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
