/*
 * Turns written dates and times into minutes counted from 1970-01-01 00:00 on a clock without
 * zones, and moves between that count and UTC instants. ParseWrittenTime keeps the minute as
 * written and its offset apart; LocalZone::LocalMinute then brings the two together. The zone is
 * not held in the LocalZone but in the process's TZ variable, which Open sets and the destructor
 * puts back, so a zone has to stay open while it is used and zones opened one inside another must
 * close in reverse order.
 */
#include "readings/reading_time.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace glucoplan {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..max_digits digits at text[at]; advances at.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t min_digits, std::size_t max_digits) {
  std::size_t n = 0;
  int value = 0;
  while (at + n < text.size() && n < max_digits && IsDigit(text[at + n])) value = value * 10 + (text[at + n++] - '0');
  // On failure at stays where it was. Digits beyond max_digits are left unread, so \"07:311\"
  // stops after 31 and is refused by the caller at the stray 1. No caller asks for more than 9
  // digits, which an int holds.
  if (n < min_digits) return std::nullopt;
  at += n;
  return value;
}

bool Take(std::string_view text, std::size_t& at, char c) {
  if (at < text.size() && text[at] == c) return ++at, true;
  return false;
}

// A separator of 0 means none has been met yet. The first one taken is stored and the next must
// equal it, which refuses \"14-10/2026\".
bool TakeDateSeparator(std::string_view text, std::size_t& at, char& separator) {
  if (at >= text.size() || (text[at] != '-' && text[at] != '/' && text[at] != '.')) return false;
  if (separator != 0 && text[at] != separator) return false;
  separator = text[at++];
  return true;
}

bool ValidDate(int year, int month, int day) {
  using namespace std::chrono;
  return year >= 1900 && year <= 2999 &&
         year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}}
             .ok();
}

}  // namespace

// Days since 1970-01-01 times 1440 plus the minutes of the day: 1970-01-02 01:30 is 1440 + 90 =
// 1530. The date must be a valid one; ParseWrittenTime checks it first.
std::int64_t CivilMinute(int year, int month, int day, int hour, int minute) {
  using namespace std::chrono;
  // The rows of a file come a date at a time: the last date's day is kept.
  thread_local int last_year = 0, last_month = 0, last_day = 0;
  thread_local std::int64_t last_days = 0;
  // Only the date is compared; hour and minute are added anew on each call. The kept values are
  // thread_local, so threads need no lock.
  if (year == last_year && month == last_month && day == last_day) return last_days * 24 * 60 + hour * 60 + minute;
  const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  last_year = year, last_month = month, last_day = day;
  last_days = static_cast<std::int64_t>(days.time_since_epoch().count());
  return last_days * 24 * 60 + hour * 60 + minute;
}

CivilDate CivilDateOfDay(std::int64_t day) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{day}}};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::optional<WrittenTime> ParseWrittenTime(std::string_view text, DateOrder order) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t at = 0;
  char separator = 0;
  int year = 0, month = 0, day = 0;
  if (order == DateOrder::kYearFirst) {
    auto y = Digits(text, at, 4, 4);
    if (!y || !Take(text, at, '-')) return std::nullopt;
    // Setting the separator beforehand makes the second one a '-' too, so year-first dates take no
    // '/' or '.'.
    separator = '-';
    auto m = Digits(text, at, 1, 2);
    if (!m || !TakeDateSeparator(text, at, separator)) return std::nullopt;
    auto d = Digits(text, at, 1, 2);
    if (!d) return std::nullopt;
    year = *y, month = *m, day = *d;
  } else {
    auto first = Digits(text, at, 1, 2);
    if (!first || !TakeDateSeparator(text, at, separator)) return std::nullopt;
    auto second = Digits(text, at, 1, 2);
    if (!second || !TakeDateSeparator(text, at, separator)) return std::nullopt;
    auto y = Digits(text, at, 4, 4);
    if (!y) return std::nullopt;
    year = *y;
    month = order == DateOrder::kMonthFirst ? *first : *second;
    day = order == DateOrder::kMonthFirst ? *second : *first;
  }
  if (!ValidDate(year, month, day)) return std::nullopt;
  int hour = 0, minute = 0;
  if (at < text.size()) {
    if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
    ++at;
    auto h = Digits(text, at, 1, 2);
    if (!h || !Take(text, at, ':')) return std::nullopt;
    auto m = Digits(text, at, 2, 2);
    if (!m) return std::nullopt;
    hour = *h, minute = *m;
    if (Take(text, at, ':')) {
      auto s = Digits(text, at, 2, 2);
      // 60 is let through for a leap second. The seconds are checked but not kept.
      if (!s || *s > 60) return std::nullopt;
      if (Take(text, at, '.') && !Digits(text, at, 1, 9)) return std::nullopt;
    }
    // "7:05 PM": a 12-hour clock.
    if (at < text.size() && text[at] == ' ' && at + 3 == text.size()) {
      const std::string_view half = text.substr(at + 1);
      if (hour < 1 || hour > 12) return std::nullopt;
      if (half == "AM" || half == "am") {
        // 12 counts as 0 in both halves: 12:05 AM is 00:05, 12:05 PM is 12:05 and 7:31 PM is
        // 19:31.
        hour = hour % 12;
      } else if (half == "PM" || half == "pm") {
        hour = hour % 12 + 12;
      } else {
        return std::nullopt;
      }
      // Everything is consumed, so a time with AM or PM never carries an offset.
      at = text.size();
    }
    if (hour > 23 || minute > 59) return std::nullopt;
  }
  WrittenTime written{CivilMinute(year, month, day, hour, minute), std::nullopt};
  if (at == text.size()) return written;
  if (text[at] == 'Z' && at + 1 == text.size()) {
    written.offset_minutes = 0;
    return written;
  }
  if (text[at] != '+' && text[at] != '-') return std::nullopt;
  const int sign = text[at++] == '-' ? -1 : 1;
  auto oh = Digits(text, at, 2, 2);
  if (!oh) return std::nullopt;
  // The colon is optional, so +02:00 and +0200 read alike.
  Take(text, at, ':');
  auto om = Digits(text, at, 2, 2);
  if (!om || at != text.size() || *oh > 14 || *om > 59) return std::nullopt;
  written.offset_minutes = sign * (*oh * 60 + *om);
  return written;
}

// Without a zone the computer's own is used and TZ is left alone. With one, all checks come before
// TZ is changed, so a refusal leaves the process as it was.
std::optional<LocalZone> LocalZone::Open(const std::optional<std::string>& zone, std::string* problem) {
  LocalZone local;
  if (!zone) return local;
  // A zone file's name, never a path out of the zone folder.
  const char* folder = std::getenv("TZDIR");
  const std::filesystem::path zones = folder && *folder ? folder : "/usr/share/zoneinfo";
  // Joining a path with an absolute name would drop the folder, and \"..\" could climb out of it.
  const bool plain_name = !zone->empty() && zone->front() != '/' && zone->find("..") == std::string::npos &&
                          zone->find_first_of(":, ") == std::string::npos;
  std::error_code error;
  if (!plain_name || !std::filesystem::is_regular_file(zones / *zone, error)) {
    *problem = "--tz " + *zone + " is no time zone known to this computer (for example Europe/Paris or UTC)";
    return std::nullopt;
  }
  // Copied before setenv overwrites it. If TZ was not set, saved_tz_ stays empty and the
  // destructor unsets it again.
  if (const char* tz = std::getenv("TZ")) local.saved_tz_ = tz;
  local.restore_ = true;
  ::setenv("TZ", zone->c_str(), 1);
  ::tzset();
  return local;
}

// Open returns its zone by moving it into the optional. Clearing the source's restore_ keeps the
// emptied local from putting the old TZ back as Open returns.
LocalZone::LocalZone(LocalZone&& other) noexcept : restore_(other.restore_), saved_tz_(std::move(other.saved_tz_)) {
  other.restore_ = false;
}

LocalZone::~LocalZone() {
  if (!restore_) return;
  if (saved_tz_) {
    ::setenv("TZ", saved_tz_->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

std::optional<std::int64_t> LocalZone::LocalMinuteOfInstant(std::int64_t unix_seconds) const {
  constexpr std::int64_t kLatest = 32'503'680'000;  // 3000-01-01: beyond it no reading's time
  if (unix_seconds < -kLatest || unix_seconds > kLatest) return std::nullopt;
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  if (::localtime_r(&t, &local) == nullptr) return std::nullopt;
  return CivilMinute(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

std::int64_t LocalZone::InstantOfLocalMinute(std::int64_t local_minute) const {
  // Rounds down, also before 1970: minute -1 gives -((1 + 1439) / 1440) = day -1, and the minute
  // of that day is -1 + 1440 = 1439. Plain division would give day 0 and a negative minute.
  const std::int64_t day = local_minute >= 0 ? local_minute / 1440 : -((-local_minute + 1439) / 1440);
  const CivilDate date = CivilDateOfDay(day);
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_min = static_cast<int>(local_minute - day * 1440);  // mktime carries minutes into hours
  // -1 leaves it to mktime to find out whether summer time holds at that local time.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(::mktime(&local));
}

// A time without an offset is taken as local already. Otherwise taking the offset away gives UTC,
// and the zone gives the local minute: 12:05+02:00 is 10:05Z.
std::optional<std::int64_t> LocalZone::LocalMinute(const WrittenTime& written) const {
  if (!written.offset_minutes) return written.minute;
  return LocalMinuteOfInstant((written.minute - *written.offset_minutes) * 60);
}

}  // namespace glucoplan
