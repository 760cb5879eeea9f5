// The screen dump's Print Screen routine as the resident program ran it on the PC: the graphics
// screen's bytes become lines of bit images for the dot-matrix printer (the LARGE picture a
// quarter turn clockwise, the small one upright), sent one byte at a time to a printer port that
// may time out. Pure: the PC's pieces come in as plain data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "graphics/graphics_screen.h"

namespace glucoplan {

// The print-screen status byte of the PC.
inline constexpr std::uint8_t kDumpReady = 0;     // ready, or the last dump is done
inline constexpr std::uint8_t kDumpPrinting = 1;  // a dump is being sent
inline constexpr std::uint8_t kDumpError = 0xFF;  // the printer timed out

// The Shift bits of the keyboard flag byte.
inline constexpr std::uint8_t kRightShift = 1;
inline constexpr std::uint8_t kLeftShift = 2;

inline constexpr std::size_t kLineBufferSize = 500;

// What the routine keeps from one Print Screen to the next, and the status byte it shares.
struct ScreenDumpState {
  std::array<std::uint8_t, kLineBufferSize> line_buffer{};  // column bytes of the line being built
  std::uint16_t line_length = 0;
  std::uint8_t line_has_ink = 0;  // 1 once a non-zero byte was stored in the line
  std::uint8_t shift_state = 0;   // 1 right Shift only, 2 left only, 3 both, 0 none
  std::uint8_t status = kDumpReady;
};

// The PC at the moment Print Screen is pressed.
struct PrintScreenPress {
  int video_mode = 3;               // the BIOS mode number; 4, 5 and 6 are graphics
  std::uint8_t keyboard_flags = 0;  // bit 0 right Shift, bit 1 left Shift
  const GraphicsScreen::Memory& memory;
};

// Takes one byte for the printer; false when the printer timed out.
using PrinterPort = std::function<bool(std::uint8_t)>;

enum class DumpOutcome {
  kBusy,         // a dump is being sent: the press is ignored
  kNotGraphics,  // a text screen: the status is ready, and the previous routine is to run
  kPrinted,      // the whole picture was taken by the printer
  kTimedOut,     // the printer stopped answering: nothing more was sent, the status is kDumpError
};

// Runs the routine for one press of Print Screen.
DumpOutcome HandlePrintScreen(ScreenDumpState& state, const PrintScreenPress& press, const PrinterPort& port);

}  // namespace glucoplan
