// The only way to the user: the text screen, keys read without echo, the answer line, the
// bell and tones. Two backends: TerminalConsole (ncursesw) and VirtualConsole (tests, scripts).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "common/keys.h"
#include "console/text_screen.h"

namespace glucoplan {

// Thrown at an input wait when no more input can come: the key script ran out, the user
// interrupted the suite (Ctrl-C, a signal) or the terminal went away. Files are written only
// between input waits, so unwinding from here never leaves a half-written file.
struct InputEnded {
  enum class Reason { kScriptExhausted, kInterrupted, kHangUp };
  Reason reason;
};

class Console {
 public:
  virtual ~Console() = default;

  const TextScreen& screen() const { return screen_; }

  void Clear() { screen_.Clear(); }
  void Locate(int row, int col) { screen_.Locate(row, col); }
  // Prints at the cursor. UTF-8 is shown as it is; other bytes (from data files) as the PC
  // character set; control bytes as "?".
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});  // Print, then to column 1 of the next row
  void NewLine() { screen_.NewLine(); }
  void PrintAt(int row, int col, std::string_view text);
  // Blanks row from column 1 to last_col and puts the cursor at column 1 of the row.
  void BlankRow(int row, int last_col = 80);
  void SetColors(Color fg, Color bg) { screen_.SetColors(fg, bg); }
  void SetCursor(CursorShape shape) { screen_.SetCursorShape(shape); }
  int Row() const { return screen_.row(); }
  int Col() const { return screen_.col(); }

  // Waits for one key, not echoed. Escape followed by 1..9, 0 gives F1..F10. Print Screen
  // keys go to the print screen handler and are not returned.
  Key ReadKey();
  // The answer line: "? " at the cursor, the typed text echoed (Backspace erases), Return ends
  // it and moves to the next row. The text is returned as typed, without the Return.
  std::string ReadLine();

  virtual void Bell() = 0;
  virtual void Tone(int frequency_hz, int ticks) = 0;

  void SetPrintScreenHandler(std::function<void(KeyCode)> handler) { print_screen_ = std::move(handler); }

 protected:
  enum class WaitKind { kKey, kLine };
  // Called once at the start of every input wait (the screen is complete at this point).
  virtual void BeginWait(WaitKind kind) = 0;
  // The next key from the keyboard or script; throws InputEnded when there is none.
  virtual Key NextRawKey() = 0;

  TextScreen screen_;

 private:
  Key NextKey();

  std::deque<Key> pending_;
  std::function<void(KeyCode)> print_screen_;
};

}  // namespace glucoplan
