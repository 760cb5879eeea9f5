/*
 * Draws the window's daily doses as stacked bars and gathers the figures for the page that
 * follows. DrawInsulinsByDate passes over the days twice: first for the largest daily total, which
 * fixes the scale, then to draw each bar and feed Count. Regular insulin is what remains of the
 * daily total after LongActingAmount, so that sum and DailyTotal must agree on the dose columns.
 */
#include "graphs/insulin_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/regimen.h"
#include "graphs/graph_axes.h"
#include "graphs/graph_scales.h"

namespace glucoplan {

namespace {

// By the prescription's regimen. The intermediate insulin keeps its blanks, as stored, before
// the parenthesis; the other names end with a blank.
std::string EmptyBoxName(const GraphData& data) {
  const std::string name = LongActingInsulinName(data.regimen, data.intermediate_insulin);
  return UsesUltralente(data.regimen) || UsesPump(data.regimen) ? name + " )" : name + ")";
}

void Count(InsulinStats& stats, double amount) {
  // A day without this insulin leaves lowest and days_given alone. The first non-zero amount seeds
  // lowest, so days_given is raised after that test: 0, 12, 8 gives lowest 8 and days_given 2.
  if (amount != 0) {
    stats.lowest = stats.days_given == 0 ? amount : std::min(stats.lowest, amount);
    ++stats.days_given;
  }
  stats.sum += amount;
  stats.sum_sq += amount * amount;
  stats.highest = std::max(stats.highest, amount);
}

}  // namespace

double LongActingAmount(const GraphTables& tables, int d) {
  return tables.dose(3, d) + tables.dose(6, d) + tables.dose(9, d) + tables.dose(12, d) + tables.dose(13, d);
}

// A distance of 25 points gives 7.5, so 7.
double BarHalfWidth(int days) { return std::floor((DayX(6, days) - DayX(5, days)) * 0.3); }

InsulinStatistics DrawInsulinsByDate(GraphicsScreen& screen, const GraphData& data) {
  const GraphWindow& window = data.window;
  const GraphTables& tables = data.tables;
  screen.Clear();
  DrawGraphHeader(screen, data.patient_name, window);
  screen.PrintAt(2, 1, "Insulin values ( Filled in box = REGULAR, Empty box = " + EmptyBoxName(data));
  double largest = 0;
  for (int d = 1; d <= window.days; ++d) largest = std::max(largest, tables.DailyTotal(d));
  const double top = InsulinTop(largest);
  DrawInsulinAxis(screen, top);
  DrawDateAxis(screen, window, 1, 1, false);
  const double half = BarHalfWidth(window.days);
  InsulinStatistics stats;
  for (int d = 1; d <= window.days; ++d) {
    const double total = tables.DailyTotal(d);
    const double long_acting = LongActingAmount(tables, d);
    const double regular = total - long_acting;
    const double x = DayX(d, window.days);
    // With 10 regular and 20 long-acting, the filled part runs from the axis to 10 and the outline
    // from 10 to 30, the daily total.
    if (regular != 0) screen.FilledBox(x - half, InsulinY(regular, top), x + half, kAxisBottom);
    screen.Box(x - half, InsulinY(regular, top), x + half, InsulinY(regular + long_acting, top));
    Count(stats[kRegularInsulin], regular);
    Count(stats[kLongActingInsulin], long_acting);
    Count(stats[kTotalInsulin], total);
  }
  return stats;
}

}  // namespace glucoplan
