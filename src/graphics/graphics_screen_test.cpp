/*
 * Checks the graphics screen at three levels: single bytes of its memory, pictures of the drawing
 * verbs against a golden file, and the text cells with their scrolling. Further tests cover the
 * view that turns a cell into a character or a Braille pattern, and the font. Each case draws on a
 * fresh GraphicsScreen, so nothing carries over from one to the next.
 */
#include "graphics/graphics_screen.h"

#include <functional>

#include <gtest/gtest.h>

#include "console/graphics_view.h"
#include "graphics/graphics_font.h"
#include "graphics_text.h"
#include "scripted_run.h"

namespace glucoplan {
namespace {

// The offsets are written out rather than computed, so an error in ByteOffset cannot hide. For the
// last point, 199 is the hundredth odd line: 99 * 80 + 79 past 2000h.
TEST(GraphicsScreen, PointsLieInThePcsInterleavedLayout) {
  struct Case {
    int x, y;
    std::size_t offset;
    std::uint8_t bits;
  };
  const Case kCases[] = {
      {0, 0, 0x0000, 0x80},
      {0, 1, 0x2000, 0x80},  // odd scan lines start at 2000h
      {7, 0, 0x0000, 0x01},
      {8, 2, 0x0051, 0x80},  // scan line 2 is the second line of the even bank
      {639, 199, 0x2000 + 99 * 80 + 79, 0x01},
  };
  for (const Case& c : kCases) {
    GraphicsScreen screen;
    screen.Point(c.x, c.y);
    SCOPED_TRACE(::testing::Message() << "point " << c.x << "," << c.y);
    EXPECT_EQ(GraphicsScreen::ByteOffset(c.x, c.y), c.offset);
    // Exactly one byte may be set, which catches a point written into both banks or a stray
    // neighbour.
    int set_bytes = 0;
    for (std::uint8_t byte : screen.memory()) set_bytes += byte != 0;
    EXPECT_EQ(set_bytes, 1);
    EXPECT_EQ(screen.memory()[c.offset], c.bits);
    EXPECT_TRUE(screen.PointAt(c.x, c.y));
  }
}

TEST(GraphicsScreen, DrawingVerbsMatchTheirGoldenPictures) {
  struct Case {
    const char* name;
    std::function<void(GraphicsScreen&)> draw;
    int x0, y0, x1, y1;  // the region shown
  };
  // The names go into the golden text, so renaming or reordering a case changes the expected file.
  // Rounding is easiest to follow in the fourth case: (0.5, 1.4) to (6.49, 1.5) becomes (1, 1) to
  // (6, 2).
  const Case kCases[] = {
      {"shallow line, both ends drawn", [](GraphicsScreen& s) { s.Line(1, 1, 13, 5); }, 0, 0, 14, 6},
      {"steep line drawn from its lower end", [](GraphicsScreen& s) { s.Line(4, 9, 1, 0); }, 0, 0, 5, 10},
      {"line of one point", [](GraphicsScreen& s) { s.Line(2, 2, 2, 2); }, 0, 0, 4, 4},
      {"real coordinates round to whole points", [](GraphicsScreen& s) { s.Line(0.5, 1.4, 6.49, 1.5); }, 0, 0, 7, 3},
      {"line clipped at the top left corner", [](GraphicsScreen& s) { s.Line(-6, -3, 8, 4); }, 0, 0, 9, 5},
      {"line clipped at the bottom right corner", [](GraphicsScreen& s) { s.Line(630, 194, 660, 210); }, 626, 190, 639,
       199},
      {"outline box", [](GraphicsScreen& s) { s.Box(8, 5, 1, 1); }, 0, 0, 9, 6},
      {"filled box", [](GraphicsScreen& s) { s.FilledBox(1, 1, 8, 5); }, 0, 0, 9, 6},
      {"dot of radius 3", [](GraphicsScreen& s) { s.Dot(5, 5, 3); }, 0, 0, 10, 10},
      {"dot of radius 5", [](GraphicsScreen& s) { s.Dot(7, 7, 5); }, 0, 0, 14, 14},
      {"dot clipped at the left edge", [](GraphicsScreen& s) { s.Dot(1, 4, 3); }, 0, 0, 6, 8},
      {"flood fill of a box, the outside untouched",
       [](GraphicsScreen& s) {
         s.Box(1, 1, 12, 6);
         s.Line(6, 1, 6, 6);  // a wall: the right half stays clear
         // Sets the points from (2, 2) to (5, 5), bounded by the box and the wall at x = 6.
         s.Fill(2, 5);
       },
       0, 0, 13, 7},
      {"flood fill started on a set point does nothing",
       [](GraphicsScreen& s) {
         s.Box(1, 1, 6, 4);
         s.Fill(1, 1);
       },
       0, 0, 7, 5},
      {"text at row 25 column 80, the rest of it cut",
       [](GraphicsScreen& s) {
         s.Line(600, 190, 639, 199);
         // This last cell covers x 632 to 639 and y 192 to 199, so the glyph replaces the end of
         // the line drawn before it.
         s.Locate(25, 80);
         s.Print("W?");
       },
       624, 188, 639, 199},
  };
  std::string text;
  for (const Case& c : kCases) {
    GraphicsScreen screen;
    c.draw(screen);
    text += std::string("== ") + c.name + "\n" + testing::PointRows(screen, c.x0, c.y0, c.x1, c.y1);
  }
  EXPECT_EQ(testing::CompareWithGolden("graphics_verbs.txt", text), "");
}

// An empty screen has no border to stop the fill, so just the edges of the screen can hold it.
TEST(GraphicsScreen, FillOfTheWholeScreenStaysInsideIt) {
  GraphicsScreen screen;
  screen.Fill(320, 100);
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) ASSERT_TRUE(screen.PointAt(x, y)) << x << "," << y;
  }
  // The bytes between the two banks' 8000 shown bytes are never written.
  EXPECT_EQ(screen.memory()[8000], 0);
  // The odd bank also ends after 100 lines of 80 bytes, at offset 16192, so the last byte of the
  // memory is not shown either.
  EXPECT_EQ(screen.memory()[kVideoMemorySize - 1], 0);
  // The ends are held at -32768 and 32767, so the line takes 65,536 points and not the millions
  // its coordinates suggest.
  screen.Line(-40000, 5, 1e12, 5);  // far-away ends are held, nothing outside is written
  EXPECT_TRUE(screen.PointAt(639, 5));
}

TEST(GraphicsScreen, TextFollowsTheTextScreensRules) {
  GraphicsScreen screen;
  screen.Dot(4, 4, 5);  // points under a character are replaced by the character's
  screen.Print("A");
  const Glyph& a = GlyphFor(U'A');
  // Comparing whole bytes proves that the glyph replaced the dot's points instead of being added
  // to them.
  for (int y = 0; y < 8; ++y)
    EXPECT_EQ(screen.memory()[GraphicsScreen::ByteOffset(0, y)], a[static_cast<std::size_t>(y)]);
  EXPECT_EQ(screen.PrintedAt(1, 1), U'A');
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 2);

  // Going past row 24 scrolls rows 1-24, points and characters alike; row 25 stays.
  screen.Locate(25, 1);
  screen.Print("Z");
  screen.Locate(24, 1);
  screen.Print("B");
  screen.Line(0, 191, 639, 191);
  screen.NewLine();
  EXPECT_EQ(screen.PrintedAt(23, 1), U'B');
  EXPECT_EQ(screen.PrintedAt(24, 1), U' ');
  EXPECT_EQ(screen.PrintedAt(25, 1), U'Z');
  EXPECT_TRUE(screen.PointAt(639, 183));   // the line moved up a row
  EXPECT_FALSE(screen.PointAt(639, 191));  // and row 24 is clear
  EXPECT_EQ(screen.memory()[GraphicsScreen::ByteOffset(0, 192)], GlyphFor(U'Z')[0]);
}

// A Braille pattern has two dots across and four down, so in an 8 x 8 cell each dot stands for a
// block 4 points wide and 2 high, and one set point is enough to show it. The codes add up: the
// line at y = 2 gives dots 2 and 5, 2800h + 2h + 10h = 2812h.
TEST(GraphicsView, CellsShowTheirCharacterOrTheirBraille) {
  struct Case {
    std::function<void(GraphicsScreen&)> draw;
    char32_t shown;
  };
  const Case kCases[] = {
      {[](GraphicsScreen&) {}, U' '},
      {[](GraphicsScreen& s) { s.Point(3, 1); }, U'\u2801'},  // top left dot
      {[](GraphicsScreen& s) { s.Point(4, 0); }, U'\u2808'},  // top right dot
      {[](GraphicsScreen& s) { s.Point(0, 7); }, U'\u2840'},  // bottom left dot (7)
      {[](GraphicsScreen& s) { s.Point(7, 6); }, U'\u2880'},  // bottom right dot (8)
      {[](GraphicsScreen& s) { s.FilledBox(0, 0, 7, 7); }, U'\u28FF'},
      {[](GraphicsScreen& s) { s.Line(0, 2, 7, 2); }, U'\u2812'},  // dots 2 and 5
      {[](GraphicsScreen& s) {
         s.FilledBox(0, 0, 7, 7);
         s.Print("g");
       },
       U'g'},
      {[](GraphicsScreen& s) {
         s.Print(" ");
         s.Point(0, 0);
       },
       U'\u2801'},  // a printed blank is no character
  };
  for (const Case& c : kCases) {
    GraphicsScreen screen;
    c.draw(screen);
    EXPECT_EQ(GraphicsCellCharacter(screen, 1, 1), c.shown) << static_cast<int>(c.shown);
  }
  GraphicsScreen screen;
  screen.PrintAt(2, 3, "ab");
  // Point (97, 9) falls in column 13 of row 2, as 97 / 8 is 12 and 9 / 8 is 1 counted from zero,
  // and in the top left block of that cell. Hence the eight blanks after "ab", and no blanks after
  // the last mark.
  screen.Point(97, 9);
  EXPECT_EQ(GraphicsRowText(screen, 2), "  ab        \u2801");
  EXPECT_EQ(GraphicsRowText(screen, 3), "");
}

TEST(GraphicsFont, EveryCharacterHasItsOwnGlyph) {
  for (char32_t a = 32; a <= 126; ++a) {
    EXPECT_TRUE(HasGlyph(a));
    // Starting at a + 1 compares each pair once and leaves out a character against itself.
    for (char32_t b = a + 1; b <= 126; ++b) EXPECT_NE(GlyphFor(a), GlyphFor(b)) << char(a) << char(b);
  }
  EXPECT_TRUE(HasGlyph(U'\u2591'));
  EXPECT_FALSE(HasGlyph(U'\u00E9'));
  // A character outside the font is drawn with the glyph of "?", so a caller gets a glyph without
  // asking HasGlyph first.
  EXPECT_EQ(GlyphFor(U'\u00E9'), GlyphFor(U'?'));
}

}  // namespace
}  // namespace glucoplan
