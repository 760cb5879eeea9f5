/*
 * Converts glucoses between the units with one factor and reads the unit from the settings.
 * MgdlFromMmol rounds to whole mg/dL, the form that is stored, while InUnit keeps the fraction.
 */
#include "common/glucose_unit.h"

#include <cmath>

#include "common/settings.h"
#include "common/text.h"

namespace glucoplan {

int MgdlFromMmol(double mmol_per_l) { return static_cast<int>(std::lround(mmol_per_l * kMgdlPerMmol)); }

double InUnit(double mg_per_dl, GlucoseUnit unit) {
  return unit == GlucoseUnit::kMmolPerL ? mg_per_dl / kMgdlPerMmol : mg_per_dl;
}

std::string_view UnitName(GlucoseUnit unit) { return unit == GlucoseUnit::kMmolPerL ? "mmol/L" : "mg/dL"; }

std::string_view UnitSettingName(GlucoseUnit unit) { return unit == GlucoseUnit::kMmolPerL ? "mmol" : "mg"; }

std::optional<GlucoseUnit> ParseUnitSetting(std::string_view text) {
  // Blanks around the value and its case are dropped first, so " MG " is read as mg.
  const std::string lower = ToLower(Trim(text));
  if (lower == "mg") return GlucoseUnit::kMgPerDl;
  if (lower == "mmol") return GlucoseUnit::kMmolPerL;
  return std::nullopt;
}

std::optional<GlucoseUnit> SettingsGlucoseUnit(const Settings& settings) {
  const std::optional<std::string> value = settings.Get(kGlucoseUnitKey);
  // Only an absent key falls back to mg/dL; a key set to something unreadable, even to nothing,
  // gives nullopt.
  if (!value) return GlucoseUnit::kMgPerDl;
  return ParseUnitSetting(*value);
}

std::string UnitSettingProblem(const Settings& settings) {
  return settings.path().string() + ": " + std::string(kGlucoseUnitKey) + " is \"" +
         settings.Get(kGlucoseUnitKey).value_or("") + "\"; it takes mg or mmol";
}

}  // namespace glucoplan
