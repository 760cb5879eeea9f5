// Keys as the programs see them: printable characters, Return, Backspace, Escape, F1-F10.
#pragma once

namespace glucoplan {

enum class KeyCode {
  kChar,       // a printable character in ch (32..126)
  kReturn,     // CR, LF, keypad Enter
  kBackspace,  // BS, DEL
  kEscape,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kPrintScreenLeft,   // Shift (left) + Print Screen: the large picture
  kPrintScreenRight,  // Shift (right) + Print Screen: the small picture
  kPrintScreenBoth,
  kOther,  // any other key (arrows, non-ASCII characters ...): programs refuse it
};

struct Key {
  KeyCode code = KeyCode::kOther;
  char ch = 0;

  static Key Char(char c) { return {KeyCode::kChar, c}; }
  static Key Of(KeyCode code) { return {code, 0}; }
  static Key Function(int n) { return {static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + n - 1), 0}; }

  bool IsChar() const { return code == KeyCode::kChar; }
  bool Is(char c) const { return code == KeyCode::kChar && ch == c; }
  bool IsReturn() const { return code == KeyCode::kReturn; }
  bool IsBackspace() const { return code == KeyCode::kBackspace; }
  // 1..10 for F1..F10, else 0.
  int FunctionNumber() const {
    const int n = static_cast<int>(code) - static_cast<int>(KeyCode::kF1) + 1;
    return n >= 1 && n <= 10 ? n : 0;
  }
  bool IsPrintScreen() const {
    return code == KeyCode::kPrintScreenLeft || code == KeyCode::kPrintScreenRight || code == KeyCode::kPrintScreenBoth;
  }
  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace glucoplan
