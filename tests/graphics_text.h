// The graphics screen as text, for golden files: one character per point for a small region,
// or the whole screen in quadrant block characters (one character per 2 x 2 points, nothing
// lost) under the 25 rows the terminal shows.
#pragma once

#include <string>

#include "graphics/graphics_screen.h"

namespace glucoplan::testing {

// Points x0..x1 by y0..y1, "#" set and "." clear, one scan line per text line.
std::string PointRows(const GraphicsScreen& screen, int x0, int y0, int x1, int y1);
// The terminal's 25 rows, a line "---", then 100 lines of 320 quadrant characters (trailing
// blanks removed).
std::string ScreenPicture(const GraphicsScreen& screen);

}  // namespace glucoplan::testing
