// Glucose as the doctor's page shows it: mg/dL as the files hold it, or mmol/L (mg/dL / 18.0)
// with one decimal.
#pragma once

#include <string>
#include <string_view>

namespace glucoplan {

enum class GlucoseUnit { kMgPerDl, kMmolPerL };

inline constexpr double kMgPerDlPerMmol = 18.0;

// "mg/dL" or "mmol/L".
std::string_view UnitName(GlucoseUnit unit);
// A glucose given in mg/dL in the unit: mg/dL with at most one decimal ("152", "152.5"),
// mmol/L always with one ("8.5", "10.0").
std::string GlucoseText(double mg_per_dl, GlucoseUnit unit);
// The glucose in the unit, unrounded (for scales).
double InUnit(double mg_per_dl, GlucoseUnit unit);

}  // namespace glucoplan
