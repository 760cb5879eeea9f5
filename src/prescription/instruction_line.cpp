/*
 * Applies one key at a time to a blank-padded copy of an instruction line, keeping the position
 * within 1 to kInstructionLength so that position - 1 is a valid index into the copy.
 */
#include "prescription/instruction_line.h"

#include "common/records.h"
#include "common/text.h"

namespace glucoplan {

InstructionLineEdit StartLineEdit(const std::string& line) {
  InstructionLineEdit edit;
  edit.working = PadRight(line, kInstructionLength);
  // find counts from 0 and the position from 1: "Take insulin" has its blanks from index 12, so
  // typing starts at 13.
  const auto run = edit.working.find("     ");
  edit.position = run == std::string::npos ? 1 : static_cast<int>(run) + 1;
  return edit;
}

LineKeyResult ApplyLineKey(InstructionLineEdit* edit, const Key& key) {
  if (key.IsReturn()) return LineKeyResult::kAccepted;
  if (key.IsBackspace()) {
    edit->position = edit->position == 1 ? kInstructionLength : edit->position - 1;
    return LineKeyResult::kMoved;
  }
  // A comma would split the line in the file; other keys (arrows, function keys) mean nothing here.
  if (!key.IsChar() || key.ch == ',') return LineKeyResult::kRefused;
  // Tested before the overwrite below, so a slash can't be typed into a line.
  if (key.ch == '/') {
    edit->working = std::string(kInstructionLength, ' ');
    edit->position = 1;
    return LineKeyResult::kCleared;
  }
  edit->working[static_cast<std::size_t>(edit->position - 1)] = key.ch;
  if (++edit->position > kInstructionLength) {
    edit->position = 1;
    return LineKeyResult::kWrapped;
  }
  return LineKeyResult::kMoved;
}

}  // namespace glucoplan
