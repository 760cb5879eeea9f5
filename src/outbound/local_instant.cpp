#include "outbound/local_instant.h"

#include <array>
#include <ctime>

namespace glucoplan {
namespace {

// The offset from UTC in force at an instant. localtime_r reads the zone once per process,
// where mktime looks at it again on every call.
long OffsetAt(std::time_t at, std::tm* local) {
  localtime_r(&at, local);
  return local->tm_gmtoff;
}

// value as width decimal digits at text (an export writes thousands of these times).
void PutDigits(char* text, long value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    text[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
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
  if (at != first) OffsetAt(at, &local);  // else local already shows at (most days: one offset)
  if (local.tm_hour != wanted.tm_hour || local.tm_min != wanted.tm_min) {
    at = first;
    OffsetAt(at, &local);
  }
  const long offset_minutes = local.tm_gmtoff / 60;
  const long offset = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  LocalInstant instant;
  instant.epoch_ms = static_cast<std::int64_t>(at) * 1000;
  // "1986-10-14T07:30:00-04:00"
  std::array<char, 25> iso{};
  PutDigits(&iso[0], local.tm_year + 1900, 4);
  iso[4] = '-';
  PutDigits(&iso[5], local.tm_mon + 1, 2);
  iso[7] = '-';
  PutDigits(&iso[8], local.tm_mday, 2);
  iso[10] = 'T';
  PutDigits(&iso[11], local.tm_hour, 2);
  iso[13] = ':';
  PutDigits(&iso[14], local.tm_min, 2);
  iso[16] = ':';
  PutDigits(&iso[17], local.tm_sec, 2);
  iso[19] = offset_minutes < 0 ? '-' : '+';
  PutDigits(&iso[20], offset / 60, 2);
  iso[22] = ':';
  PutDigits(&iso[23], offset % 60, 2);
  instant.iso.assign(iso.data(), iso.size());
  return instant;
}

}  // namespace glucoplan
