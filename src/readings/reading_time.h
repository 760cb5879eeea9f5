// The clock times readings carry, as the exports write them, and the computer's local time they
// are placed in. A time with an offset (or "Z") is an instant, turned into local time; a time
// without one is taken as local already. Times are counted in minutes since 1970-01-01 00:00 of
// the clock they are read on; seconds are dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glucoplan {

enum class DateOrder { kYearFirst, kMonthFirst, kDayFirst };

struct WrittenTime {
  std::int64_t minute = 0;            // the date and clock time as written
  std::optional<int> offset_minutes;  // east of UTC, when the text gives one
};

// "2026-10-14T07:31", "2026-10-14 7:31:05", "2026-10-14T07:31:05.123+02:00", "...Z", and with
// order kMonthFirst / kDayFirst "10-14-2026 07:31", "14.10.2026 7:31", "14/10/2026 07:31 PM"
// (the year always in four digits, "-", "/" or "." between the parts). nullopt for anything else.
std::optional<WrittenTime> ParseWrittenTime(std::string_view text, DateOrder order);

// Minutes since 1970 of a civil date and time (no time zone).
std::int64_t CivilMinute(int year, int month, int day, int hour, int minute);
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};
CivilDate CivilDateOfDay(std::int64_t day);  // day: days since 1970-01-01

// The time zone readings are placed in: TZ as the process has it, or a zone named by --tz for as
// long as the object lives (then TZ is restored). One at a time in a process.
class LocalZone {
 public:
  // nullopt zone: the process's own. Names are those of the system's zone files ("Europe/Paris",
  // "UTC"); an unknown name is refused with a message.
  static std::optional<LocalZone> Open(const std::optional<std::string>& zone, std::string* problem);
  LocalZone(LocalZone&& other) noexcept;
  LocalZone& operator=(LocalZone&&) = delete;
  ~LocalZone();

  // The local clock time of an instant given in seconds since 1970 (UTC); nullopt beyond the
  // years 1900-2999.
  std::optional<std::int64_t> LocalMinuteOfInstant(std::int64_t unix_seconds) const;
  // The instant (seconds since 1970, UTC) of a local clock time (the first of a time that
  // comes twice at the end of summer time).
  std::int64_t InstantOfLocalMinute(std::int64_t local_minute) const;
  // A written time as local time: turned from its offset where it has one.
  std::optional<std::int64_t> LocalMinute(const WrittenTime& written) const;

 private:
  LocalZone() = default;
  bool restore_ = false;
  std::optional<std::string> saved_tz_;
};

}  // namespace glucoplan
