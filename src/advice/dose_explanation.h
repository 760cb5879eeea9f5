// The explanation of one suggested dose: for a supplement, the table row its glucose falls in
// (and the total-dose protection); for a routine, intermediate or basal dose, the actual dose,
// the suggested change and the rule that made it, ending in the topic menu. Pure.
#pragma once

#include <string>
#include <vector>

#include "advice/explanation_data.h"

namespace glucoplan {

// The supplement explanation after its heading line (the dialogue then waits for any key).
// A table whose rows do not cover the glucose marks no row and counts the table units as 0.
std::vector<std::string> SupplementExplanationLines(const ExplanationData& data, const ExplainedDose& dose);

struct DoseExplanation {
  std::vector<std::string> lines;  // after the heading line, through the topic prompt
  bool reduction = false;
  bool increase = false;
};
DoseExplanation ExplainDose(const ExplanationData& data, const ExplainedDose& dose);

}  // namespace glucoplan
