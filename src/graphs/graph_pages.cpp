#include "graphs/graph_pages.h"

#include <cmath>
#include <functional>
#include <optional>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/regimen.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

namespace {

using Value = std::function<std::optional<std::string>(const SlotStats&)>;

// A table row: the label, then column c's value (when it has one) from column 8c + 1.
std::string TableRow(std::string_view label, const GraphColumns& columns, int column_count, const Value& value) {
  PrintLine line(label);
  for (int c = 1; c <= column_count; ++c) {
    if (auto text = value(columns[c])) line.Tab(8 * c + 1).Add(*text);
  }
  return line.str();
}

Value When(std::function<bool(const SlotStats&)> shown, std::function<double(const SlotStats&)> value) {
  return [shown, value](const SlotStats& s) -> std::optional<std::string> {
    if (!shown(s)) return std::nullopt;
    return NumberText(OneDecimal(value(s)));
  };
}

// Rows 6 to 15, the same in both tables.
void AddStatisticsRows(std::vector<std::string>& lines, const GraphColumns& columns, int column_count) {
  const auto any = [](const SlotStats& s) { return s.count > 0; };
  const auto three = [](const SlotStats& s) { return s.HasQuartiles(); };
  lines.push_back(TableRow("Values", columns, column_count, [](const SlotStats& s) { return NumberText(s.count); }));
  lines.push_back("");
  lines.push_back(TableRow("Lowest", columns, column_count, When(any, [](const SlotStats& s) { return s.lowest; })));
  lines.push_back(TableRow("25th %", columns, column_count, When(three, [](const SlotStats& s) { return s.p25; })));
  lines.push_back(TableRow("Median", columns, column_count, When(three, [](const SlotStats& s) { return s.median; })));
  lines.push_back(TableRow("75th %", columns, column_count, When(three, [](const SlotStats& s) { return s.p75; })));
  lines.push_back(TableRow("Highest", columns, column_count, When(any, [](const SlotStats& s) { return s.highest; })));
  lines.push_back("");
  lines.push_back(TableRow("Mean", columns, column_count, When(any, Mean)));
  lines.push_back(TableRow("Std dev", columns, column_count,
                           When([](const SlotStats& s) { return s.count >= 2; }, StandardDeviation)));
}

// The standard-error rows of the bar graphs, for the columns of at least 10 values.
void AddStandardErrorRows(std::vector<std::string>& lines, const GraphColumns& columns, int column_count) {
  const auto row = [&](std::string_view label, double SlotStats::*field) {
    return TableRow(label, columns, column_count, [field](const SlotStats& s) -> std::optional<std::string> {
      if (s.count < kStandardErrorMinimum) return std::nullopt;
      return Picture("###.#", s.*field);
    });
  };
  lines.push_back("");
  lines.push_back(row("Mean+SE", &SlotStats::se_low));
  lines.push_back(row("Mean-SE", &SlotStats::se_high));
}

// By the regimen of the window's last day; none for a regimen past the pump's.
std::string LongActingName(const GraphData& data) {
  const int regimen = data.tables.LastRegimen();
  return regimen > 6 ? "" : LongActingInsulinName(regimen, data.intermediate_insulin);
}

}  // namespace

std::string GraphPageHeader(std::string_view patient_name, const GraphWindow& window) {
  return PrintLine(patient_name).Tab(41).Add(window.first_date_text).Add(" to ").Add(window.last_date_text).str();
}

std::vector<std::string> ByDatePageLines(const GraphData& data, int time, int weekday, const SlotStats& stats) {
  const std::string days =
      weekday == kAllWeekdays ? std::string("all days of the week") : std::string(DayName(weekday - 1));
  std::vector<std::string> lines = {
      GraphPageHeader(data.patient_name, data.window),
      GraphColumnName(time) + " glucose values for " + days,
      "",
      PrintLine("Number of values =").Number(stats.count).str(),
  };
  if (stats.count > 0) {
    const double mean = Mean(stats);
    const double sd = StandardDeviation(stats);
    lines.push_back(PrintLine("Mean glucose =").Number(OneDecimal(mean)).str());
    lines.push_back(PrintLine("Standard deviation =").Number(OneDecimal(sd)).str());
    lines.push_back(PrintLine("Mean +/- one deviation =")
                        .Number(OneDecimal(mean - sd))
                        .Add("to")
                        .Number(OneDecimal(mean + sd))
                        .str());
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
  AddStatisticsRows(lines, columns, 9);
  const auto limits = [&](std::string_view label, const OneBased<int, 8>& limit) {
    PrintLine line(label);
    for (int c = 1; c <= 8; ++c) line.Tab(8 * c + 1).Number(limit[c]);
    return line.str();
  };
  lines.push_back("Limit");
  lines.push_back(limits("  Lower", data.glucose_lower));
  lines.push_back(limits("  Upper", data.glucose_upper));
  if (type == GraphType::kBar) AddStandardErrorRows(lines, columns, 9);
  return lines;
}

std::vector<std::string> WeekdayTableLines(const GraphData& data, int time, const GraphColumns& columns) {
  std::vector<std::string> lines = {
      GraphPageHeader(data.patient_name, data.window),
      GraphColumnName(time) + " glucose statistics by day of week",
      PrintLine("RANGE:  ").Number(GraphLowerLimit(data, time)).Add("to").Number(GraphUpperLimit(data, time)).str(),
      "",
      "         MON.    TUE.    WED.    THUR.   FRI.    SAT.   SUN.",
  };
  AddStatisticsRows(lines, columns, 7);
  AddStandardErrorRows(lines, columns, 7);
  return lines;
}

std::vector<std::string> InsulinPageLines(const GraphData& data, const InsulinStatistics& stats) {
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
            return Picture("###.#", OneDecimal(SampleStandardDeviation(s.days_given, s.sum, s.sum_sq)));
          }),
      "",
      row("Lowest", [](const InsulinStats& s) { return NumberText(s.lowest); }),
      "",
      row("Highest", [](const InsulinStats& s) { return NumberText(s.highest); }),
  };
}

}  // namespace glucoplan
