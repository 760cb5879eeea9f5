#include "graphs/graph_legends.h"

namespace glucoplan {

namespace {

// The names of the legend's parts at column 7; the median's row differs between the two.
void PartNames(GraphicsScreen& screen, int median_row) {
  screen.PrintAt(6, 7, "Highest value");
  screen.PrintAt(10, 7, "75th percentile");
  screen.PrintAt(median_row, 7, "Median");
  screen.PrintAt(15, 7, "25th percentile");
  screen.PrintAt(19, 7, "Lowest value");
  screen.NewLine();  // printed as a line: the prompt that follows goes below it
}

}  // namespace

void DrawPointLegend(GraphicsScreen& screen) {
  screen.Clear();
  screen.PrintAt(1, 1, "LEGEND FOR POINT GRAPH");
  screen.PrintAt(2, 1, "note:  each dot is a value");
  screen.PrintAt(3, 1, "  8   NUMBER OF VALUES");
  screen.Box(10, 74, 30, 115);
  screen.Line(5, 91, 35, 91);
  constexpr int kDots[][2] = {{10, 85}, {20, 43}, {20, 147}, {20, 85}, {20, 105}, {30, 85}, {10, 105}, {30, 105}};
  for (const auto& dot : kDots) screen.Dot(dot[0], dot[1], 3);
  PartNames(screen, 12);
}

void DrawBarLegend(GraphicsScreen& screen) {
  screen.Clear();
  screen.PrintAt(1, 1, "LEGEND for BAR GRAPH (with at least 3 values)");
  screen.PrintAt(3, 1, "  24  NUMBER OF VALUES");
  screen.Line(20, 43, 20, 147);
  screen.FilledBox(10, 74, 30, 115);
  screen.Box(7, 90, 33, 110);
  screen.Line(1, 99, 40, 99);
  PartNames(screen, 13);
}

}  // namespace glucoplan
