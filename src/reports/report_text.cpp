/*
 * Places text at fixed columns and does the rounding and centring arithmetic of the report lines.
 */
#include "reports/report_text.h"

#include <algorithm>

namespace glucoplan {

ReportLine& ReportLine::Place(int column, std::string_view text) {
  if (text.empty()) return *this;
  // A column below 1 is taken as 1. The line grows with blanks only as far as the text reaches.
  const std::size_t at = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  if (text_.size() < at + text.size()) text_.resize(at + text.size(), ' ');
  text_.replace(at, text.size(), text);
  return *this;
}

int CentringBlanks(int length) { return std::max(40 - static_cast<int>(RoundedMean(length, 2)), 0); }

int TitleNameLength(std::string_view name) {
  const std::size_t double_blank = name.find("  ");
  return double_blank == std::string_view::npos ? 29 : static_cast<int>(double_blank);
}

long RoundedMean(long sum, long count) {
  // floor((2 sum + count) / (2 count)), with the division rounding down for negative sums too.
  const long numerator = 2 * sum + count;
  const long denominator = 2 * count;
  long quotient = numerator / denominator;
  // C++ division cuts towards zero, so an inexact negative quotient is lowered by 1: for -2 / 3
  // the numerator is -1 and the denominator 6, giving 0, then -1.
  if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) --quotient;
  return quotient;
}

}  // namespace glucoplan
