// Editing one additional-instructions line key by key, without the screen: the working copy,
// the cursor position and what each key does to them (overwrite, backspace, "/", the refused
// comma, the wrap past the last column).
#pragma once

#include <string>

#include "common/keys.h"

namespace glucoplan {

struct InstructionLineEdit {
  std::string working;  // always kInstructionLength characters
  int position = 1;     // 1..kInstructionLength
};

// The line padded (or cut) to 70 characters; the position is the start of its first run of
// five blanks, or 1 when it has none.
InstructionLineEdit StartLineEdit(const std::string& line);

enum class LineKeyResult {
  kMoved,     // a character was written or the position moved
  kCleared,   // "/": the working copy is all blanks, the position 1
  kWrapped,   // a character was written in column 70; the position is back at 1 (with a tone)
  kRefused,   // a comma or a key that is no character: nothing changed (with the bell)
  kAccepted,  // Return: the working copy becomes the line
};

LineKeyResult ApplyLineKey(InstructionLineEdit* edit, const Key& key);

}  // namespace glucoplan
