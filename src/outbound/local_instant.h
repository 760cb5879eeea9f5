// A clock time of a date on the computer's local time (TZ) as the outside systems want it: the
// instant in milliseconds since 1970 and the ISO 8601 text with the offset in force then
// ("1986-10-14T07:30:00-04:00"). A clock time that summer time skips is read as the clock
// shows it an hour on; one that comes twice is the first.
#pragma once

#include <cstdint>
#include <string>

#include "common/dates.h"

namespace glucoplan {

struct LocalInstant {
  std::int64_t epoch_ms = 0;
  std::string iso;
};

// minute counts from the date's midnight and may pass into the next date.
LocalInstant LocalInstantOf(const FullDate& date, int minute);

}  // namespace glucoplan
