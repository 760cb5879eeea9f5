/*
 * Converts a patient's four daily times between minutes after midnight, HH:MM text and a small
 * file for each patient. One table, kNamedTimes, drives checking, writing and reading, so its
 * order is both the order of the lines in the file and the order in which the times must rise.
 * Reading passes the file's text through ParseUsualTimes, which accepts only times that
 * UsualTimesProblem finds nothing against; writing expects its caller to have made that check.
 */
#include "common/usual_times.h"

#include <array>
#include <cassert>

#include <fmt/format.h>

#include "common/text.h"

namespace glucoplan {

namespace {

// Pairs a word of the file with the UsualTimes field it stands for, so that loops can reach the
// fields by pointer to member.
struct NamedTime {
  std::string_view name;
  int UsualTimes::*member;
};

constexpr std::array<NamedTime, 4> kNamedTimes{{{"breakfast", &UsualTimes::breakfast},
                                                {"lunch", &UsualTimes::lunch},
                                                {"dinner", &UsualTimes::dinner},
                                                {"bedtime", &UsualTimes::bedtime}}};

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  // Empty text is refused, which is how ":30" fails: its hours are empty.
  return !text.empty();
}

}  // namespace

std::optional<int> ParseClockTime(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view hours = text.substr(0, colon);
  const std::string_view minutes = text.substr(colon + 1);
  // The lengths are settled before any character is indexed below. Hours may have one or two
  // digits, minutes must have two: "7:30" gives 7 * 60 + 30 = 450, "7:3" gives nullopt.
  if (hours.size() > 2 || minutes.size() != 2 || !AllDigits(hours) || !AllDigits(minutes)) return std::nullopt;
  const int h = hours.size() == 1 ? hours[0] - '0' : (hours[0] - '0') * 10 + (hours[1] - '0');
  const int m = (minutes[0] - '0') * 10 + (minutes[1] - '0');
  if (h > 23 || m > 59) return std::nullopt;
  return h * 60 + m;
}

std::string FormatClockTime(int minutes) { return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60); }

std::optional<std::string> UsualTimesProblem(const UsualTimes& times) {
  // Starting at -1 lets the first time be 0 (midnight), and no first time within the day can reach
  // the "later than" message while before_name is still empty.
  int before = -1;
  std::string_view before_name;
  for (const NamedTime& named : kNamedTimes) {
    const int value = times.*named.member;
    if (value < 0 || value >= kMinutesPerDay) return fmt::format("The {} time is not a time of the day.", named.name);
    if (value <= before) return fmt::format("The {} time must be later than the {} time.", named.name, before_name);
    before = value;
    before_name = named.name;
  }
  return std::nullopt;
}

std::string FormatUsualTimes(const UsualTimes& times) {
  std::string text;
  for (const NamedTime& named : kNamedTimes) {
    text += fmt::format("{} {}\n", named.name, FormatClockTime(times.*named.member));
  }
  return text;
}

std::optional<UsualTimes> ParseUsualTimes(std::string_view text) {
  UsualTimes times;
  for (const NamedTime& named : kNamedTimes) {
    const auto end = text.find('\n');
    // Each of the four lines must end in a newline, so a file cut off within its last line is
    // refused even if the time looks whole.
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a line end written CR LF
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos || line.substr(0, blank) != named.name) return std::nullopt;
    const auto value = ParseClockTime(Trim(line.substr(blank + 1)));
    if (!value) return std::nullopt;
    times.*named.member = *value;
  }
  // Blank lines may follow the fourth line, but any other text is refused.
  if (text.find_first_not_of(" \r\n") != std::string_view::npos || UsualTimesProblem(times)) return std::nullopt;
  return times;
}

Expected<UsualTimes> ReadUsualTimes(const DataDir& dir, int patient_number) {
  const auto path = dir.Path(DataDir::UsualTimesName(patient_number));
  std::error_code error;
  // symlink_status looks at the link itself, so a link whose target is gone counts as present and
  // goes on to be read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return UsualTimes{};
  auto text = ReadWholeFile(path, kLargestTextFile);
  if (!text) return text.problem();
  auto times = ParseUsualTimes(*text);
  if (!times) return DamagedFile(path, "its usual times are not four lines such as \"breakfast 07:30\"");
  return *times;
}

Status WriteUsualTimes(const DataDir& dir, int patient_number, const UsualTimes& times) {
  // Callers must check first: the assert vanishes under NDEBUG, and times that are out of order or
  // outside the day would be refused as damaged at the next read.
  assert(!UsualTimesProblem(times));
  return ReplaceFileAtomically(dir.Path(DataDir::UsualTimesName(patient_number)), FormatUsualTimes(times),
                               {.mode = 0600});
}

}  // namespace glucoplan
