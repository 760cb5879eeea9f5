// The dose calculation of one day: supplements, the hypoglycemia reduction, the hyperglycemia
// increase, the total dose protection and the glucoses to check. Pure functions over the
// history window and the prescription; the callers read and write the day records.
#pragma once

#include <optional>

#include "common/glucose_unit.h"
#include "common/records.h"
#include "common/regimen.h"
#include "engine/history_window.h"

namespace glucoplan {

// The supplement table (1..4) for a glucose time (2, 4, 6, 8) on a sick or well day.
int SupplementTableFor(bool sick, int glucose_time);

struct SupplementLookup {
  bool found = false;  // false only for a table without a row covering the glucose (invalid)
  int row = 0;         // 1..10
  double units = 0;    // 0 when not found
};
// The first row whose high is at least the glucose (the low is not consulted).
SupplementLookup LookupSupplement(const SupplementTable& table, int glucose);

// Consecutive earlier days (from yesterday back) with day d's regimen and the same routine doses,
// 0..6; an empty slot ends the count.
int DaysSinceChange(const HistoryWindow& window);

struct HyperglycemiaCount {
  int n_ok = 0;    // acceptable earlier-time glucoses
  int n_high = 0;  // high dose-time glucoses
  bool disqualified = false;
};
HyperglycemiaCount CountHyperglycemia(const HistoryWindow& window, const Prescription& prescription, int period);

// Signs of hypoglycemia in period p of a day, and whether one of them has a preventable cause.
bool HasHypoglycemiaSign(const DayRecord& day, const Prescription& prescription, int period);
bool HasPreventableHypoglycemiaCause(const DayRecord& day, const Prescription& prescription, int period);

// A day's suggestions counted as never computed (every one holds -100).
bool SuggestionsNeverComputed(const DayRecord& day);

struct ComputeOptions {
  // Today only: a regimen of 0 takes the prescription's regimen.
  bool default_regimen = false;
  // The multi-day report's own previous-day suggestions for the total dose protection, instead
  // of those stored in slot 2.
  std::optional<OneBased<double, 13>> previous_suggestions;
  // The unit the glucoses are shown in: every comparison of a glucose with a limit or a table
  // row judges both as shown (engine/judged_glucoses.h).
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
};

struct DayComputation {
  DayRecord day;               // slot 1 with the suggestions, glucose flags and (today) regimen
  bool hypo_adjusted = false;  // a reduction was made, so no increase was possible
  int days_since_change = 0;   // as counted for the increase (0 when the increase was not examined)
  int increased_period = 0;    // the period whose responsible insulin was increased (0 none)
};

// The calculation of the day in slot 1 of the window: its regimen (today's default), supplements,
// the hypoglycemia reduction, the hyperglycemia increase, the total dose protection and the
// glucoses to check. The day comes back with its glucoses as they were given.
DayComputation ComputeDay(const HistoryWindow& window, const Prescription& prescription,
                          const ComputeOptions& options = {});

}  // namespace glucoplan
