// The 640 x 200 two-colour graphics screen as the PC holds it: 16,384 bytes, even scan lines
// from offset 0 and odd ones from offset 2000h, 80 bytes a scan line, the leftmost point of a
// byte in bit 7. The drawing verbs of the graphs and charts, clipped to the screen, and text in
// 8 x 8 cells placed by the text screen's print and Locate rules. Pure: no terminal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphics/text_screen.h"

namespace glucoplan {

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 200;
inline constexpr int kCellPoints = 8;  // a text cell is 8 x 8 points
inline constexpr std::size_t kVideoMemorySize = 16384;
inline constexpr std::size_t kOddScanLineOffset = 0x2000;
inline constexpr std::size_t kScanLineBytes = 80;

class GraphicsScreen {
 public:
  using Memory = std::array<std::uint8_t, kVideoMemorySize>;

  GraphicsScreen() = default;

  // Every point clear, no text, the cursor at row 1, column 1.
  void Clear();

  // The drawing verbs, in the foreground colour. Coordinates are points (x to the right, y
  // downward) rounded to whole points; whatever lies outside the screen is left out.
  void Point(double x, double y);
  void Line(double x1, double y1, double x2, double y2);  // both ends drawn
  void Box(double x1, double y1, double x2, double y2);   // the four sides
  void FilledBox(double x1, double y1, double x2, double y2);
  void Dot(double x, double y, int radius);  // a filled circle
  // Sets every clear point reachable from (x, y) through clear points (up, down, left, right);
  // nothing when (x, y) is set or outside the screen.
  void Fill(double x, double y);

  bool PointAt(int x, int y) const;  // false outside the screen

  // Text as on the text screen: 25 rows of 80 cells; a character replaces its cell's 64 points.
  void Locate(int row, int col) { text_.Locate(row, col); }
  void Print(std::u32string_view text);
  void Print(std::string_view text);  // made safe for display first (see display_text.h)
  void PrintAt(int row, int col, std::string_view text);
  void NewLine();
  int row() const { return text_.row(); }
  int col() const { return text_.col(); }
  // The character last printed in a cell; a blank when none was (or a blank was).
  char32_t PrintedAt(int row, int col) const { return text_.At(row, col).ch; }

  // The video memory, byte for byte, for the screen dump and the pictures.
  const Memory& memory() const { return memory_; }
  // The byte offset of the byte holding point (x, y) of the screen.
  static std::size_t ByteOffset(int x, int y);

  friend bool operator==(const GraphicsScreen& a, const GraphicsScreen& b) {
    return a.memory_ == b.memory_ && a.SameText(b);
  }

 private:
  class GlyphWriter;
  void SetPoint(int x, int y);
  void HorizontalRun(int x1, int x2, int y);
  void DrawGlyph(int row, int col, char32_t ch);
  void ScrollPoints();
  bool SameText(const GraphicsScreen& other) const;

  Memory memory_{};
  TextScreen text_;  // the cursor and the characters printed in each cell
};

}  // namespace glucoplan
