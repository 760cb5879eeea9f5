#include "outbound/local_instant.h"

#include <ctime>

#include <fmt/format.h>

namespace glucoplan {

LocalInstant LocalInstantOf(const FullDate& date, int minute) {
  std::tm wanted{};
  wanted.tm_year = date.year - 1900;
  wanted.tm_mon = date.month - 1;
  wanted.tm_mday = date.day + minute / (24 * 60);
  wanted.tm_hour = minute % (24 * 60) / 60;
  wanted.tm_min = minute % 60;
  wanted.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&wanted);  // normalises wanted to the clock time it is
  const long offset_minutes = wanted.tm_gmtoff / 60;
  const long offset = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  LocalInstant instant;
  instant.epoch_ms = static_cast<std::int64_t>(seconds) * 1000;
  instant.iso = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", wanted.tm_year + 1900,
                            wanted.tm_mon + 1, wanted.tm_mday, wanted.tm_hour, wanted.tm_min, wanted.tm_sec,
                            offset_minutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return instant;
}

}  // namespace glucoplan
