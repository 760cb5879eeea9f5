/*
 * Decides what to send and what to say when a terminal is smaller than the 80 x 25 screen. The
 * functions share no state: the console passes in the environment values and the current size,
 * writes the request itself and shows the message one string to a row.
 */
#include "console/terminal_size.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "graphics/text_screen.h"

namespace glucoplan {

TerminalHost HostOfTerminal(const char* tmux, const char* sty, const char* term) {
  // The variables are asked before the type, since tmux may itself run with a TERM of "screen". An
  // empty variable counts as unset.
  if (tmux != nullptr && *tmux != '\0') return TerminalHost::kTmux;
  if (sty != nullptr && *sty != '\0') return TerminalHost::kScreen;
  const std::string_view type = term != nullptr ? term : "";
  if (type.starts_with("tmux")) return TerminalHost::kTmux;
  if (type.starts_with("screen")) return TerminalHost::kScreen;
  return TerminalHost::kTerminal;
}

std::string SizeRequest(int lines, int cols) {
  // Each side is raised on its own: 30 rows by 70 columns asks for 30 by 80.
  return fmt::format("\x1b[8;{};{}t", std::max(lines, kScreenRows), std::max(cols, kScreenCols));
}

std::vector<std::string> TooSmallMessage(TerminalHost host) {
  std::vector<std::string> lines = {"The Glucoplan needs a terminal of at least 80 columns and 25 rows.",
                                    "Please make this window larger (Ctrl-C ends the Glucoplan)."};
  switch (host) {
    case TerminalHost::kTerminal:
      lines.push_back("This terminal did not take the request to become 80 x 25: give its window a");
      lines.push_back("25th row (resize it, or set 25 rows in its settings or the profile's size).");
      break;
    case TerminalHost::kTmux:
      lines.push_back("Under tmux the window is the terminal around tmux less the status line: give");
      lines.push_back("that terminal 26 rows, or 25 with the status line off (tmux set status off).");
      break;
    case TerminalHost::kScreen:
      lines.push_back("Under GNU screen the window is the terminal around screen: give that terminal");
      lines.push_back("25 rows (one more for a status line), then Ctrl-A F fits the window to it.");
      break;
  }
  return lines;
}

}  // namespace glucoplan
