// The data of a graph for tests of the drawing and of what is made of its picture.
#pragma once

#include "graphs/graph_data.h"

namespace glucoplan::testing {

// 20 days (or `days`) from Wednesday 01/22/86, every time of day measured on most days, one
// 520, a day without insulin, regimen 1 with NPH.
GraphData SampleGraphData(int days = 20);

}  // namespace glucoplan::testing
