/*
 * Drives the editor with scripted keys and checks the text, cursor and outcome they lead to. An
 * editor keeps its state from one Type call to the next, and several tests rely on that to follow
 * a single edit step by step.
 */
#include "entry/cell_editor.h"

#include <gtest/gtest.h>

#include "console/key_script.h"

namespace glucoplan {
namespace {

// Presses the keys of a script; returns the outcome of the last one.
CellEditor::Outcome Type(CellEditor& editor, std::string_view script) {
  std::optional<KeyScriptError> error;
  CellEditor::Outcome last = CellEditor::Outcome::kEditing;
  // Just the last outcome survives, so a key refused in the middle of a script shows up only
  // through the text or the cursor.
  for (const Key& key : ParseKeyScript(script, &error)) last = editor.Press(key).outcome;
  return last;
}

CellEditor Glucose(std::string start, bool autoreturn = false) {
  // The cleared text is five blanks, the same width as the starting texts the tests pass in.
  return CellEditor({CellGroup::kGlucose, 2}, std::move(start), "     ", true, autoreturn);
}

TEST(CellEditor, TypingOverwritesFromTheFirstCharacter) {
  CellEditor over = Glucose("150  ");
  EXPECT_EQ(Type(over, "8\n"), CellEditor::Outcome::kAccept);
  EXPECT_EQ(over.text(), "850  ");

  CellEditor cleared = Glucose("150  ");
  // "/" removes the old digits, so the 8 stands alone instead of giving 850 as above. cleared()
  // stays true although a character follows.
  Type(cleared, "/8");
  EXPECT_EQ(cleared.text(), "8    ");
  EXPECT_TRUE(cleared.cleared());
}

TEST(CellEditor, PastTheLastUsableCharacter) {
  CellEditor wraps = Glucose("     ");
  EXPECT_EQ(Type(wraps, "123"), CellEditor::Outcome::kEditing);
  EXPECT_EQ(wraps.cursor(), 0);  // back to the first character, still editing
  // The cursor is back at 0, so the 9 replaces the 1 of 123.
  EXPECT_EQ(Type(wraps, "9"), CellEditor::Outcome::kEditing);
  EXPECT_EQ(wraps.text(), "923  ");

  CellEditor returns = Glucose("     ", true);
  EXPECT_EQ(Type(returns, "12"), CellEditor::Outcome::kEditing);
  // With autoreturn the third character itself accepts the cell, because three of the five
  // positions are usable.
  EXPECT_EQ(Type(returns, "3"), CellEditor::Outcome::kAccept);
  EXPECT_EQ(returns.text(), "123  ");
}

TEST(CellEditor, BackspaceMovesAndLeavesAtTheFirstCharacter) {
  CellEditor editor = Glucose("150  ");
  Type(editor, "27<BS>");
  EXPECT_EQ(editor.cursor(), 1);
  EXPECT_EQ(editor.text(), "270  ");  // the character stays until overwritten
  // Moving from 1 to 0 is still editing; it takes one more Backspace, pressed at 0, to leave the
  // cell.
  EXPECT_EQ(Type(editor, "<BS>"), CellEditor::Outcome::kEditing);
  EXPECT_EQ(Type(editor, "<BS>"), CellEditor::Outcome::kPrevious);
}

TEST(CellEditor, ShadeGoesWithTheFirstTypedCharacter) {
  const std::string shade(4, kShade);
  // The shade is both the starting and the cleared text, so "/" brings it back instead of blanks.
  CellEditor editor({CellGroup::kInsulin, 4}, shade, shade, true, false);
  Type(editor, "2");
  EXPECT_EQ(editor.text(), "2   ");
  EXPECT_EQ(Type(editor, "/"), CellEditor::Outcome::kEditing);
  EXPECT_EQ(editor.text(), shade);
}

TEST(CellEditor, OnePointPerEditAndRefusedKeys) {
  CellEditor editor({CellGroup::kInsulin, 1}, "0   ", "0   ", true, false);
  EXPECT_EQ(Type(editor, "1."), CellEditor::Outcome::kEditing);
  EXPECT_EQ(Type(editor, "."), CellEditor::Outcome::kRefused);
  EXPECT_EQ(Type(editor, "x"), CellEditor::Outcome::kRefused);
  const CellEditor::Step f3 = editor.Press(Key::Function(3));
  EXPECT_EQ(f3.outcome, CellEditor::Outcome::kFunctionKey);
  EXPECT_EQ(f3.function_key, 3);
  editor.Restart();
  EXPECT_EQ(Type(editor, "."), CellEditor::Outcome::kEditing);  // a new edit may type a point again

  CellEditor sick({CellGroup::kSick, 1}, "N", "", false, false);
  // This cell is not clearable, so "/" is refused and the empty cleared text is never used.
  EXPECT_EQ(Type(sick, "/"), CellEditor::Outcome::kRefused);
}

TEST(CellEditor, CommentCursorRestsAfterTheText) {
  const std::string comment = "Felt fine" + std::string(31, ' ');
  CellEditor editor({CellGroup::kComment, 1}, comment, std::string(40, ' '), true, false);
  EXPECT_EQ(editor.cursor(), 10);  // one blank after the text
  // Ten steps take the cursor from 10 to 0, where it is sent past the text again.
  Type(editor, "<BS><BS><BS><BS><BS><BS><BS><BS><BS><BS>");
  EXPECT_EQ(editor.cursor(), 10);  // would rest on position 1: placed after the text again
  Type(editor, "/");
  // A cleared comment is blank, so its cursor may rest at 0.
  EXPECT_EQ(editor.cursor(), 0);

  // The only blank is a single one between two words that fill all 40 characters, so there is no
  // pair to rest on.
  const std::string full = std::string(20, 'a') + " " + std::string(19, 'b');
  CellEditor no_pair({CellGroup::kComment, 1}, full, std::string(40, ' '), true, false);
  EXPECT_EQ(no_pair.cursor(), 0);
}

}  // namespace
}  // namespace glucoplan
