/*
 * Keeps a grid of character cells and the cursor that printing moves through it. Print stores one
 * cell at a time and calls NewLine when a row is full, and NewLine scrolls once row 24 has been
 * reached. The wrap is delayed: filling column 80 only sets wrap_pending_, and the next character
 * acts on it, so a text of exactly 80 characters leaves the cursor on its own row.
 */
#include "console/text_screen.h"

#include <algorithm>

#include "common/display_text.h"

namespace glucoplan {

TextScreen::TextScreen() { Clear(); }

void TextScreen::Clear() {
  cells_.fill(Cell{U' ', fg_, bg_});
  row_ = 1;
  col_ = 1;
  wrap_pending_ = false;
}

void TextScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenCols);
  wrap_pending_ = false;
}

void TextScreen::ScrollUp(PrintObserver* observer) {
  // Rows 2-24 move onto rows 1-23. The ranges overlap, which a forward copy allows because the
  // destination starts before the source.
  std::copy(cells_.begin() + kScreenCols, cells_.begin() + kScrollRows * kScreenCols, cells_.begin());
  std::fill(cells_.begin() + (kScrollRows - 1) * kScreenCols, cells_.begin() + kScrollRows * kScreenCols,
            Cell{U' ', fg_, bg_});
  if (observer != nullptr) observer->Scrolled();
}

void TextScreen::NewLine(PrintObserver* observer) {
  wrap_pending_ = false;
  col_ = 1;
  // Row 25 takes this branch too: rows 1-24 scroll and the cursor lands on row 24.
  if (row_ >= kScrollRows) {
    ScrollUp(observer);
    row_ = kScrollRows;
  } else {
    ++row_;
  }
}

void TextScreen::Print(std::u32string_view text, PrintObserver* observer) {
  for (char32_t c : text) {
    if (wrap_pending_) {
      if (row_ == kScreenRows) return;  // row 25 never wraps or scrolls
      NewLine(observer);
    }
    cells_[Index(row_, col_)] = Cell{c, fg_, bg_};
    if (observer != nullptr) observer->Printed(row_, col_, c);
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
  int last = kScreenCols;
  while (last >= 1 && At(row, last).ch == U' ') --last;
  std::u32string text;
  for (int col = 1; col <= last; ++col) text += At(row, col).ch;
  return EncodeUtf8(text);
}

std::string TextScreen::Text(int row, int col, int width) const {
  std::u32string text;
  for (int c = col; c < col + width && c <= kScreenCols; ++c) text += At(row, c).ch;
  return EncodeUtf8(text);
}

}  // namespace glucoplan
