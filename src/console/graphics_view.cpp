/*
 * Turns the points of a graphics screen into text, one character per cell, and joins the cells of
 * a row. A printed character hides the points beneath it. A cell with neither becomes a plain
 * space, not the empty braille character, and the row function relies on this to find where the
 * trailing blanks start.
 */
#include "console/graphics_view.h"

#include "common/display_text.h"

namespace glucoplan {

namespace {

constexpr char32_t kBrailleBlank = U'\u2800';
// The bit of braille dot (column 0..1, row 0..3): dots 1-3 and 4-6 run down the two columns,
// dots 7 and 8 are the bottom row.
constexpr int kBrailleBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

}  // namespace

char32_t GraphicsCellCharacter(const GraphicsScreen& screen, int row, int col) {
  const char32_t printed = screen.PrintedAt(row, col);
  if (printed != U' ') return printed;
  const int left = (col - 1) * kCellPoints;
  const int top = (row - 1) * kCellPoints;
  int bits = 0;
  for (int dot_col = 0; dot_col < 2; ++dot_col) {
    for (int dot_row = 0; dot_row < 4; ++dot_row) {
      bool set = false;
      // Dot (1, 2) covers x from left + 4 to left + 7 and y from top + 4 to top + 5; both loops
      // stop at the first set point.
      for (int y = top + 2 * dot_row; y < top + 2 * dot_row + 2 && !set; ++y) {
        for (int x = left + 4 * dot_col; x < left + 4 * dot_col + 4 && !set; ++x) set = screen.PointAt(x, y);
      }
      if (set) bits |= kBrailleBit[dot_col][dot_row];
    }
  }
  return bits == 0 ? U' ' : kBrailleBlank + static_cast<char32_t>(bits);
}

std::string GraphicsRowText(const GraphicsScreen& screen, int row) {
  int last = kScreenCols;
  while (last >= 1 && GraphicsCellCharacter(screen, row, last) == U' ') --last;
  std::u32string text;
  for (int col = 1; col <= last; ++col) text += GraphicsCellCharacter(screen, row, col);
  return EncodeUtf8(text);
}

}  // namespace glucoplan
