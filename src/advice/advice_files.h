// What the suggestion and explanation programs share about their opened patient: the days
// counted back from today, yesterday and today, and the heading line with the name and today's
// date.
#pragma once

#include <string>
#include <string_view>

#include "advice/dose_display.h"
#include "common/library.h"

namespace glucoplan {

// The day of slot k (1 today, 2 yesterday, ...). A day before the file's first day comes back
// as NoDataDay; a problem when a day that should be there cannot be read.
Expected<DayRecord> ReadSlotDay(const OpenedPatient& patient, int slot);

// Yesterday and today as read, and as the suggestion screens keep them (AdviceSlot).
struct YesterdayAndToday {
  AdviceDays read;
  AdviceDays shown;
};
Expected<YesterdayAndToday> ReadYesterdayAndToday(const OpenedPatient& patient);

// The heading line of a screen: the name, then at column 40 the label and today's date.
std::string NameAndDateLine(const OpenedPatient& patient, std::string_view label);

}  // namespace glucoplan
