// Glucose as the doctor's page shows it: mg/dL as the files hold it with at most one decimal, or
// mmol/L with one (the unit and its factor: common/glucose_unit.h).
#pragma once

#include <string>

#include "common/glucose_unit.h"

namespace glucoplan {

// A glucose given in mg/dL in the unit: mg/dL with at most one decimal ("152", "152.5"),
// mmol/L always with one ("8.5", "10.0").
std::string GlucoseText(double mg_per_dl, GlucoseUnit unit);

}  // namespace glucoplan
