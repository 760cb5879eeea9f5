/*
 * Stores the screen as one flat array of cells and finds a row through a table of row starts, so a
 * scroll turns the ring of rows 1-24 and blanks one row instead of moving text. The printing
 * methods share the cursor and a pending-wrap flag: filling column 80 leaves the cursor there, and
 * the line break happens only when another character arrives. Whatever changes top_ must rebuild
 * the table before a cell is looked up again.
 */
#include "graphics/text_screen.h"

#include <algorithm>

#include "common/display_text.h"

namespace glucoplan {

TextScreen::TextScreen() { Clear(); }

void TextScreen::PlaceRows() {
  // With top_ at 5, screen rows 1-19 lie in stored rows 5-23 and row 20 wraps round to stored row
  // 0.
  for (int row = 0, stored = top_; row < kScrollRows; ++row, stored = stored + 1 == kScrollRows ? 0 : stored + 1) {
    row_start_[static_cast<std::size_t>(row)] = stored * kScreenCols;
  }
  row_start_[kScreenRows - 1] = kScrollRows * kScreenCols;
}

void TextScreen::Clear() {
  // One row blanked, then copied over the others: a clear comes at nearly every screen.
  std::fill(cells_.begin(), cells_.begin() + kScreenCols, Cell{U' ', fg_, bg_});
  // Works on storage order, not through Index, so it is right whatever top_ was before the reset
  // below.
  for (int row = 1; row < kScreenRows; ++row) {
    std::copy(cells_.begin(), cells_.begin() + kScreenCols, cells_.begin() + row * kScreenCols);
  }
  top_ = 0;
  PlaceRows();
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
  top_ = (top_ + 1) % kScrollRows;  // the old row 1 becomes row 24, blanked
  PlaceRows();
  // Looked up after PlaceRows: Index(24, 1) now gives the storage of the old row 1, whose text
  // must go.
  const auto bottom = cells_.begin() + static_cast<std::ptrdiff_t>(Index(kScrollRows, 1));
  std::fill(bottom, bottom + kScreenCols, Cell{U' ', fg_, bg_});
  if (observer != nullptr) observer->Scrolled();
}

void TextScreen::NewLine(PrintObserver* observer) {
  wrap_pending_ = false;
  col_ = 1;
  // Holds for row 25 too: a line break there scrolls rows 1-24 and leaves the cursor on row 24.
  if (row_ >= kScrollRows) {
    ScrollUp(observer);
    row_ = kScrollRows;
  } else {
    ++row_;
  }
}

void TextScreen::Print(std::u32string_view text, PrintObserver* observer) {
  if (observer == nullptr) {
    for (char32_t c : text) Put(c);
    return;
  }
  for (char32_t c : text) {
    if (wrap_pending_) {
      if (row_ == kScreenRows) return;  // row 25 never wraps or scrolls
      NewLine(observer);
    }
    cells_[Index(row_, col_)] = Cell{c, fg_, bg_};
    // Reported before the cursor advances, so the observer gets the position of the cell just
    // written.
    observer->Printed(row_, col_, c);
    if (col_ == kScreenCols) {
      wrap_pending_ = true;
    } else {
      ++col_;
    }
  }
}

void TextScreen::PutAscii(std::string_view bytes) {
  while (!bytes.empty()) {
    if (wrap_pending_) {
      if (row_ == kScreenRows) return;  // row 25 never wraps or scrolls
      NewLine();
    }
    // From column 78 the room is 3: a longer run fills columns 78-80 and leaves the rest to the
    // next pass, after the wrap.
    const std::size_t room = static_cast<std::size_t>(kScreenCols - col_ + 1);
    const std::size_t count = std::min(room, bytes.size());
    Cell* cell = &cells_[Index(row_, col_)];
    for (std::size_t i = 0; i < count; ++i) cell[i] = Cell{static_cast<unsigned char>(bytes[i]), fg_, bg_};
    bytes.remove_prefix(count);
    if (count == room) {
      col_ = kScreenCols;
      wrap_pending_ = true;
    } else {
      col_ += static_cast<int>(count);
    }
  }
}

void TextScreen::BlankRow(int row, int last_col) {
  const std::size_t start = Index(row, 1);
  const auto count = static_cast<std::ptrdiff_t>(std::clamp(last_col, 0, kScreenCols));
  std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(start),
            cells_.begin() + static_cast<std::ptrdiff_t>(start) + count, Cell{U' ', fg_, bg_});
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
  // Cut at the right edge: column 78 with width 10 gives three characters.
  for (int c = col; c < col + width && c <= kScreenCols; ++c) AppendUtf8(text, cells[c - 1].ch);
  return text;
}

}  // namespace glucoplan
