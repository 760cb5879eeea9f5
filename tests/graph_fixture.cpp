/*
 * Builds one repeatable set of sample days by formula and offers it in two forms: as graph data in
 * memory, and as the saved records of a patient in a fixture folder. Both take their days and
 * limits from the same two helpers, so they stay in step when a value changes. The last function
 * runs the executable on such a folder.
 */
#include "graph_fixture.h"

#include <sys/wait.h>

#include <cstdlib>

namespace glucoplan::testing {

namespace {

constexpr std::string_view kFirstDate = "01/22/86";

// Day d of the sample (d = 1 is 01/22/86).
DayRecord SampleDay(int d) {
  DayRecord day;
  day.regimen = 1;
  for (int t = 1; t <= 8; ++t) {
    if ((d + t) % 6 == 0) continue;  // not measured
    // Day 1 at time 1 gives 70 + (37 + 53) % 190 = 160; the remainder keeps these values within 70
    // to 259.
    day.glucose[t] = 70 + (t * 37 + d * 53) % 190;
  }
  if (d == 3) day.glucose[8] = 520;
  // Day 4 skips the whole block, so the dose of 2 first appears on day 8.
  if (d != 4) {
    day.insulin_taken[1] = 8 + d % 3;
    day.insulin_taken[2] = d % 4 == 0 ? 2 : 0;
    day.insulin_taken[3] = 22;
    day.insulin_taken[7] = 6;
    day.insulin_taken[9] = 10 + (d % 2);
  }
  return day;
}

void SampleLimits(OneBased<int, 8>& lower, OneBased<int, 8>& upper) {
  lower = Filled<int, 8>(70);
  upper = Filled<int, 8>(140);
  upper[3] = 180;
  upper[5] = 180;
  upper[7] = 180;
}

}  // namespace

GraphData SampleGraphData(int days) {
  GraphData data;
  data.patient_name = "Graph Patient";
  data.window = MakeGraphWindow(22, 22 + days - 1, *ParseDate(kFirstDate), kFirstDate, "02/10/86");
  data.tables = GraphTables(days);
  SampleLimits(data.glucose_lower, data.glucose_upper);
  data.regimen = 1;
  data.intermediate_insulin = "NPH                 ";
  for (int d = 1; d <= days; ++d) data.tables.SetDay(d, SampleDay(d));
  return data;
}

void AddGraphPatient(FixtureDir& fixture, int number, int days) {
  PatientSetup setup = TypicalPatient("Graph Patient");
  SampleLimits(setup.prescription.glucose_lower, setup.prescription.glucose_upper);
  setup.prescription.regimen = 1;
  setup.prescription.intermediate_insulin = "NPH                 ";
  fixture.AddPatient(number, setup);
  Date date = *ParseDate(kFirstDate);
  for (int d = 1; d <= days; ++d, date = NextDay(date)) {
    DayRecord day = SampleDay(d);
    SetSavedDate(day, date);
    fixture.WriteDay(number, FormatDate(date), day);
  }
  fixture.SetToday(number, "02/10/86");
}

int RunSuiteWithSnapshots(const FixtureDir& fixture, std::string_view keys, const std::filesystem::path& pictures) {
  const auto script = fixture.root() / "keys";
  Must(ReplaceFileAtomically(script, keys));
  const std::string command = std::string(GLUCOPLAN_EXE) + " --data " + fixture.root().string() + " --script-file " +
                              script.string() + " --snapshots " + pictures.string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, in which exit 1 is 256 on Linux, so it must be unpacked. An
  // executable the shell cannot find gives 127, not -1.
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace glucoplan::testing
