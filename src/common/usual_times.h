// A patient's usual times of the day: breakfast, lunch, dinner and bedtime, as minutes after
// midnight. They place readings that carry a clock time on the day's times of day. Each patient
// keeps them in a small text file of their own, TIMESn, beside the 1986 files (whose bytes stay
// as they are); until the file is written the defaults hold.
//
// TIMESn holds four lines, in this order:
//   breakfast 07:30
//   lunch 12:00
//   dinner 18:00
//   bedtime 22:00
// The times are HH:MM (00:00-23:59), each later than the one before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/data_dir.h"
#include "common/result.h"

namespace glucoplan {

struct UsualTimes {
  int breakfast = 7 * 60 + 30;
  int lunch = 12 * 60;
  int dinner = 18 * 60;
  int bedtime = 22 * 60;

  bool operator==(const UsualTimes&) const = default;
};

inline constexpr int kMinutesPerDay = 24 * 60;

// "07:30" (also "7:30") as minutes after midnight; nullopt for anything else.
std::optional<int> ParseClockTime(std::string_view text);
// Minutes after midnight as "07:30".
std::string FormatClockTime(int minutes);

// Why the four times cannot be a patient's day (one sentence), or nullopt when they can: each
// within the day and later than the one before.
std::optional<std::string> UsualTimesProblem(const UsualTimes& times);

// The file's text, and the times read back from it (nullopt: not the four lines of the form).
std::string FormatUsualTimes(const UsualTimes& times);
std::optional<UsualTimes> ParseUsualTimes(std::string_view text);

// The patient's usual times: the defaults when TIMESn is not there; a problem naming the file
// when it cannot be read or is damaged.
Expected<UsualTimes> ReadUsualTimes(const DataDir& dir, int patient_number);
// Replaces TIMESn whole (the old one kept in backup/); times must have no UsualTimesProblem.
Status WriteUsualTimes(const DataDir& dir, int patient_number, const UsualTimes& times);

}  // namespace glucoplan
