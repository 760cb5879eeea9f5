// A blood glucose in mg/dL as the programs work with it, and the one home of what a typed
// glucose accepts and of how a glucose is shown. The day records hold glucoses as plain ints
// (GLUCOSE_MISSING when not measured); every screen and printout that reads or shows one goes
// through here, so that another unit of display and entry changes this file only.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"

namespace glucoplan {

struct Glucose {
  int mg_dl = GLUCOSE_MISSING;

  static constexpr Glucose Missing() { return {}; }
  constexpr bool IsMissing() const { return mg_dl == GLUCOSE_MISSING; }
  friend constexpr auto operator<=>(Glucose, Glucose) = default;
};

inline constexpr int kHighestGlucose = 999;

// What a typed glucose accepts: a whole number from 0 to 999 of digits without a gap (blanks
// around it ignored, "085" is 85); nullopt for anything else, an empty text included.
std::optional<Glucose> ParseGlucose(std::string_view text);

// The forms a measured glucose is shown in (the numeric print form and its trimmed forms):
// "85" for the cells of the day grid and the tables, " 85 " and " 85" within sentences.
std::string GlucoseDigits(Glucose glucose);
std::string GlucoseText(Glucose glucose);
std::string GlucoseTextNoTrailingBlank(Glucose glucose);

}  // namespace glucoplan
