#include "console/console.h"

#include <algorithm>

#include "common/display_text.h"

namespace glucoplan {

void Console::Print(std::string_view text) { screen_.Print(DecodeDisplayText(text)); }

void Console::PrintLine(std::string_view text) {
  Print(text);
  screen_.NewLine();
}

void Console::PrintAt(int row, int col, std::string_view text) {
  screen_.Locate(row, col);
  Print(text);
}

void Console::BlankRow(int row, int last_col) {
  screen_.Locate(row, 1);
  screen_.Print(std::u32string(static_cast<std::size_t>(last_col), U' '));
  screen_.Locate(row, 1);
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
      continue;
    }
    return key;
  }
}

Key Console::ReadKey() {
  BeginWait(WaitKind::kKey);
  return NextKey();
}

std::string Console::ReadLine() {
  Print("? ");
  BeginWait(WaitKind::kLine);
  const int row = screen_.row();
  const int start_col = screen_.col();
  // The answer stays on its row; the last column is left free so the cursor never wraps.
  const int room = std::max(0, kScreenCols - start_col);
  std::string text;
  for (;;) {
    const Key key = NextKey();
    if (key.IsReturn()) {
      screen_.NewLine();
      return text;
    }
    if (key.IsBackspace()) {
      if (!text.empty()) {
        text.pop_back();
        screen_.Locate(row, start_col + static_cast<int>(text.size()));
        screen_.Print(U" ");
        screen_.Locate(row, start_col + static_cast<int>(text.size()));
      }
    } else if (key.IsChar()) {
      if (static_cast<int>(text.size()) >= room) {
        Bell();
      } else {
        text += key.ch;
        screen_.Print(std::u32string(1, static_cast<char32_t>(key.ch)));
      }
    }
  }
}

}  // namespace glucoplan
