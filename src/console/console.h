// The only way to the user: the text screen and the graphics screen, keys read without echo, the
// answer line, the bell and tones. Two backends: TerminalConsole (ncursesw) and VirtualConsole
// (tests, scripts).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/keys.h"
#include "graphics/graphics_screen.h"
#include "graphics/text_screen.h"

namespace glucoplan {

// Thrown at an input wait when no more input can come: the key script ran out, the user
// interrupted the suite (Ctrl-C, a signal) or the terminal went away. Files are written only
// between input waits, so unwinding from here never leaves a half-written file.
struct InputEnded {
  enum class Reason { kScriptExhausted, kInterrupted, kHangUp };
  Reason reason;
};

// The video modes the suite uses, by the PC's mode numbers (the screen dump asks for them).
enum class VideoMode { kText = 3, kGraphics = 6 };

class Console {
 public:
  using GraphicsWaitHandler = std::function<void(const GraphicsScreen&, std::string_view program)>;

  virtual ~Console() = default;

  const TextScreen& screen() const { return screen_; }

  // The screen shown: the text screen, or the 640 x 200 graphics screen. Switching to the
  // graphics screen clears it; switching back shows the text screen as it was left. Setting the
  // mode already shown changes nothing. While the graphics screen is shown, Clear, Locate, Print,
  // the answer line and the cursor position are those of the graphics screen.
  void SetVideoMode(VideoMode mode);
  VideoMode video_mode() const { return mode_; }
  bool ShowsGraphics() const { return mode_ == VideoMode::kGraphics; }
  // Made when first used: most runs never show the graphics screen.
  GraphicsScreen& graphics() { return MadeGraphics(); }
  const GraphicsScreen& graphics() const { return MadeGraphics(); }

  void Clear();
  void Locate(int row, int col);
  // Prints at the cursor. UTF-8 is shown as it is; other bytes (from data files) as the PC
  // character set; control bytes as "?".
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});  // Print, then to column 1 of the next row
  void NewLine();
  void PrintAt(int row, int col, std::string_view text);
  // Blanks row from column 1 to last_col and puts the cursor at column 1 of the row.
  void BlankRow(int row, int last_col = 80);
  void SetColors(Color fg, Color bg) { screen_.SetColors(fg, bg); }
  void SetCursor(CursorShape shape) { screen_.SetCursorShape(shape); }
  int Row() const { return ShowsGraphics() ? graphics().row() : screen_.row(); }
  int Col() const { return ShowsGraphics() ? graphics().col() : screen_.col(); }

  // Waits for one key, not echoed. Escape followed by 1..9, 0 gives F1..F10. Print Screen
  // keys go to the print screen handler and are not returned.
  Key ReadKey();
  // The answer line: "? " at the cursor, the typed text echoed (Backspace erases), Return ends
  // it and moves to the next row. The text is returned as typed, without the Return.
  std::string ReadLine();

  virtual void Bell() = 0;
  virtual void Tone(int frequency_hz, int ticks) = 0;

  void SetPrintScreenHandler(std::function<void(KeyCode)> handler) { print_screen_ = std::move(handler); }
  // A short message on row 25 of the screen shown, for what happened behind the program's back
  // during a wait (a printer that did not answer). It shows at once and until the next key;
  // then the screen is as it was.
  void ShowNotice(std::string_view text);
  // The same at the start of the next input wait, for what a program did just before it
  // showed its next screen (where a print job went).
  void NoticeAtNextWait(std::string text) { next_wait_notice_ = std::move(text); }
  // Called at every input wait while the graphics screen is shown (the snapshots), with the
  // name of the running program.
  void SetGraphicsWaitHandler(GraphicsWaitHandler handler) { graphics_wait_ = std::move(handler); }
  void SetProgramName(std::string_view name) { program_name_ = name; }

 protected:
  enum class WaitKind { kKey, kLine };
  // Called once at the start of every input wait (the screen is complete at this point).
  virtual void BeginWait(WaitKind kind) = 0;
  // The next key from the keyboard or script; throws InputEnded when there is none.
  virtual Key NextRawKey() = 0;

  TextScreen screen_;

 private:
  Key NextKey();
  void StartWait(WaitKind kind);
  void PrintCells(std::u32string_view text);  // on the screen shown

  GraphicsScreen& MadeGraphics() const;

  struct ScreensShown {
    TextScreen text;
    std::optional<GraphicsScreen> graphics;  // none when it was never made
  };
  mutable std::unique_ptr<GraphicsScreen> graphics_;
  void TakeBackNotice();

  VideoMode mode_ = VideoMode::kText;
  WaitKind wait_kind_ = WaitKind::kKey;
  std::optional<ScreensShown> before_notice_;
  bool notice_to_show_ = false;
  std::string next_wait_notice_;
  std::deque<Key> pending_;
  std::function<void(KeyCode)> print_screen_;
  GraphicsWaitHandler graphics_wait_;
  std::string program_name_;
};

}  // namespace glucoplan
