// Turning text into what the screen and the printer may show: UTF-8 passes, bytes that are no
// UTF-8 (from data files) are read as the PC character set, and control bytes become "?", as do
// characters that do not take exactly one screen cell (format characters such as zero-width
// spaces and direction overrides, combining marks, double-width characters).
#pragma once

#include <string>
#include <string_view>

namespace glucoplan {

// The characters of text as Unicode code points, made safe as above.
std::u32string DecodeDisplayText(std::string_view text);
// The character of text at *at, made safe as above; *at moves past its bytes.
char32_t NextDisplayCharacter(std::string_view text, std::size_t* at);
// Bytes of the PC character set, one screen cell a byte (the cells of the day grid), as UTF-8;
// control bytes become "?" as above.
std::string PcScreenText(std::string_view bytes);
std::string EncodeUtf8(char32_t code_point);
void AppendUtf8(std::string& out, char32_t code_point);
std::string EncodeUtf8(std::u32string_view text);
// DecodeDisplayText then EncodeUtf8: printable UTF-8.
std::string DisplayText(std::string_view text);
// DisplayText(text) appended to out.
void AppendDisplayText(std::string& out, std::string_view text);
// Text for a message on the terminal (standard output or error): plain ASCII and the UTF-8
// characters shown in one cell pass; every other byte (a control byte, one that is no UTF-8, the
// bytes of a character ShownInOneCell refuses) is written as \xHH. A backslash stays as it is.
std::string EscapedMessageText(std::string_view text);
// The end of the run of plain ASCII (blank to "~") that starts at from: text.size() when the
// run goes to the end.
std::size_t PlainAsciiEnd(std::string_view text, std::size_t from);
// The one rule: true for a character shown in exactly one cell, false for the ones shown as "?".
bool ShownInOneCell(char32_t code_point);
// The Unicode character of a PC character set code (0..255).
char32_t Cp437ToUnicode(unsigned char code);
// The character shown for a byte of the PC character set: "?" for a control byte (below 32, or
// 127), else Cp437ToUnicode.
char32_t ShownPcCharacter(unsigned char code);

inline constexpr char32_t kLightShade = U'\u2591';   // PC character 176
inline constexpr char32_t kSmallSquare = U'\u25A0';  // PC character 254
inline constexpr std::string_view kLightShadeUtf8 = "\u2591";
inline constexpr std::string_view kSmallSquareUtf8 = "\u25A0";

}  // namespace glucoplan
