// The console on a real terminal through ncursesw: the 80 x 25 screen drawn at the top left
// (only changed cells are sent; the graphics screen as braille and text cells), keypad and
// function keys, colours, the bell. A terminal smaller than 80 x 25 is asked to become 80 x 25
// and gets a message until it is made larger.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "console/console.h"

namespace glucoplan {

class TerminalConsole : public Console {
 public:
  // Takes over the terminal (the process's own when in and out are null); nullptr and a
  // message when there is no usable terminal.
  static std::unique_ptr<TerminalConsole> Open(std::string* error, FILE* in = nullptr, FILE* out = nullptr,
                                               const char* terminal_type = nullptr);
  ~TerminalConsole() override;  // restores the terminal

  void Bell() override;
  void Tone(int frequency_hz, int ticks) override;

  // Ctrl-C, SIGINT, SIGTERM, SIGHUP and SIGQUIT end the suite at the next input wait, the
  // terminal restored.
  static void InstallInterruptHandlers();

 protected:
  void BeginWait(WaitKind kind) override;
  Key NextRawKey() override;

 private:
  struct Impl;
  explicit TerminalConsole(std::unique_ptr<Impl> impl);
  void Present();
  // A terminal smaller than 80 x 25 is asked once to become large enough, and waited for a
  // moment; while it stays too small, a message says how to make it larger.
  void WaitUntilLargeEnough();
  void AskToBecomeLargeEnough();

  std::unique_ptr<Impl> impl_;
};

}  // namespace glucoplan
