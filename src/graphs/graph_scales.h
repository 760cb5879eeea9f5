// The scales the graphs share: glucose and insulin heights, the x of a day, the top of the
// insulin scale, and the dates labelled under the date axis.
#pragma once

#include <vector>

#include "graphs/graph_data.h"

namespace glucoplan {

inline constexpr int kAxisTop = 36;      // y of the scales' top (450 mg%, InsulinTop)
inline constexpr int kAxisBottom = 179;  // y of 0 and of the date axis
inline constexpr int kAxisLeft = 56;
inline constexpr int kAxisRight = 639;

// y of glucose g: 450 at 36, 0 at 179 (not clipped: higher values lie above the frame).
double GlucoseY(double g);
// x of day d = 1..days, spread over 64..631.
double DayX(double d, int days);
// y of insulin amount v on a scale of top: top at 36, 0 at 179.
double InsulinY(double v, double top);
// The top of the insulin scale for the largest daily total: 180 divided by a whole number, or
// above 180 the next multiple of 10; 1 when there is no insulin.
double InsulinTop(double largest_total);

// A real text row or column as the whole one it is printed at (halves up).
int TextPosition(double position);

// The distance in days between date labels: 1 up to 10 days, 7 up to 69, else 14.
int LabelStep(int days);

struct DateLabel {
  int d = 0;  // day index of the window
  int month = 0;
  int day = 0;
};
// The labels from day index d0 on, every LabelStep days up to the window's last day.
std::vector<DateLabel> DateLabels(const GraphWindow& window, int d0);

}  // namespace glucoplan
