// The one home of number formatting: the numeric print form (a blank or "-", the shortest
// digits, a trailing blank), the pictures ("##.", "###.", "##.#", " ###.#" ...), the 14-column
// print zones and TAB positions of printed lines, and the reading of typed numbers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glucoplan {

// " 5 ", "-2.5 ", " .5 ", " 12.5 ", " 150 ". Values are shown as single-precision reals are:
// at most 7 significant digits, no zero before a decimal point.
std::string NumberText(double value);
// The print form without its leading blank (a negative value keeps its "-").
std::string NumberTextNoLeadingBlank(double value);
// The print form without its blanks: "250", "2.5", ".5", "-1".
std::string ShortestDigits(double value);
// The print form without its trailing blank.
std::string NumberTextNoTrailingBlank(double value);

// A formatted-print picture: '#' digit places, an optional '.' followed by decimal places, any
// other characters printed as they stand. The value is rounded (halves away from zero) and
// right-aligned; a "-" takes a digit place; a value too wide is printed in full after "%".
std::string Picture(std::string_view picture, double value);

// Whole number and one-decimal tests used by the entry checks.
bool IsWholeNumber(double value);
bool HasAtMostOneDecimal(double value);
// x rounded to one decimal, halves up.
double OneDecimal(double x);
// x in tenths, rounded to the nearest whole number (halves away from zero): a dose as the
// patient data file holds it, exact for comparing and adding.
long Tenths(double x);

// A printed line built the way formatted printing places text: Tab(n) moves to print position
// n (1-based) by blanks, NextZone() to the start of the next 14-column zone (always at least
// one blank). A position already passed is kept (the text is never cut).
class PrintLine {
 public:
  // Room for a printed line at once (a line is built in many small pieces).
  PrintLine() { text_.reserve(kRoom); }
  explicit PrintLine(std::string_view start) {
    text_.reserve(std::max(kRoom, start.size()));
    text_ = start;
  }
  PrintLine& Add(std::string_view text);
  PrintLine& Number(double value);  // numeric print form
  PrintLine& Tab(int position);
  PrintLine& NextZone();
  PrintLine& PadTo(int length);  // blanks up to length characters
  int Length() const { return static_cast<int>(text_.size()); }
  const std::string& str() const { return text_; }

 private:
  static constexpr std::size_t kRoom = 96;
  std::string text_;
};

inline constexpr int kPrintZoneWidth = 14;

// Reading a typed answer as a number: blanks around it are ignored, an empty answer is 0;
// digits (at most 9) with at most one "." and a leading "-" or "+". nullopt when the text is no
// number, so a whole answer always fits an int.
std::optional<double> ParseNumberAnswer(std::string_view text);
// A typed whole number (ParseNumberAnswer, so an empty answer is 0) from lower to upper; nullopt
// otherwise.
std::optional<int> WholeNumberAnswer(std::string_view text, int lower, int upper);

}  // namespace glucoplan
