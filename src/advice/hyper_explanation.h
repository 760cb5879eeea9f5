// How the computer decided whether the period that judges a dose had enough hyperglycemia to
// increase it: the six conditions, met (+) or not (-), on the days the rule examines, and the
// four detail pages with the patient's data behind them. Pure.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "advice/explanation_data.h"

namespace glucoplan {

struct HyperEvaluation {
  bool increased = false;     // the change slot's suggestion is an increase
  std::array<bool, 7> met{};  // conditions 1..6
  int days_checked = 0;       // hyper_days of the period, as a whole number
  std::vector<int> examined;  // slots change slot .. change slot + days_checked - 1
  int base_slot = 1;          // the day counted back from for condition 5
  int days_since_change = 0;
};

HyperEvaluation EvaluateHyperglycemia(const ExplanationData& data, const ExplainedDose& dose);

// The screen through "Do you want a further explanation? ...".
std::vector<std::string> HyperglycemiaLines(const ExplanationData& data, const ExplainedDose& dose);
// Detail pages A to D, each without its closing pause.
std::array<std::vector<std::string>, 4> HyperglycemiaDetailPages(const ExplanationData& data,
                                                                 const ExplainedDose& dose);

// The number of consecutive days before base_slot with its regimen and routine doses (0..6):
// the calculation's own count, on the days counted back from base_slot. 0 when base_slot has no data.
int DaysSinceChangeFrom(const ExplanationWindow& window, int base_slot);

}  // namespace glucoplan
