// A clock time of a date on the computer's local time (TZ) as the outside systems want it: the
// instant in milliseconds since 1970 and the ISO 8601 text with the offset in force then
// ("1986-10-14T07:30:00-04:00"). A clock time that summer time skips is read as the clock
// shows it an hour on; one that comes twice is the first.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/dates.h"

namespace glucoplan {

struct LocalInstant {
  std::int64_t epoch_ms = 0;
  std::array<char, 25> text{};  // the ISO 8601 text, without a terminating zero
  std::string_view iso() const { return {text.data(), text.size()}; }
};

// minute counts from the date's midnight and may pass into the next date.
LocalInstant LocalInstantOf(const FullDate& date, int minute);

// The clock times of one date and the next, as LocalInstantOf gives them: the zone is asked
// once for the date when one offset is in force from a day before it to a day after the next,
// and for each clock time only on the dates around a change of the offset (an export gives
// thousands of clock times, a handful of dates a year with a change).
class DayInstants {
 public:
  explicit DayInstants(const FullDate& date);
  LocalInstant At(int minute) const;

 private:
  FullDate date_;
  bool one_offset_ = false;
  std::int64_t midnight_ = 0;  // the date's midnight on the clock, as seconds of UTC
  long offset_ = 0;            // seconds east of UTC
  std::array<FullDate, 2> dates_{};
};

}  // namespace glucoplan
