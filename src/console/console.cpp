/*
 * Sends printing to either a text screen or a graphics screen and turns raw keys into the keys and
 * lines a program asks for. The drawing calls choose the screen through ShowsGraphics, so callers
 * print the same way in both modes. Reading first runs StartWait, which shows any notice that is
 * due and begins the wait, then takes keys from NextKey. A notice lies over the bottom row until
 * the next key, when the screens saved before it are put back.
 */
#include "console/console.h"

#include <algorithm>

#include "common/display_text.h"

namespace glucoplan {

// The graphics screen is made at its first use; until then graphics_ is null, which ShowNotice and
// TakeBackNotice rely on.
GraphicsScreen& Console::MadeGraphics() const {
  if (!graphics_) graphics_ = std::make_unique<GraphicsScreen>();
  return *graphics_;
}

void Console::SetVideoMode(VideoMode mode) {
  // Setting the mode already in force does nothing, so the picture is not cleared.
  if (mode == mode_) return;
  mode_ = mode;
  if (mode_ == VideoMode::kGraphics) graphics().Clear();
}

void Console::Clear() {
  if (ShowsGraphics()) {
    graphics().Clear();
  } else {
    screen_.Clear();
  }
}

void Console::Locate(int row, int col) {
  if (ShowsGraphics()) {
    graphics().Locate(row, col);
  } else {
    screen_.Locate(row, col);
  }
}

void Console::NewLine() {
  if (ShowsGraphics()) {
    graphics().NewLine();
  } else {
    screen_.NewLine();
  }
}

void Console::PrintCells(std::u32string_view text) {
  if (ShowsGraphics()) {
    graphics().Print(text);
  } else {
    screen_.Print(text);
  }
}

void Console::Print(std::string_view text) {
  if (ShowsGraphics()) {
    PrintCells(DecodeDisplayText(text));
    return;
  }
  // Each round moves i on, either past a run of plain ASCII or, through the pointer, past one
  // decoded character.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t plain = PlainAsciiEnd(text, i);  // plain ASCII, the most of every screen, in whole runs
    if (plain > i) {
      screen_.PutAscii(text.substr(i, plain - i));
      i = plain;
    } else {
      screen_.Put(NextDisplayCharacter(text, &i));
    }
  }
}

void Console::PrintLine(std::string_view text) {
  Print(text);
  NewLine();
}

void Console::PrintAt(int row, int col, std::string_view text) {
  Locate(row, col);
  Print(text);
}

void Console::BlankRow(int row, int last_col) {
  if (ShowsGraphics()) {
    Locate(row, 1);
    PrintCells(std::u32string(static_cast<std::size_t>(last_col), U' '));
  } else {
    screen_.BlankRow(row, last_col);
  }
  // Both ways end with the cursor at the start of the blanked row, wherever the blanking itself
  // left it.
  Locate(row, 1);
}

void Console::StartWait(WaitKind kind) {
  wait_kind_ = kind;
  // The notice goes on the screen before the graphics callback and BeginWait, so both come after
  // it is drawn.
  if (!next_wait_notice_.empty()) {
    ShowNotice(next_wait_notice_);
    next_wait_notice_.clear();
    notice_to_show_ = false;  // shown with this wait
  }
  if (ShowsGraphics() && graphics_wait_) graphics_wait_(graphics(), program_name_);
  BeginWait(kind);
}

void Console::ShowNotice(std::string_view text) {
  // Only the first notice saves the screens. A second one shown over it must not, or taking it
  // back would restore the first notice instead of what lay beneath.
  if (!before_notice_) {
    before_notice_ = ScreensShown{screen_, graphics_ ? std::optional<GraphicsScreen>(*graphics_) : std::nullopt};
  }
  const int row = Row();
  const int col = Col();
  BlankRow(kScreenRows);
  std::u32string cells = DecodeDisplayText(text);
  // Cut to the width of the row so that a long notice does not run past its end.
  if (cells.size() > kScreenCols) cells.resize(kScreenCols);
  PrintCells(cells);
  Locate(row, col);
  notice_to_show_ = true;
}

void Console::TakeBackNotice() {
  if (!before_notice_) return;
  screen_ = before_notice_->text;
  if (before_notice_->graphics) {
    graphics() = *before_notice_->graphics;
  } else {
    // No graphics screen existed when the notice came up, so one made since is dropped again.
    graphics_.reset();
  }
  before_notice_.reset();
}

Key Console::NextKey() {
  for (;;) {
    Key key;
    if (!pending_.empty()) {
      key = pending_.front();
      pending_.pop_front();
    } else {
      key = NextRawKey();
    }
    // Any key takes the notice away, and this happens before the key is acted on: print_screen_
    // below runs with the earlier notice already gone.
    TakeBackNotice();
    // Escape followed by a digit stands for a function key: Escape 3 is F3 and Escape 0 is F10.
    // Telling them apart needs the next key, so a lone Escape is returned only once another key
    // has come. That key goes back to the front of pending_ and is the next one handled.
    if (key.code == KeyCode::kEscape) {
      const Key next = pending_.empty() ? NextRawKey() : pending_.front();
      if (!pending_.empty()) pending_.pop_front();
      if (next.IsChar() && next.ch >= '0' && next.ch <= '9') {
        key = Key::Function(next.ch == '0' ? 10 : next.ch - '0');
      } else {
        pending_.push_front(next);
      }
    }
    if (key.IsPrintScreen()) {
      if (print_screen_) print_screen_(key.code);
      // The flag is set if the callback showed a notice. Print-screen keys are never returned, so
      // the caller's wait has to be begun again here.
      if (notice_to_show_) {
        notice_to_show_ = false;
        BeginWait(wait_kind_);  // the wait goes on with the notice shown
      }
      continue;
    }
    return key;
  }
}

Key Console::ReadKey() {
  StartWait(WaitKind::kKey);
  return NextKey();
}

std::string Console::ReadLine() {
  Print("? ");
  StartWait(WaitKind::kLine);
  // The position is taken after the prompt and StartWait; ShowNotice puts the cursor back, so a
  // notice does not shift the answer.
  const int row = Row();
  const int start_col = Col();
  // The answer stays on its row; the last column is left free so the cursor never wraps.
  const int room = std::max(0, kScreenCols - start_col);
  std::string text;
  for (;;) {
    const Key key = NextKey();
    if (key.IsReturn()) {
      NewLine();
      return text;
    }
    if (key.IsBackspace()) {
      if (!text.empty()) {
        text.pop_back();
        // The cursor is placed twice because printing the blank that wipes the character moves it
        // on again.
        Locate(row, start_col + static_cast<int>(text.size()));
        PrintCells(U" ");
        Locate(row, start_col + static_cast<int>(text.size()));
      }
    } else if (key.IsChar()) {
      // With start_col at 3, room is kScreenCols - 3 and the last character accepted lands in
      // column kScreenCols - 1. Further ones only ring the bell.
      if (static_cast<int>(text.size()) >= room) {
        Bell();
      } else {
        text += key.ch;
        PrintCells(std::u32string(1, static_cast<char32_t>(key.ch)));
      }
    }
  }
}

}  // namespace glucoplan
