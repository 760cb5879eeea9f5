/*
 * Tests the day calculation through ComputeDay and, separately, the table lookup, the count of
 * days since a change and the judging of glucoses in the shown unit. Most rules are rows of one
 * table: each starts from the steady week and the standard prescription, changes a few values in
 * its setup, and lists the columns and flags expected to differ from 0. Because the starting week
 * yields no suggestion and no flag, whatever appears in a result comes from the setup. The
 * expected numbers depend on the tables and limits in EngineRx, so a change there reaches many
 * cases.
 */
#include "engine/dose_engine.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

constexpr int M = GLUCOSE_MISSING;

void SetTable(SupplementTable& table, std::initializer_list<SupplementRow> rows) {
  // Clears the rows the list does not fill. Their high of 0 covers no glucose above 0, so a lookup
  // passes over them.
  table.fill(0);
  int r = 1;
  for (const SupplementRow& row : rows) {
    // Row r fills elements 3r - 2 to 3r, so row 2 lies in 4, 5 and 6. Lists must stay within the
    // ten rows a lookup reads.
    table[3 * r - 2] = row.low;
    table[3 * r - 1] = row.high;
    table[3 * r] = row.units;
    ++r;
  }
}

// Regimen 1, limits 70-150 everywhere, four distinct supplement tables, reductions of 2 units,
// increases of 1 unit on 2 high glucoses and 1 acceptable earlier glucose in 3 days.
Prescription EngineRx() {
  Prescription p;
  p.bedtime_supp_well = "Y";
  p.bedtime_supp_sick = "Y";
  // The steady week counts 6 days since a change, so waiting 3 days does not block an increase
  // unless a case alters a dose, a regimen or this value.
  p.days_to_wait = 3;
  p.regimen = 1;
  for (int t = 1; t <= 8; ++t) {
    p.glucose_upper[t] = 150;
    p.glucose_lower[t] = 70;
  }
  // The units differ so that a result tells which table was read: a glucose of 160 gives 2, 0, 6
  // and 3 units in tables 1 to 4.
  SetTable(p.supplement_tables[1], {{0, 69, -4}, {70, 119, 0}, {120, 150, 1}, {151, 200, 2}, {201, 999, 4}});
  SetTable(p.supplement_tables[2], {{0, 99, -1}, {100, 199, 0}, {200, 999, 1.5}});
  SetTable(p.supplement_tables[3], {{0, 69, -2}, {70, 150, 2}, {151, 999, 6}});
  SetTable(p.supplement_tables[4], {{0, 150, 1}, {151, 999, 3}});
  for (int period = 1; period <= 4; ++period) {
    // Reductions are stored as negative numbers, because the calculation adds them to the dose.
    p.hypo_reduction[period] = -2;
    p.hyper_rule[period] = {.hyper_no_hypo_count = 1, .hyper_high_count = 2, .hyper_days = 3, .hyper_increase = 1};
  }
  return p;
}

// Seven saved days of regimen 1, well, every glucose 100, the same routine doses every day,
// every day computed with no change.
HistoryWindow SteadyWeek() {
  HistoryWindow w;
  for (int k = 1; k <= kWindowDays; ++k) {
    DayRecord& day = w.slot[k];
    day = DayRecord::Blank();
    day.saved_month = 1;
    day.regimen = 1;
    day.sick = 'N';
    // 100 lies between the limits and gives 0 units in both well tables. In the sick tables it
    // gives 2 and 1, which is why the sick cases list columns whose glucose they never touched.
    day.glucose.fill(100);
    // In regimen 1 these four columns answer for periods 2, 3, 4 and 1. Each dose is larger than
    // the reduction of 2, so no reduction is clamped unless a case lowers the dose.
    day.insulin_taken[1] = 10;
    day.insulin_taken[3] = 20;
    day.insulin_taken[7] = 8;
    day.insulin_taken[9] = 12;
    // Zeros keep yesterday's suggestions from adding to the routine dose in the total dose
    // protection.
    day.insulin_suggested.fill(0);
  }
  return w;
}

void SetRegimen(HistoryWindow& w, int regimen) {
  // All slots change together; a change in slot 1 alone would read as a new regimen and set the
  // days since change to 0.
  for (int k = 1; k <= kWindowDays; ++k) w.slot[k].regimen = regimen;
}

// Glucose time t of slots 1, 2, 3 ... in turn.
void SetGlucose(HistoryWindow& w, int t, std::initializer_list<int> values) {
  int k = 1;
  // Slots beyond the list keep their values, so a short list leaves the older days at 100. At most
  // seven values fit the window.
  for (int v : values) w.slot[k++].glucose[t] = v;
}

// Before-lunch glucoses high today and two days ago, missing yesterday; the after-breakfast
// glucose measured and in range today only; increase of 1.5 units for period 2.
void LunchEvidence(HistoryWindow& w, Prescription& p, ComputeOptions&) {
  // The 1.5 units differ from the standard 1, so an increase for period 2 cannot be mistaken for
  // one of another period.
  p.hyper_rule[2] = {.hyper_no_hypo_count = 1, .hyper_high_count = 2, .hyper_days = 3, .hyper_increase = 1.5};
  // Over three days this gives two high glucoses at time 4 and one acceptable glucose at time 3,
  // exactly what the rule asks for. Taking away any one of them stops the increase.
  SetGlucose(w, 4, {200, M, 200});
  SetGlucose(w, 3, {100, M, M});
}

struct Case {
  const char* name;
  // Captureless lambdas and LunchEvidence itself both fit this pointer, so the evidence can serve
  // as a whole setup or as the first step of one.
  void (*setup)(HistoryWindow& w, Prescription& p, ComputeOptions& options);
  // Columns left out are checked too: they must be 0.
  std::vector<std::pair<int, double>> suggested;  // the columns that are not 0
  std::vector<int> flags;                         // the glucose times flagged
  bool hypo_adjusted;
  int increased_period;
  // Stays 0 whenever a reduction was made, because the count is then skipped.
  int days_since_change;  // -1: not checked
};

const Case kCases[] = {
    {.name = "steady week in range: nothing to change",
     .setup = [](HistoryWindow&, Prescription&, ComputeOptions&) {},
     .suggested = {},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},

    // Supplements
    {.name = "worked example: night low -2 clamped to yesterday's 1.5",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           // 55 is under 70, so period 1 reduces column 9: -2 on a dose of 1.5 would fall below 0
           // and becomes -1.5. The 120 before breakfast lies in the row 120 to 150 and adds 1 unit
           // in column 2.
           w.slot[1].glucose[1] = 55;
           w.slot[1].glucose[2] = 120;
           w.slot[2].insulin_taken[9] = 1.5;
         },
     .suggested = {{2, 1}, {9, -1.5}},
     .flags = {1},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "glucose equal to a row's high takes that row",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           // 150 takes the row ending at 150 (1 unit) and is not above the upper limit, so it gets
           // no flag. 200 takes the row ending at 200 (2 units) and is flagged. Yesterday's 100
           // rules out an increase.
           w.slot[1].glucose[2] = 150;
           w.slot[1].glucose[4] = 200;
         },
     .suggested = {{2, 1}, {5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "bedtime supplement on a well day from the well-bedtime table",
     .setup = [](HistoryWindow& w, Prescription&, ComputeOptions&) { w.slot[1].glucose[8] = 250; },
     .suggested = {{11, 1.5}},
     .flags = {8},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "bedtime supplement not allowed when well: none, but flag 8",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           // The refusal stops only the supplement; the flag comes from comparing 250 with the
           // upper limit of 150.
           p.bedtime_supp_well = "N";
           w.slot[1].glucose[8] = 250;
         },
     .suggested = {},
     .flags = {8},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "sick day: sick tables, the well bedtime setting does not apply",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           // Set to refuse on purpose: the 3 units in column 11 show that a sick day does not
           // consult it.
           p.bedtime_supp_well = "N";
           w.slot[1].sick = 'Y';
           // 160 gives 6 units in table 3 before breakfast and 3 units in table 4 at bedtime. The
           // untouched 100s before lunch and supper give 2 units each from table 3.
           w.slot[1].glucose[2] = 160;
           w.slot[1].glucose[8] = 160;
         },
     .suggested = {{2, 6}, {5, 2}, {8, 2}, {11, 3}},
     .flags = {2, 8},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "sick day with bedtime supplements not allowed when sick",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           // Column 11 stays 0, while the 100s at the other three dose times still bring 2 units
           // each from table 3.
           p.bedtime_supp_sick = "N";
           w.slot[1].sick = 'Y';
           w.slot[1].glucose[8] = 160;
         },
     .suggested = {{2, 2}, {5, 2}, {8, 2}},
     .flags = {8},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "missing glucoses give no supplement",
     .setup = [](HistoryWindow& w, Prescription&, ComputeOptions&) { w.slot[1].glucose.fill(M); },
     .suggested = {},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},

    // Hypoglycemia reduction
    {.name = "night low, regimen 2: column 12 from yesterday's dose",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           SetRegimen(w, 2);
           w.slot[1].glucose[1] = 55;
           // Today's dose of 1 would clamp the reduction to -1. The expected -2 shows that
           // yesterday's 6 is the base.
           w.slot[1].insulin_taken[12] = 1;
           w.slot[2].insulin_taken[12] = 6;
         },
     .suggested = {{12, -2}},
     .flags = {1},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "night low, regimen 3: column 12",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           SetRegimen(w, 3);
           w.slot[1].glucose[1] = 55;
           // The steady week has no dose in column 12, so without this one the reduction would be
           // clamped to 0.
           w.slot[2].insulin_taken[12] = 6;
         },
     .suggested = {{12, -2}},
     .flags = {1},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "night low, regimen 4: column 3",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           SetRegimen(w, 4);
           w.slot[1].glucose[1] = 55;
           // Regimen 4 moves the night's reduction to column 3, which in regimen 1 belongs to
           // period 3.
           w.slot[2].insulin_taken[3] = 6;
         },
     .suggested = {{3, -2}},
     .flags = {1},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "night low, regimen 6: column 13",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           SetRegimen(w, 6);
           w.slot[1].glucose[1] = 55;
           // Column 13 is empty in the steady week, so yesterday needs a dose here for the full -2
           // to remain.
           w.slot[2].insulin_taken[13] = 6;
         },
     .suggested = {{13, -2}},
     .flags = {1},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "night low with yesterday's dose 0: the suggestion is 0",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           w.slot[1].glucose[1] = 55;
           // With a base of 0 the reduction of -2 is clamped to 0. The day still counts as
           // reduced, so the increase is not examined and the days since change stay 0.
           w.slot[2].insulin_taken[9] = 0;
         },
     .suggested = {},
     .flags = {1},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "daytime reaction reduces relative to today's dose",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           w.slot[1].reaction[2] = 2;
           // Yesterday's dose in column 1 is 10, so a clamp at -1.5 can only come from today's
           // 1.5.
           w.slot[1].insulin_taken[1] = 1.5;
         },
     .suggested = {{1, -1.5}},
     .flags = {},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "several periods each reduce their own column",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           // Period 1 reduces column 9 and period 3 column 3. The loop does not stop at the first
           // reduction, unlike the increase.
           w.slot[1].reaction[1] = 1;
           w.slot[1].reaction[3] = 1;
         },
     .suggested = {{9, -2}, {3, -2}},
     .flags = {},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "low after-breakfast glucose: flag 3 and column 1; a high odd time is not flagged",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           // Time 3 is the earlier time of period 2, so 60 reduces column 1. Time 5 is also an
           // earlier time, and 250 there brings neither a flag nor a supplement.
           w.slot[1].glucose[3] = 60;
           w.slot[1].glucose[5] = 250;
         },
     .suggested = {{1, -2}},
     .flags = {3},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "reaction with a preventable cause cancels the period despite a low without cause",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           w.slot[1].glucose[1] = 55;
           w.slot[1].reaction[1] = 1;
           // The cause cancels the reduction for the whole period, though the 55 alone would have
           // asked for one. The flag is set in a later step that ignores causes, and with nothing
           // reduced the days since change are counted.
           w.slot[1].reaction_cause[1] = 2;
         },
     .suggested = {},
     .flags = {1},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "cause of the low glucose cancels; the supplement still applies",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           // 60 gives -4 units from table 1. The cause only stops the reduction of column 9, and
           // yesterday's routine dose is large enough to leave the -4 whole.
           w.slot[1].glucose[2] = 60;
           w.slot[1].glucose_cause[2] = 1;
         },
     .suggested = {{2, -4}},
     .flags = {2},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "a cause given for an in-range glucose does not cancel",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           w.slot[1].reaction[1] = 1;
           // The glucose beside this cause is 100, not under 70, so the cause is passed over and
           // the reaction reduces column 9.
           w.slot[1].glucose_cause[2] = 3;
         },
     .suggested = {{9, -2}},
     .flags = {},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "a glucose equal to the lower limit is not low",
     .setup =
         [](HistoryWindow& w, Prescription&, ComputeOptions&) {
           // Low means strictly under the limit. Both times of period 1 are set so that neither
           // side of the test lets an equal value through, and 70 gives 0 units in table 1.
           w.slot[1].glucose[1] = 70;
           w.slot[1].glucose[2] = 70;
         },
     .suggested = {},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "any reduction blocks every increase",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // The reaction reduces column 7, and column 1 stays 0 although the evidence for period
           // 2 is complete. The 2 units in column 5 are the supplement for 200, which does not
           // depend on the reduction.
           w.slot[1].reaction[4] = 1;
         },
     .suggested = {{7, -2}, {5, 2}},
     .flags = {4},
     .hypo_adjusted = true,
     .increased_period = 0,
     .days_since_change = 0},

    // Hyperglycemia increase
    {.name = "increase evidence: n_high 2, n_ok 1, column 1",
     .setup = LunchEvidence,
     .suggested = {{1, 1.5}, {5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 2,
     .days_since_change = 6},
    {.name = "after-breakfast glucose never measured: no increase, flag 3",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Two high glucoses still count, but no acceptable one is left, so instead of an
           // increase time 3 is flagged for checking.
           w.slot[1].glucose[3] = M;
         },
     .suggested = {{5, 2}},
     .flags = {3, 4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "the earliest period wins",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Period 1 now has three high glucoses at time 2 and three acceptable ones at time 1.
           // It takes the standard increase of 1 in column 9, and the loop ends before period 2.
           // The 2 units in column 2 are the supplement for 180.
           SetGlucose(w, 2, {180, 180, 180});
         },
     .suggested = {{9, 1}, {2, 2}, {5, 2}},
     .flags = {2, 4},
     .hypo_adjusted = false,
     .increased_period = 1,
     .days_since_change = 6},
    {.name = "an earlier-time glucose equal to the lower limit is acceptable",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // 70 passes the test for at least the lower limit, so the one acceptable glucose the
           // rule needs is still there.
           w.slot[1].glucose[3] = 70;
         },
     .suggested = {{1, 1.5}, {5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 2,
     .days_since_change = 6},
    {.name = "a dose-time glucose equal to the upper limit is not high",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Today's value must be strictly above 150, so the count gives up at its first check.
           // The supplement falls to the row ending at 150, 1 unit.
           w.slot[1].glucose[4] = 150;
         },
     .suggested = {{5, 1}},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "today's dose-time glucose missing: no increase",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Two earlier high days would be enough for the rule, but today's value is looked at
           // first. Without a glucose there is no supplement for lunch either.
           SetGlucose(w, 4, {M, 200, 200});
         },
     .suggested = {},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "an earlier dose-time glucose in range disqualifies",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // 140 is measured and not high, so it ends the count even though slot 1 was already
           // counted as high.
           w.slot[3].glucose[4] = 140;
         },
     .suggested = {{5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "an earlier low earlier-time glucose disqualifies",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Today's 100 at time 3 has already been counted as acceptable; one low value inside
           // the look-back still overrules it. No flag 3 follows, since flags are set from today's
           // glucoses.
           w.slot[3].glucose[3] = 60;
         },
     .suggested = {{5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "an earlier reaction in the period disqualifies (no flag 3 either)",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Alone, this would flag time 3 as in the case above. The reaction in slot 2 ends the
           // count first, and a disqualified period never reaches the flag.
           w.slot[1].glucose[3] = M;
           w.slot[2].reaction[2] = 1;
         },
     .suggested = {{5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "an earlier glucose cause disqualifies",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // The glucose beside the cause is high and would have counted; the cause removes the
           // whole period, not just that day.
           w.slot[3].glucose_cause[4] = 2;
         },
     .suggested = {{5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "hyper_days limits the look-back",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Two days cover slots 1 and 2 only. The high glucose in slot 3 drops out and slot 2 is
           // missing, which leaves one high where two are needed.
           p.hyper_rule[2].hyper_days = 2;
         },
     .suggested = {{5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 6},
    {.name = "routine dose different 3 days ago: 2 days since the change, days_to_wait 3 blocks",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // Slot 4 holds 9 against today's 10, so slots 2 and 3 are the only equal days. The
           // count is 2, less than the 3 days to wait.
           w.slot[4].insulin_taken[1] = 9;
         },
     .suggested = {{5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 2},
    {.name = "days since change equal to days_to_wait allows the increase",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           LunchEvidence(w, p, o);
           // One slot further back gives 3, and a wait of 3 is satisfied by an equal count.
           w.slot[5].insulin_taken[1] = 9;
         },
     .suggested = {{1, 1.5}, {5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 2,
     .days_since_change = 3},
    {.name = "a regimen-0 slot ends the count and is skipped by the evidence",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           p.days_to_wait = 1;
           // Regimen 0 differs from today's 1, so the days since change end at 1, which meets the
           // shortened wait. The evidence skips this slot and finds its two high glucoses in slots
           // 1 and 2, so column 1 gets the standard increase of 1.
           w.slot[3] = EmptyWindowSlot();
           SetGlucose(w, 4, {200, 200});
         },
     .suggested = {{1, 1}, {5, 2}},
     .flags = {4},
     .hypo_adjusted = false,
     .increased_period = 2,
     .days_since_change = 1},

    // First day of the file: six empty slots
    {.name = "first day: no increase while days_to_wait is 3",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
           // One high glucose is enough under this rule, so the wait is the only thing left that
           // can stop the increase.
           p.hyper_rule[1] = {.hyper_no_hypo_count = 1, .hyper_high_count = 1, .hyper_days = 3, .hyper_increase = 1};
           w.slot[1].glucose[2] = 200;
         },
     .suggested = {{2, 2}},
     .flags = {2},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 0},
    {.name = "first day: increase with days_to_wait 0",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
           // The count is 0 on a first day, and 0 meets a wait of 0. Today's 200 and the 100 at
           // time 1 then satisfy the rule, and the empty slots are skipped.
           p.days_to_wait = 0;
           p.hyper_rule[1] = {.hyper_no_hypo_count = 1, .hyper_high_count = 1, .hyper_days = 3, .hyper_increase = 1};
           w.slot[1].glucose[2] = 200;
         },
     .suggested = {{2, 2}, {9, 1}},
     .flags = {2},
     .hypo_adjusted = false,
     .increased_period = 1,
     .days_since_change = 0},
    {.name = "first day: a negative supplement meets no routine dose and becomes 0",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
           // The lower limit is moved under 60 so that the glucose is not low and no reduction
           // mixes in. Table 1 still gives -4, and with no dose yesterday the protection brings it
           // to 0.
           p.glucose_lower[4] = 50;
           w.slot[1].glucose[4] = 60;
         },
     .suggested = {},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 0},

    // Total dose protection
    {.name = "supplement -4 before lunch with yesterday's routine 3: -3",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           p.glucose_lower[4] = 50;
           w.slot[1].glucose[4] = 60;
           // Column 4 is the routine dose that goes with supplement column 5: -4 + 3 is below 0,
           // so -3 remains. Slot 3 has no such dose, which is why the days since change are 1.
           w.slot[2].insulin_taken[4] = 3;
         },
     .suggested = {{5, -3}},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 1},
    {.name = "yesterday's routine suggestion counts in the protection",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           p.glucose_lower[4] = 50;
           w.slot[1].glucose[4] = 60;
           w.slot[2].insulin_taken[4] = 3;
           // The routine dose is what was taken plus what was suggested, 3 + 0.5, so the
           // supplement may go down to -3.5.
           w.slot[2].insulin_suggested[4] = 0.5;
         },
     .suggested = {{5, -3.5}},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 1},
    {.name = "yesterday never computed (-100) counts as 0, not as a dose",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
           p.glucose_lower[4] = 50;
           w.slot[1].glucose[4] = 60;
           w.slot[2].insulin_taken[4] = 3;
           // Used as a number, -100 would make the routine dose 3 - 100 = -97 and turn the
           // supplement into +97.
           w.slot[2].insulin_suggested.fill(kSuggestionNeverComputed);
         },
     .suggested = {{5, -3}},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 1},
    {.name = "the report's previous suggestions replace slot 2's",
     .setup =
         [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
           p.glucose_lower[4] = 50;
           w.slot[1].glucose[4] = 60;
           w.slot[2].insulin_taken[4] = 3;
           w.slot[2].insulin_suggested.fill(kSuggestionNeverComputed);
           OneBased<double, 13> previous{};
           // 3 taken and 1 suggested make 4, which covers the -4 in full. Slot 2's marker would
           // have given -3, so the result tells which source was used.
           previous[4] = 1;
           o.previous_suggestions = previous;
         },
     .suggested = {{5, -4}},
     .flags = {},
     .hypo_adjusted = false,
     .increased_period = 0,
     .days_since_change = 1},
};

TEST(ComputeDay, Rules) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case builds a new week, prescription and options, so no setup can affect the next.
    HistoryWindow window = SteadyWeek();
    Prescription prescription = EngineRx();
    ComputeOptions options;
    c.setup(window, prescription, options);
    const DayComputation result = ComputeDay(window, prescription, options);

    OneBased<double, 13> want_suggested{};
    // The arrays start at 0, so a column or flag the case does not list is expected to be 0.
    for (const auto& [column, units] : c.suggested) want_suggested[column] = units;
    OneBased<int, 8> want_flags{};
    for (int t : c.flags) want_flags[t] = 1;
    for (int column = 1; column <= 13; ++column) {
      // Doses are doubles, hence the small tolerance.
      EXPECT_NEAR(result.day.insulin_suggested[column], want_suggested[column], 1e-9) << "column " << column;
    }
    EXPECT_EQ(result.day.glucose_flag, want_flags);
    EXPECT_EQ(result.hypo_adjusted, c.hypo_adjusted);
    EXPECT_EQ(result.increased_period, c.increased_period);
    if (c.days_since_change >= 0) {
      EXPECT_EQ(result.days_since_change, c.days_since_change);
    }
    // Everything but the results is the day as it came.
    DayRecord unchanged = result.day;
    // The two result fields are set back to the input, so one comparison covers all other fields.
    // It holds for the regimen too, because no case asks for the default.
    unchanged.insulin_suggested = window.slot[1].insulin_suggested;
    unchanged.glucose_flag = window.slot[1].glucose_flag;
    EXPECT_EQ(unchanged, window.slot[1]);
  }
}

TEST(ComputeDay, RegimenZeroTakesThePrescriptionsOnlyForToday) {
  HistoryWindow window = SteadyWeek();
  SetRegimen(window, 2);
  window.slot[1].regimen = 0;
  window.slot[1].reaction[1] = 1;
  // Only regimen 2 looks at column 12 for the night, and the 6 units keep the reduction of 2
  // unclamped.
  window.slot[2].insulin_taken[12] = 6;
  Prescription prescription = EngineRx();
  prescription.regimen = 2;

  ComputeOptions today;
  // This option alone lets regimen 0 be replaced. The same window is computed again below without
  // it.
  today.default_regimen = true;
  const DayComputation computed_today = ComputeDay(window, prescription, today);
  EXPECT_EQ(computed_today.day.regimen, 2);
  EXPECT_EQ(computed_today.day.insulin_suggested[12], -2);

  // Yesterday keeps regimen 0, whose night insulin is column 9 (yesterday's dose 12).
  const DayComputation computed_yesterday = ComputeDay(window, prescription);
  EXPECT_EQ(computed_yesterday.day.regimen, 0);
  EXPECT_EQ(computed_yesterday.day.insulin_suggested[9], -2);
  EXPECT_EQ(computed_yesterday.day.insulin_suggested[12], 0);
}

TEST(LookupSupplement, FirstRowWhoseHighCoversTheGlucose) {
  SupplementTable valid;
  SetTable(valid, {{0, 100, -1}, {101, 200, 2}, {201, 999, 5}});
  SupplementTable gap_in_lows;  // only the highs are compared
  // The second row starts at 500 and ends at 200. A glucose of 150 still takes it, since only the
  // 200 is compared.
  SetTable(gap_in_lows, {{0, 100, -1}, {500, 200, 2}, {201, 999, 5}});
  SupplementTable incomplete;  // no row up to 999
  // 300 equals the last high and is found, while 301 goes past it and meets only zero rows, so
  // nothing is found.
  SetTable(incomplete, {{0, 100, -1}, {101, 300, 2}});
  const SupplementTable empty{};

  struct LookupCase {
    const SupplementTable* table;
    int glucose;
    bool found;
    int row;
    double units;
  };
  const LookupCase cases[] = {
      {&valid, 0, true, 1, -1},        {&valid, 100, true, 1, -1},      {&valid, 101, true, 2, 2},
      {&valid, 999, true, 3, 5},       {&gap_in_lows, 150, true, 2, 2}, {&incomplete, 300, true, 2, 2},
      {&incomplete, 301, false, 0, 0}, {&empty, 120, false, 0, 0},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.glucose);
    const SupplementLookup got = LookupSupplement(*c.table, c.glucose);
    EXPECT_EQ(got.found, c.found);
    EXPECT_EQ(got.row, c.row);
    EXPECT_EQ(got.units, c.units);
  }
}

TEST(DaysSinceChange, CountsBackFromYesterday) {
  struct DaysCase {
    const char* name;
    void (*setup)(HistoryWindow& w);
    int want;
  };
  // Expected counts are the first differing slot minus 2: a dose changed in slot 4 gives 2, a
  // regimen changed in slot 5 gives 3. When today itself differs, slot 2 is already unequal and
  // the count is 0.
  const DaysCase cases[] = {
      {"same regimen and doses all week", [](HistoryWindow&) {}, 6},
      {"first day of the file",
       [](HistoryWindow& w) {
         for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
       },
       0},
      {"today's dose changed", [](HistoryWindow& w) { w.slot[1].insulin_taken[1] = 11; }, 0},
      {"today's dose not entered: yesterday's is the reference",
       [](HistoryWindow& w) { w.slot[1].insulin_taken[1] = 0; }, 6},
      {"a column outside the regimen counts", [](HistoryWindow& w) { w.slot[4].insulin_taken[13] = 1; }, 2},
      {"supplements do not count", [](HistoryWindow& w) { w.slot[3].insulin_taken[2] = 5; }, 6},
      {"another regimen ends the count", [](HistoryWindow& w) { w.slot[5].regimen = 2; }, 3},
      {"today's regimen differs from the whole week", [](HistoryWindow& w) { w.slot[1].regimen = 3; }, 0},
  };
  for (const DaysCase& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryWindow window = SteadyWeek();
    c.setup(window);
    EXPECT_EQ(DaysSinceChange(window), c.want);
  }
}

// In mmol/L a glucose and the limit or table row it meets are judged at their shown tenths: 141
// and 140 mg/dL both show as 7.8, 79 and 80 both as 4.4, so neither is above or below the other
// there; in mg/dL they are. The day keeps its glucoses as given.
TEST(DoseEngine, GlucosesAreJudgedAsShown) {
  struct Case {
    const char* name;
    // One value drives several results at once: the flag and supplement for breakfast, the
    // reduction of the night's insulin, and the increase for period 2.
    int glucose;  // before breakfast today (and, for the increase, before lunch on three days)
    GlucoseUnit unit;
    int flag;              // before breakfast
    double supplement;     // breakfast supplement, table rows ...-140 (1 unit) and 141-... (2 units)
    bool reduced;          // below the lower limit 80
    int increased_period;  // the before-lunch glucose above the upper limit on three days
  };
  constexpr GlucoseUnit kMg = GlucoseUnit::kMgPerDl;
  constexpr GlucoseUnit kMmol = GlucoseUnit::kMmolPerL;
  const Case kCases[] = {
      {"141 above 140", 141, kMg, 1, 2, false, 2},   {"7.8 not above 7.8", 141, kMmol, 0, 1, false, 0},
      {"7.9 above 7.8", 142, kMmol, 1, 2, false, 2}, {"140 at the limit", 140, kMmol, 0, 1, false, 0},
      {"79 below 80", 79, kMg, 1, -4, true, 0},      {"4.4 not below 4.4", 79, kMmol, 0, -4, false, 0},
      {"4.3 below 4.4", 78, kMmol, 1, -4, true, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Prescription p = EngineRx();
    for (int t = 1; t <= 8; ++t) {
      p.glucose_upper[t] = 140;
      p.glucose_lower[t] = 80;
    }
    // The row edges sit on the limits, so 141 moves between two rows with the unit. In mg/dL it
    // takes the row ending at 200 (2 units); in mmol/L it shows the same as 140 and takes that row
    // (1 unit).
    SetTable(p.supplement_tables[1], {{0, 79, -4}, {80, 119, 0}, {120, 140, 1}, {141, 200, 2}, {201, 999, 4}});
    HistoryWindow w = SteadyWeek();
    w.slot[1].glucose[2] = c.glucose;
    // High values are repeated before lunch to give period 2 its evidence. Before breakfast only
    // today is high, and yesterday's 100 keeps period 1 out. Low values leave lunch alone.
    if (c.glucose > 100) SetGlucose(w, 4, {c.glucose, c.glucose, c.glucose});
    ComputeOptions options;
    options.unit = c.unit;
    const DayComputation computed = ComputeDay(w, p, options);
    EXPECT_EQ(computed.day.glucose_flag[2], c.flag);
    EXPECT_EQ(computed.day.insulin_suggested[2], c.supplement);
    // 79 gets -4 units in both units of measure, but only in mg/dL is it under 80 and the dose
    // reduced.
    EXPECT_EQ(computed.hypo_adjusted, c.reduced);
    EXPECT_EQ(computed.increased_period, c.increased_period);
    // In mmol/L this shows that the converted glucoses do not reach the caller.
    EXPECT_EQ(computed.day.glucose, w.slot[1].glucose);
  }
}

// A damaged prescription's limits far beyond any glucose are judged in mmol/L without overflow:
// no glucose is above the upper limit, every one is in the last row.
TEST(DoseEngine, FarLimitsAreJudgedInMmol) {
  Prescription p = EngineRx();
  // The largest value a 32-bit int holds, so any arithmetic on it in that type would overflow
  // while converting.
  for (int t = 1; t <= 8; ++t) p.glucose_upper[t] = 2147483647;
  // A single row with a high far beyond the range of an int must still cover the glucose of 400.
  SetTable(p.supplement_tables[1], {{0, 1e20, 3}});
  HistoryWindow w = SteadyWeek();
  w.slot[1].glucose[2] = 400;
  ComputeOptions options;
  options.unit = GlucoseUnit::kMmolPerL;
  const DayComputation computed = ComputeDay(w, p, options);
  // 400 would be flagged under the standard limit of 150; the missing flag shows that the huge
  // limit stayed huge after conversion.
  EXPECT_EQ(computed.day.glucose_flag[2], 0);
  EXPECT_EQ(computed.day.insulin_suggested[2], 3);
}

}  // namespace
}  // namespace glucoplan
