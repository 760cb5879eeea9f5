/*
 * Checks the size request, the choice of host and the message texts by plain calls, with no
 * terminal and no change to the environment.
 */
#include "console/terminal_size.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(TerminalSize, TheRequestKeepsALargerSideAndTheHostComesFromTheEnvironment) {
  EXPECT_EQ(SizeRequest(24, 80), "\x1b[8;25;80t");
  EXPECT_EQ(SizeRequest(24, 132), "\x1b[8;25;132t");  // a wide terminal is not made narrower
  EXPECT_EQ(SizeRequest(40, 70), "\x1b[8;40;80t");

  struct Case {
    const char* tmux;
    const char* sty;
    const char* term;
    TerminalHost host;
  };
  // The fourth row has an empty $TMUX, which must fall through to $STY; the last two have only the
  // type's prefix to go by.
  const Case kCases[] = {
      {nullptr, nullptr, "xterm-256color", TerminalHost::kTerminal},
      {nullptr, nullptr, nullptr, TerminalHost::kTerminal},
      {"/tmp/tmux-0/default,123,0", nullptr, "xterm-256color", TerminalHost::kTmux},
      {"", "1234.pts-0.host", "screen", TerminalHost::kScreen},
      {nullptr, nullptr, "tmux-256color", TerminalHost::kTmux},  // over ssh, without $TMUX
      {nullptr, nullptr, "screen.xterm-256color", TerminalHost::kScreen},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(HostOfTerminal(c.tmux, c.sty, c.term), c.host) << (c.term != nullptr ? c.term : "no TERM");
  }
  for (TerminalHost host : {TerminalHost::kTerminal, TerminalHost::kTmux, TerminalHost::kScreen}) {
    const auto lines = TooSmallMessage(host);
    // A wrong count ends the test here, before lines[0] is read.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "The Glucoplan needs a terminal of at least 80 columns and 25 rows.");
    // size() counts bytes, which equals columns while the messages stay plain ASCII.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  }
}

}  // namespace
}  // namespace glucoplan
