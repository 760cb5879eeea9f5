/*
 * Turns finished statistics into the lines of the text pages; nothing is drawn here. The two
 * glucose tables put five heading lines first and then share the same block of statistics rows, so
 * their headings must keep that length. Each row is built by one helper that asks a small function
 * for the text of every column and leaves a gap where there is none. Glucose is held in mg/dL and
 * turned into the chosen unit only as text is made. The by-date and insulin pages lay out their
 * own lines.
 */
#include "graphs/graph_pages.h"

#include <cmath>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "common/dates.h"
#include "common/glucose.h"
#include "common/numbers.h"
#include "common/regimen.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

namespace {

using Value = std::function<std::optional<std::string>(const SlotStats&)>;

// A table row: the label, then column c's value (when it has one) from column 8c + 1.
std::string TableRow(std::string_view label, const GraphColumns& columns, int column_count, const Value& value) {
  // Column 1 starts at position 9 and column 9 at 73. A column without a value adds neither tab
  // nor text, and the next one still lands in its place because each tab is counted from the start
  // of the line.
  PrintLine line(label);
  for (int c = 1; c <= column_count; ++c) {
    if (auto text = value(columns[c])) line.Tab(8 * c + 1).Add(*text);
  }
  return line.str();
}

// Joins a test, a number and a way to write it into one column function. The test runs first, so
// the number is never worked out for a column that fails it.
Value When(std::function<bool(const SlotStats&)> shown, std::function<double(const SlotStats&)> value,
           std::function<std::string(double, GlucoseUnit)> text, GlucoseUnit unit) {
  // The three functions are captured by copy because the result is called after this function has
  // returned.
  return [shown, value, text, unit](const SlotStats& s) -> std::optional<std::string> {
    if (!shown(s)) return std::nullopt;
    return text(value(s), unit);
  };
}

// Rows 6 to 15, the same in both tables.
void AddStatisticsRows(std::vector<std::string>& lines, const GraphColumns& columns, int column_count, GlucoseUnit u) {
  const auto any = [](const SlotStats& s) { return s.count > 0; };
  const auto three = [](const SlotStats& s) { return s.HasQuartiles(); };
  // The count has no test, so an empty column shows 0 here and blanks in the rows below.
  lines.push_back(TableRow("Values", columns, column_count, [](const SlotStats& s) { return NumberText(s.count); }));
  lines.push_back("");
  // Makes a reader for one member of the statistics, so the rows differ only in the member they
  // name.
  const auto field = [](double SlotStats::*member) { return [member](const SlotStats& s) { return s.*member; }; };
  lines.push_back(TableRow("Lowest", columns, column_count, When(any, field(&SlotStats::lowest), TableGlucoseText, u)));
  lines.push_back(
      TableRow("25th %", columns, column_count, When(three, field(&SlotStats::p25), TableStatisticText, u)));
  lines.push_back(
      TableRow("Median", columns, column_count, When(three, field(&SlotStats::median), TableStatisticText, u)));
  lines.push_back(
      TableRow("75th %", columns, column_count, When(three, field(&SlotStats::p75), TableStatisticText, u)));
  lines.push_back(
      TableRow("Highest", columns, column_count, When(any, field(&SlotStats::highest), TableGlucoseText, u)));
  lines.push_back("");
  lines.push_back(TableRow("Mean", columns, column_count, When(any, Mean, TableStatisticText, u)));
  // One value has no spread: such a column shows a mean but leaves its deviation blank.
  lines.push_back(
      TableRow("Std dev", columns, column_count,
               When([](const SlotStats& s) { return s.count >= 2; }, StandardDeviation, TableStatisticText, u)));
}

// The standard-error rows of the bar graphs, for the columns of at least 10 values.
void AddStandardErrorRows(std::vector<std::string>& lines, const GraphColumns& columns, int column_count,
                          GlucoseUnit unit) {
  const auto row = [&](std::string_view label, double SlotStats::*field) {
    return TableRow(label, columns, column_count, [field, unit](const SlotStats& s) -> std::optional<std::string> {
      // A column with too few values stays blank, but both rows keep their labels even when no
      // column qualifies.
      if (s.count < kStandardErrorMinimum) return std::nullopt;
      // In mmol/L the picture's width with two decimals.
      if (unit == GlucoseUnit::kMmolPerL) return fmt::format("{:>5}", GlucoseStatisticText(s.*field, 1, unit));
      return Picture("###.#", s.*field);
    });
  };
  lines.push_back("");
  lines.push_back(row("Mean+SE", &SlotStats::se_low));
  lines.push_back(row("Mean-SE", &SlotStats::se_high));
}

// By the regimen of the window's last day; none for a regimen past the pump's.
std::string LongActingName(const GraphData& data) {
  // This is the regimen of the last day entered in the tables, not data.regimen from the
  // prescription, so the name fits what was recorded at the end of the window. Before any day is
  // entered it is 0.
  const int regimen = data.tables.LastRegimen();
  return regimen > 6 ? "" : LongActingInsulinName(regimen, data.intermediate_insulin);
}

}  // namespace

std::string GraphPageHeader(std::string_view patient_name, const GraphWindow& window) {
  return PrintLine(patient_name).Tab(41).Add(window.first_date_text).Add(" to ").Add(window.last_date_text).str();
}

std::vector<std::string> ByDatePageLines(const GraphData& data, int time, int weekday, const SlotStats& stats) {
  // The weekday answer counts from 1 for Sunday, while DayName is given a number one lower. The
  // answer 8 is not a day and has to be caught first.
  const std::string days =
      weekday == kAllWeekdays ? std::string("all days of the week") : std::string(DayName(weekday - 1));
  std::vector<std::string> lines = {
      GraphPageHeader(data.patient_name, data.window),
      GraphColumnName(time) + " glucose values for " + days,
      "",
      PrintLine("Number of values =").Number(stats.count).str(),
  };
  // Without values the page ends after the count, and no mean is taken of nothing.
  if (stats.count > 0) {
    const double mean = Mean(stats);
    const double sd = StandardDeviation(stats);
    const GlucoseUnit u = data.unit;
    // One decimal in mg/dL, two in mmol/L.
    const auto shown = [u](double mg) {
      return u == GlucoseUnit::kMgPerDl ? NumberText(OneDecimal(mg)) : StatisticNumberText(mg, 1, u);
    };
    lines.push_back(PrintLine("Mean glucose =").Add(shown(mean)).str());
    lines.push_back(PrintLine("Standard deviation =").Add(shown(sd)).str());
    // The ends are worked out from the unrounded mean and deviation, so the last digit can differ
    // from a sum of the printed figures. A mean of 120 and a deviation of 30 print 90 to 150.
    lines.push_back(PrintLine("Mean +/- one deviation =").Add(shown(mean - sd)).Add("to").Add(shown(mean + sd)).str());
  }
  return lines;
}

std::vector<std::string> TimeOfDayTableLines(const GraphData& data, const GraphColumns& columns, GraphType type) {
  std::vector<std::string> lines = {
      GraphPageHeader(data.patient_name, data.window),
      "GLUCOSE STATISTICS BY TIME OF DAY",
      "",
      "        2-4 am  Before  After   Before  After   Before  After   Bedtime  Total",
      "                  BREAKFAST       L U N C H      D I N N E R",
  };
  AddStatisticsRows(lines, columns, 9, data.unit);
  const auto limits = [&](std::string_view label, const OneBased<int, 8>& limit) {
    PrintLine line(label);
    // Limits exist for the eight times of day only, so the ninth column, Total, stays blank. The
    // tabs are those of TableRow, which keeps each limit under its column's statistics.
    for (int c = 1; c <= 8; ++c) line.Tab(8 * c + 1).Add(GlucoseText(Glucose{limit[c]}, data.unit));
    return line.str();
  };
  lines.push_back("Limit");
  lines.push_back(limits("  Lower", data.glucose_lower));
  lines.push_back(limits("  Upper", data.glucose_upper));
  // Only the bar graph adds these rows; they follow the limits, from row 19 on.
  if (type == GraphType::kBar) AddStandardErrorRows(lines, columns, 9, data.unit);
  return lines;
}

// Columns run from Monday as 1 to Sunday as 7, unlike the weekday answer, where Sunday is 1, so
// the caller must fill them in that order. The standard-error rows are added here without asking
// for a graph type.
std::vector<std::string> WeekdayTableLines(const GraphData& data, int time, const GraphColumns& columns) {
  std::vector<std::string> lines = {
      GraphPageHeader(data.patient_name, data.window),
      GraphColumnName(time) + " glucose statistics by day of week",
      PrintLine("RANGE:  ")
          .Add(GlucoseText(Glucose{GraphLowerLimit(data, time)}, data.unit))
          .Add("to")
          .Add(GlucoseText(Glucose{GraphUpperLimit(data, time)}, data.unit))
          .str(),
      "",
      "         MON.    TUE.    WED.    THUR.   FRI.    SAT.   SUN.",
  };
  AddStatisticsRows(lines, columns, 7, data.unit);
  AddStandardErrorRows(lines, columns, 7, data.unit);
  return lines;
}

std::vector<std::string> InsulinPageLines(const GraphData& data, const InsulinStatistics& stats) {
  // Each kind's value starts at 20 times its number, under the headings at 20, 40 and 60. An empty
  // long-acting name leaves the third heading in place, since it has its own tab.
  const auto row = [&](std::string_view label, const std::function<std::string(const InsulinStats&)>& value) {
    PrintLine line(label);
    for (int kind = kRegularInsulin; kind <= kTotalInsulin; ++kind) line.Tab(20 * kind).Add(value(stats[kind]));
    return line.str();
  };
  return {
      GraphPageHeader(data.patient_name, data.window),
      "Insulin statistics",
      "",
      PrintLine().Tab(20).Add("REGULAR").Tab(40).Add(LongActingName(data)).Tab(60).Add("TOTAL INSULIN").str(),
      "",
      row("Values", [](const InsulinStats& s) { return NumberText(s.days_given); }),
      "",
      row("Mean",
          [](const InsulinStats& s) { return NumberText(s.days_given == 0 ? 0 : OneDecimal(s.sum / s.days_given)); }),
      "",
      row("Std deviation",
          [](const InsulinStats& s) {
            // Count, sum and sum of squares are enough for the deviation, so the single doses need
            // not be kept.
            return Picture("###.#", OneDecimal(SampleStandardDeviation(s.days_given, s.sum, s.sum_sq)));
          }),
      "",
      row("Lowest", [](const InsulinStats& s) { return NumberText(s.lowest); }),
      "",
      row("Highest", [](const InsulinStats& s) { return NumberText(s.highest); }),
  };
}

}  // namespace glucoplan
