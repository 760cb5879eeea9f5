// The glucoses of a prescription as its editor and printout show and take them, in the run's
// unit: the target limits, the call-the-doctor glucoses and the ranges of the supplement tables.
// The prescription holds whole mg/dL; in mmol/L a limit is typed with one decimal and kept as the
// nearest whole mg/dL, and the bounds of a question are the lowest and highest tenths whose mg/dL
// lie within the stored bounds, so that every value the question shows can be typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/glucose.h"

namespace glucoplan {

// The lowest and highest whole mg/dL from lower to upper that a typed value of the unit can be.
struct TypableGlucoses {
  int lowest;
  int highest;
};
TypableGlucoses TypableRange(int lower, int upper, GlucoseUnit unit);

// A prompt written with its mg/dL bounds ("( 40 - 150 )") with the bounds in the unit
// ("( 2.2 - 8.3 )"); unchanged in mg/dL.
std::string PromptInUnit(std::string_view prompt, int lower, int upper, GlucoseUnit unit);

// A typed limit from lower to upper mg/dL: in mg/dL a whole number as the editor's number entry
// takes it (an empty answer is 0); in mmol/L a glucose of the unit (an empty answer is 0.0).
std::optional<int> CheckPlanGlucose(std::string_view answer, int lower, int upper, GlucoseUnit unit);

// The glucose shown next above mg_dl: one mg/dL more, or in mmol/L the next tenth.
int NextShownGlucose(int mg_dl, GlucoseUnit unit);

// The high of a supplement table row as typed: nullopt when it is no glucose of the unit. In
// mmol/L the top of the table (999 mg/dL) is typed as it is shown, "55.5", and any other tenth is
// kept as the highest whole mg/dL shown as that tenth, so that the next row, which starts one
// mg/dL higher, starts at the next tenth and no glucose shown as the tenth falls into it.
std::optional<int> TypedTableHigh(std::string_view answer, GlucoseUnit unit);

}  // namespace glucoplan
