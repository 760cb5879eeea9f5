// The editor every cell of the daily entry shares: overwrite typing from the first character,
// Backspace moving left, "/" clearing, autoreturn at the last usable character. It only keeps
// the text and the cursor; the dialogue shows them and acts on what a key led to.
#pragma once

#include <string>

#include "common/keys.h"
#include "entry/cell_rules.h"

namespace glucoplan {

class CellEditor {
 public:
  enum class Outcome {
    kEditing,      // the text or the cursor may have changed; go on
    kRefused,      // the key is not taken here: beep
    kAccept,       // Return (or autoreturn): read the text
    kPrevious,     // Backspace at the first character: back to the previous cell
    kFunctionKey,  // F1..F10 in function_key; the dialogue decides whether it is valid
  };
  struct Step {
    Outcome outcome = Outcome::kEditing;
    int function_key = 0;
  };

  // start: the cell's value as text of the cell's width (CellText); unit: the glucose unit of
  // the cells (how many characters a glucose takes, and its ".").
  CellEditor(CellId cell, std::string start, std::string cleared, bool clearable, bool autoreturn,
             GlucoseUnit unit = GlucoseUnit::kMgPerDl);

  Step Press(const Key& key);
  // Back to the starting text, cursor at the first character (after a value that failed its
  // check).
  void Restart();

  CellId cell() const { return cell_; }
  const std::string& text() const { return text_; }
  const std::string& start() const { return start_; }
  int cursor() const { return cursor_; }
  // "/" was pressed in this edit: a blank text then stands for the cleared value.
  bool cleared() const { return cleared_; }

 private:
  // The comment never rests on its first character while it holds text: the cursor goes past
  // the text (to the second of the first two blanks in a row after position 1).
  void RestAtFirstCharacter();

  CellId cell_;
  std::string start_;
  std::string cleared_text_;
  bool clearable_;
  bool autoreturn_;
  GlucoseUnit unit_;
  int usable_;
  std::string text_;
  int cursor_ = 0;
  bool dot_typed_ = false;
  bool cleared_ = false;
};

}  // namespace glucoplan
