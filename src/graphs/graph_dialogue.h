// What ZPLOT's questions show and how their replies are read: the two date screens, the loading
// line, the graph menu, the time-of-day, weekday and graph-type questions. Pure: lines out,
// replies in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphs/column_summary.h"

namespace glucoplan {

inline constexpr int kGraphReplyRow = 3;      // the menu, time-of-day and weekday replies
inline constexpr int kGraphTypeReplyRow = 2;  // the graph-type reply

// The first character of keys at which reply is found (a longer reply is found as a part of
// keys); nullopt for an empty reply or one that is not found.
std::optional<char> FindInKeyList(std::string_view keys, std::string_view reply);

enum class GraphChoice { kByDate, kByTimeOfDay, kByWeekday, kInsulin, kChangeDates, kMainMenu };
// "1".."4" the graphs, "5" new dates, "0", a blank or Return the Main Menu; nullopt: refused.
std::optional<GraphChoice> GraphMenuReply(std::string_view reply);
// 1..9 (Return or a blank: 9, the daily means).
std::optional<int> TimeOfDayReply(std::string_view reply);
// 1 Sunday .. 7 Saturday, or 8 all days (Return or a blank).
std::optional<int> WeekdayReply(std::string_view reply);
// "1" (Return or a blank too) the point graph, "2" the bar graph.
std::optional<GraphType> GraphTypeReply(std::string_view reply);

std::vector<std::string> BeginningDateLines(std::string_view first_held, std::string_view last_held,
                                            std::string_view default_first);
std::vector<std::string> EndingDateLines(std::string_view first_typed, std::string_view last_held,
                                         std::string_view today);
std::string TooManyDaysLine(int days);
std::string LoadingLine(int day_number, int end_day);
// From row 5 (after the two heading lines and the reply row).
std::vector<std::string> GraphMenuHeading();
std::vector<std::string> GraphMenuItems();
// Graph 1 (by date) or graph 3 (by day of week): heading lines, then from row 5 the nine times.
enum class DatedGraph { kByDate, kByWeekday };
std::vector<std::string> TimeOfDayQuestionLines(DatedGraph graph);
// The weekday question after time 1..9 was chosen for the by-date graph.
std::vector<std::string> WeekdayQuestionLines(int time);

}  // namespace glucoplan
