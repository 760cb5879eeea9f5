#include "screendump/screen_dump.h"

#include <initializer_list>

namespace glucoplan {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;
constexpr int kBands = kGraphicsHeight / 8;       // printer lines of the small picture
constexpr int kByteColumns = kGraphicsWidth / 8;  // screen bytes across: printer lines of LARGE
constexpr int kLineFeedsAfterLarge = 19;          // to the end of the page

// Sends bytes to the port until it refuses one; after that nothing more is sent.
class Sender {
 public:
  explicit Sender(const PrinterPort& port) : port_(port) {}
  bool Send(std::uint8_t byte) {
    ok_ = ok_ && port_(byte);
    return ok_;
  }
  bool Send(std::initializer_list<std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
      if (!Send(byte)) return false;
    }
    return true;
  }
  bool SendBlanks(int count) {
    for (int i = 0; i < count; ++i) {
      if (!Send(' ')) return false;
    }
    return true;
  }

 private:
  const PrinterPort& port_;
  bool ok_ = true;
};

std::uint8_t ScreenByte(const GraphicsScreen::Memory& memory, int y, int column) {
  return memory[GraphicsScreen::ByteOffset(8 * column, y)];
}

void ClearLine(ScreenDumpState& state) {
  state.line_buffer.fill(0);
  state.line_length = 0;
  state.line_has_ink = 0;
}

void Store(ScreenDumpState& state, std::uint8_t byte) {
  if (state.line_length >= kLineBufferSize) return;
  state.line_buffer[state.line_length++] = byte;
  if (byte != 0) state.line_has_ink = 1;
}

// The line built so far: a bare line end when it has no ink, else its blanks, the bit-image
// header and the columns (320 with the right Shift key alone, else 400). The line is cleared.
bool SendLine(ScreenDumpState& state, Sender& out) {
  bool sent = true;
  if (state.line_has_ink == 0) {
    sent = out.Send({kCr, kLf});
  } else {
    const bool narrow = state.shift_state == kRightShift;
    const int blanks = narrow ? 13 : 6;
    const std::uint16_t columns = narrow ? 320 : 400;
    sent = out.SendBlanks(blanks) &&
           out.Send({kEsc, 'K', static_cast<std::uint8_t>(columns & 0xFF), static_cast<std::uint8_t>(columns >> 8)});
    for (std::uint16_t i = 0; sent && i < columns; ++i) sent = out.Send(state.line_buffer[i]);
    sent = sent && out.Send({kCr, kLf});
  }
  ClearLine(state);
  return sent;
}

// Upright: a band of 8 scan lines a printer line, one column for each 2-bit group of a byte
// (two points of the 640-point screen), the band's top scan line on the top needle.
bool SendSmallPicture(ScreenDumpState& state, const GraphicsScreen::Memory& memory, Sender& out) {
  for (int band = 0; band < kBands; ++band) {
    for (int column = 0; column < kByteColumns; ++column) {
      for (int group = 0; group < 4; ++group) {
        const std::uint8_t mask = static_cast<std::uint8_t>(0xC0 >> (2 * group));
        std::uint8_t needles = 0;
        for (int j = 0; j < 8; ++j) {
          if ((ScreenByte(memory, 8 * band + j, column) & mask) != 0) needles |= static_cast<std::uint8_t>(0x80 >> j);
        }
        Store(state, needles);
      }
    }
    if (!SendLine(state, out)) return false;
  }
  return true;
}

// A quarter turn clockwise: printer line m is screen byte column m, from the bottom scan line
// up, each scan line twice; the byte's leftmost point on the top needle. Then the page is fed
// to its end and the printer reset.
bool SendLargePicture(ScreenDumpState& state, const GraphicsScreen::Memory& memory, Sender& out) {
  for (int column = 0; column < kByteColumns; ++column) {
    for (int y = kGraphicsHeight - 1; y >= 0; --y) {
      const std::uint8_t byte = ScreenByte(memory, y, column);
      Store(state, byte);
      Store(state, byte);
    }
    if (!SendLine(state, out)) return false;
  }
  for (int i = 0; i < kLineFeedsAfterLarge; ++i) {
    if (!out.Send({kCr, kLf})) return false;
  }
  return out.Send({kEsc, '@'});
}

}  // namespace

DumpOutcome HandlePrintScreen(ScreenDumpState& state, const PrintScreenPress& press, const PrinterPort& port) {
  if (state.status == kDumpPrinting) return DumpOutcome::kBusy;
  state.status = kDumpPrinting;
  if (press.video_mode < 4 || press.video_mode > 6) {
    state.status = kDumpReady;
    return DumpOutcome::kNotGraphics;
  }
  state.shift_state = press.keyboard_flags & (kRightShift | kLeftShift);
  // A dump cut short by a time-out left part of a line behind; the new one starts clean.
  ClearLine(state);
  Sender out(port);
  const bool large = state.shift_state == kLeftShift;
  const bool sent = out.Send({kEsc, 'A', 8}) &&
                    (large ? SendLargePicture(state, press.memory, out) : SendSmallPicture(state, press.memory, out)) &&
                    out.Send({kEsc, '2'});
  if (!sent) {
    state.status = kDumpError;
    return DumpOutcome::kTimedOut;
  }
  state.status = kDumpReady;
  return DumpOutcome::kPrinted;
}

}  // namespace glucoplan
