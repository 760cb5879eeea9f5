#include "console/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "console/graphics_view.h"

namespace glucoplan {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int /*signal*/) { g_interrupted = 1; }

}  // namespace

struct TerminalConsole::Impl {
  SCREEN* terminal = nullptr;
  bool colors = false;
  // The menus' bright white on blue is the terminal's default pair: a changed cell in those
  // colours is sent without any colour switching around it.
  bool menu_colors_default = false;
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
  set_term(impl->terminal);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors()) {
    start_color();
    impl->colors = true;
    impl->menu_colors_default = COLORS >= 16 && assume_default_colors(15, COLOR_BLUE) == OK;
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
      const Cell cell = ShowsGraphics() ? Cell{GraphicsCellCharacter(graphics_, row, col), Color::kWhite, Color::kBlack}
                                        : screen_.At(row, col);
      if (impl.drawn_valid && impl.drawn[index] == cell) continue;
      wchar_t text[2] = {static_cast<wchar_t>(cell.ch), 0};
      const bool menu_colors = impl.menu_colors_default && cell.fg == Color::kBrightWhite && cell.bg == Color::kBlue;
      attr_t attributes = (!menu_colors && static_cast<int>(cell.fg) >= 8) ? A_BOLD : A_NORMAL;
      const short pair = (impl.colors && !menu_colors) ? impl.PairFor(cell.fg, cell.bg) : 0;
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
    curs_set(shape == static_cast<int>(CursorShape::kHidden) ? 0 : shape == static_cast<int>(CursorShape::kBlock) ? 2 : 1);
    impl.shown_cursor = shape;
  }
  wmove(stdscr, Row() - 1, Col() - 1);
  wrefresh(stdscr);
}

void TerminalConsole::WaitUntilLargeEnough() {
  while (LINES < kScreenRows || COLS < kScreenCols) {
    werase(stdscr);
    mvwaddstr(stdscr, 0, 0, "The Glucoplan needs a terminal of at least 80 columns and 25 rows.");
    mvwaddstr(stdscr, 1, 0, "Please make this window larger (Ctrl-C ends the Glucoplan).");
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
        clearok(stdscr, TRUE);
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
    if (ch == '\r' || ch == '\n') return Key::Of(KeyCode::kReturn);
    if (ch == 8 || ch == 127) return Key::Of(KeyCode::kBackspace);
    if (ch == 27) return Key::Of(KeyCode::kEscape);
    if (ch >= 32 && ch < 127) return Key::Char(static_cast<char>(ch));
    return Key::Of(KeyCode::kOther);
  }
}

}  // namespace glucoplan
