/*
 * Builds the interpretation program's screens as strings, one per row, without touching the
 * console. Replies are read at fixed rows, so the blank strings hold rows open and are part of the
 * layout. In the statistics table, TableRow walks the columns and asks a small function for each
 * text; the helpers after it decide whether a column shows a figure and how it is written in the
 * chosen unit.
 */
#include "interpretation/analysis_screens.h"

#include <functional>
#include <optional>

#include <fmt/format.h>

#include "common/glucose.h"
#include "common/numbers.h"
#include "interpretation/interpretation_rules.h"

namespace glucoplan {

std::string PageHeader(std::string_view patient_name, std::string_view from, std::string_view to) {
  return PrintLine(patient_name).Tab(40).Add(from).Add(" to ").Add(to).str();
}

std::vector<std::string> WindowMenuLines(std::string_view patient_name, std::string_view first_date_text,
                                         std::string_view today_text) {
  const std::string today(today_text);
  // Row 3 stays blank for the reply. The keys and periods named here repeat what ParseWindowReply
  // and RequestedFirstDay do, so a change there needs one here.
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
    // Tab goes to a fixed column, so a value left out does not shift the next one: c = 1 stands at
    // column 9 under "2-4 am", c = 8 at column 65 under "Bedtime". Labels must therefore fit in
    // the first 8 columns.
    if (auto text = value(stats.columns[c])) line.Tab(8 * c + 1).Add(*text);
  }
  return line.str();
}

// Counts have a meaning at 0 too, so they are shown for empty columns.
std::optional<std::string> Always(double value) { return NumberText(value); }

// A glucose or a percentile of a column, when the column shows one.
std::optional<std::string> GlucoseWhen(bool shown, double mg, GlucoseUnit unit) {
  return shown ? std::optional<std::string>(TableGlucoseText(mg, unit)) : std::nullopt;
}
std::optional<std::string> PercentileWhen(bool shown, double mg, GlucoseUnit unit) {
  return shown ? std::optional<std::string>(TableStatisticText(mg, unit)) : std::nullopt;
}

// A mean or deviation in the picture " ###.#"; in mmol/L the same width with two decimals.
std::optional<std::string> MeanWhen(bool shown, double mg, GlucoseUnit unit) {
  // A blank tells the reader that there is no figure; a 0 would look like a real one.
  if (!shown) return std::nullopt;
  if (unit == GlucoseUnit::kMgPerDl) return Picture(" ###.#", OneDecimal(mg));
  // Right-aligned to the picture's six characters: 7.25 is preceded by two blanks.
  return fmt::format("{:>6}", GlucoseStatisticText(mg, 1, unit));
}

}  // namespace

std::vector<std::string> StatisticsTableLines(std::string_view patient_name, const AnalysisWindow& window,
                                              const GlucoseStatistics& stats, GlucoseUnit unit) {
  using S = const SlotStats&;
  const GlucoseUnit u = unit;
  // A column with one value shows its lowest, highest and mean but no deviation, which needs two;
  // the percentiles wait for HasQuartiles, while limits and counts need no values. Mean and
  // StandardDeviation are worked out before MeanWhen sees its flag, so they also run for columns
  // with too few values and the result is dropped.
  return {
      PageHeader(patient_name, window.first_date_text, window.today_text),
      "TABLE of GLUCOSE STATISTICS BY TIME OF DAY",
      "",
      "        2-4 am  Before  After   Before  After   Before  After   Bedtime  Total",
      "                  BREAKFAST       L U N C H      D I N N E R",
      TableRow("Values", stats, [](S s) { return Always(s.count); }),
      "",
      TableRow("Lowest", stats, [u](S s) { return GlucoseWhen(s.count > 0, s.lowest, u); }),
      TableRow("25th %", stats, [u](S s) { return PercentileWhen(s.HasQuartiles(), s.p25, u); }),
      TableRow("Median", stats, [u](S s) { return PercentileWhen(s.HasQuartiles(), s.median, u); }),
      TableRow("75th %", stats, [u](S s) { return PercentileWhen(s.HasQuartiles(), s.p75, u); }),
      TableRow("Highest", stats, [u](S s) { return GlucoseWhen(s.count > 0, s.highest, u); }),
      "",
      TableRow("Mean", stats, [u](S s) { return MeanWhen(s.count > 0, Mean(s), u); }),
      TableRow("Std dev", stats, [u](S s) { return MeanWhen(s.count >= 2, StandardDeviation(s), u); }),
      "",
      "Limits:",
      TableRow("  Lower", stats, [u](S s) { return GlucoseWhen(true, s.lower_limit, u); }),
      TableRow("  Upper", stats, [u](S s) { return GlucoseWhen(true, s.upper_limit, u); }),
      "",
      TableRow("Below", stats, [](S s) { return Always(s.below); }),
      TableRow("Within", stats, [](S s) { return Always(s.within); }),
      TableRow("Above", stats, [](S s) { return Always(s.above); }),
  };
}

std::vector<std::string> InterpretationMenuLines(int next_topic) {
  const std::string indent = "     ";  // the items start at column 6
  std::vector<std::string> lines = {"Interpretation menu", "Enter the topic to interpret", "", ""};
  // Entry 0 is a filler so that a topic's number is its index, here as in kTopicNames. A higher
  // kTopicCount needs further entries, or the loop would read past the end.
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
  // A next_topic outside the list, such as 0 or kTopicCount + 1, offers topic 1 and keeps the
  // index within kTopicNames.
  const int shown = next_topic >= 1 && next_topic <= kTopicCount ? next_topic : 1;
  lines.push_back(indent + " RETURN = " + std::string(kTopicNames[static_cast<std::size_t>(shown)]));
  return lines;
}

}  // namespace glucoplan
