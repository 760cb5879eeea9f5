// The physician gate in front of the roster, the prescription editor and first-time setup on a
// folder that has patients: the physicians-only notice and the five password keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/keys.h"
#include "console/suite.h"

namespace glucoplan {

// True when the password was given. When the settings hold no usable password hash, says so and
// how to set one, and opens nothing.
bool PhysicianGate(Suite& suite);

// The command that mends the password setting of the data folder, as the gate shows it: one line
// when it fits in 80 columns, else broken only inside the folder's path (each line full but the
// last, which ends with the whole " --set-password"), so that it can be copied and joined.
std::vector<std::string> SetPasswordCommandLines(std::string_view folder);

// The character a key stands for in the five password keys: the typed character, '\r' for
// Return, '\b' for Backspace, and '\x1b' for any other key (which no password holds).
char PasswordKeyChar(const Key& key);

}  // namespace glucoplan
