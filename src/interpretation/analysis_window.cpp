/*
 * Turns a menu reply into a stretch of days ending today, and tallies recent reactions. A reply
 * becomes a key, the key a first day, and MakeWindow the day numbers and texts. Both ends of a
 * window count as days. ReactionTable is filled day by day through Record before its counts are
 * read.
 */
#include "interpretation/analysis_window.h"

#include <algorithm>

#include "common/dates.h"

namespace glucoplan {

std::optional<WindowKey> ParseWindowReply(std::string_view reply) {
  // Must come first: find places an empty string at 0, which would mean three weeks.
  if (reply.empty()) return WindowKey::kTwoWeeks;
  // Each position here pairs with the same one in kMeaning, so both change together; "34" is found
  // at 2 and means eight weeks.
  constexpr std::string_view kKeys = "12340 ";
  constexpr WindowKey kMeaning[] = {WindowKey::kThreeWeeks, WindowKey::kFourWeeks, WindowKey::kEightWeeks,
                                    WindowKey::kWholeFile,  WindowKey::kEnd,       WindowKey::kTwoWeeks};
  const auto at = kKeys.find(reply);
  if (at == std::string_view::npos) return std::nullopt;
  return kMeaning[at];
}

int RequestedFirstDay(WindowKey key, const CalendarRecord& calendar) {
  const int today = calendar.today_day_number;
  switch (key) {
    // Today is one of the 14 days, hence 13. The result is not held to the file's first day.
    case WindowKey::kTwoWeeks: return today - 13;
    case WindowKey::kThreeWeeks: return today - 20;
    case WindowKey::kFourWeeks: return today - 27;
    case WindowKey::kEightWeeks: return today - 55;
    case WindowKey::kWholeFile: return calendar.first_day_number;
    case WindowKey::kEnd: return 0;
  }
  return 0;
}

bool TodayInsideFile(const CalendarRecord& calendar) {
  return calendar.today_day_number >= calendar.first_day_number && calendar.today_day_number <= LastDayNumber(calendar);
}

namespace {

std::string DayNumberText(int day_number, const CalendarRecord& calendar) {
  return FormatDate(DayNumberToWindowDate(day_number, calendar));
}

}  // namespace

AnalysisWindow MakeWindow(int first_day, const CalendarRecord& calendar) {
  AnalysisWindow window;
  window.first_day = first_day;
  window.last_day = calendar.today_day_number;
  window.days = window.last_day - first_day + 1;
  // With today 40 and a file starting at 30, 27 is raised to 30.
  window.recent_first_day = std::max(window.last_day - (RECENT_DAYS - 1), calendar.first_day_number);
  window.first_date_text = DayNumberText(first_day, calendar);
  window.recent_date_text = DayNumberText(window.recent_first_day, calendar);
  window.today_text = TodayText(calendar);
  return window;
}

int DaysRecorded(const CalendarRecord& calendar) { return calendar.today_day_number - calendar.first_day_number + 1; }

void ReactionTable::Record(int day_number, int today, const DayRecord& day) {
  // With today 40, day 40 gives 14, day 27 gives 1, and day 26 gives 0 and is left out.
  const int k = RECENT_DAYS - today + day_number;
  if (k < 1 || k > RECENT_DAYS) return;
  for (int p = 1; p <= 4; ++p) {
    // The sign carries the cause, so a severity of 0 stays 0 and enters neither count.
    reaction_code[p][k] = day.reaction_cause[p] != 0 ? -day.reaction[p] : day.reaction[p];
  }
}

int ReactionTable::Reported() const {
  int count = 0;
  for (const auto& period : reaction_code)
    count += static_cast<int>(std::count_if(period.begin(), period.end(), [](int c) { return c != 0; }));
  return count;
}

int ReactionTable::Preventable() const {
  int count = 0;
  for (const auto& period : reaction_code)
    count += static_cast<int>(std::count_if(period.begin(), period.end(), [](int c) { return c < 0; }));
  return count;
}

}  // namespace glucoplan
