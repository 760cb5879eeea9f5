/*
 * Builds the text of the question screens and turns typed replies into choices, without reading or
 * printing anything itself. Menu, time and weekday replies are looked up in a string of allowed
 * keys, and the character found is translated; the graph type is compared as a whole reply. An
 * empty optional means the reply is refused, whereas Return is an empty reply with a default of
 * its own. The question builders leave rows free so that their items begin on row 5.
 */
#include "graphs/graph_dialogue.h"

#include "common/dates.h"
#include "common/numbers.h"
#include "graphs/graph_data.h"

namespace glucoplan {

std::optional<char> FindInKeyList(std::string_view keys, std::string_view reply) {
  // Must come before the search: an empty text is found at position 0 and would pick the first
  // key.
  if (reply.empty()) return std::nullopt;
  // Looks for the whole reply as a run of neighbouring keys: in "123450 " the reply "23" is found
  // at '2', while "13" is not found.
  const std::size_t at = keys.find(reply);
  if (at == std::string_view::npos) return std::nullopt;
  return keys[at];
}

std::optional<GraphChoice> GraphMenuReply(std::string_view reply) {
  if (reply.empty()) return GraphChoice::kMainMenu;
  // '?' is in no case below, so a reply that was not found ends in the default and is refused.
  switch (FindInKeyList("123450 ", reply).value_or('?')) {
    case '1': return GraphChoice::kByDate;
    case '2': return GraphChoice::kByTimeOfDay;
    case '3': return GraphChoice::kByWeekday;
    case '4': return GraphChoice::kInsulin;
    case '5': return GraphChoice::kChangeDates;
    case '0':
    case ' ': return GraphChoice::kMainMenu;
    default: return std::nullopt;
  }
}

namespace {

// A digit of keys as its number; Return and the blank at the end of keys give `return_value`.
std::optional<int> NumberFromKeyList(std::string_view keys, std::string_view reply, int return_value) {
  if (reply.empty()) return return_value;
  const std::optional<char> key = FindInKeyList(keys, reply);
  if (!key) return std::nullopt;
  // The digit's distance from '0' is its number, so '7' gives 7; this relies on keys holding only
  // digits and the blank.
  return *key == ' ' ? return_value : *key - '0';
}

}  // namespace

std::optional<int> TimeOfDayReply(std::string_view reply) {
  return NumberFromKeyList("123456789 ", reply, kMeanDailyColumn);
}

// The list stops at 8, so "9", valid as a time of day, is refused here.
std::optional<int> WeekdayReply(std::string_view reply) { return NumberFromKeyList("12345678 ", reply, kAllWeekdays); }

std::optional<GraphType> GraphTypeReply(std::string_view reply) {
  // Compared whole, so "12" is refused here although the key lists would accept it as 1.
  if (reply.empty() || reply == " " || reply == "1") return GraphType::kPoint;
  if (reply == "2") return GraphType::kBar;
  return std::nullopt;
}

std::vector<std::string> BeginningDateLines(std::string_view first_held, std::string_view last_held,
                                            std::string_view default_first) {
  return {"Graph program", "Valid dates are " + std::string(first_held) + " to " + std::string(last_held),
          "Enter beginning date in MM/DD/YY format ( Return = " + std::string(default_first) + ", 0 = end )"};
}

std::vector<std::string> EndingDateLines(std::string_view first_typed, std::string_view last_held,
                                         std::string_view today) {
  return {"Graph program", "Valid dates are " + std::string(first_typed) + " to " + std::string(last_held),
          "( Maximum 95 days of data )",
          "Enter ending date in MM/DD/YY format ( Return = " + std::string(today) + " )"};
}

std::string TooManyDaysLine(int days) {
  // NumberText supplies the blanks on both sides, so the words around it have none: 96 gives "plot
  // 96 days".
  return "Only 95 days of data can be plotted - you tried to plot" + NumberText(days) + "days";
}

std::string LoadingLine(int day_number, int end_day) {
  return "Day" + NumberText(day_number) + "of" + NumberText(end_day);
}

std::vector<std::string> GraphMenuHeading() { return {"Graphics programs", "Enter selection or Return for Main Menu"}; }

std::vector<std::string> GraphMenuItems() {
  return {"1 = Glucoses by date",
          "2 = Glucoses by time of day",
          "3 = Glucoses by day of week",
          "4 = Insulins by date",
          "5 = Change dates used in graphs",
          "",
          "To print a graph on paper, turn the printer on and",
          "for a LARGE graph, hold down the LEFT  shift key and press the Prt Sc button",
          "for a SMALL graph, hold down the RIGHT shift key and press the Prt Sc button"};
}

std::vector<std::string> TimeOfDayQuestionLines(DatedGraph graph) {
  std::vector<std::string> lines;
  if (graph == DatedGraph::kByDate) {
    lines = {"Graphing glucose values by date", "Enter time of day of glucose to graph ( 1 - 9, RETURN key = 9 )"};
  } else {
    lines = {"Graphing glucose values by day of week", "Enter time of day of glucose to graph ( 1 - 9, RETURN = 9 )"};
  }
  // These two empty lines are rows 3 and 4; the reply is typed on row 3 and the first item comes
  // on row 5.
  lines.insert(lines.end(), {"", ""});
  for (int n = 1; n <= kMeanDailyColumn; ++n) lines.push_back(NumberText(n) + "= " + GraphColumnName(n));
  return lines;
}

std::vector<std::string> WeekdayQuestionLines(int time) {
  std::vector<std::string> lines = {"Graphing " + GraphColumnName(time) + " glucose values by date",
                                    "Enter day of week to graph ( 1 - 8, RETURN = 8 )", "", ""};
  // DayName counts from 0 for Sunday while the replies count from 1, hence n - 1.
  for (int n = 1; n <= 7; ++n) lines.push_back(NumberText(n) + "= " + std::string(DayName(n - 1)));
  // Begins with a blank to line up with the numbers above, which get theirs from NumberText.
  lines.push_back(" 8 = all days of the week");
  return lines;
}

}  // namespace glucoplan
