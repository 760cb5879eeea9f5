// What the suggestion and explanation programs share about their opened patient: the days
// counted back from today and the heading line with the name and today's date.
#pragma once

#include <string>
#include <string_view>

#include "common/library.h"

namespace glucoplan {

// The day of slot k (1 today, 2 yesterday, ...). A day before the file's first day comes back
// as before_file; a problem when a day that should be there cannot be read.
Expected<DayRecord> ReadSlotDay(const OpenedPatient& patient, int slot, const DayRecord& before_file);

// The heading line of a screen: the name, then at column 40 the label and today's date.
std::string NameAndDateLine(const OpenedPatient& patient, std::string_view label);

}  // namespace glucoplan
