#include "console/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <langinfo.h>
#include <ncursesw/curses.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "console/graphics_view.h"
#include "console/terminal_size.h"

namespace glucoplan {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int /*signal*/) { g_interrupted = 1; }

constexpr wint_t kRedrawKey = 12;  // Ctrl-L: the whole screen sent again
// How long a terminal asked to become 80 x 25 is given to do it (a window manager may take a
// moment); it goes on at once when the resize comes.
constexpr std::chrono::milliseconds kResizeWait{1000};

// The line-drawing character (ncurses' alternate character set, VT100 codes) that stands for a
// box or shade character where the terminal cannot show UTF-8; 0 when there is none. Double
// lines become single ones.
char LineDrawingCode(char32_t c) {
  switch (c) {
    case U'─':
    case U'═': return 'q';
    case U'│':
    case U'║': return 'x';
    case U'┌':
    case U'╔':
    case U'╒':
    case U'╓': return 'l';
    case U'┐':
    case U'╗':
    case U'╕':
    case U'╖': return 'k';
    case U'└':
    case U'╚':
    case U'╘':
    case U'╙': return 'm';
    case U'┘':
    case U'╝':
    case U'╛':
    case U'╜': return 'j';
    case U'├':
    case U'╠':
    case U'╞':
    case U'╟': return 't';
    case U'┤':
    case U'╣':
    case U'╡':
    case U'╢': return 'u';
    case U'┬':
    case U'╦':
    case U'╤':
    case U'╥': return 'w';
    case U'┴':
    case U'╩':
    case U'╧':
    case U'╨': return 'v';
    case U'┼':
    case U'╬':
    case U'╪':
    case U'╫': return 'n';
    case U'░':
    case U'▒': return 'a';  // checker board
    case U'▓': return 'h';  // board of squares
    case U'█':
    case U'▄':
    case U'▀':
    case U'▌':
    case U'▐':
    case U'■': return '0';  // solid block
    case U'°': return 'f';
    case U'±': return 'g';
    case U'·':
    case U'∙': return '~';  // bullet
    case U'≤': return 'y';
    case U'≥': return 'z';
    case U'π': return '{';
    case U'£': return '}';
    default: return 0;
  }
}

// Plain ASCII for the other characters: Latin letters without their accents, a graph's braille
// cell by how many of its points are set, "?" for the rest.
char AsciiFallback(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= 0x2800 && c <= 0x28FF) {
    const int points = __builtin_popcount(static_cast<unsigned>(c - 0x2800));
    return points == 0 ? ' ' : points <= 2 ? '.' : points <= 5 ? ':' : '#';
  }
  static constexpr char kLatin1[] =  // U+00C0 .. U+00FF
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
  if (c >= 0xC0 && c <= 0xFF) return kLatin1[c - 0xC0];
  switch (c) {
    case U'¢': return 'c';
    case U'¥': return 'Y';
    case U'ƒ': return 'f';
    case U'ª': return 'a';
    case U'º': return 'o';
    case U'ß': return 's';
    case U'µ': return 'u';
    case U'¡': return '!';
    case U'¿': return '?';
    case U'«': return '<';
    case U'»': return '>';
    case U'÷': return '/';
    case 0xA0: return ' ';
    default: return '?';
  }
}

}  // namespace

struct TerminalConsole::Impl {
  SCREEN* terminal = nullptr;
  FILE* out = nullptr;
  TerminalHost host = TerminalHost::kTerminal;
  bool size_asked = false;  // the terminal is asked to become larger once a run
  bool colors = false;
  // The menus' white on blue (bright where the terminal has 16 colours) is the terminal's
  // default pair, or the terminal has no colours at all: a changed cell in those colours is
  // sent without any attribute switching around it.
  bool menu_colors_plain = false;
  bool utf8 = true;  // else box and shade characters are line drawing, the rest plain ASCII
  // A terminal without back-colour erase clears to its own background, not the menus' blue: a
  // clear is then followed by every blank sent once more. Sending each cell once instead, over
  // whatever the terminal shows, costs about what a clear and the text cost with it.
  bool clears_in_blue = true;

  // The whole screen sent again at the next refresh (a start, a resize, Ctrl-L).
  void SendAllAtNextRefresh() const {
    if (clears_in_blue) {
      clearok(curscr, TRUE);
    } else {
      redrawwin(stdscr);  // every cell of the terminal counts as unknown
    }
  }
  bool drawn_valid = false;
  std::array<Cell, kScreenRows * kScreenCols> drawn{};
  short pairs[8][8] = {};
  short next_pair = 1;
  int shown_cursor = -1;

  short PairFor(Color fg, Color bg) {
    const int f = static_cast<int>(fg) & 7;
    const int b = static_cast<int>(bg) & 7;
    if (pairs[f][b] == 0 && next_pair < COLOR_PAIRS) {
      static constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
      init_pair(next_pair, kCursesColor[f], kCursesColor[b]);
      pairs[f][b] = next_pair++;
    }
    return pairs[f][b];
  }
};

TerminalConsole::TerminalConsole(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string* error, FILE* in, FILE* out,
                                                       const char* terminal_type) {
  auto impl = std::make_unique<Impl>();
  impl->terminal = newterm(terminal_type, out != nullptr ? out : stdout, in != nullptr ? in : stdin);
  if (impl->terminal == nullptr) {
    *error = "glucoplan: this is not a terminal it can use (is TERM set?)";
    return nullptr;
  }
  impl->out = out != nullptr ? out : stdout;
  impl->host = HostOfTerminal(std::getenv("TMUX"), std::getenv("STY"),
                              terminal_type != nullptr ? terminal_type : std::getenv("TERM"));
  set_term(impl->terminal);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  impl->utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (has_colors()) {
    start_color();
    impl->colors = true;
    // Eight-colour terminals show the menus' bright white as plain white: bold around every
    // cell would cost a switch of attributes at each keystroke.
    impl->menu_colors_plain = assume_default_colors(COLORS >= 16 ? 15 : COLOR_WHITE, COLOR_BLUE) == OK;
  } else {
    impl->menu_colors_plain = true;
  }
  impl->clears_in_blue = !impl->colors || tigetflag(const_cast<char*>("bce")) > 0;
  if (!impl->clears_in_blue) {
    clearok(curscr, FALSE);
    impl->SendAllAtNextRefresh();
  }
  return std::unique_ptr<TerminalConsole>(new TerminalConsole(std::move(impl)));
}

TerminalConsole::~TerminalConsole() {
  if (impl_ && impl_->terminal != nullptr) {
    set_term(impl_->terminal);
    curs_set(1);
    endwin();
    delscreen(impl_->terminal);
  }
}

void TerminalConsole::InstallInterruptHandlers() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked key read returns at once
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGQUIT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

void TerminalConsole::Bell() { beep(); }

void TerminalConsole::Tone(int /*frequency_hz*/, int /*ticks*/) { beep(); }

void TerminalConsole::BeginWait(WaitKind /*kind*/) { Present(); }

void TerminalConsole::Present() {
  if (LINES < kScreenRows || COLS < kScreenCols) {
    WaitUntilLargeEnough();
    return;
  }
  Impl& impl = *impl_;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const std::size_t index = static_cast<std::size_t>((row - 1) * kScreenCols + col - 1);
      // The graphics screen shows as white on black cells, as the PC's two colours were.
      const Cell cell = ShowsGraphics()
                            ? Cell{GraphicsCellCharacter(graphics(), row, col), Color::kWhite, Color::kBlack}
                            : screen_.At(row, col);
      if (impl.drawn_valid && impl.drawn[index] == cell) continue;
      wchar_t text[2] = {static_cast<wchar_t>(cell.ch), 0};
      const bool menu_colors = impl.menu_colors_plain && cell.fg == Color::kBrightWhite && cell.bg == Color::kBlue;
      attr_t attributes = (!menu_colors && static_cast<int>(cell.fg) >= 8) ? A_BOLD : A_NORMAL;
      const short pair = (impl.colors && !menu_colors) ? impl.PairFor(cell.fg, cell.bg) : 0;
      if (!impl.utf8 && cell.ch >= 0x80) {
        if (const char code = LineDrawingCode(cell.ch); code != 0) {
          text[0] = static_cast<wchar_t>(code);
          attributes |= A_ALTCHARSET;
        } else {
          text[0] = static_cast<wchar_t>(AsciiFallback(cell.ch));
        }
      }
      cchar_t wide{};
      setcchar(&wide, text, attributes, pair, nullptr);
      if (row == kScreenRows && col == kScreenCols) {
        mvwins_wch(stdscr, row - 1, col - 1, &wide);  // the corner cell, without scrolling
      } else {
        mvwadd_wch(stdscr, row - 1, col - 1, &wide);
      }
      impl.drawn[index] = cell;
    }
  }
  impl.drawn_valid = true;
  const int shape = static_cast<int>(screen_.cursor_shape());
  if (shape != impl.shown_cursor) {
    curs_set(shape == static_cast<int>(CursorShape::kHidden)  ? 0
             : shape == static_cast<int>(CursorShape::kBlock) ? 2
                                                              : 1);
    impl.shown_cursor = shape;
  }
  wmove(stdscr, Row() - 1, Col() - 1);
  wrefresh(stdscr);
}

void TerminalConsole::AskToBecomeLargeEnough() {
  const std::string request = SizeRequest(LINES, COLS);
  std::fflush(impl_->out);
  if (::write(::fileno(impl_->out), request.data(), request.size()) < 0) return;
  // Keys typed meanwhile are kept for the program, in their order.
  std::vector<std::pair<int, wint_t>> typed;
  const auto deadline = std::chrono::steady_clock::now() + kResizeWait;
  while (LINES < kScreenRows || COLS < kScreenCols) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    wtimeout(stdscr, static_cast<int>(left));
    wint_t ch = 0;
    errno = 0;
    const int result = wget_wch(stdscr, &ch);
    if (g_interrupted || (result == OK && ch == 3)) {
      wtimeout(stdscr, -1);
      throw InputEnded{InputEnded::Reason::kInterrupted};
    }
    if (result == ERR) {
      if (errno == EINTR) continue;
      break;  // the time is up (or the terminal is gone, which the next wait finds)
    }
    if (result == KEY_CODE_YES && ch == KEY_RESIZE) continue;  // the loop looks at the new size
    typed.emplace_back(result, ch);
  }
  wtimeout(stdscr, -1);
  for (auto key = typed.rbegin(); key != typed.rend(); ++key) {  // the last pushed back is read first
    if (key->first == KEY_CODE_YES) {
      ungetch(static_cast<int>(key->second));
    } else {
      unget_wch(static_cast<wchar_t>(key->second));
    }
  }
}

void TerminalConsole::WaitUntilLargeEnough() {
  if (!impl_->size_asked) {
    impl_->size_asked = true;
    AskToBecomeLargeEnough();
  }
  const std::vector<std::string> message = TooSmallMessage(impl_->host);
  while (LINES < kScreenRows || COLS < kScreenCols) {
    werase(stdscr);
    for (std::size_t row = 0; row < message.size(); ++row)
      mvwaddstr(stdscr, static_cast<int>(row), 0, message[row].c_str());
    wrefresh(stdscr);
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    if (g_interrupted || (result == OK && ch == 3)) throw InputEnded{InputEnded::Reason::kInterrupted};
    if (result == ERR && errno != EINTR) throw InputEnded{InputEnded::Reason::kHangUp};
  }
  werase(stdscr);
  impl_->drawn_valid = false;
  Present();
}

Key TerminalConsole::NextRawKey() {
  for (;;) {
    Present();
    wint_t ch = 0;
    errno = 0;
    const int result = wget_wch(stdscr, &ch);
    if (g_interrupted) throw InputEnded{InputEnded::Reason::kInterrupted};
    if (result == ERR) {
      if (errno == EINTR) continue;
      throw InputEnded{InputEnded::Reason::kHangUp};
    }
    if (result == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        impl_->SendAllAtNextRefresh();
        impl_->drawn_valid = false;
        continue;
      }
      if (ch == KEY_ENTER) return Key::Of(KeyCode::kReturn);
      if (ch == KEY_BACKSPACE) return Key::Of(KeyCode::kBackspace);
      for (int n = 1; n <= 10; ++n) {
        if (ch == static_cast<wint_t>(KEY_F(n))) return Key::Function(n);
      }
      if (ch == static_cast<wint_t>(KEY_F(11))) return Key::Of(KeyCode::kPrintScreenLeft);
      if (ch == static_cast<wint_t>(KEY_F(12))) return Key::Of(KeyCode::kPrintScreenRight);
      return Key::Of(KeyCode::kOther);
    }
    if (ch == 3) throw InputEnded{InputEnded::Reason::kInterrupted};
    if (ch == kRedrawKey) {
      impl_->SendAllAtNextRefresh();
      continue;
    }
    if (ch == '\r' || ch == '\n') return Key::Of(KeyCode::kReturn);
    if (ch == 8 || ch == 127) return Key::Of(KeyCode::kBackspace);
    if (ch == 27) return Key::Of(KeyCode::kEscape);
    if (ch >= 32 && ch < 127) return Key::Char(static_cast<char>(ch));
    return Key::Of(KeyCode::kOther);
  }
}

}  // namespace glucoplan
