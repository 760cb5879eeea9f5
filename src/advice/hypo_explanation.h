// How the computer decided whether the period that judges a dose had hypoglycemia: the three
// signs on the day whose suggestion changes the dose, each marked when it exists without a
// preventable cause in the period, and the details behind them. Pure.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "advice/explanation_data.h"

namespace glucoplan {

struct HypoItem {
  bool exists = false;   // the sign is there
  bool marked = false;   // it exists and the period has no preventable cause
  int cause_code = 0;    // the preventable cause found for it (0 none)
  int cause_source = 0;  // where the cause was found: 1 glucose T-1, 2 glucose T, 3 the reaction
};

struct HypoEvaluation {
  std::array<HypoItem, 4> item;  // items 1 (glucose T-1), 2 (glucose T), 3 (reaction); 0 unused
};

HypoEvaluation EvaluateHypoglycemia(const ExplanationData& data, const ExplainedDose& dose);

// The screen through its question "Do you want a further explanation ...".
std::vector<std::string> HypoglycemiaLines(const ExplanationData& data, const ExplainedDose& dose);
// The details screen (the dialogue then waits for any key).
std::vector<std::string> HypoglycemiaDetailLines(const ExplanationData& data, const ExplainedDose& dose);

// Names of the reaction severities 0..3 and the preventable causes 0..5 ("?" outside).
std::string SeverityName(int code);
std::string CauseName(int code);

}  // namespace glucoplan
