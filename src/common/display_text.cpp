#include "common/display_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace glucoplan {

namespace {

// Codes 128..255 of the PC character set.
constexpr char32_t kHighHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Length of the valid UTF-8 sequence at text[i], 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i, char32_t* code_point) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *code_point = value;
  return length;
}

struct Range {
  char32_t first;
  char32_t last;
};

// Characters that take no cell of their own or two cells, or that turn the direction of what
// follows: format characters (zero-width spaces and joiners, direction marks and overrides, the
// byte order mark, soft hyphen, invisible operators, tags), the line and paragraph separators,
// combining marks, variation selectors, and the wide and full-width characters of East Asian
// scripts and of pictographs. Shown as "?", so that every row keeps its 80 columns.
constexpr Range kNotOneCell[] = {
    {0x00AD, 0x00AD},   {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x064B, 0x065F},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x08E2, 0x08E2},
    {0x1100, 0x115F},   {0x180B, 0x180F},   {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x206F},   {0x20D0, 0x20FF},   {0x231A, 0x231B},   {0x2329, 0x232A},
    {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},
    {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},
    {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},
    {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},
    {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE00, 0xFE0F},   {0xFE10, 0xFE19},   {0xFE20, 0xFE2F},   {0xFE30, 0xFE6F},   {0xFEFF, 0xFEFF},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
    {0x1F200, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F900, 0x1F9FF},
    {0x1FA70, 0x1FAFF}, {0x20000, 0x3FFFD}, {0xE0000, 0xE0FFF},
};

}  // namespace

bool ShownInOneCell(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;  // control characters, C0 and C1
  if (c < 0x00AD) return true;
  // The table is in order: the first range that does not end before c.
  const Range* end = std::end(kNotOneCell);
  const Range* range =
      std::lower_bound(std::begin(kNotOneCell), end, c, [](const Range& r, char32_t value) { return r.last < value; });
  return range == end || c < range->first;
}

char32_t Cp437ToUnicode(unsigned char code) {
  if (code >= 128) return kHighHalf[code - 128];
  return code;
}

char32_t ShownPcCharacter(unsigned char code) { return code < 32 || code == 127 ? U'?' : Cp437ToUnicode(code); }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    const char bytes[2] = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    out.append(bytes, 2);
  } else if (c < 0x10000) {
    const char bytes[3] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (c & 0x3F))};
    out.append(bytes, 3);
  } else {
    const char bytes[4] = {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                           static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    out.append(bytes, 4);
  }
}

namespace {

bool PlainAscii(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

// True when each of the eight bytes of word is plain ASCII: none has its high bit, none is
// below a blank (a borrow reaches the high bit), none is 0x7F (a zero byte after the xor).
bool EightPlainAscii(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  if ((word & kHigh) != 0) return false;
  if (((word - kOnes * 0x20) & ~word & kHigh) != 0) return false;
  const std::uint64_t deletes = word ^ (kOnes * 0x7F);
  return ((deletes - kOnes) & ~deletes & kHigh) == 0;
}

}  // namespace

std::size_t PlainAsciiEnd(std::string_view text, std::size_t from) {
  std::size_t at = from;
  // Screens and printouts are nearly all plain ASCII: eight bytes a step.
  for (std::uint64_t word = 0; at + 8 <= text.size(); at += 8) {
    std::memcpy(&word, text.data() + at, 8);
    if (!EightPlainAscii(word)) break;
  }
  while (at < text.size() && PlainAscii(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

char32_t NextDisplayCharacter(std::string_view text, std::size_t* at) {
  const auto byte = static_cast<unsigned char>(text[*at]);
  char32_t code_point = 0;
  if (const std::size_t length = byte < 0x80 ? 0 : Utf8SequenceLength(text, *at, &code_point); length > 0) {
    *at += length;
    return ShownInOneCell(code_point) ? code_point : U'?';
  }
  ++*at;
  return ShownPcCharacter(byte);
}

std::string EscapedMessageText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t plain = PlainAsciiEnd(text, i); plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    char32_t code_point = 0;
    std::size_t length = Utf8SequenceLength(text, i, &code_point);
    const bool shown = length > 0 && ShownInOneCell(code_point);
    if (length == 0) length = 1;
    if (shown) {
      out.append(text.substr(i, length));
    } else {
      for (std::size_t k = i; k < i + length; ++k) {
        constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(text[k]);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
      }
    }
    i += length;
  }
  return out;
}

std::u32string DecodeDisplayText(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) result += NextDisplayCharacter(text, &i);
  return result;
}

std::string PcScreenText(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(shown, ShownPcCharacter(static_cast<unsigned char>(c)));
  return shown;
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

// The same rules as DecodeDisplayText, byte by byte without the detour through code points: a
// run of plain ASCII is copied whole, a valid UTF-8 sequence is its own encoding.
void AppendDisplayText(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t plain = PlainAsciiEnd(text, i);
    out.append(text.data() + i, plain - i);
    if (plain == text.size()) return;
    i = plain;
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t code_point = 0;
    if (const std::size_t length = byte < 0x80 ? 0 : Utf8SequenceLength(text, i, &code_point); length > 0) {
      if (!ShownInOneCell(code_point)) {
        out += '?';
      } else {
        out.append(text.data() + i, length);
      }
      i += length;
    } else {
      AppendUtf8(out, ShownPcCharacter(byte));
      ++i;
    }
  }
}

std::string DisplayText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendDisplayText(out, text);
  return out;
}

}  // namespace glucoplan
