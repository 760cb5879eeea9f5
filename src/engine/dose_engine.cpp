/*
 * Computes one day's dose suggestions and glucose flags from a seven-day window and a
 * prescription. ComputeDay converts the window and prescription to the shown unit when needed and
 * passes them to ComputeJudgedDay, which works on its own copy of the window. There the steps
 * depend on their order: supplements first, then reductions, then an increase only if nothing was
 * reduced, then the limit on negative supplements, and the flags last. The other functions supply
 * the table lookups, counts and tests for these steps.
 */
#include "engine/dose_engine.h"

#include <cmath>

#include "engine/judged_glucoses.h"

namespace glucoplan {

namespace {

bool IsMissing(int glucose) { return glucose == GLUCOSE_MISSING; }

// Missing is tested first so that the marker's numeric value is never compared with a limit.
bool Low(int glucose, const Prescription& p, int t) { return !IsMissing(glucose) && glucose < p.glucose_lower[t]; }

// Declared ahead because ComputeDay calls it before its definition. The window comes by value: the
// calculation writes into slot 1.
DayComputation ComputeJudgedDay(HistoryWindow w, const Prescription& p, const ComputeOptions& options);

}  // namespace

DayComputation ComputeDay(const HistoryWindow& window, const Prescription& p, const ComputeOptions& options) {
  if (options.unit == GlucoseUnit::kMgPerDl) return ComputeJudgedDay(window, p, options);
  DayComputation result =
      ComputeJudgedDay(JudgedWindow(window, options.unit), JudgedPrescription(p, options.unit), options);
  // The judged window carries converted glucoses, so the day gets back the ones the caller passed
  // in.
  result.day.glucose = window.slot[1].glucose;
  return result;
}

int SupplementTableFor(bool sick, int glucose_time) {
  // Times before 8 use the first table of the pair and bedtime the second: a well day gives 1 or
  // 2, a sick day 3 or 4.
  if (!sick) return glucose_time < 8 ? 1 : 2;
  return glucose_time < 8 ? 3 : 4;
}

SupplementLookup LookupSupplement(const SupplementTable& table, int glucose) {
  for (int row = 1; row <= 10; ++row) {
    const SupplementRow r = TableRow(table, row);
    // Rows must be in rising order of their highs, since the first match wins: with highs 119 and
    // 150, a glucose of 150 takes the second row.
    if (r.high >= glucose) return {true, row, r.units};
  }
  return {};
}

int DaysSinceChange(const HistoryWindow& window) {
  const DayRecord& today = window.slot[1];
  const DayRecord& yesterday = window.slot[2];
  for (int k = 2; k <= kWindowDays; ++k) {
    const DayRecord& day = window.slot[k];
    // Slot k is the first that differs, so slots 2 to k - 1 agree: a difference in slot 4 gives 2.
    if (day.regimen != today.regimen) return k - 2;
    for (int c = 1; c <= kInsulinColumns; ++c) {
      if (IsSupplementColumn(c)) continue;
      // A dose of 0 today is taken as not entered yet, and yesterday's dose stands in for it.
      // Without this, every day would look like a change until today's doses are in.
      const double reference = today.insulin_taken[c] != 0 ? today.insulin_taken[c] : yesterday.insulin_taken[c];
      if (reference != day.insulin_taken[c]) return k - 2;
    }
  }
  return 6;
}

HyperglycemiaCount CountHyperglycemia(const HistoryWindow& window, const Prescription& p, int period) {
  HyperglycemiaCount count;
  const int t = LateGlucoseTime(period);
  const int early = EarlyGlucoseTime(period);
  const int today_glucose = window.slot[1].glucose[t];
  // Unless today's own late glucose is high there is no case for an increase, whatever the earlier
  // days show.
  if (IsMissing(today_glucose) || today_glucose <= p.glucose_upper[t]) {
    count.disqualified = true;
    return count;
  }
  // The look-back includes today, is rounded to a whole number of days and cannot pass slot 7.
  const int days = static_cast<int>(std::lround(p.hyper_rule[period].hyper_days));
  for (int k = 1; k <= days && k <= kWindowDays; ++k) {
    const DayRecord& day = window.slot[k];
    // An empty slot neither counts nor disqualifies, but it still uses up one day of the
    // look-back.
    if (day.regimen == 0) continue;
    if (day.reaction[period] != 0 || day.reaction_cause[period] != 0 || day.glucose_cause[t] != 0 ||
        day.glucose_cause[early] != 0) {
      count.disqualified = true;
      return count;
    }
    // A missing glucose is neutral; a measured one that is not high ends the case for an increase.
    if (!IsMissing(day.glucose[t])) {
      if (day.glucose[t] > p.glucose_upper[t]) {
        ++count.n_high;
      } else {
        count.disqualified = true;
        return count;
      }
    }
    if (!IsMissing(day.glucose[early])) {
      if (day.glucose[early] >= p.glucose_lower[early]) {
        ++count.n_ok;
      } else {
        count.disqualified = true;
        return count;
      }
    }
  }
  return count;
}

bool HasHypoglycemiaSign(const DayRecord& day, const Prescription& p, int period) {
  const int late = LateGlucoseTime(period);
  const int early = EarlyGlucoseTime(period);
  return Low(day.glucose[late], p, late) || Low(day.glucose[early], p, early) || day.reaction[period] != 0;
}

bool HasPreventableHypoglycemiaCause(const DayRecord& day, const Prescription& p, int period) {
  const int late = LateGlucoseTime(period);
  const int early = EarlyGlucoseTime(period);
  // A cause noted beside a glucose matters only if that glucose is under its limit; a reaction
  // cause is enough alone.
  return day.reaction_cause[period] > 0 || (day.glucose[late] < p.glucose_lower[late] && day.glucose_cause[late] > 0) ||
         (day.glucose[early] < p.glucose_lower[early] && day.glucose_cause[early] > 0);
}

bool SuggestionsNeverComputed(const DayRecord& day) {
  for (double s : day.insulin_suggested) {
    if (s != kSuggestionNeverComputed) return false;
  }
  return true;
}

namespace {

// The calculation on glucoses, limits and table rows already judged.
DayComputation ComputeJudgedDay(HistoryWindow w, const Prescription& p, const ComputeOptions& options) {
  DayComputation result;
  DayRecord& day = w.slot[1];
  // Both references point into the local copy, so later steps see the regimen and suggestions set
  // by earlier ones.
  const DayRecord& yesterday = w.slot[2];

  // Today's regimen default.
  if (options.default_regimen && day.regimen == 0) day.regimen = p.regimen;

  // Every suggestion and flag starts at 0.
  day.insulin_suggested.fill(0);
  day.glucose_flag.fill(0);
  const bool sick = day.sick == 'Y';

  // Supplements.
  for (int s = 1; s <= kDoseTimes; ++s) {
    const int t = GlucoseTimeOfDoseTime(s);
    if (IsMissing(day.glucose[t])) continue;
    if (s == kDoseTimes && !BedtimeSupplementNotRefused(day.sick, p)) continue;
    const SupplementLookup lookup = LookupSupplement(p.supplement_tables[SupplementTableFor(sick, t)], day.glucose[t]);
    // A lookup that found no row gives 0 units, so the column stays at 0.
    day.insulin_suggested[SupplementColumn(s)] = lookup.units;
  }

  // Hypoglycemia reduction.
  for (int period = 1; period <= kPeriods; ++period) {
    if (!HasHypoglycemiaSign(day, p, period) || HasPreventableHypoglycemiaCause(day, p, period)) continue;
    const int c = PeriodInsulin(day.regimen, period);
    // The night's reduction is measured against yesterday's dose, the other periods' against
    // today's.
    const double base = period == 1 ? yesterday.insulin_taken[c] : day.insulin_taken[c];
    day.insulin_suggested[c] = p.hypo_reduction[period];
    // The reduction may not exceed the dose: -2 on a dose of 1.5 becomes -1.5.
    if (day.insulin_suggested[c] + base < 0) day.insulin_suggested[c] = -base;
    // Set even when the clamp leaves 0, so a dose of 0 still blocks every increase.
    result.hypo_adjusted = true;
  }

  // Hyperglycemia increase, only when nothing was reduced.
  if (!result.hypo_adjusted) {
    result.days_since_change = DaysSinceChange(w);
    if (p.days_to_wait <= result.days_since_change) {
      for (int period = 1; period <= kPeriods; ++period) {
        const HyperglycemiaCount count = CountHyperglycemia(w, p, period);
        if (count.disqualified) continue;
        const HyperRule& rule = p.hyper_rule[period];
        if (count.n_high >= rule.hyper_high_count) {
          if (count.n_ok >= rule.hyper_no_hypo_count) {
            day.insulin_suggested[PeriodInsulin(day.regimen, period)] = rule.hyper_increase;
            result.increased_period = period;
            // One increase a day: the first period that qualifies wins.
            break;
          }
          // Enough high glucoses but too few acceptable earlier ones: that earlier time is flagged
          // for checking, and the next period is still tried.
          day.glucose_flag[EarlyGlucoseTime(period)] = 1;
        }
      }
    }
  }

  // Total dose protection. A previous suggestion that was never computed (-100) is no
  // dose: it counts as no change (0), so a negative supplement never becomes a large positive one.
  for (int s = 1; s <= kDoseTimes; ++s) {
    const int c = SupplementColumn(s);
    const int r = RoutineColumn(s);
    if (day.insulin_suggested[c] >= 0) continue;
    double previous =
        options.previous_suggestions ? (*options.previous_suggestions)[r] : yesterday.insulin_suggested[r];
    if (previous == kSuggestionNeverComputed) previous = 0;
    const double routine = yesterday.insulin_taken[r] + previous;
    // With 3 units taken and 0.5 suggested yesterday, a supplement of -4 is held at -3.5.
    if (day.insulin_suggested[c] + routine < 0) day.insulin_suggested[c] = -routine;
  }

  // Glucoses to check.
  for (int t = 1; t <= kGlucoseTimes; ++t) {
    if (Low(day.glucose[t], p, t)) day.glucose_flag[t] = 1;
    // High glucoses are flagged at late times only, low ones at every time.
    if (IsLateGlucoseTime(t) && !IsMissing(day.glucose[t]) && day.glucose[t] > p.glucose_upper[t])
      day.glucose_flag[t] = 1;
  }

  result.day = day;
  return result;
}

}  // namespace

}  // namespace glucoplan
