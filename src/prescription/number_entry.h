// What the prescription editor accepts as a typed number: within bounds, whole or with one
// decimal. No dialogue here, only the check.
#pragma once

#include <optional>
#include <string_view>

namespace glucoplan {

enum class NumberMode { kWhole, kDecimal };

// The value of a number answer: digits, at most one ".", a "-" only as the first character,
// at least one digit (an empty answer is 0), from lower to upper inclusive, whole or with at most
// one decimal as mode says. nullopt when the answer is refused.
std::optional<double> CheckNumberAnswer(std::string_view answer, double lower, double upper, NumberMode mode);

}  // namespace glucoplan
