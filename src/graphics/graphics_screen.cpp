/*
 * Draws points, lines, boxes, dots, fills and text into a byte array laid out like the PC's video
 * memory. Shapes pass through SetPoint, which drops what lies outside the screen, while glyphs and
 * scrolling write whole bytes. For text, TextScreen keeps the cursor and the characters and
 * reports each printed cell and each scroll to a GlyphWriter, which repeats them in points, so
 * both pictures stay in step.
 */
#include "graphics/graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/display_text.h"
#include "graphics/graphics_font.h"

namespace glucoplan {

namespace {

// A real coordinate as a whole point, halves rounded up. Far-away values are held at the range of
// the PC's integers, which keeps every loop below short and every conversion defined.
int Whole(double v) {
  // std::clamp passes NaN through, and converting NaN to int is undefined, so it becomes a point
  // far off the screen.
  if (std::isnan(v)) return -32768;
  // Halves go up for negative values too: 0.5 gives 1 and -0.5 gives 0.
  return static_cast<int>(std::floor(std::clamp(v, -32768.0, 32767.0) + 0.5));
}

bool Inside(int x, int y) { return x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight; }

}  // namespace

class GraphicsScreen::GlyphWriter : public TextScreen::PrintObserver {
 public:
  explicit GlyphWriter(GraphicsScreen& screen) : screen_(screen) {}
  void Printed(int row, int col, char32_t ch) override { screen_.DrawGlyph(row, col, ch); }
  void Scrolled() override { screen_.ScrollPoints(); }

 private:
  GraphicsScreen& screen_;
};

std::size_t GraphicsScreen::ByteOffset(int x, int y) {
  // Takes points on the screen only. For (8, 2) this is bank 0, second line of the bank, second
  // byte: 0 + 80 + 1 = 81.
  const std::size_t bank = (y % 2 == 0) ? 0 : kOddScanLineOffset;
  return bank + static_cast<std::size_t>(y / 2) * kScanLineBytes + static_cast<std::size_t>(x / 8);
}

void GraphicsScreen::Clear() {
  memory_.fill(0);
  text_.Clear();
}

void GraphicsScreen::SetPoint(int x, int y) {
  if (!Inside(x, y)) return;
  memory_[ByteOffset(x, y)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
}

bool GraphicsScreen::PointAt(int x, int y) const {
  if (!Inside(x, y)) return false;
  return (memory_[ByteOffset(x, y)] & (0x80 >> (x % 8))) != 0;
}

void GraphicsScreen::Point(double x, double y) { SetPoint(Whole(x), Whole(y)); }

void GraphicsScreen::Line(double x1, double y1, double x2, double y2) {
  int x = Whole(x1), y = Whole(y1);
  const int end_x = Whole(x2), end_y = Whole(y2);
  // dy is kept negative, so error weighs both directions in one number. From (0, 0) to (3, 1), dx
  // is 3, dy is -1 and error starts at 2; the points are (0, 0), (1, 0), (2, 1) and (3, 1).
  const int dx = std::abs(end_x - x), dy = -std::abs(end_y - y);
  const int step_x = x < end_x ? 1 : -1, step_y = y < end_y ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    SetPoint(x, y);
    if (x == end_x && y == end_y) return;
    // Held before either step, because both tests must see the same error; a diagonal move takes
    // both branches.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

void GraphicsScreen::Box(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void GraphicsScreen::HorizontalRun(int x1, int x2, int y) {
  if (y < 0 || y >= kGraphicsHeight) return;
  if (x1 > x2) std::swap(x1, x2);
  for (int x = std::max(x1, 0); x <= std::min(x2, kGraphicsWidth - 1); ++x) SetPoint(x, y);
}

void GraphicsScreen::FilledBox(double x1, double y1, double x2, double y2) {
  int top = Whole(y1), bottom = Whole(y2);
  if (top > bottom) std::swap(top, bottom);
  for (int y = std::max(top, 0); y <= std::min(bottom, kGraphicsHeight - 1); ++y) {
    HorizontalRun(Whole(x1), Whole(x2), y);
  }
}

void GraphicsScreen::Dot(double x, double y, int radius) {
  const int cx = Whole(x), cy = Whole(y);
  // A negative radius becomes 0, which draws one point; the upper bound keeps the loops short and
  // r * r small.
  const int r = std::clamp(radius, 0, kGraphicsWidth);
  // r * r + r rather than r * r: the rim then follows the circle instead of leaving single points
  // at the top, bottom and sides.
  const int limit = r * r + r;
  // Each pass draws one scan line as wide as the limit allows. For radius 3 the limit is 12, and
  // the lines are 3, 5, 7, 7, 7, 5 and 3 points wide.
  for (int dy = -r; dy <= r; ++dy) {
    int half = 0;
    while ((half + 1) * (half + 1) + dy * dy <= limit) ++half;
    HorizontalRun(cx - half, cx + half, cy + dy);
  }
}

void GraphicsScreen::Fill(double x, double y) {
  const int start_x = Whole(x), start_y = Whole(y);
  if (!Inside(start_x, start_y) || PointAt(start_x, start_y)) return;
  std::vector<std::pair<int, int>> pending = {{start_x, start_y}};
  while (!pending.empty()) {
    const auto [px, py] = pending.back();
    pending.pop_back();
    // A seed may have been covered by a run drawn after it was pushed.
    if (PointAt(px, py)) continue;
    int left = px, right = px;
    while (left > 0 && !PointAt(left - 1, py)) --left;
    while (right < kGraphicsWidth - 1 && !PointAt(right + 1, py)) ++right;
    HorizontalRun(left, right, py);
    for (int ny : {py - 1, py + 1}) {
      if (ny < 0 || ny >= kGraphicsHeight) continue;
      // A clear run that begins further left is seeded at left; its true ends are found when the
      // seed is popped.
      for (int nx = left; nx <= right; ++nx) {
        // One seed per run of clear points on the neighbouring scan line.
        if (!PointAt(nx, ny) && (nx == left || PointAt(nx - 1, ny))) pending.emplace_back(nx, ny);
      }
    }
  }
}

void GraphicsScreen::DrawGlyph(int row, int col, char32_t ch) {
  const Glyph& glyph = GlyphFor(ch);
  for (int line = 0; line < kCellPoints; ++line) {
    // A cell is exactly one byte wide, so plain assignment replaces its old points. The offset is
    // worked out per line because neighbouring lines lie in different banks.
    memory_[ByteOffset((col - 1) * kCellPoints, (row - 1) * kCellPoints + line)] =
        glyph[static_cast<std::size_t>(line)];
  }
}

void GraphicsScreen::ScrollPoints() {
  // Rows 1-24 move up one text row; row 24 becomes clear and row 25 stays.
  const int last_line = kScrollRows * kCellPoints;
  // Must run from the top down: each line is read from 8 lines below before that line is itself
  // overwritten.
  for (int y = 0; y < last_line; ++y) {
    for (std::size_t b = 0; b < kScanLineBytes; ++b) {
      const int from = y + kCellPoints;
      memory_[ByteOffset(0, y) + b] = from < last_line ? memory_[ByteOffset(0, from) + b] : 0;
    }
  }
}

void GraphicsScreen::Print(std::u32string_view text) {
  GlyphWriter writer(*this);
  text_.Print(text, &writer);
}

void GraphicsScreen::Print(std::string_view text) { Print(DecodeDisplayText(text)); }

void GraphicsScreen::PrintAt(int row, int col, std::string_view text) {
  Locate(row, col);
  Print(text);
}

void GraphicsScreen::NewLine() {
  GlyphWriter writer(*this);
  // Without the writer a scroll would move the characters but leave the points behind.
  text_.NewLine(&writer);
}

// Compares the printed characters but not the cursor, so screens that differ only in cursor
// position are equal.
bool GraphicsScreen::SameText(const GraphicsScreen& other) const {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      if (PrintedAt(row, col) != other.PrintedAt(row, col)) return false;
    }
  }
  return true;
}

}  // namespace glucoplan
