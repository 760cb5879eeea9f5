#include "console/text_screen.h"

#include <algorithm>

#include "common/display_text.h"

namespace glucoplan {

TextScreen::TextScreen() { Clear(); }

void TextScreen::Clear() {
  cells_.fill(Cell{U' ', fg_, bg_});
  top_ = 0;
  row_ = 1;
  col_ = 1;
  wrap_pending_ = false;
}

void TextScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenCols);
  wrap_pending_ = false;
}

void TextScreen::ScrollUp() {
  top_ = (top_ + 1) % kScrollRows;  // the old row 1 becomes row 24, blanked
  const auto bottom = cells_.begin() + static_cast<std::ptrdiff_t>(Index(kScrollRows, 1));
  std::fill(bottom, bottom + kScreenCols, Cell{U' ', fg_, bg_});
}

void TextScreen::NewLine() {
  wrap_pending_ = false;
  col_ = 1;
  if (row_ >= kScrollRows) {
    ScrollUp();
    row_ = kScrollRows;
  } else {
    ++row_;
  }
}

void TextScreen::Print(std::u32string_view text) {
  for (char32_t c : text) {
    if (wrap_pending_) {
      if (row_ == kScreenRows) return;  // row 25 never wraps or scrolls
      NewLine();
    }
    cells_[Index(row_, col_)] = Cell{c, fg_, bg_};
    if (col_ == kScreenCols) {
      wrap_pending_ = true;
    } else {
      ++col_;
    }
  }
}

void TextScreen::SetColors(Color fg, Color bg) {
  fg_ = fg;
  bg_ = bg;
}

std::string TextScreen::RowText(int row) const {
  const Cell* cells = RowCells(row);
  int last = kScreenCols;
  while (last >= 1 && cells[last - 1].ch == U' ') --last;
  std::string text;
  text.reserve(static_cast<std::size_t>(last));
  for (int col = 0; col < last; ++col) AppendUtf8(text, cells[col].ch);
  return text;
}

std::string TextScreen::Text(int row, int col, int width) const {
  const Cell* cells = RowCells(row);
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(width, 0)));
  for (int c = col; c < col + width && c <= kScreenCols; ++c) AppendUtf8(text, cells[c - 1].ch);
  return text;
}

}  // namespace glucoplan
