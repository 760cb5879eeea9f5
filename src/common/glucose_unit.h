// The two units a glucose is shown and typed in, the one factor between them, and the folder's
// setting of the unit (glucose_unit = mg or mmol in its settings, mg/dL when none is set). The
// files always hold whole mg/dL; the unit changes only what is shown and typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glucoplan {

class Settings;

enum class GlucoseUnit { kMgPerDl, kMmolPerL };

// Glucose's molar mass / 10.
inline constexpr double kMgdlPerMmol = 18.0156;

inline constexpr std::string_view kGlucoseUnitKey = "glucose_unit";

// The nearest whole mg/dL of a value in mmol/L (halves away from zero).
int MgdlFromMmol(double mmol_per_l);
// A glucose given in mg/dL in the unit, unrounded (for means, scales and axes).
double InUnit(double mg_per_dl, GlucoseUnit unit);

// "mg/dL" or "mmol/L".
std::string_view UnitName(GlucoseUnit unit);
// The unit as the setting and the command line spell it: "mg" or "mmol".
std::string_view UnitSettingName(GlucoseUnit unit);
// "mg" or "mmol" (any case); nullopt for anything else.
std::optional<GlucoseUnit> ParseUnitSetting(std::string_view text);

// The folder's unit: mg/dL when the settings set none; nullopt when the value is neither "mg"
// nor "mmol" (UnitSettingProblem says so).
std::optional<GlucoseUnit> SettingsGlucoseUnit(const Settings& settings);
std::string UnitSettingProblem(const Settings& settings);

}  // namespace glucoplan
