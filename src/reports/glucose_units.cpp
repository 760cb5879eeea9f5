/*
 * Converts a mg/dL glucose to the wanted unit before taking one decimal, then formats it for that
 * unit.
 */
#include "reports/glucose_units.h"

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

std::string GlucoseText(double mg_per_dl, GlucoseUnit unit) {
  const double value = OneDecimal(InUnit(mg_per_dl, unit));
  if (unit == GlucoseUnit::kMgPerDl) return ShortestDigits(value);
  return std::string(Trim(Picture("####.#", value)));
}

}  // namespace glucoplan
