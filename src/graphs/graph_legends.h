// The legends shown before the time-of-day graph: what the dots and boxes of the point graph and
// the lines and boxes of the bar graph stand for. Each clears the graphics screen first
// and leaves the cursor at the start of the row below its last text.
#pragma once

#include "graphics/graphics_screen.h"

namespace glucoplan {

void DrawPointLegend(GraphicsScreen& screen);
void DrawBarLegend(GraphicsScreen& screen);

}  // namespace glucoplan
