/*
 * Holds the window of days being graphed and the readings and doses inside it. A window is made
 * first, its day count sizes the tables, and SetDay then fills them one day at a time. Days count
 * from 1 outside and from 0 inside the vectors.
 */
#include "graphs/graph_data.h"

#include <algorithm>

namespace glucoplan {

std::string GraphColumnName(int column) {
  return column >= 1 && column <= 9 ? std::string(kGraphColumnNames[static_cast<std::size_t>(column)]) : std::string();
}

GraphWindow MakeGraphWindow(int start_day, int end_day, const Date& first, std::string_view first_text,
                            std::string_view last_text) {
  GraphWindow window;
  window.start_day = start_day;
  window.end_day = end_day;
  // Both ends count, so days 100 to 109 make 10.
  window.days = end_day - start_day + 1;
  window.start_weekday = first.weekday + 1;
  window.first_date = first;
  window.first_date_text = first_text;
  window.last_date_text = last_text;
  return window;
}

bool FitsOneGraph(const GraphWindow& window) { return window.days <= MAX_GRAPH_DAYS; }

int FirstDayOfWeekday(const GraphWindow& window, int weekday) {
  // A window starting on Wednesday (4) asked for Monday (2) gives 2 - 4 + 1 = -1, then 6. In a
  // shorter window the result lies past the last day.
  const int d0 = weekday - window.start_weekday + 1;
  return d0 > 0 ? d0 : d0 + 7;
}

GraphTables::GraphTables(int days) : days_(std::clamp(days, 0, MAX_GRAPH_DAYS)) {
  for (int t = 1; t <= 8; ++t)
    glucose_[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(days_), GLUCOSE_MISSING);
  for (auto& column : dose_) column.assign(static_cast<std::size_t>(days_), 0);
}

void GraphTables::SetDay(int d, const DayRecord& day) {
  // A day outside the table is dropped before it can change last_regimen_. That field follows the
  // order of calls, so the window's last day must be entered last.
  if (d < 1 || d > days_) return;
  const auto i = static_cast<std::size_t>(d - 1);
  for (int t = 1; t <= 8; ++t) glucose_[static_cast<std::size_t>(t)][i] = day.glucose[t];
  for (int c = 1; c <= 13; ++c) dose_[c][i] = day.insulin_taken[c];
  last_regimen_ = day.regimen;
}

double GraphTables::DailyTotal(int d) const {
  double total = 0;
  for (int c = 1; c <= 13; ++c) total += dose(c, d);
  return total;
}

double GraphTables::DailyMean(int d) const {
  double sum = 0;
  int count = 0;
  for (int t = 1; t <= 8; ++t) {
    // Skipped readings do not count in the divisor: 100 and 140 alone give 240 / 2 = 120.
    if (glucose(t, d) == GLUCOSE_MISSING) continue;
    sum += glucose(t, d);
    ++count;
  }
  return count == 0 ? GLUCOSE_MISSING : sum / count;
}

}  // namespace glucoplan
