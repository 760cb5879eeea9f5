/*
 * Converts glucose, insulin and days into screen positions, and picks the dates to label. The same
 * functions serve axes and data, so a change here moves both together.
 */
#include "graphs/graph_scales.h"

#include <cmath>

namespace glucoplan {

double GlucoseY(double g) { return (450 - g) * 143 / 450 + kAxisTop; }

double DayX(double d, int days) { return d / (days + 1) * 567 + 64; }

double InsulinY(double v, double top) { return (top - v) * 143 / top + kAxisTop; }

double InsulinTop(double largest_total) {
  const double top = largest_total <= 0 ? 1 : largest_total;
  if (top > 180) return std::floor(top / 10) * 10 + 10;
  // For 50, 180 / 50 = 3.6 drops to 3 and the top is 60. Tops above 180 must return earlier, or
  // the divisor would be 0.
  return 180 / std::floor(180 / top);
}

int TextPosition(double position) { return static_cast<int>(std::floor(position + 0.5)); }

int LabelStep(int days) {
  if (days <= 10) return 1;
  return days < 70 ? 7 : 14;
}

std::vector<DateLabel> DateLabels(const GraphWindow& window, int d0) {
  const int year = window.first_date.year;
  // February has 29 days when the first date's year is a leap year, whatever year is labelled.
  const auto length = [&](int month) { return MonthLength(month == 13 ? 1 : month, year); };
  int month = window.first_date.month;
  int day = window.first_date.day + d0 - 1;
  if (day > length(month)) {
    day -= length(month);
    month = month % 12 + 1;
  }
  std::vector<DateLabel> labels;
  const int step = LabelStep(window.days);
  for (int d = d0; d <= window.days; d += step) {
    labels.push_back({d, month, day});
    // A step is at most 14 days, so one carry is enough: February 22 + 14 = 36, less 28, is March
    // 8.
    day += step;
    if (day > length(month)) {
      day -= length(month);
      month = month % 12 + 1;
    }
  }
  return labels;
}

}  // namespace glucoplan
