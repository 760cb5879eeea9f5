// What the terminal backend does about a terminal smaller than 80 x 25: the xterm window-size
// request it sends once (xterm, VTE-based and many other terminals follow it), and the message
// it shows when the terminal did not follow, with advice for the terminal multiplexers, which
// never do.
#pragma once

#include <string>
#include <vector>

namespace glucoplan {

enum class TerminalHost { kTerminal, kTmux, kScreen };

// The multiplexer the suite runs in, from the environment: $TMUX, $STY (GNU screen) and $TERM
// (null when unset).
TerminalHost HostOfTerminal(const char* tmux, const char* sty, const char* term);

// "CSI 8 ; rows ; columns t": at least 25 rows and 80 columns, a larger size kept as it is.
std::string SizeRequest(int lines, int cols);

// The message on a terminal that is still too small.
std::vector<std::string> TooSmallMessage(TerminalHost host);

}  // namespace glucoplan
