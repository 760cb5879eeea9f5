/*
 * Checks a typed answer in three stages: its characters, its conversion to a number, then its
 * bounds and decimals. An empty answer skips the first two and enters the last as 0, so it is
 * still refused where the bounds leave 0 out.
 */
#include "prescription/number_entry.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

std::optional<double> CheckNumberAnswer(std::string_view answer, double lower, double upper, NumberMode mode) {
  double value = 0;
  if (!answer.empty()) {
    int digits = 0;
    int points = 0;
    for (std::size_t i = 0; i < answer.size(); ++i) {
      const char c = answer[i];
      if (c >= '0' && c <= '9') {
        ++digits;
      } else if (c == '.') {
        if (++points > 1) return std::nullopt;
      } else if (c != '-' || i != 0) {
        return std::nullopt;
      }
    }
    // A lone "-" or "." is no number, although it holds only allowed characters.
    if (digits == 0) return std::nullopt;
    const bool negative = answer[0] == '-';
    // The sign is taken off first so the added zero leads the digits: "-.5" becomes "0.5" and is
    // negated afterwards.
    std::string text = "0" + std::string(answer.substr(negative ? 1 : 0));  // ".5" reads as 0.5
    if (text.back() == '.') text += '0';                                    // "12." as 12
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    if (negative) value = -value;
  }
  if (value < lower || value > upper) return std::nullopt;
  // The form is judged by value, so "12.0" passes as whole.
  const bool form_ok = mode == NumberMode::kWhole ? IsWholeNumber(value) : HasAtMostOneDecimal(value);
  if (!form_ok) return std::nullopt;
  return value == 0 ? 0.0 : value;  // no "-0"
}

}  // namespace glucoplan
