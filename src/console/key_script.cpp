/*
 * Translates script text into keys in one pass from left to right: names in angle brackets through
 * NamedKey, the rest character by character. The first bad name ends the parse with an error and
 * no keys.
 */
#include "console/key_script.h"

#include <fmt/format.h>

namespace glucoplan {

namespace {

std::optional<Key> NamedKey(std::string_view name) {
  if (name == "CR") return Key::Of(KeyCode::kReturn);
  if (name == "BS") return Key::Of(KeyCode::kBackspace);
  if (name == "ESC") return Key::Of(KeyCode::kEscape);
  if (name == "LT") return Key::Char('<');
  if (name == "PRTSC-L") return Key::Of(KeyCode::kPrintScreenLeft);
  if (name == "PRTSC-R") return Key::Of(KeyCode::kPrintScreenRight);
  if (name == "PRTSC-B") return Key::Of(KeyCode::kPrintScreenBoth);
  // At most two digits follow the F, so n stays below 100 and cannot overflow. "F01" counts as F1;
  // "F0" and "F11" fall through to nullopt.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 10) return Key::Function(n);
  }
  return std::nullopt;
}

}  // namespace

std::vector<Key> ParseKeyScript(std::string_view script, std::optional<KeyScriptError>* error) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < script.size();) {
    const char c = script[i];
    if (c == '<') {
      const auto close = script.find('>', i);
      // For "a<CR>b", i is 1 and close is 4, so the name is the 2 characters from index 2 and the
      // scan goes on at 5. A "<" that is never closed is treated like an unknown name.
      const auto key = close == std::string_view::npos ? std::nullopt : NamedKey(script.substr(i + 1, close - i - 1));
      if (!key) {
        *error = KeyScriptError{
            fmt::format("unknown key name at position {} of the key script (write <LT> for a plain \"<\")", i + 1)};
        return {};
      }
      keys.push_back(*key);
      i = close + 1;
    } else if (c == '\n' || c == '\r') {
      keys.push_back(Key::Of(KeyCode::kReturn));
      // A CR LF pair is one Return, not two.
      if (c == '\r' && i + 1 < script.size() && script[i + 1] == '\n') ++i;
      ++i;
    } else if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) {
      keys.push_back(Key::Char(c));
      ++i;
    } else if (c == '\b' || c == 127) {
      keys.push_back(Key::Of(KeyCode::kBackspace));
      ++i;
    } else {
      // A character the keyboard of the suite does not have (a UTF-8 sequence counts once).
      ++i;
      while (i < script.size() && (static_cast<unsigned char>(script[i]) & 0xC0) == 0x80) ++i;
      keys.push_back(Key::Of(KeyCode::kOther));
    }
  }
  *error = std::nullopt;
  return keys;
}

}  // namespace glucoplan
