// The pages of the interpretation topics (summary, overall control, hypoglycemia, hyperglycemia,
// variability, adequacy of monitoring) as lines of text, built from the window's statistics.
// The dialogue clears the screen, prints a page's lines from row 1 and ends it with its prompt.
#pragma once

#include <string>
#include <vector>

#include "common/one_based.h"
#include "interpretation/analysis_window.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

// Everything the topics read about one analysed window.
struct AnalysisResults {
  std::string patient_name;
  AnalysisWindow window;
  GlucoseStatistics stats;
  ReactionTable reactions;
  OneBased<double, 13> recent_first_doses{};  // insulin_taken on window.recent_first_day
  OneBased<double, 13> today_doses{};         // insulin_taken today
  int regimen = 0;
  std::string intermediate_insulin;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // of every glucose the pages show
};

enum class PageEnd { kPressM, kPressReturn };
struct TopicPage {
  std::vector<std::string> lines;  // from row 1, the page header first
  PageEnd end = PageEnd::kPressM;
};

std::vector<TopicPage> SummaryPages(const AnalysisResults& results);

// Overall control needs this many values in the window.
inline constexpr int kControlMinimumValues = 10;
// The message when the window holds fewer values (the dialogue then asks for new dates).
std::vector<std::string> TooFewValuesLines(double total_count);
// The list of columns with enough values, then one page per such column.
std::vector<TopicPage> OverallControlPages(const AnalysisResults& results);
inline constexpr std::string_view kMedianQuestion = "Do you want information about medians (Y = yes, Return = No)";
std::vector<std::string> MedianInformationLines();

std::vector<TopicPage> HypoglycemiaPages(const AnalysisResults& results);
std::vector<TopicPage> HyperglycemiaPages(const AnalysisResults& results);
// A time of day is listed once it has this many values.
inline constexpr int kVariabilityMinimumValues = 20;
std::vector<TopicPage> VariabilityPages(const AnalysisResults& results);
std::vector<TopicPage> MonitoringPages(const AnalysisResults& results);

}  // namespace glucoplan
