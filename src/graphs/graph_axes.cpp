/*
 * Draws the header row and the axes of the graphs, with lines in pixels and lettering in text rows
 * and columns. Heights and day positions come from the shared graph scales, so ticks agree with
 * anything plotted through the same functions. Both value axes start with the same frame, then add
 * ticks, numbers and a word down the left edge. The date axis adds only ticks and labels, so the
 * frame has to come from one of the others.
 */
#include "graphs/graph_axes.h"

#include <cmath>
#include <string>

#include "common/dates.h"
#include "common/numbers.h"
#include "graphs/graph_scales.h"

namespace glucoplan {

namespace {

// Three sides only: GlucoseY does not clip, so a glucose above 450 lies beyond the open top.
void DrawFrame(GraphicsScreen& screen) {
  screen.Line(kAxisLeft, kAxisTop, kAxisLeft, kAxisBottom);
  screen.Line(kAxisLeft, kAxisBottom, kAxisRight, kAxisBottom);
  screen.Line(kAxisRight, kAxisTop, kAxisRight, kAxisBottom);
}

// Ticks of the given length inward from both sides of the frame.
void SideTicks(GraphicsScreen& screen, double y, int length) {
  screen.Line(kAxisLeft - length, y, kAxisLeft, y);
  screen.Line(kAxisRight - length, y, kAxisRight, y);
}

// A word written down column 1, one letter per row from row 9.
void VerticalWord(GraphicsScreen& screen, std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) screen.PrintAt(9 + static_cast<int>(i), 1, word.substr(i, 1));
}

}  // namespace

void DrawGraphHeader(GraphicsScreen& screen, std::string_view patient_name, const GraphWindow& window) {
  screen.PrintAt(
      1, 1, PrintLine(patient_name).Tab(41).Add(window.first_date_text).Add(" to ").Add(window.last_date_text).str());
}

void DrawGlucoseAxis(GraphicsScreen& screen, GlucoseUnit unit) {
  DrawFrame(screen);
  // The step of the ticks, of the long ticks and labels, and the highest label, in the unit.
  const bool mmol = unit == GlucoseUnit::kMmolPerL;
  const int tick = mmol ? 1 : 10;
  const int label = mmol ? 5 : 50;
  const int top = mmol ? 25 : 450;
  const auto mg = [mmol](int v) { return mmol ? MgdlFromMmol(v) : v; };
  for (int v = top; v >= 0; v -= tick) SideTicks(screen, GlucoseY(mg(v)), v % label == 0 ? 7 : 3);
  // The scale spans 18 text rows: in mg/dL 450 prints on row 5, 400 on row 7 and 0 on row 23.
  for (int v = top; v >= 0; v -= label) {
    screen.PrintAt(TextPosition((450 - mg(v)) * 18.0 / 450 + 5), 4, Picture("###", v));
  }
  VerticalWord(screen, "GLUCOSE");
}

void DrawDateAxis(GraphicsScreen& screen, const GraphWindow& window, int d0, int step, bool single_weekday) {
  for (int d = d0; d <= window.days; d += step) {
    const double x = DayX(d, window.days);
    const bool long_tick = single_weekday || (d - 1) % 7 == 0;
    screen.Line(x, kAxisBottom, x, long_tick ? 184 : 181);
  }
  // The label spacing follows the window's length, not step, so ticks and labels may be spaced
  // differently.
  for (const DateLabel& label : DateLabels(window, d0)) {
    const double x = DayX(label.d, window.days);
    screen.PrintAt(24, TextPosition(x / 8 - 1), MonthName(label.month).substr(0, 3));
    screen.PrintAt(25, TextPosition(x / 8 - 2), std::string(label.day < 10 ? " " : "") + NumberText(label.day));
  }
}

void DrawInsulinAxis(GraphicsScreen& screen, double top) {
  DrawFrame(screen);
  // Labels count down by 10 from this multiple of 5: a top of 45 gives 45, 35 .. 5 and no number
  // at 0. The scale divides by top, so it must be above 0.
  const int highest = static_cast<int>(std::floor(top / 5)) * 5;
  for (int v = highest; v >= 0; --v) SideTicks(screen, InsulinY(v, top), v % 10 == 0 ? 9 : v % 5 == 0 ? 6 : 3);
  for (int v = highest; v >= 0; v -= 10) {
    screen.PrintAt(TextPosition((top - v) * 18 / top + 5), 4, Picture("###", v));
  }
  VerticalWord(screen, "INSULIN");
}

}  // namespace glucoplan
