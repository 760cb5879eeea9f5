// What the prescription editor accepts as a typed answer: numbers within bounds, whole or with
// one decimal, and the Y/N answers with a default of N. No dialogue here, only the checks.
#pragma once

#include <optional>
#include <string_view>

namespace glucoplan {

enum class NumberMode { kWhole, kDecimal };

// The value of a number answer: digits, at most one ".", a "-" only as the first character,
// at least one digit (an empty answer is 0), from lower to upper inclusive, whole or with at most
// one decimal as mode says. nullopt when the answer is refused.
std::optional<double> CheckNumberAnswer(std::string_view answer, double lower, double upper, NumberMode mode);

// A Y/N answer whose default is N: empty or blank, "n" or "N" give false, "y" or "Y" true;
// nullopt for anything else.
std::optional<bool> YesNoWithDefault(std::string_view answer);

}  // namespace glucoplan
