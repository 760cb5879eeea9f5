/*
 * Turns numbers into text and typed text into numbers. The four print forms share PrintForm and
 * differ only in the blanks they pass, while Picture lays out fixed-width fields on its own.
 * PrintLine gathers such pieces in one string whose length is the print position. Typed answers go
 * through ParseNumberAnswer, on which WholeNumberAnswer puts its whole-number and range tests.
 */
#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace glucoplan {

namespace {

// The print form: the sign (before), the shortest digits of |value| as a single-precision real
// without a zero before the point, and what follows; built in one piece.
std::string PrintForm(double value, const char* positive_sign, const char* after) {
  // Narrowing to float first drops the noise of double arithmetic; the sign below is taken from
  // the float too, so a tiny negative that narrows to zero gets no "-".
  const float magnitude = std::fabs(static_cast<float>(value));
  char buffer[64];
  char* out = buffer;
  for (const char* c = static_cast<float>(value) < 0 ? "-" : positive_sign; *c; ++c) *out++ = *c;
  const long tenths = magnitude < 1e5f ? static_cast<long>(static_cast<double>(magnitude) * 10.0 + 0.5) : -1;
  // Tells whether one decimal is exact: 12.3 gives 123 tenths, which lead back to the same float,
  // but 0.25 gives 3 tenths, and 0.3 is not 0.25, so it takes the general path.
  if (tenths >= 0 && static_cast<float>(static_cast<double>(tenths) / 10.0) == magnitude) {
    // At most six digits with one decimal: the shortest digits are those of the tenths, so the
    // common values need no real-number conversion.
    if (tenths >= 10 || tenths == 0) out = std::to_chars(out, buffer + sizeof buffer, tenths / 10).ptr;
    // Below ten tenths no whole part was written, so 0.5 comes out as ".5"; zero itself still gets
    // its "0".
    if (tenths % 10 != 0) {
      *out++ = '.';
      *out++ = static_cast<char>('0' + tenths % 10);
    }
  } else {
    char* digits = out;
    const auto format = magnitude >= 1e7f || (magnitude != 0 && magnitude < 1e-6f) ? std::chars_format::scientific
                                                                                   : std::chars_format::fixed;
    // Four bytes stay free for the text in after.
    out = std::to_chars(out, buffer + sizeof buffer - 4, magnitude, format).ptr;
    // Moves the digits one place left over the zero: "0.25" becomes ".25".
    if (out - digits > 1 && digits[0] == '0' && digits[1] == '.') {
      std::copy(digits + 1, out, digits);
      --out;
    }
    for (char* c = digits; c < out; ++c) *c = *c == 'e' ? 'E' : *c;
  }
  for (const char* c = after; *c; ++c) *out++ = *c;
  return std::string(buffer, out);
}

}  // namespace

std::string NumberText(double value) { return PrintForm(value, " ", " "); }

std::string NumberTextNoLeadingBlank(double value) { return PrintForm(value, "", " "); }

std::string ShortestDigits(double value) { return PrintForm(value, "", ""); }

std::string NumberTextNoTrailingBlank(double value) { return PrintForm(value, " ", ""); }

std::string Picture(std::string_view picture, double value) {
  const auto first = picture.find_first_of("#.");
  if (first == std::string_view::npos) return std::string(picture);
  auto last = picture.find_last_of("#.");
  // A '.' that ends the field with no digit place after it is still part of the field.
  const std::string_view field = picture.substr(first, last - first + 1);
  const auto point = field.find('.');
  // The places before the point also have to hold the "-".
  const int int_places = static_cast<int>(point == std::string_view::npos ? field.size() : point);
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(field.size() - point - 1);

  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(std::fabs(value) * scale) / scale;
  // Tested on the rounded value, so -0.04 in "##.#" prints " 0.0" without a sign.
  const bool negative = value < 0 && rounded != 0;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
  std::string digits(buffer, result.ptr);
  std::string whole = digits.substr(0, digits.find('.'));
  std::string fraction = point == std::string_view::npos ? "" : digits.substr(whole.size());
  if (point != std::string_view::npos && decimals == 0) fraction = ".";
  if (negative) whole = "-" + whole;
  std::string formatted;
  // 123 in "##." has three digits for two places and gives "%123."; 5 gives " 5.".
  if (static_cast<int>(whole.size()) > int_places) {
    formatted = "%" + whole + fraction;
  } else {
    formatted = std::string(static_cast<std::size_t>(int_places) - whole.size(), ' ') + whole + fraction;
  }
  return std::string(picture.substr(0, first)) + formatted + std::string(picture.substr(last + 1));
}

// The tolerance absorbs binary rounding error, such as that of the product in HasAtMostOneDecimal.
bool IsWholeNumber(double value) { return std::fabs(value - std::round(value)) < 1e-9; }

bool HasAtMostOneDecimal(double value) { return IsWholeNumber(value * 10.0); }

double OneDecimal(double x) { return std::floor(x * 10.0 + 0.5 + 1e-9) / 10.0; }

long Tenths(double x) {
  // Far beyond any dose, so that a value from a damaged file still rounds to a defined number.
  return std::lround(std::clamp(x * 10.0, -1e12, 1e12));
}

PrintLine& PrintLine::Add(std::string_view text) {
  text_ += text;
  return *this;
}

PrintLine& PrintLine::Number(double value) { return Add(NumberText(value)); }

// Positions count from 1, so Tab(10) pads to 9 characters and the next text starts in column 10.
PrintLine& PrintLine::Tab(int position) { return PadTo(position - 1); }

PrintLine& PrintLine::NextZone() {
  // At length 5 this adds 9 blanks; at exactly 14 it adds a whole zone of 14.
  const int blanks = kPrintZoneWidth - Length() % kPrintZoneWidth;
  text_.append(static_cast<std::size_t>(blanks), ' ');
  return *this;
}

PrintLine& PrintLine::PadTo(int length) {
  if (Length() < length) text_.append(static_cast<std::size_t>(length - Length()), ' ');
  return *this;
}

std::optional<double> ParseNumberAnswer(std::string_view input) {
  std::string_view text = Trim(input);
  if (text.empty()) return 0.0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int digits = 0;
  int points = 0;
  long whole = 0;  // the value when there is no point
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      // Digits past the ninth are counted but not added, so whole cannot overflow before the check
      // below refuses the answer.
      if (++digits <= 9) whole = whole * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or point has no digits and is refused; leading zeros count toward the nine.
  if (digits == 0 || points > 1 || digits > 9) return std::nullopt;  // stays well inside an int
  if (points == 0) return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  double value = 0;
  const auto direct = std::from_chars(text.data(), text.data() + text.size(), value);
  if (direct.ec != std::errc() || direct.ptr != text.data() + text.size()) {
    // "5." becomes "05.0" here; the sign was removed earlier and is put back at the end.
    const std::string normal = "0" + std::string(text) + (text.back() == '.' ? "0" : "");  // ".5" and "5." too
    std::from_chars(normal.data(), normal.data() + normal.size(), value);
  }
  return negative ? -value : value;
}

std::optional<int> WholeNumberAnswer(std::string_view text, int lower, int upper) {
  const auto value = ParseNumberAnswer(text);
  // The range is tested before the conversion, so lround only sees values between two ints. "5.0"
  // passes as 5.
  if (!value || !IsWholeNumber(*value) || *value < lower || *value > upper) return std::nullopt;
  return static_cast<int>(std::lround(*value));
}

}  // namespace glucoplan
