/*
 * Pads, trims, wraps and quotes short texts and reads yes/no answers. The functions keep no state.
 * A blank here is the space character only, so tabs and line ends count as text. The trimming
 * functions return views into the caller's characters, which must outlive the result; the others
 * build new strings or plain values.
 */
#include "common/text.h"

#include <algorithm>
#include <cctype>

namespace glucoplan {

std::string PadRight(std::string_view text, int width) {
  // A negative width counts as 0. The cut comes first and the resize then fills up: "abcd" at
  // width 3 gives "abc", "ab" at width 4 gives "ab" and two blanks.
  std::string result(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
  result.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return result;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  text = TrimRight(text);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ToUpper(std::string_view text) {
  std::string result(text);
  // toupper is undefined for negative values other than EOF, which a plain char above 127 can be;
  // hence the unsigned char.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::string Repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

}  // namespace glucoplan

namespace glucoplan {

std::optional<bool> YesNoAnswer(std::string_view answer) {
  const std::string_view text = Trim(answer);
  if (text == "Y" || text == "y") return true;
  if (text == "N" || text == "n") return false;
  return std::nullopt;
}

std::optional<bool> YesNoWithDefault(std::string_view answer) {
  if (IsBlank(answer)) return false;
  return YesNoAnswer(answer);
}

std::vector<std::string> WrapAtBlanks(std::string_view text, int width) {
  // A width below 1 would cut nothing off, and the loop below would never end.
  width = std::max(width, 1);
  std::vector<std::string> lines;
  while (static_cast<int>(text.size()) > width) {
    // The search starts at index width, one past the line, so a word that exactly fills the line
    // stays whole: "one two three" at width 7 gives "one two" and "three".
    auto cut = text.rfind(' ', static_cast<std::size_t>(width));
    // A blank at index 0 is no use as a break, since it would give an empty line; the text is then
    // cut at width.
    if (cut == std::string_view::npos || cut == 0) cut = static_cast<std::size_t>(width);
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  lines.emplace_back(text);
  return lines;
}

std::string ShellWord(std::string_view text) {
  const auto literal = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-./+,:=@%").find(c) != std::string_view::npos;
  };
  // Empty text needs the quotes too, or the word would vanish from the command line.
  if (!text.empty() && std::all_of(text.begin(), text.end(), literal)) return std::string(text);
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace glucoplan
