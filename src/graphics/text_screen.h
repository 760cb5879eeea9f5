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
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kWhite = 7,
  kGray = 8,
  kBrightBlue = 9,
  kBrightGreen = 10,
  kBrightCyan = 11,
  kBrightRed = 12,
  kBrightMagenta = 13,
  kYellow = 14,
  kBrightWhite = 15,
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

  void Clear();                   // every cell blank in the current colours, cursor at 1,1
  void Locate(int row, int col);  // 1-based; clamped to the screen
  // Prints at the cursor (text already made safe for display), advancing the cursor.
  // The observer, when given, is told of every character and scroll.
  void Print(std::u32string_view text, PrintObserver* observer = nullptr);
  // Plain ASCII bytes (32..126) at the cursor, as Put of each: whole runs within the row at once.
  void PutAscii(std::string_view bytes);
  // The row from column 1 to last_col blank in the current colours (the cursor stays).
  void BlankRow(int row, int last_col);
  void Put(char32_t c) {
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
  void NewLine(PrintObserver* observer = nullptr);
  void SetColors(Color fg, Color bg);
  void SetCursorShape(CursorShape shape) { cursor_shape_ = shape; }

  int row() const { return row_; }
  int col() const { return col_; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
  // The row's cells, columns 1..80 in order.
  const Cell* RowCells(int row) const { return &cells_[Index(row, 1)]; }
  // The row's characters with trailing blanks removed, as UTF-8.
  std::string RowText(int row) const;
  // Characters col..col+width-1 of a row, as UTF-8 (blanks kept).
  std::string Text(int row, int col, int width) const;

 private:
  // Rows 1-24 are a ring that starts at top_, so a scroll moves no cells; row 25 is the last
  // row of the storage. row_start_ holds where each row starts.
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>(row_start_[static_cast<std::size_t>(row - 1)] + (col - 1));
  }
  void ScrollUp(PrintObserver* observer);
  void PlaceRows();

  std::array<Cell, kScreenRows * kScreenCols> cells_;
  int top_ = 0;  // where row 1 is stored
  std::array<int, kScreenRows> row_start_{};
  int row_ = 1;
  int col_ = 1;
  bool wrap_pending_ = false;  // the last column was just written
  Color fg_ = Color::kWhite;
  Color bg_ = Color::kBlack;
  CursorShape cursor_shape_ = CursorShape::kUnderline;
};

}  // namespace glucoplan
