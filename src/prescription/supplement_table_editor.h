// Item 11 of the prescription editor: the four supplement tables in turn, each with its "same
// as" question where there is one, its table screen and the checks before the next table.
#pragma once

#include <string_view>

#include "common/glucose_unit.h"
#include "common/records.h"
#include "console/console.h"

namespace glucoplan {

// Edits the tables of *p (tables 2 and 4 only when bedtime supplements are allowed when well,
// resp. sick) and returns after the last one has passed its checks; glucoses in unit.
void EditSupplementTables(Console& screen, std::string_view patient_name, Prescription* p, GlucoseUnit unit);

}  // namespace glucoplan
