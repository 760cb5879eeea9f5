#include "outbound/local_instant.h"

#include <ctime>

namespace glucoplan {
namespace {

// The offset from UTC in force at an instant. localtime_r reads the zone once per process,
// where mktime looks at it again on every call.
long OffsetAt(std::time_t at, std::tm* local) {
  localtime_r(&at, local);
  return local->tm_gmtoff;
}

long OffsetAt(std::time_t at) {
  std::tm local{};
  return OffsetAt(at, &local);
}

// value as width decimal digits at text (an export writes thousands of these times).
void PutDigits(char* text, long value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    text[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// "1986-10-14T07:30:00-04:00"
void PutIso(LocalInstant& instant, const FullDate& date, int hour, int minute, long offset_seconds) {
  char* iso = instant.text.data();
  const long offset_minutes = offset_seconds / 60;
  const long offset = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  PutDigits(&iso[0], date.year, 4);
  iso[4] = '-';
  PutDigits(&iso[5], date.month, 2);
  iso[7] = '-';
  PutDigits(&iso[8], date.day, 2);
  iso[10] = 'T';
  PutDigits(&iso[11], hour, 2);
  iso[13] = ':';
  PutDigits(&iso[14], minute, 2);
  iso[16] = ':';
  PutDigits(&iso[17], 0, 2);
  iso[19] = offset_minutes < 0 ? '-' : '+';
  PutDigits(&iso[20], offset / 60, 2);
  iso[22] = ':';
  PutDigits(&iso[23], offset % 60, 2);
}

std::time_t ClockAsUtc(const FullDate& date, int minute, std::tm* wanted) {
  *wanted = std::tm{};
  wanted->tm_year = date.year - 1900;
  wanted->tm_mon = date.month - 1;
  wanted->tm_mday = date.day + minute / (24 * 60);
  wanted->tm_hour = minute % (24 * 60) / 60;
  wanted->tm_min = minute % 60;
  return timegm(wanted);  // normalises wanted (a minute past midnight)
}

constexpr int kDayMinutes = 24 * 60;
constexpr long kDaySeconds = 24 * 3600;

}  // namespace

LocalInstant LocalInstantOf(const FullDate& date, int minute) {
  std::tm wanted{};
  const std::time_t as_utc = ClockAsUtc(date, minute, &wanted);
  // The instant whose clock shows as_utc's clock: the offset before the wanted time, then the
  // one in force there. When the second does not show the wanted clock time it was skipped by
  // summer time; the first then reads it an hour on. A clock time that comes twice is the first.
  std::tm local{};
  const std::time_t first = as_utc - OffsetAt(as_utc - kDaySeconds, &local);
  std::time_t at = as_utc - OffsetAt(first, &local);
  if (at != first) OffsetAt(at, &local);  // else local already shows at (most days: one offset)
  if (local.tm_hour != wanted.tm_hour || local.tm_min != wanted.tm_min) {
    at = first;
    OffsetAt(at, &local);
  }
  LocalInstant instant;
  instant.epoch_ms = static_cast<std::int64_t>(at) * 1000;
  PutIso(instant, {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min,
         local.tm_gmtoff);
  return instant;
}

DayInstants::DayInstants(const FullDate& date) : date_(date) {
  std::tm wanted{};
  midnight_ = ClockAsUtc(date, 0, &wanted);
  dates_[0] = {wanted.tm_year + 1900, wanted.tm_mon + 1, wanted.tm_mday};
  ClockAsUtc(date, kDayMinutes, &wanted);
  dates_[1] = {wanted.tm_year + 1900, wanted.tm_mon + 1, wanted.tm_mday};
  // Every instant of the two dates in any zone (offsets lie within a day of UTC) falls between
  // these two; one offset at both is one offset throughout (no zone changes its offset twice
  // within four days).
  offset_ = OffsetAt(static_cast<std::time_t>(midnight_ - kDaySeconds));
  one_offset_ = offset_ == OffsetAt(static_cast<std::time_t>(midnight_ + 3 * kDaySeconds));
}

LocalInstant DayInstants::At(int minute) const {
  if (!one_offset_ || minute < 0 || minute >= 2 * kDayMinutes) return LocalInstantOf(date_, minute);
  LocalInstant instant;
  instant.epoch_ms = (midnight_ + std::int64_t{minute} * 60 - offset_) * 1000;
  const int clock = minute % kDayMinutes;
  PutIso(instant, dates_[static_cast<std::size_t>(minute / kDayMinutes)], clock / 60, clock % 60, offset_);
  return instant;
}

}  // namespace glucoplan
