// The one factor between the two glucose units, and the conversion of a reading in mmol/L to the
// whole mg/dL the patient files hold. (The doctor's page still keeps its own factor.)
#pragma once

#include <cmath>

namespace glucoplan {

inline constexpr double kMgdlPerMmol = 18.0156;

// The nearest whole mg/dL (halves away from zero).
inline int MgdlFromMmol(double mmol_per_l) { return static_cast<int>(std::lround(mmol_per_l * kMgdlPerMmol)); }

}  // namespace glucoplan
