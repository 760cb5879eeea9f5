#include "common/glucose.h"

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

std::optional<Glucose> ParseGlucose(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  for (const char c : trimmed) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const std::optional<int> value = WholeNumberAnswer(trimmed, 0, kHighestGlucose);
  if (!value) return std::nullopt;
  return Glucose{*value};
}

std::string GlucoseDigits(Glucose glucose) { return ShortestDigits(glucose.mg_dl); }

std::string GlucoseText(Glucose glucose) { return NumberText(glucose.mg_dl); }

std::string GlucoseTextNoTrailingBlank(Glucose glucose) { return NumberTextNoTrailingBlank(glucose.mg_dl); }

}  // namespace glucoplan
