// The data of a graph for tests of the drawing and of what is made of its picture, in memory and
// as a patient of a fixture folder.
#pragma once

#include "fixture.h"
#include "graphs/graph_data.h"

namespace glucoplan::testing {

// 20 days (or `days`) from Wednesday 01/22/86, every time of day measured on most days, one
// 520, a day without insulin, regimen 1 with NPH.
GraphData SampleGraphData(int days = 20);

// Patient `number`, "Graph Patient", on the typical prescription with the sample's limits and
// insulin, holding the sample's days from 01/22/86 (the rest blank), today 02/10/86: ZPLOT over
// 01/22/86 to 02/10/86 draws what SampleGraphData() draws.
void AddGraphPatient(FixtureDir& fixture, int number = 1, int days = 20);

// Runs the real executable on the folder with the key script (from the Main Menu) and
// --snapshots into `pictures`; returns its exit status (-1 when it could not be run).
int RunSuiteWithSnapshots(const FixtureDir& fixture, std::string_view keys, const std::filesystem::path& pictures);

}  // namespace glucoplan::testing
