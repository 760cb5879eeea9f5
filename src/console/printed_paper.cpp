/*
 * Plays a job of printer codes in one pass, turning bit-image columns into dots on a grid.
 * ReadPrinterCodes keeps the head's place and the line spacing in locals and hands dots and feeds
 * to PrintedPaper, which grows downward on demand. An escape code it does not know is skipped as
 * two bytes.
 */
#include "console/printed_paper.h"

namespace glucoplan {

namespace {

constexpr int kCharacterWidth = kPaperDotsPerInch / 10;  // 10 characters to the inch
// 72 / 6 = 12 rows, so 8-needle images on successive lines leave a gap of 4 rows unless ESC A 8
// closes it.
constexpr int kDefaultSpacing = kPaperNeedlesPerInch / 6;
constexpr int kNeedles = 8;
constexpr char kEsc = 0x1B;

}  // namespace

bool PrintedPaper::DotAt(int x, int y) const {
  // Feeds raise height_ without adding rows, so the bound is rows_.size(): fed paper below the
  // last dot reads as blank.
  if (x < 0 || x >= kPaperWidth || y < 0 || y >= static_cast<int>(rows_.size())) return false;
  return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

void PrintedPaper::SetDot(int x, int y) {
  if (x < 0 || x >= kPaperWidth || y < 0) return;
  if (y >= static_cast<int>(rows_.size()))
    rows_.resize(static_cast<std::size_t>(y) + 1, std::vector<bool>(kPaperWidth));
  rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
  FeedTo(y + 1);
}

void PrintedPaper::FeedTo(int y) {
  if (y > height_) height_ = y;
}

PrintedPaper ReadPrinterCodes(std::string_view job) {
  PrintedPaper paper;
  int x = 0;  // the head, in dots
  int y = 0;  // the top needle's row
  int spacing = kDefaultSpacing;
  // char may be signed: without the cast a count byte of 0x80 would be taken as -128.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(job[i]); };
  for (std::size_t i = 0; i < job.size(); ++i) {
    const char c = job[i];
    if (c == '\r') {
      x = 0;
    } else if (c == '\n') {
      y += spacing;
      paper.FeedTo(y);
    } else if (c == kEsc) {
      if (i + 1 >= job.size()) break;
      const char code = job[++i];
      if (code == 'K') {
        if (i + 2 >= job.size()) break;
        const int columns = byte(i + 1) + 256 * byte(i + 2);
        i += 2;
        for (int n = 0; n < columns && i + 1 < job.size(); ++n, ++x) {
          const std::uint8_t needles = byte(++i);
          for (int j = 0; j < kNeedles; ++j) {
            if ((needles & (0x80 >> j)) != 0) paper.SetDot(x, y + j);
          }
        }
      } else if (code == 'A') {
        if (i + 1 >= job.size()) break;
        spacing = byte(++i) & 0x7F;
      } else if (code == '2' || code == '@') {
        spacing = kDefaultSpacing;
      }
    } else if (static_cast<std::uint8_t>(c) >= 0x20) {
      x += kCharacterWidth;  // the preview draws bit images only: characters are spaces
    }
  }
  return paper;
}

}  // namespace glucoplan
