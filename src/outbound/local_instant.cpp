#include "outbound/local_instant.h"

#include <ctime>

#include <fmt/format.h>

namespace glucoplan {
namespace {

// The offset from UTC in force at an instant. localtime_r reads the zone once per process,
// where mktime looks at it again on every call.
long OffsetAt(std::time_t at, std::tm* local) {
  localtime_r(&at, local);
  return local->tm_gmtoff;
}

}  // namespace

LocalInstant LocalInstantOf(const FullDate& date, int minute) {
  std::tm wanted{};
  wanted.tm_year = date.year - 1900;
  wanted.tm_mon = date.month - 1;
  wanted.tm_mday = date.day + minute / (24 * 60);
  wanted.tm_hour = minute % (24 * 60) / 60;
  wanted.tm_min = minute % 60;
  const std::time_t as_utc = timegm(&wanted);  // normalises wanted (a minute past midnight)
  // The instant whose clock shows as_utc's clock: the offset before the wanted time, then the
  // one in force there. When the second does not show the wanted clock time it was skipped by
  // summer time; the first then reads it an hour on. A clock time that comes twice is the first.
  std::tm local{};
  const std::time_t first = as_utc - OffsetAt(as_utc - 24 * 3600, &local);
  std::time_t at = as_utc - OffsetAt(first, &local);
  OffsetAt(at, &local);
  if (local.tm_hour != wanted.tm_hour || local.tm_min != wanted.tm_min) {
    at = first;
    OffsetAt(at, &local);
  }
  const long offset_minutes = local.tm_gmtoff / 60;
  const long offset = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  LocalInstant instant;
  instant.epoch_ms = static_cast<std::int64_t>(at) * 1000;
  instant.iso = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                            local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset_minutes < 0 ? '-' : '+',
                            offset / 60, offset % 60);
  return instant;
}

}  // namespace glucoplan
