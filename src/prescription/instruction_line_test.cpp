/*
 * Drives the line editor with single keys and compares the working copy, the position and the key
 * results with what is expected, with no screen involved. The three tests cover where an edit
 * starts, how characters, backspace and the wrap move the position, and how a slash clears the
 * text. In the last two the steps build on each other, so a changed step shifts the positions
 * expected after it.
 */
#include "prescription/instruction_line.h"

#include <gtest/gtest.h>

#include "common/records.h"
#include "common/text.h"

namespace glucoplan {
namespace {

// Only the last key's result comes back, so a refusal earlier in keys goes unnoticed.
LineKeyResult Type(InstructionLineEdit* edit, std::string_view keys) {
  LineKeyResult last = LineKeyResult::kMoved;
  for (char c : keys) last = ApplyLineKey(edit, Key::Char(c));
  return last;
}

TEST(InstructionLine, StartsAtTheFirstRunOfFiveBlanks) {
  struct Case {
    std::string line;
    int position;
  };
  // "Take insulin" fills columns 1 to 12, so its blanks start at 13.
  const Case kCases[] = {
      {"", 1},
      {"Take insulin", 13},
      {"a    b     c", 7},  // four blanks are no run of five
      {std::string(70, 'x'), 1},
      {std::string(66, 'x'), 1},  // only four blanks at the end
      {std::string(65, 'x'), 66},
  };
  for (const Case& c : kCases) {
    const InstructionLineEdit edit = StartLineEdit(c.line);
    EXPECT_EQ(edit.position, c.position) << c.line;
    EXPECT_EQ(edit.working, PadRight(c.line, kInstructionLength));
  }
}

TEST(InstructionLine, KeysOverwriteMoveAndWrap) {
  InstructionLineEdit edit = StartLineEdit("Call if sick");
  EXPECT_EQ(Type(&edit, "!"), LineKeyResult::kMoved);
  EXPECT_EQ(TrimRight(edit.working), "Call if sick!");

  EXPECT_EQ(ApplyLineKey(&edit, Key::Char(',')), LineKeyResult::kRefused);
  EXPECT_EQ(ApplyLineKey(&edit, Key::Function(3)), LineKeyResult::kRefused);
  EXPECT_EQ(TrimRight(edit.working), "Call if sick!");
  EXPECT_EQ(edit.position, 14);

  // Three steps back from 14 lead to 11, the "c" of "sick", which the X then overwrites.
  for (int i = 0; i < 3; ++i) ApplyLineKey(&edit, Key::Of(KeyCode::kBackspace));
  EXPECT_EQ(Type(&edit, "X"), LineKeyResult::kMoved);  // backspace erases nothing
  EXPECT_EQ(TrimRight(edit.working), "Call if siXk!");

  edit.position = 1;
  EXPECT_EQ(ApplyLineKey(&edit, Key::Of(KeyCode::kBackspace)), LineKeyResult::kMoved);
  EXPECT_EQ(edit.position, 70);
  EXPECT_EQ(Type(&edit, "Z"), LineKeyResult::kWrapped);
  EXPECT_EQ(edit.position, 1);
  // Column 70 is index 69 of the string.
  EXPECT_EQ(edit.working[69], 'Z');
  EXPECT_EQ(Type(&edit, "B"), LineKeyResult::kMoved);
  EXPECT_EQ(edit.working[0], 'B');
}

TEST(InstructionLine, SlashBlanksTheWorkingCopyOnly) {
  InstructionLineEdit edit = StartLineEdit("Old text");
  EXPECT_EQ(Type(&edit, "/"), LineKeyResult::kCleared);
  EXPECT_EQ(edit.working, std::string(70, ' '));
  EXPECT_EQ(edit.position, 1);
  EXPECT_EQ(Type(&edit, "New"), LineKeyResult::kMoved);
  EXPECT_EQ(ApplyLineKey(&edit, Key::Of(KeyCode::kReturn)), LineKeyResult::kAccepted);
  EXPECT_EQ(TrimRight(edit.working), "New");
}

}  // namespace
}  // namespace glucoplan
