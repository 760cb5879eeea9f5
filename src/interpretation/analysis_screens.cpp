#include "interpretation/analysis_screens.h"

#include <functional>
#include <optional>

#include "common/numbers.h"
#include "interpretation/interpretation_rules.h"

namespace glucoplan {

std::string PageHeader(std::string_view patient_name, std::string_view from, std::string_view to) {
  return PrintLine(patient_name).Tab(40).Add(from).Add(" to ").Add(to).str();
}

std::vector<std::string> WindowMenuLines(std::string_view patient_name, std::string_view first_date_text,
                                         std::string_view today_text) {
  const std::string today(today_text);
  return {
      PrintLine(patient_name).Tab(40).Add("Interpretation of data").str(),
      "Enter dates to use",
      "",
      "",
      "Note:  `today' is " + today + " - change via daily entry program",
      "",
      "RETURN = past 2 weeks",
      "     1 = past 3 weeks",
      "     2 = past 4 weeks",
      "     3 = past 8 weeks",
      "     4 = from " + std::string(first_date_text) + " to " + today,
      "     0 = End",
  };
}

std::string TooFewDaysLine(int days_recorded, int days_needed) {
  return PrintLine("The computer has only")
      .Number(days_recorded)
      .Add("days recorded but needs")
      .Number(days_needed)
      .Add("days")
      .str();
}

namespace {

// One table row: the label, then per column the value (if the column shows one) from column 8c + 1.
std::string TableRow(std::string_view label, const GlucoseStatistics& stats,
                     const std::function<std::optional<std::string>(const SlotStats&)>& value) {
  PrintLine line(label);
  for (int c = 1; c <= TOTAL_COLUMN; ++c) {
    if (auto text = value(stats.columns[c])) line.Tab(8 * c + 1).Add(*text);
  }
  return line.str();
}

std::optional<std::string> Always(double value) { return NumberText(value); }

std::optional<std::string> When(bool shown, double value) {
  return shown ? std::optional<std::string>(NumberText(value)) : std::nullopt;
}

}  // namespace

std::vector<std::string> StatisticsTableLines(std::string_view patient_name, const AnalysisWindow& window,
                                              const GlucoseStatistics& stats) {
  using S = const SlotStats&;
  return {
      PageHeader(patient_name, window.first_date_text, window.today_text),
      "TABLE of GLUCOSE STATISTICS BY TIME OF DAY",
      "",
      "        2-4 am  Before  After   Before  After   Before  After   Bedtime  Total",
      "                  BREAKFAST       L U N C H      D I N N E R",
      TableRow("Values", stats, [](S s) { return Always(s.count); }),
      "",
      TableRow("Lowest", stats, [](S s) { return When(s.count > 0, s.lowest); }),
      TableRow("25th %", stats, [](S s) { return When(s.HasQuartiles(), OneDecimal(s.p25)); }),
      TableRow("Median", stats, [](S s) { return When(s.HasQuartiles(), OneDecimal(s.median)); }),
      TableRow("75th %", stats, [](S s) { return When(s.HasQuartiles(), OneDecimal(s.p75)); }),
      TableRow("Highest", stats, [](S s) { return When(s.count > 0, s.highest); }),
      "",
      TableRow("Mean", stats,
               [](S s) {
                 if (s.count <= 0) return std::optional<std::string>();
                 return std::optional<std::string>(Picture(" ###.#", OneDecimal(Mean(s))));
               }),
      TableRow("Std dev", stats,
               [](S s) {
                 if (s.count < 2) return std::optional<std::string>();
                 return std::optional<std::string>(Picture(" ###.#", OneDecimal(StandardDeviation(s))));
               }),
      "",
      "Limits:",
      TableRow("  Lower", stats, [](S s) { return Always(s.lower_limit); }),
      TableRow("  Upper", stats, [](S s) { return Always(s.upper_limit); }),
      "",
      TableRow("Below", stats, [](S s) { return Always(s.below); }),
      TableRow("Within", stats, [](S s) { return Always(s.within); }),
      TableRow("Above", stats, [](S s) { return Always(s.above); }),
  };
}

std::vector<std::string> InterpretationMenuLines(int next_topic) {
  const std::string indent = "     ";  // the items start at column 6
  std::vector<std::string> lines = {"Interpretation menu", "Enter the topic to interpret", "", ""};
  constexpr std::string_view kNumbers[] = {"", " 1.  ", " 2.  ", " 3.  ", " 4.  ", " 5.  ", " 6.  ", " 7.  "};
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    const auto at = static_cast<std::size_t>(topic);
    lines.push_back(indent + std::string(kNumbers[at]) + std::string(kTopicNames[at]));
  }
  lines.push_back("");
  lines.push_back(indent + " D = change DATES used");
  lines.push_back(indent + " T = display TABLE");
  lines.push_back(indent + " 0 = Return to Main Menu program");
  lines.push_back("");
  const int shown = next_topic >= 1 && next_topic <= kTopicCount ? next_topic : 1;
  lines.push_back(indent + " RETURN = " + std::string(kTopicNames[static_cast<std::size_t>(shown)]));
  return lines;
}

}  // namespace glucoplan
