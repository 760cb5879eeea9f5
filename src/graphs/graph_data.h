// What a graph covers: the window of days (at most 95), the glucose and dose tables read from the
// patient data file, the names of the graphed columns and the first day of a weekday.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/glucose_unit.h"
#include "common/one_based.h"
#include "common/records.h"

namespace glucoplan {

inline constexpr int MAX_GRAPH_DAYS = 95;   // 96 or more are refused
inline constexpr int kMeanDailyColumn = 9;  // the time-of-day answer for the daily means
inline constexpr int kAllWeekdays = 8;      // the weekday answer for every day

// The graphed columns 1..9 as the menus and pages name them.
inline constexpr std::array<std::string_view, 10> kGraphColumnNames = {"",
                                                                       "2-4 am",
                                                                       "Before breakfast",
                                                                       "After breakfast",
                                                                       "Before lunch",
                                                                       "After lunch",
                                                                       "Before dinner",
                                                                       "After dinner",
                                                                       "Bedtime",
                                                                       "Mean daily"};

// The name of column 1..9 as a string ("" outside).
std::string GraphColumnName(int column);

struct GraphWindow {
  int start_day = 0;  // day numbers of the patient data file
  int end_day = 0;
  int days = 0;
  int start_weekday = 1;  // of the first date: 1 Sunday .. 7 Saturday
  Date first_date;        // month, day and year as the user confirmed them
  std::string first_date_text;
  std::string last_date_text;
};

// The window from first to last (day numbers start_day and end_day of the file); days may come
// out above MAX_GRAPH_DAYS, which the dialogue refuses.
GraphWindow MakeGraphWindow(int start_day, int end_day, const Date& first, std::string_view first_text,
                            std::string_view last_text);
bool FitsOneGraph(const GraphWindow& window);  // days <= MAX_GRAPH_DAYS

// The first day index (1..7) of the window that falls on weekday (1 Sunday .. 7 Saturday).
int FirstDayOfWeekday(const GraphWindow& window, int weekday);

// graph_glucose and graph_dose: the glucose of time t (1..8) and the insulin taken of column c
// (1..13) on day d = 1..days of the window.
class GraphTables {
 public:
  GraphTables() = default;
  explicit GraphTables(int days);

  int days() const { return days_; }
  // Enters day d (1..days) from its day record; the regimen byte of the last day entered is kept.
  void SetDay(int d, const DayRecord& day);
  double glucose(int t, int d) const { return glucose_[static_cast<std::size_t>(t)][static_cast<std::size_t>(d - 1)]; }
  double dose(int c, int d) const { return dose_[c][static_cast<std::size_t>(d - 1)]; }
  double DailyTotal(int d) const;  // the 13 doses
  // The mean of day d's glucoses of times 1..8 as recorded; GLUCOSE_MISSING when there is none.
  double DailyMean(int d) const;
  int LastRegimen() const { return last_regimen_; }

 private:
  int days_ = 0;
  std::array<std::vector<double>, 9> glucose_;  // index 0 unused
  OneBased<std::vector<double>, 13> dose_;
  int last_regimen_ = 0;
};

// Everything a graph is drawn from: the patient, the window, the tables and the prescription's
// limits and insulin names.
struct GraphData {
  std::string patient_name;
  GraphWindow window;
  GraphTables tables;
  OneBased<int, 8> glucose_lower{};
  OneBased<int, 8> glucose_upper{};
  int regimen = 0;                           // the prescription's
  std::string intermediate_insulin;          // as stored
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // of the glucose axis and every glucose shown
};

}  // namespace glucoplan
