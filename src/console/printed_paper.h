// The paper a dot-matrix printer makes of a job of printer codes, read as the printer reads it:
// a blank (or any other character) moves the head 1/10 inch; ESC K lo hi prints lo + 256 hi
// columns at 60 to the inch, bit 7 on the top needle, the needles 1/72 inch apart; ESC A n sets
// the line spacing to n/72 inch, ESC 2 back to 1/6 inch; ESC @ resets the printer; CR returns
// the head, LF feeds the paper. The preview pictures of print jobs are drawn from it. Pure.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glucoplan {

inline constexpr int kPaperDotsPerInch = 60;               // across: bit-image columns
inline constexpr int kPaperNeedlesPerInch = 72;            // down: needles and the unit of line spacing
inline constexpr int kPaperWidth = 8 * kPaperDotsPerInch;  // the 8-inch print line, in dots

class PrintedPaper {
 public:
  int width() const { return kPaperWidth; }
  // In needle rows: as far as the paper was fed, or further when the last line has dots.
  int height() const { return height_; }
  bool DotAt(int x, int y) const;  // false outside the paper

  // The dot at column x of needle row y (columns past the print line are lost).
  void SetDot(int x, int y);
  void FeedTo(int y);  // the paper has moved at least to needle row y

 private:
  int height_ = 0;
  std::vector<std::vector<bool>> rows_;  // down to the lowest row with a dot
};

// The paper of a whole job; a job cut short prints what it holds.
PrintedPaper ReadPrinterCodes(std::string_view job);

}  // namespace glucoplan
