// Small helpers for the fixed-width, blank-padded texts of the records and screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glucoplan {

// text padded with blanks, or cut, to exactly width characters.
std::string PadRight(std::string_view text, int width);
// text without trailing blanks.
std::string_view TrimRight(std::string_view text);
// text without leading and trailing blanks.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);  // empty or only blanks
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Repeat(std::string_view text, int times);
// text in lines of at most width characters, broken at blanks where it can be (the blanks at a
// break are dropped), else cut at width.
std::vector<std::string> WrapAtBlanks(std::string_view text, int width);
// text as one word of a shell command line that a user copies: as it is when the shell takes
// every character of it literally (letters, digits and _ - . / + , : = @ %), else in single
// quotes (a quote inside as '\'').
std::string ShellWord(std::string_view text);

}  // namespace glucoplan

namespace glucoplan {

// A typed Y/N answer ("Y", "y", "N", "n", blanks around it ignored): true for yes, false for
// no, nullopt for anything else.
std::optional<bool> YesNoAnswer(std::string_view answer);
// The same with a default of N: an empty or blank answer is no.
std::optional<bool> YesNoWithDefault(std::string_view answer);

}  // namespace glucoplan
