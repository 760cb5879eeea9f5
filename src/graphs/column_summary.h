// What the time-of-day and weekday graphs draw per column: the stacked dots of the point graph
// (one per value, piled sideways within 5 mg% bins) and the summary of the column's values (box
// of the middle half, median line, and in the bar graph the range line and standard-error box).
#pragma once

#include <array>

#include "graphics/graphics_screen.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

enum class GraphType { kPoint, kBar };

// The dot counters of one column: per bin b = 1..90 (glucoses 5(b - 1) to 5b - 1, the top bin
// also everything above) how many dots it holds and where the next one goes.
class DotStacks {
 public:
  enum class Kind { kTimeOfDay, kTotal };  // the Total column has smaller dots, twelve to a bin
  explicit DotStacks(Kind kind) : kind_(kind) { Clear(); }
  void Clear();
  // Draws the dot of glucose g (capped at 450) in the column at x. A full bin passes the dot to
  // the bin above (odd counts) or below (even counts), on past full bins.
  void Place(GraphicsScreen& screen, double x, double g);

 private:
  static constexpr int kBins = 90;
  int Limit() const { return kind_ == Kind::kTotal ? 12 : 6; }
  int Radius() const { return kind_ == Kind::kTotal ? 2 : 3; }
  // How far right (or left, negative) of the column's centre a bin's dot of this count lies.
  double Offset(int count, bool right) const;

  Kind kind_;
  std::array<int, kBins + 1> count_{};  // index 0 unused
  std::array<int, kBins + 1> position_{};
};

// The summary of a column centred at x whose order statistics are set, and its number of values
// at row 4 from text column number_col.
void DrawColumnSummary(GraphicsScreen& screen, const SlotStats& stats, double x, int number_col, GraphType type);

}  // namespace glucoplan
