#include "console/virtual_console.h"

namespace glucoplan {

VirtualConsole::VirtualConsole(std::vector<Key> script) : script_(std::move(script)) {}

void VirtualConsole::AddKeys(const std::vector<Key>& keys) { script_.insert(script_.end(), keys.begin(), keys.end()); }

void VirtualConsole::Bell() {
  ++bells_since_wait_;
  ++total_bells_;
}

void VirtualConsole::Tone(int /*frequency_hz*/, int /*ticks*/) { ++tones_; }

std::string VirtualConsole::ScreenText() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += screen_.RowText(row);
    text += '\n';
  }
  return text;
}

std::string VirtualConsole::ScreenBox() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += screen_.Text(row, 1, kScreenCols);
    text += row == screen_.row() ? "|<\n" : "|\n";
  }
  text += std::string(static_cast<std::size_t>(screen_.col() - 1), ' ') + "^\n";
  return text;
}

void VirtualConsole::BeginWait(WaitKind kind) {
  Snapshot snapshot{kind == WaitKind::kLine, bells_since_wait_, ScreenText(), ScreenBox()};
  bells_since_wait_ = 0;
  if (transcript_ != nullptr) {
    *transcript_ << "--- wait " << (snapshot.line ? "line" : "key") << " bells=" << snapshot.bells << '\n'
                 << snapshot.screen;
    transcript_->flush();
  }
  snapshots_.push_back(std::move(snapshot));
}

Key VirtualConsole::NextRawKey() {
  if (next_ >= script_.size()) throw InputEnded{InputEnded::Reason::kScriptExhausted};
  return script_[next_++];
}

}  // namespace glucoplan
