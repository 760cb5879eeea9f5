// The numbered list of the suggested doses that the explanation menu offers to explain, and
// the glucoses-to-check reasons. Pure: lines of text and the dose each entry stands for.
#pragma once

#include <string>
#include <vector>

#include "advice/explanation_data.h"

namespace glucoplan {

struct DoseList {
  std::vector<std::string> lines;      // printed from row 5
  std::vector<ExplainedDose> entries;  // entry n is entries[n-1]
};

// The doses of the four dose times from the (lowered) choice 1..5, with the pump's basal rates.
DoseList BuildDoseList(const ExplanationData& data, int choice);
// "Which insulin dose do you want to explain ( 1 - 7, 0 = none )".
std::string DoseListPrompt(int highest_entry);

// Why each flagged glucose time is to be measured, after the screen's heading line.
std::vector<std::string> GlucoseReasonLines(const ExplanationData& data);

}  // namespace glucoplan
