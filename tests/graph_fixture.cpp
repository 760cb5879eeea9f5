#include "graph_fixture.h"

namespace glucoplan::testing {

GraphData SampleGraphData(int days) {
  GraphData data;
  data.patient_name = "Graph Patient";
  data.window = MakeGraphWindow(22, 22 + days - 1, *ParseDate("01/22/86"), "01/22/86", "02/10/86");
  data.tables = GraphTables(days);
  data.glucose_lower = Filled<int, 8>(70);
  data.glucose_upper = Filled<int, 8>(140);
  data.glucose_upper[3] = 180;
  data.glucose_upper[5] = 180;
  data.glucose_upper[7] = 180;
  data.regimen = 1;
  data.intermediate_insulin = "NPH                 ";
  for (int d = 1; d <= days; ++d) {
    DayRecord day;
    day.regimen = 1;
    for (int t = 1; t <= 8; ++t) {
      if ((d + t) % 6 == 0) continue;  // not measured
      day.glucose[t] = 70 + (t * 37 + d * 53) % 190;
    }
    if (d == 3) day.glucose[8] = 520;
    if (d != 4) {
      day.insulin_taken[1] = 8 + d % 3;
      day.insulin_taken[2] = d % 4 == 0 ? 2 : 0;
      day.insulin_taken[3] = 22;
      day.insulin_taken[7] = 6;
      day.insulin_taken[9] = 10 + (d % 2);
    }
    data.tables.SetDay(d, day);
  }
  return data;
}

}  // namespace glucoplan::testing
