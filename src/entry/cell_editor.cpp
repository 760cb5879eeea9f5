/*
 * Turns single keys into changes of a cell's text and cursor, and reports through Step what the
 * dialogue has to do next. Press asks AcceptedCharacter about each typed character and leaves text
 * and cursor alone when it is refused.
 */
#include "entry/cell_editor.h"

#include "common/text.h"

namespace glucoplan {

CellEditor::CellEditor(CellId cell, std::string start, std::string cleared, bool clearable, bool autoreturn,
                       GlucoseUnit unit)
    : cell_(cell),
      start_(std::move(start)),
      cleared_text_(std::move(cleared)),
      clearable_(clearable),
      autoreturn_(autoreturn),
      unit_(unit),
      usable_(PlaceOf(cell, unit).usable) {
  Restart();
}

void CellEditor::Restart() {
  text_ = start_;
  dot_typed_ = false;
  cleared_ = false;
  RestAtFirstCharacter();
}

// With "Ran" followed by blanks, the pair is found at 3 and the cursor goes to 4, leaving one
// blank between old and new text. Without two blanks in a row it stays at 0.
void CellEditor::RestAtFirstCharacter() {
  cursor_ = 0;
  if (cell_.group != CellGroup::kComment || IsBlank(text_)) return;
  const auto pair = text_.find("  ", 1);
  if (pair != std::string::npos && pair + 1 < text_.size()) cursor_ = static_cast<int>(pair) + 1;
}

CellEditor::Step CellEditor::Press(const Key& key) {
  if (key.IsReturn()) return {Outcome::kAccept};
  if (const int n = key.FunctionNumber(); n != 0) return {Outcome::kFunctionKey, n};
  if (key.IsBackspace()) {
    if (cursor_ == 0) return {Outcome::kPrevious};
    --cursor_;
    if (cursor_ == 0) RestAtFirstCharacter();
    return {};
  }
  if (!key.IsChar()) return {Outcome::kRefused};
  if (key.ch == '/') {
    if (!clearable_) return {Outcome::kRefused};
    text_ = cleared_text_;
    cleared_ = true;
    dot_typed_ = false;
    RestAtFirstCharacter();
    return {};
  }
  const auto accepted = AcceptedCharacter(cell_, key.ch, cursor_, dot_typed_, unit_);
  if (!accepted) return {Outcome::kRefused};
  if (*accepted == '.') dot_typed_ = true;
  // The first character typed over a shaded dose blanks the rest of the shade.
  for (char& c : text_) {
    if (c == kShade) c = ' ';
  }
  text_[static_cast<std::size_t>(cursor_)] = *accepted;
  ++cursor_;
  // After an autoreturn the cursor stands at usable_, past the last slot, so Restart must come
  // before more typing.
  if (cursor_ >= usable_) {
    if (autoreturn_) return {Outcome::kAccept};
    RestAtFirstCharacter();
  }
  return {};
}

}  // namespace glucoplan
