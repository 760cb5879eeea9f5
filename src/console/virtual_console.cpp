/*
 * Plays a list of keys to the program and records what the screen shows whenever input is awaited.
 * BeginWait captures the screen and NextRawKey then supplies the next key. Screen text comes from
 * the graphics view or the text cells, whichever is showing, so both kinds are recorded in the
 * same form.
 */
#include "console/virtual_console.h"

#include "common/display_text.h"
#include "console/graphics_view.h"

namespace glucoplan {

VirtualConsole::VirtualConsole(std::vector<Key> script) : script_(std::move(script)) {}

// Keys already played stay in script_ and next_ keeps its place, so more can be added even after
// the script ran out.
void VirtualConsole::AddKeys(const std::vector<Key>& keys) { script_.insert(script_.end(), keys.begin(), keys.end()); }

void VirtualConsole::Bell() {
  ++bells_since_wait_;
  ++total_bells_;
}

void VirtualConsole::Tone(int /*frequency_hz*/, int /*ticks*/) { ++tones_; }

std::string VirtualConsole::RowText(int row) const {
  return ShowsGraphics() ? GraphicsRowText(graphics(), row) : screen_.RowText(row);
}

std::string VirtualConsole::ScreenText() const {
  std::string text;
  text.reserve(kScreenRows * (kScreenCols + 1));
  for (int row = 1; row <= kScreenRows; ++row) {
    text += RowText(row);
    text += '\n';
  }
  return text;
}

std::string VirtualConsole::ScreenBox() const {
  std::string text;
  // Each row takes 80 cells plus up to three characters for "|<" and the line end, with one more
  // row for the "^" line. Characters beyond ASCII need more bytes, and the string then grows.
  text.reserve((kScreenRows + 1) * (kScreenCols + 3));
  for (int row = 1; row <= kScreenRows; ++row) {
    if (ShowsGraphics()) {
      std::u32string cells;
      for (int col = 1; col <= kScreenCols; ++col) cells += GraphicsCellCharacter(graphics(), row, col);
      text += EncodeUtf8(cells);
    } else {
      text += screen_.Text(row, 1, kScreenCols);
    }
    text += row == Row() ? "|<\n" : "|\n";
  }
  text += std::string(static_cast<std::size_t>(Col() - 1), ' ') + "^\n";
  return text;
}

void VirtualConsole::BeginWait(WaitKind kind) {
  // The count restarts before the early return, so bells from a wait that is not recorded do not
  // show up in a later snapshot.
  const int bells = bells_since_wait_;
  bells_since_wait_ = 0;
  if (transcript_ == nullptr && !keep_snapshots_) return;
  Snapshot snapshot{kind == WaitKind::kLine, ShowsGraphics(), bells, ScreenText(), {}};
  if (transcript_ != nullptr) {
    *transcript_ << "--- wait " << (snapshot.line ? "line" : "key") << (snapshot.graphics ? " graphics" : "")
                 << " bells=" << snapshot.bells << '\n'
                 << snapshot.screen;
    // Flushed at each wait, so the transcript is written up to the last wait even if the run stops
    // abruptly.
    transcript_->flush();
  }
  if (!keep_snapshots_) return;
  // The box is built only for kept snapshots; the transcript does not use it.
  snapshot.box = ScreenBox();
  snapshots_.push_back(std::move(snapshot));
}

Key VirtualConsole::NextRawKey() {
  // next_ never passes the end of the script, which keeps the unsigned subtraction in keys_left()
  // from wrapping.
  if (next_ >= script_.size()) throw InputEnded{InputEnded::Reason::kScriptExhausted};
  return script_[next_++];
}

}  // namespace glucoplan
