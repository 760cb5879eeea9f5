#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace glucoplan {

namespace {

// Shortest digits of |value| as a single-precision real, without a zero before the point.
std::string MagnitudeDigits(double value) {
  const float magnitude = std::fabs(static_cast<float>(value));
  char buffer[64];
  std::to_chars_result result;
  if (magnitude >= 1e7f || (magnitude != 0 && magnitude < 1e-6f)) {
    result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  }
  std::string digits(buffer, result.ptr);
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  for (char& c : digits) c = c == 'e' ? 'E' : c;
  return digits;
}

bool IsNegative(double value) { return static_cast<float>(value) < 0; }

}  // namespace

std::string NumberText(double value) {
  return (IsNegative(value) ? "-" : " ") + MagnitudeDigits(value) + " ";
}

std::string NumberTextNoLeadingBlank(double value) {
  return (IsNegative(value) ? "-" : "") + MagnitudeDigits(value) + " ";
}

std::string ShortestDigits(double value) { return (IsNegative(value) ? "-" : "") + MagnitudeDigits(value); }

std::string NumberTextNoTrailingBlank(double value) {
  return (IsNegative(value) ? "-" : " ") + MagnitudeDigits(value);
}

std::string Picture(std::string_view picture, double value) {
  const auto first = picture.find_first_of("#.");
  if (first == std::string_view::npos) return std::string(picture);
  auto last = picture.find_last_of("#.");
  // A '.' that ends the field with no digit place after it is still part of the field.
  const std::string_view field = picture.substr(first, last - first + 1);
  const auto point = field.find('.');
  const int int_places = static_cast<int>(point == std::string_view::npos ? field.size() : point);
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(field.size() - point - 1);

  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(std::fabs(value) * scale) / scale;
  const bool negative = value < 0 && rounded != 0;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
  std::string digits(buffer, result.ptr);
  std::string whole = digits.substr(0, digits.find('.'));
  std::string fraction = point == std::string_view::npos ? "" : digits.substr(whole.size());
  if (point != std::string_view::npos && decimals == 0) fraction = ".";
  if (negative) whole = "-" + whole;
  std::string formatted;
  if (static_cast<int>(whole.size()) > int_places) {
    formatted = "%" + whole + fraction;
  } else {
    formatted = std::string(static_cast<std::size_t>(int_places) - whole.size(), ' ') + whole + fraction;
  }
  return std::string(picture.substr(0, first)) + formatted + std::string(picture.substr(last + 1));
}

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

PrintLine& PrintLine::Tab(int position) { return PadTo(position - 1); }

PrintLine& PrintLine::NextZone() {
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
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1 || digits > 9) return std::nullopt;  // stays well inside an int
  std::string normal = "0" + std::string(text) + (text.back() == '.' ? "0" : "");
  double value = 0;
  std::from_chars(normal.data(), normal.data() + normal.size(), value);
  return negative ? -value : value;
}

std::optional<int> WholeNumberAnswer(std::string_view text, int lower, int upper) {
  const auto value = ParseNumberAnswer(text);
  if (!value || !IsWholeNumber(*value) || *value < lower || *value > upper) return std::nullopt;
  return static_cast<int>(std::lround(*value));
}

}  // namespace glucoplan
