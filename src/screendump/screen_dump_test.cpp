#include "screendump/screen_dump.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

constexpr std::uint8_t kBoth = kLeftShift | kRightShift;
const std::string kCrLf = "\r\n";
const std::string kSpacing =
    "\x1b"
    "A\x08";
const std::string kSpacingBack =
    "\x1b"
    "2";

// A line with ink: the blanks, the bit-image header and `columns` bytes, zero but for `ink`.
std::string InkLine(int blanks, int columns, const std::map<int, std::uint8_t>& ink) {
  std::string line(static_cast<std::size_t>(blanks), ' ');
  line +=
      "\x1b"
      "K";
  line += static_cast<char>(columns & 0xFF);
  line += static_cast<char>(columns >> 8);
  std::string bytes(static_cast<std::size_t>(columns), '\0');
  for (const auto& [column, byte] : ink) bytes[static_cast<std::size_t>(column)] = static_cast<char>(byte);
  return line + bytes + kCrLf;
}

// The whole job of a picture of `lines` printer lines, those not given bare line ends.
std::string Job(bool large, const std::map<int, std::string>& lines) {
  std::string job = kSpacing;
  for (int line = 0; line < (large ? 80 : 25); ++line) {
    const auto found = lines.find(line);
    job += found == lines.end() ? kCrLf : found->second;
  }
  if (large) {
    for (int i = 0; i < 19; ++i) job += kCrLf;
    job += "\x1b@";
  }
  return job + kSpacingBack;
}

struct Dump {
  DumpOutcome outcome;
  std::string bytes;
  int calls = 0;  // bytes offered to the port, the refused one included
};

Dump DumpOf(ScreenDumpState& state, const GraphicsScreen& screen, std::uint8_t flags, int video_mode = 6,
            std::size_t answered = std::string::npos) {
  Dump dump{};
  const PrinterPort port = [&](std::uint8_t byte) {
    ++dump.calls;
    if (dump.bytes.size() >= answered) return false;
    dump.bytes += static_cast<char>(byte);
    return true;
  };
  dump.outcome = HandlePrintScreen(state, PrintScreenPress{video_mode, flags, screen.memory()}, port);
  return dump;
}

TEST(ScreenDump, ABlankScreenSendsOnlyBareLineEnds) {
  const GraphicsScreen blank;
  for (std::uint8_t flags : {kLeftShift, kRightShift, kBoth}) {
    ScreenDumpState state;
    const Dump dump = DumpOf(state, blank, flags);
    EXPECT_EQ(dump.outcome, DumpOutcome::kPrinted);
    EXPECT_EQ(dump.bytes, Job(flags == kLeftShift, {})) << int{flags};
    EXPECT_EQ(state.status, kDumpReady);
    EXPECT_EQ(state.shift_state, flags);
  }
}

TEST(ScreenDump, WhereAPointIsPrinted) {
  struct Case {
    std::uint8_t flags;
    int x, y;
    bool large;
    int line;
    std::string text;
  };
  const Case kCases[] = {
      // The small picture: the top needle of the first column after 13 blanks; both points of
      // a pair print as one column; the band's last scan line on the bottom needle.
      {kRightShift, 0, 0, false, 0, InkLine(13, 320, {{0, 0x80}})},
      {kRightShift, 1, 0, false, 0, InkLine(13, 320, {{0, 0x80}})},
      {kRightShift, 2, 7, false, 0, InkLine(13, 320, {{1, 0x01}})},
      {kRightShift, 639, 199, false, 24, InkLine(13, 320, {{319, 0x01}})},
      // Both Shift keys, or none: 6 blanks and a 400-column header, the last 80 empty.
      {kBoth, 0, 0, false, 0, InkLine(6, 400, {{0, 0x80}})},
      {0, 0, 0, false, 0, InkLine(6, 400, {{0, 0x80}})},
      // LARGE: the screen's bottom at the left, each scan line twice, a byte's leftmost point
      // on the top needle; the top-left point is the last column pair of the first line.
      {kLeftShift, 0, 0, true, 0, InkLine(6, 400, {{398, 0x80}, {399, 0x80}})},
      {kLeftShift, 9, 10, true, 1, InkLine(6, 400, {{378, 0x40}, {379, 0x40}})},
      {kLeftShift, 639, 199, true, 79, InkLine(6, 400, {{0, 0x01}, {1, 0x01}})},
  };
  for (const Case& c : kCases) {
    GraphicsScreen screen;
    screen.Point(c.x, c.y);
    ScreenDumpState state;
    EXPECT_EQ(DumpOf(state, screen, c.flags).bytes, Job(c.large, {{c.line, c.text}}))
        << "flags " << int{c.flags} << " point " << c.x << "," << c.y;
  }
}

TEST(ScreenDump, TextScreenAndADumpUnderWayAreLeftAlone) {
  GraphicsScreen screen;
  screen.Point(0, 0);
  ScreenDumpState state;
  state.status = kDumpError;  // after an earlier time-out
  for (int mode : {3, 7}) {
    const Dump text = DumpOf(state, screen, kLeftShift, mode);
    EXPECT_EQ(text.outcome, DumpOutcome::kNotGraphics);
    EXPECT_EQ(text.calls, 0);
    EXPECT_EQ(state.status, kDumpReady);
  }
  // Modes 4 and 5 (320 x 200) are graphics too.
  EXPECT_EQ(DumpOf(state, screen, kRightShift, 4).outcome, DumpOutcome::kPrinted);
  state.status = kDumpPrinting;
  const Dump busy = DumpOf(state, screen, kRightShift);
  EXPECT_EQ(busy.outcome, DumpOutcome::kBusy);
  EXPECT_EQ(busy.calls, 0);
  EXPECT_EQ(state.status, kDumpPrinting);
}

TEST(ScreenDump, ATimeOutStopsTheDumpAtTheFirstRefusedByte) {
  GraphicsScreen screen;
  screen.Line(0, 0, 639, 199);
  ScreenDumpState fresh;
  const std::string whole = DumpOf(fresh, screen, kLeftShift).bytes;
  // At the first byte; in the middle of the first line's columns.
  for (std::size_t answered : {std::size_t{0}, std::size_t{3 + 6 + 4 + 200}}) {
    ScreenDumpState state;
    const Dump cut = DumpOf(state, screen, kLeftShift, 6, answered);
    EXPECT_EQ(cut.outcome, DumpOutcome::kTimedOut);
    EXPECT_EQ(state.status, kDumpError);
    EXPECT_EQ(cut.bytes, whole.substr(0, answered));
    EXPECT_EQ(cut.calls, static_cast<int>(answered) + 1);  // nothing offered after the refusal
    // The next Print Screen starts afresh: no part of the cut line is left in it.
    const Dump again = DumpOf(state, screen, kLeftShift);
    EXPECT_EQ(again.outcome, DumpOutcome::kPrinted);
    EXPECT_EQ(again.bytes, whole);
    EXPECT_EQ(state.status, kDumpReady);
  }
}

}  // namespace
}  // namespace glucoplan
