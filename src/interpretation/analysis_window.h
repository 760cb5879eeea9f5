// The stretch of recent days the interpretation analyses: the window menu's keys, the window's
// day numbers and date texts, and the table of the last two weeks' hypoglycemic reactions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/one_based.h"
#include "common/records.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

enum class WindowKey { kTwoWeeks, kThreeWeeks, kFourWeeks, kEightWeeks, kWholeFile, kEnd };

// The window menu's reply, looked up in "12340 " (a longer reply is found as a part of it; an
// empty reply is RETURN). nullopt when the reply is not found.
std::optional<WindowKey> ParseWindowReply(std::string_view reply);

// The first day number a key asks for (the file's first day for kWholeFile); 0 for kEnd.
int RequestedFirstDay(WindowKey key, const CalendarRecord& calendar);

// True when today's day number lies inside the file's window (a calendar record that says
// otherwise is damaged: the analysis would read days the file does not hold).
bool TodayInsideFile(const CalendarRecord& calendar);

struct AnalysisWindow {
  int first_day = 0;  // day numbers of the patient data file
  int last_day = 0;   // today
  int days = 0;
  // The first day of the past 2 weeks: today - 13, or the file's first day when the file holds
  // fewer days than that.
  int recent_first_day = 0;
  std::string first_date_text;   // "MM/DD/YY"
  std::string recent_date_text;  // of recent_first_day
  std::string today_text;
};

// The window from first_day to today with its date texts, built from the day numbers (a window
// that starts in the next year reads as a real January date).
AnalysisWindow MakeWindow(int first_day, const CalendarRecord& calendar);

// The days the file holds up to today, for the "only N days recorded" message.
int DaysRecorded(const CalendarRecord& calendar);

// reaction_code[p][k]: period p 1..4, k 1..14 (14 today, 1 thirteen days earlier); the severity
// 0..3 of the day's reaction, negated when a preventable cause was given.
struct ReactionTable {
  OneBased<OneBased<int, RECENT_DAYS>, 4> reaction_code{};

  // Enters the reactions of day_number (one of the last 14 days up to today); other days are
  // left out.
  void Record(int day_number, int today, const DayRecord& day);
  int Reported() const;     // non-zero entries
  int Preventable() const;  // negative entries
};

}  // namespace glucoplan
