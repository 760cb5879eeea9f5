/*
 * Runs short jobs through ReadPrinterCodes and compares the whole set of dots and the paper's size
 * with worked values, so a stray dot fails just as a missing one does.
 */
#include "console/printed_paper.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

using Dots = std::vector<std::pair<int, int>>;  // (x, y) in dots and needle rows

// Scans row by row, so expected dots must be listed by y first, then by x.
Dots AllDots(const PrintedPaper& paper) {
  Dots dots;
  for (int y = 0; y < paper.height(); ++y) {
    for (int x = 0; x < paper.width(); ++x) {
      if (paper.DotAt(x, y)) dots.emplace_back(x, y);
    }
  }
  return dots;
}

TEST(PrintedPaper, CodesAsThePrinterReadsThem) {
  struct Case {
    const char* what;
    std::string job;
    Dots dots;
    int height;
  };
  using namespace std::string_literals;
  // The literals break after the escape byte because a following A would count as a hex digit; the
  // s suffix keeps zero bytes. In the fourth case feeds of 8, 12 and 12 rows give height 32; in
  // the last, 79 blanks of 6 dots reach 474, so columns 480 and 481 are lost.
  const Case kCases[] = {
      {"columns: bit 7 the top needle, one dot a column",
       "\x1b"
       "K\x02\x00\x81\x40"s,
       {{0, 0}, {1, 1}, {0, 7}},
       8},
      {"a blank moves 1/10 inch, any other character too",
       "  x\x1b"
       "K\x01\x00\x80"s,
       {{18, 0}},
       1},
      {"a line feed at 1/6 inch, CR back to the left",
       "\x1b"
       "K\x01\x00\x80\r\n\x1b"
       "K\x01\x00\x80"s,
       {{0, 0}, {0, 12}},
       13},
      {"ESC A sets the spacing, ESC 2 and ESC @ set it back",
       "\x1b"
       "A\x08\n\x1b"
       "K\x01\x00\x80\x1b"
       "2\r\n\x1b"
       "K\x01\x00\x80\x1b"
       "A\x03\x1b@\r\n"s,
       {{0, 8}, {0, 20}},
       32},
      {"a job cut short prints what it holds",
       "\x1b"
       "K\x05\x00\x80\x80"s,
       {{0, 0}, {1, 0}},
       1},
      {"past the 8-inch line dots are lost",
       std::string(79, ' ') +
           "\x1b"
           "K\x08\x00" +
           std::string(8, '\x80'),
       {{474, 0}, {475, 0}, {476, 0}, {477, 0}, {478, 0}, {479, 0}},
       1},
  };
  for (const Case& c : kCases) {
    const PrintedPaper paper = ReadPrinterCodes(c.job);
    EXPECT_EQ(AllDots(paper), c.dots) << c.what;
    EXPECT_EQ(paper.height(), c.height) << c.what;
    EXPECT_EQ(paper.width(), 480) << c.what;
  }
}

}  // namespace
}  // namespace glucoplan
