/*
 * Draws one graph column in two independent parts: dots piled up one at a time, and a summary
 * drawn once the statistics are complete. DotStacks keeps two counters per bin, one for dots
 * offered to it and one for where the next dot goes, so the order of the calls decides where the
 * dots land. The summary chooses its shapes by the number of values and the graph type.
 */
#include "graphs/column_summary.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "graphs/graph_scales.h"

namespace glucoplan {

void DotStacks::Clear() {
  count_.fill(0);
  position_.fill(-1);
}

void DotStacks::Place(GraphicsScreen& screen, double x, double g) {
  const auto count = [&](int b) -> int& { return count_[static_cast<std::size_t>(b)]; };
  const auto position = [&](int b) -> int& { return position_[static_cast<std::size_t>(b)]; };
  // 100 gives floor(20) + 1 = bin 21; 450 would give 91 and is clamped to 90.
  int bin = std::clamp(static_cast<int>(std::floor(std::min<double>(g, GLUCOSE_CAP) / 5)) + 1, 1, kBins);
  count(bin) += 1;
  for (int steps = 0;;) {
    // Starts at -1, so a bin's first dot gets 0 and sits on the centre line; after it odd
    // positions go right and even ones left.
    position(bin) += 1;
    const double y = GlucoseY(5 * bin);
    if (position(bin) == 0) {
      screen.Dot(x, y, Radius());
      return;
    }
    if (count(bin) <= Limit()) {
      const bool right = position(bin) % 2 == 1;
      screen.Dot(x + Offset(count(bin), right), y, Radius());
      return;
    }
    // Full: on to the next bin in the count's direction that still has room, turning at the
    // ends. Every bin passed counts the dot, so the pass ends; the step limit only guards a
    // column of more values than the bins can hold.
    int direction = count(bin) % 2 == 0 ? -1 : 1;
    // Leaves the loop only at a bin with room, so the next pass of the outer loop draws the dot.
    do {
      if (++steps > 2 * kBins) return;
      if (bin + direction < 1) direction = 1;
      if (bin + direction > kBins) direction = -1;
      bin += direction;
      count(bin) += 1;
    } while (count(bin) > Limit());
  }
}

double DotStacks::Offset(int count, bool right) const {
  // Total: the second dot lies 8 right, the third 7.5 left. Otherwise they lie 10 right and 10
  // left.
  if (kind_ == Kind::kTotal) return right ? (count / 2) * 5 + 3 : -2.5 * count;
  return right ? 4 * count + 2 : -(4 * count - 2);
}

void DrawColumnSummary(GraphicsScreen& screen, const SlotStats& stats, double x, int number_col, GraphType type) {
  const double n = stats.count;
  // One or two values are too few for a box, so the bar graph marks them as dots.
  if (n >= 1 && n < 3 && type == GraphType::kBar) {
    screen.Dot(x, GlucoseY(stats.lowest), 3);
    screen.Dot(x, GlucoseY(stats.highest), 3);
  } else if (n >= 3 && type == GraphType::kPoint) {
    screen.Box(x - 15, GlucoseY(stats.p25), x + 15, GlucoseY(stats.p75));
    screen.Line(x - 25, GlucoseY(stats.median), x + 25, GlucoseY(stats.median));
  } else if (n >= 3) {
    screen.Line(x, GlucoseY(stats.highest), x, GlucoseY(stats.lowest));
    screen.FilledBox(x - 10, GlucoseY(stats.p25), x + 10, GlucoseY(stats.p75));
    screen.Line(x - 25, GlucoseY(stats.median), x + 25, GlucoseY(stats.median));
    if (n >= kStandardErrorMinimum) screen.Box(x - 17, GlucoseY(stats.se_high), x + 17, GlucoseY(stats.se_low));
  }
  screen.PrintAt(4, number_col, NumberText(n));
}

}  // namespace glucoplan
