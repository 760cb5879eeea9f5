// The fixed screens of the interpretation program as lines of text from row 1 down: the window
// menu, the "only N days" message, the statistics table and the interpretation menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpretation/analysis_window.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

// Row 1 of every page: the patient name and, from column 40, "from to to".
std::string PageHeader(std::string_view patient_name, std::string_view from, std::string_view to);

// Rows 1 to 12 of the window menu; the reply is read at row 3.
std::vector<std::string> WindowMenuLines(std::string_view patient_name, std::string_view first_date_text,
                                         std::string_view today_text);
inline constexpr int kWindowReplyRow = 3;

// "The computer has only N days recorded but needs D days".
std::string TooFewDaysLine(int days_recorded, int days_needed);

// Rows 1 to 23 of the statistics table, its glucoses in unit (in mmol/L the recorded values and
// limits with one decimal, the percentiles, means and deviations with two).
std::vector<std::string> StatisticsTableLines(std::string_view patient_name, const AnalysisWindow& window,
                                              const GlucoseStatistics& stats, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// Rows 1 to 17 of the interpretation menu; the reply is read at row 3.
std::vector<std::string> InterpretationMenuLines(int next_topic);
inline constexpr int kMenuReplyRow = 3;

}  // namespace glucoplan
