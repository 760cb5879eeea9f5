// A blood glucose in mg/dL as the programs work with it, and the one home of what a typed
// glucose accepts and of how a glucose is shown, in either unit. The day records hold glucoses
// as plain ints (GLUCOSE_MISSING when not measured); every screen and printout that reads or
// shows one goes through here.
//
// In mmol/L a glucose is shown with one decimal (mg/dL / 18.0156, rounded half up), and a typed
// mmol/L value is kept as the nearest whole mg/dL, so that it shows again exactly as typed. A
// glucose is judged as it is shown: in mmol/L a value and the limit it meets are both taken at
// their shown tenth (JudgedGlucose) before they are compared, so that no value shown as 7.8 is
// flagged above a limit shown as 7.8. In mg/dL judging changes nothing.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "common/glucose_unit.h"
#include "common/records.h"

namespace glucoplan {

struct Glucose {
  int mg_dl = GLUCOSE_MISSING;

  static constexpr Glucose Missing() { return {}; }
  constexpr bool IsMissing() const { return mg_dl == GLUCOSE_MISSING; }
  friend constexpr auto operator<=>(Glucose, Glucose) = default;
};

inline constexpr int kHighestGlucose = 999;
// The highest glucose typed in mmol/L (55.4 is 998 mg/dL; 55.5 would be 1000).
inline constexpr int kHighestGlucoseMmolTenths = 554;

// What a typed glucose accepts. In mg/dL: a whole number from 0 to 999 of digits without a gap
// (blanks around it ignored, "085" is 85). In mmol/L: 0.0 to 55.4 with at most one decimal
// ("12.4", "7" is 7.0). nullopt for anything else, an empty text included.
std::optional<Glucose> ParseGlucose(std::string_view text, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// The tenths of mmol/L a glucose is shown as (124 for 12.4).
long MmolTenths(Glucose glucose);

// The forms a measured glucose is shown in. In mg/dL the numeric print form and its trimmed
// forms: "85" for the cells of the day grid and the tables, " 85 " and " 85" within sentences.
// In mmol/L the same with one decimal: "4.7", " 4.7 ", " 4.7".
std::string GlucoseDigits(Glucose glucose, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
std::string GlucoseText(Glucose glucose, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
std::string GlucoseTextNoTrailingBlank(Glucose glucose, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// A glucose value of the prescription (a real in its file: a limit, a supplement table's low or
// high) as the whole mg/dL it is shown and judged as; a damaged file's far too large value (or a
// NaN) is held at +-99999.
int WholeMgdl(double mg_dl);
// Such a value in the numeric print form of the unit: " 150 " or " 8.3 ". In mg/dL it is printed
// as it stands (a damaged file's fraction included).
std::string PlanGlucoseText(double mg_dl, GlucoseUnit unit);
// The same without blanks: "150", "8.3".
std::string PlanGlucoseDigits(double mg_dl, GlucoseUnit unit);

// A glucose as it is judged against a limit: itself in mg/dL; in mmol/L the whole mg/dL of its
// shown tenth (a missing glucose stays missing). Both sides of a comparison go through it.
Glucose JudgedGlucose(Glucose glucose, GlucoseUnit unit);
int JudgedMgdl(int mg_dl, GlucoseUnit unit);

// A mean, median or other statistic given in mg/dL, with `mg_decimals` decimals in mg/dL and
// one more in mmol/L ("152", "8.4"; "152.5", "8.47").
std::string GlucoseStatisticText(double mg_per_dl, int mg_decimals, GlucoseUnit unit);

// The unit as the 1986 screens and printouts name it after a glucose: "mg%" or "mmol/L".
std::string_view GlucoseUnitLabel(GlucoseUnit unit);

}  // namespace glucoplan
