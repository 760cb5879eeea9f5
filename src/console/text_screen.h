// The 80 x 25 text screen as the PC had it: a grid of character cells with colours and a
// cursor. Printing wraps at column 80; going past row 24 scrolls rows 1-24 (row 25 is written
// only after an explicit Locate). Both console backends draw from this model.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace glucoplan {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kScrollRows = 24;

// The PC's 16 colours (0 black, 1 blue, 7 white, 15 bright white ...).
enum class Color : unsigned char {
  kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6, kWhite = 7,
  kGray = 8, kBrightBlue = 9, kBrightGreen = 10, kBrightCyan = 11, kBrightRed = 12,
  kBrightMagenta = 13, kYellow = 14, kBrightWhite = 15,
};

enum class CursorShape { kHidden, kUnderline, kBlock };

struct Cell {
  char32_t ch = U' ';
  Color fg = Color::kWhite;
  Color bg = Color::kBlack;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class TextScreen {
 public:
  // Told where each printed character lands and when rows 1-24 scroll: the graphics screen
  // keeps its points in step with its text cells this way.
  class PrintObserver {
   public:
    virtual void Printed(int row, int col, char32_t ch) = 0;
    virtual void Scrolled() = 0;

   protected:
    ~PrintObserver() = default;
  };

  TextScreen();

  void Clear();  // every cell blank in the current colours, cursor at 1,1
  void Locate(int row, int col);  // 1-based; clamped to the screen
  // Prints at the cursor (text already made safe for display), advancing the cursor.
  void Print(std::u32string_view text, PrintObserver* observer = nullptr);
  void NewLine(PrintObserver* observer = nullptr);
  void SetColors(Color fg, Color bg);
  void SetCursorShape(CursorShape shape) { cursor_shape_ = shape; }

  int row() const { return row_; }
  int col() const { return col_; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
  // The row's characters with trailing blanks removed, as UTF-8.
  std::string RowText(int row) const;
  // Characters col..col+width-1 of a row, as UTF-8 (blanks kept).
  std::string Text(int row, int col, int width) const;

 private:
  static std::size_t Index(int row, int col) {
    return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
  }
  void ScrollUp(PrintObserver* observer);

  std::array<Cell, kScreenRows * kScreenCols> cells_;
  int row_ = 1;
  int col_ = 1;
  bool wrap_pending_ = false;  // the last column was just written
  Color fg_ = Color::kWhite;
  Color bg_ = Color::kBlack;
  CursorShape cursor_shape_ = CursorShape::kUnderline;
};

}  // namespace glucoplan
