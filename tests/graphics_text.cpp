/*
 * Turns the points of a graphics screen into lines of text that a test can compare or a person can
 * read. Both functions only read the screen, from the top row down and left to right.
 */
#include "graphics_text.h"

#include "common/display_text.h"
#include "console/graphics_view.h"

namespace glucoplan::testing {

// Both corners are included: 0, 0 to 2, 1 gives two lines of three characters.
std::string PointRows(const GraphicsScreen& screen, int x0, int y0, int x1, int y1) {
  std::string text;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) text += screen.PointAt(x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}

std::string ScreenPicture(const GraphicsScreen& screen) {
  // Indexed by top-left 1, top-right 2, bottom-left 4, bottom-right 8.
  static constexpr char32_t kQuadrants[16] = {U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C',
                                              U'\u259E', U'\u259B', U'\u2597', U'\u259A', U'\u2590', U'\u259C',
                                              U'\u2584', U'\u2599', U'\u259F', U'\u2588'};
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += GraphicsRowText(screen, row) + "\n";
  text += "---\n";
  for (int y = 0; y < kGraphicsHeight; y += 2) {
    std::u32string line;
    for (int x = 0; x < kGraphicsWidth; x += 2) {
      // A block with only its two left points set gives 1 + 4 = 5, the left half block.
      const int bits = (screen.PointAt(x, y) ? 1 : 0) | (screen.PointAt(x + 1, y) ? 2 : 0) |
                       (screen.PointAt(x, y + 1) ? 4 : 0) | (screen.PointAt(x + 1, y + 1) ? 8 : 0);
      line += kQuadrants[bits];
    }
    while (!line.empty() && line.back() == U' ') line.pop_back();
    // A blank row still gives its line end, so later rows keep their line numbers.
    text += EncodeUtf8(line) + "\n";
  }
  return text;
}

}  // namespace glucoplan::testing
