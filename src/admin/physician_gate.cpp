#include "admin/physician_gate.h"

#include <algorithm>
#include <string>

#include "common/physician_password.h"
#include "common/text.h"
#include "console/prompts.h"

namespace glucoplan {
namespace {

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

std::vector<std::string> SetPasswordCommandLines(std::string_view folder) {
  constexpr std::size_t kWidth = 80;
  constexpr std::string_view kTail = " --set-password";
  const std::string head = "glucoplan --data " + ShellWord(folder);
  std::string_view rest = head;
  std::vector<std::string> lines;
  // The path is longer than the room the two words leave: full lines of it, then its end with
  // the last word (at least one character of the path stays with it).
  while (rest.size() + kTail.size() > kWidth) {
    const std::size_t take = std::min(kWidth, rest.size() - 1);
    lines.emplace_back(rest.substr(0, take));
    rest.remove_prefix(take);
  }
  lines.push_back(std::string(rest) + std::string(kTail));
  return lines;
}

char PasswordKeyChar(const Key& key) {
  if (key.IsChar()) return key.ch;
  if (key.IsReturn()) return '\r';
  if (key.IsBackspace()) return '\b';
  return '\x1b';
}

}  // namespace glucoplan
