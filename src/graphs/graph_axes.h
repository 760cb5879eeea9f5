// The parts every graph screen shares: the header rows, the glucose axis, the date axis with its
// labels, and the insulin axis. They draw on a graphics screen and read nothing else.
#pragma once

#include <string_view>

#include "graphics/graphics_screen.h"
#include "graphs/graph_data.h"

namespace glucoplan {

// Row 1: the patient name and, from column 41, "first to last".
void DrawGraphHeader(GraphicsScreen& screen, std::string_view patient_name, const GraphWindow& window);
// The frame, the ticks every 10 mg% (long ones every 50), the labels 450 .. 0 and "GLUCOSE".
void DrawGlucoseAxis(GraphicsScreen& screen);
// Ticks from day index d0 every step days and the date labels under them. With a single
// weekday graphed every tick is long; otherwise the first day of each week has the long one.
void DrawDateAxis(GraphicsScreen& screen, const GraphWindow& window, int d0, int step, bool single_weekday);
// The frame, a tick for every unit (longer every 5 and 10), labels every 10 and "INSULIN".
void DrawInsulinAxis(GraphicsScreen& screen, double top);

}  // namespace glucoplan
