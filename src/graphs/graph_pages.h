// The text pages after the graphs, as lines from row 1: the values of the by-date graph, the
// statistics tables of the time-of-day and weekday graphs, and the insulin statistics.
#pragma once

#include <string>
#include <vector>

#include "graphs/glucose_graphs.h"
#include "graphs/graph_data.h"
#include "graphs/insulin_graph.h"

namespace glucoplan {

// Row 1 of every page: the patient name and, from column 41, "first to last".
std::string GraphPageHeader(std::string_view patient_name, const GraphWindow& window);

std::vector<std::string> ByDatePageLines(const GraphData& data, int time, int weekday, const SlotStats& stats);
std::vector<std::string> TimeOfDayTableLines(const GraphData& data, const GraphColumns& columns, GraphType type);
std::vector<std::string> WeekdayTableLines(const GraphData& data, int time, const GraphColumns& columns);
std::vector<std::string> InsulinPageLines(const GraphData& data, const InsulinStatistics& stats);

}  // namespace glucoplan
