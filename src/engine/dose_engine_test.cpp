/*
 * Tests the dose calculation mainly through one table of cases. Each case starts from the same
 * steady week and prescription, changes a few values and lists the results that should differ from
 * 0, so side effects in other columns or flags fail too. Because the steady week yields no
 * suggestions and no flags, what a case expects follows from its own changes. Separate tests cover
 * the regimen default, the supplement lookup and the count of days since a change.
 */
#include "engine/dose_engine.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

constexpr int M = GLUCOSE_MISSING;

// Row r occupies positions 3r-2, 3r-1 and 3r, so row 2 fills positions 4, 5 and 6. Give at most
// ten rows, the number the lookup reads.
void SetTable(SupplementTable& table, std::initializer_list<SupplementRow> rows) {
  // Unused rows keep a high of 0, which no positive glucose can match.
  table.fill(0);
  int r = 1;
  for (const SupplementRow& row : rows) {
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
  p.days_to_wait = 3;
  p.regimen = 1;
  for (int t = 1; t <= 8; ++t) {
    p.glucose_upper[t] = 150;
    p.glucose_lower[t] = 70;
  }
  // The four tables disagree on purpose: a glucose of 160 gives 2, 0, 6 and 3 units in tables 1 to
  // 4, so using the wrong table shows in the result.
  SetTable(p.supplement_tables[1], {{0, 69, -4}, {70, 119, 0}, {120, 150, 1}, {151, 200, 2}, {201, 999, 4}});
  SetTable(p.supplement_tables[2], {{0, 99, -1}, {100, 199, 0}, {200, 999, 1.5}});
  SetTable(p.supplement_tables[3], {{0, 69, -2}, {70, 150, 2}, {151, 999, 6}});
  SetTable(p.supplement_tables[4], {{0, 150, 1}, {151, 999, 3}});
  for (int period = 1; period <= 4; ++period) {
    p.hypo_reduction[period] = -2;
    // In order: acceptable earlier glucoses needed, high glucoses needed, days looked back, units
    // of increase.
    p.hyper_rule[period] = {1, 2, 3, 1};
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
    // 100 lies within the limits and gives 0 units in both well-day tables. The sick-day tables
    // give 2 and 1 units for it, which is why the sick cases also expect supplements at times they
    // leave alone.
    day.glucose.fill(100);
    // Columns 1, 3, 7 and 9 answer for periods 2, 3, 4 and 1 under regimen 1. Each dose is well
    // above 2 units, so a reduction is clamped only where a case lowers the dose.
    day.insulin_taken[1] = 10;
    day.insulin_taken[3] = 20;
    day.insulin_taken[7] = 8;
    day.insulin_taken[9] = 12;
    // With 0 here, the total dose protection sees just the doses taken yesterday.
    day.insulin_suggested.fill(0);
  }
  return w;
}

void SetRegimen(HistoryWindow& w, int regimen) {
  // The whole week changes together; a regimen differing between today and yesterday would bring
  // the days since change to 0.
  for (int k = 1; k <= kWindowDays; ++k) w.slot[k].regimen = regimen;
}

// Glucose time t of slots 1, 2, 3 ... in turn.
void SetGlucose(HistoryWindow& w, int t, std::initializer_list<int> values) {
  // The list may hold at most seven values, one for each slot.
  int k = 1;
  for (int v : values) w.slot[k++].glucose[t] = v;
}

// Before-lunch glucoses high today and two days ago, missing yesterday; the after-breakfast
// glucose measured and in range today only; increase of 1.5 units for period 2.
void LunchEvidence(HistoryWindow& w, Prescription& p, ComputeOptions&) {
  // With a look-back of 3 days the values below give two high glucoses, from slots 1 and 3, and
  // one acceptable earlier glucose, from slot 1. Both counts just meet the rule, so a case that
  // removes one of them prevents the increase.
  p.hyper_rule[2] = {1, 2, 3, 1.5};
  SetGlucose(w, 4, {200, M, 200});
  SetGlucose(w, 3, {100, M, M});
}

// Columns and flags left out of the lists are expected to be 0, not ignored.
struct Case {
  const char* name;
  void (*setup)(HistoryWindow& w, Prescription& p, ComputeOptions& options);
  std::vector<std::pair<int, double>> suggested;  // the columns that are not 0
  std::vector<int> flags;                         // the glucose times flagged
  bool hypo_adjusted;
  int increased_period;
  int days_since_change;  // -1: not checked
};

const Case kCases[] = {
    {"steady week in range: nothing to change", [](HistoryWindow&, Prescription&, ComputeOptions&) {}, {}, {},
     false, 0, 6},

    // Supplements
    {"worked example: night low -2 clamped to yesterday's 1.5", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       // 55 is below 70, so the night insulin in column 9 is reduced. The rule asks for -2, but
       // yesterday's dose of 1.5 allows only -1.5; the 120 before breakfast separately earns 1
       // unit.
       w.slot[1].glucose[1] = 55;
       w.slot[1].glucose[2] = 120;
       w.slot[2].insulin_taken[9] = 1.5;
     }, {{2, 1}, {9, -1.5}}, {1}, true, 0, 0},
    {"glucose equal to a row's high takes that row", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].glucose[2] = 150;
       // 200 is above the upper limit and gets flag 4, while 150 equals it and gets none. No
       // increase follows, because yesterday's 100 before lunch was in range.
       w.slot[1].glucose[4] = 200;
     }, {{2, 1}, {5, 2}}, {4}, false, 0, 6},
    {"bedtime supplement on a well day from the well-bedtime table", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].glucose[8] = 250;
     }, {{11, 1.5}}, {8}, false, 0, 6},
    {"bedtime supplement not allowed when well: none, but flag 8", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       p.bedtime_supp_well = "N";
       w.slot[1].glucose[8] = 250;
     }, {}, {8}, false, 0, 6},
    {"sick day: sick tables, the well bedtime setting does not apply", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       p.bedtime_supp_well = "N";
       w.slot[1].sick = 'Y';
       w.slot[1].glucose[2] = 160;
       // 160 reads 6 units from table 3 before breakfast but 3 from table 4 at bedtime. The
       // untouched 100s before lunch and supper each give 2.
       w.slot[1].glucose[8] = 160;
     }, {{2, 6}, {5, 2}, {8, 2}, {11, 3}}, {2, 8}, false, 0, 6},
    {"sick day with bedtime supplements not allowed when sick", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       p.bedtime_supp_sick = "N";
       w.slot[1].sick = 'Y';
       w.slot[1].glucose[8] = 160;
     }, {{2, 2}, {5, 2}, {8, 2}}, {8}, false, 0, 6},
    {"missing glucoses give no supplement", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].glucose.fill(M);
     }, {}, {}, false, 0, 6},

    // Hypoglycemia reduction
    {"night low, regimen 2: column 12 from yesterday's dose", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       SetRegimen(w, 2);
       w.slot[1].glucose[1] = 55;
       // A decoy: measured against today's 1 unit the reduction would be clamped to -1, whereas
       // yesterday's 6 allows the full -2.
       w.slot[1].insulin_taken[12] = 1;
       w.slot[2].insulin_taken[12] = 6;
     }, {{12, -2}}, {1}, true, 0, 0},
    {"night low, regimen 3: column 12", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       SetRegimen(w, 3);
       w.slot[1].glucose[1] = 55;
       w.slot[2].insulin_taken[12] = 6;
     }, {{12, -2}}, {1}, true, 0, 0},
    {"night low, regimen 4: column 3", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       SetRegimen(w, 4);
       w.slot[1].glucose[1] = 55;
       w.slot[2].insulin_taken[3] = 6;
     }, {{3, -2}}, {1}, true, 0, 0},
    {"night low, regimen 6: column 13", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       SetRegimen(w, 6);
       w.slot[1].glucose[1] = 55;
       w.slot[2].insulin_taken[13] = 6;
     }, {{13, -2}}, {1}, true, 0, 0},
    {"night low with yesterday's dose 0: the suggestion is 0", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].glucose[1] = 55;
       // The clamp leaves nothing to suggest, yet the reduction still counts as made, so the
       // increase is not examined and the days since change stay 0.
       w.slot[2].insulin_taken[9] = 0;
     }, {}, {1}, true, 0, 0},
    {"daytime reaction reduces relative to today's dose", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].reaction[2] = 2;
       // The opposite of the night cases: period 2 is limited by today's 1.5 units, not by
       // yesterday's 10.
       w.slot[1].insulin_taken[1] = 1.5;
     }, {{1, -1.5}}, {}, true, 0, 0},
    {"several periods each reduce their own column", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].reaction[1] = 1;
       // Period 1 reduces column 9 and period 3 column 3; one reduction does not stop the next.
       w.slot[1].reaction[3] = 1;
     }, {{9, -2}, {3, -2}}, {}, true, 0, 0},
    {"low after-breakfast glucose: flag 3 and column 1; a high odd time is not flagged",
     [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       // Time 3 belongs to period 2, whose insulin under regimen 1 is column 1.
       w.slot[1].glucose[3] = 60;
       w.slot[1].glucose[5] = 250;
     }, {{1, -2}}, {3}, true, 0, 0},
    {"reaction with a preventable cause cancels the period despite a low without cause",
     [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].glucose[1] = 55;
       w.slot[1].reaction[1] = 1;
       // The cause cancels the reduction but not flag 1, which depends on the glucose alone. With
       // nothing reduced, the increase is examined and 6 days are counted.
       w.slot[1].reaction_cause[1] = 2;
     }, {}, {1}, false, 0, 6},
    {"cause of the low glucose cancels; the supplement still applies", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].glucose[2] = 60;
       // The supplement of -4 stays whole, since yesterday's routine dose of 10 in column 1 more
       // than covers it.
       w.slot[1].glucose_cause[2] = 1;
     }, {{2, -4}}, {2}, false, 0, 6},
    {"a cause given for an in-range glucose does not cancel", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].reaction[1] = 1;
       // The 100 at time 2 is not low, so its cause explains nothing and the reaction still
       // reduces column 9.
       w.slot[1].glucose_cause[2] = 3;
     }, {{9, -2}}, {}, true, 0, 0},
    {"a glucose equal to the lower limit is not low", [](HistoryWindow& w, Prescription&, ComputeOptions&) {
       w.slot[1].glucose[1] = 70;
       // 70 also falls in the table row from 70 to 119, so there is no supplement either.
       w.slot[1].glucose[2] = 70;
     }, {}, {}, false, 0, 6},
    {"any reduction blocks every increase", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // The reaction belongs to period 4 and the evidence to period 2, which shows that the block
       // is not limited to one period.
       w.slot[1].reaction[4] = 1;
     }, {{7, -2}, {5, 2}}, {4}, true, 0, 0},

    // Hyperglycemia increase
    {"increase evidence: n_high 2, n_ok 1, column 1", LunchEvidence, {{1, 1.5}, {5, 2}}, {4}, false, 2, 6},
    {"after-breakfast glucose never measured: no increase, flag 3", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // The two high glucoses remain but no acceptable earlier one is left, so the outcome turns
       // from an increase to a request to check time 3.
       w.slot[1].glucose[3] = M;
     }, {{5, 2}}, {3, 4}, false, 0, 6},
    {"the earliest period wins", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // Periods 1 and 2 now both qualify. Period 1 gets its 1 unit in column 9 and the search
       // ends before column 1 is reached; the supplements of both times stay.
       SetGlucose(w, 2, {180, 180, 180});
     }, {{9, 1}, {2, 2}, {5, 2}}, {2, 4}, false, 1, 6},
    {"an earlier-time glucose equal to the lower limit is acceptable", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       w.slot[1].glucose[3] = 70;
     }, {{1, 1.5}, {5, 2}}, {4}, false, 2, 6},
    {"a dose-time glucose equal to the upper limit is not high", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // Today's value fails at once, so the earlier highs are not considered. The 150 still earns
       // the 1 unit of its table row.
       w.slot[1].glucose[4] = 150;
     }, {{5, 1}}, {}, false, 0, 6},
    {"today's dose-time glucose missing: no increase", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // The two earlier highs would satisfy the rule by themselves; what is lacking is a high
       // glucose today.
       SetGlucose(w, 4, {M, 200, 200});
     }, {}, {}, false, 0, 6},
    {"an earlier dose-time glucose in range disqualifies", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // 140 is below the upper limit of 150, so this day turns from evidence into a refusal.
       w.slot[3].glucose[4] = 140;
     }, {{5, 2}}, {4}, false, 0, 6},
    {"an earlier low earlier-time glucose disqualifies", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       w.slot[3].glucose[3] = 60;
     }, {{5, 2}}, {4}, false, 0, 6},
    {"an earlier reaction in the period disqualifies (no flag 3 either)", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // Without the reaction, this missing glucose would lead to flag 3. The reaction in slot 2
       // disqualifies the period first, so the flag is not set.
       w.slot[1].glucose[3] = M;
       w.slot[2].reaction[2] = 1;
     }, {{5, 2}}, {4}, false, 0, 6},
    {"an earlier glucose cause disqualifies", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // A cause rules out the period although the glucose it belongs to is a high 200.
       w.slot[3].glucose_cause[4] = 2;
     }, {{5, 2}}, {4}, false, 0, 6},
    {"hyper_days limits the look-back", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // Only slots 1 and 2 are read, so the high glucose in slot 3 is out of reach and the count
       // stays at 1 of 2.
       p.hyper_rule[2].hyper_days = 2;
     }, {{5, 2}}, {4}, false, 0, 6},
    {"routine dose different 3 days ago: 2 days since the change, days_to_wait 3 blocks", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // 9 against today's 10 stops the count at slot 4, after slots 2 and 3 matched. The
       // supplement and flag 4 do not depend on the waiting time.
       w.slot[4].insulin_taken[1] = 9;
     }, {{5, 2}}, {4}, false, 0, 2},
    {"days since change equal to days_to_wait allows the increase", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       LunchEvidence(w, p, o);
       // One slot further back than in the case above: 3 days counted, and 3 days to wait are just
       // met.
       w.slot[5].insulin_taken[1] = 9;
     }, {{1, 1.5}, {5, 2}}, {4}, false, 2, 3},
    {"a regimen-0 slot ends the count and is skipped by the evidence", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       p.days_to_wait = 1;
       // The change count stops here with 1, which is why the waiting time is lowered. The
       // evidence passes over the slot and finds two highs and two acceptable glucoses in slots 1
       // and 2.
       w.slot[3] = EmptyWindowSlot();
       SetGlucose(w, 4, {200, 200});
     }, {{1, 1}, {5, 2}}, {4}, false, 2, 1},

    // First day of the file: six empty slots
    {"first day: no increase while days_to_wait is 3", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
       // Needs just one high glucose, so the single day has enough evidence and the waiting time
       // alone prevents the increase.
       p.hyper_rule[1] = {1, 1, 3, 1};
       w.slot[1].glucose[2] = 200;
     }, {{2, 2}}, {2}, false, 0, 0},
    {"first day: increase with days_to_wait 0", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
       // 0 days since change now satisfies the wait, and column 9 is raised by 1 unit on the
       // evidence of today alone.
       p.days_to_wait = 0;
       p.hyper_rule[1] = {1, 1, 3, 1};
       w.slot[1].glucose[2] = 200;
     }, {{2, 2}, {9, 1}}, {2}, false, 1, 0},
    {"first day: a negative supplement meets no routine dose and becomes 0", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
       // With a limit of 50 the 60 is not low, so no reduction starts, while the supplement table
       // still gives -4 for it. The protection cases below use the same arrangement.
       p.glucose_lower[4] = 50;
       w.slot[1].glucose[4] = 60;
     }, {}, {}, false, 0, 0},

    // Total dose protection
    {"supplement -4 before lunch with yesterday's routine 3: -3", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       p.glucose_lower[4] = 50;
       w.slot[1].glucose[4] = 60;
       // -4 against a routine dose of 3 becomes -3. Slot 3 has 0 in this column, so the days since
       // change drop to 1.
       w.slot[2].insulin_taken[4] = 3;
     }, {{5, -3}}, {}, false, 0, 1},
    {"yesterday's routine suggestion counts in the protection", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       p.glucose_lower[4] = 50;
       w.slot[1].glucose[4] = 60;
       w.slot[2].insulin_taken[4] = 3;
       // The routine dose counts as 3 plus 0.5, which limits the supplement to -3.5.
       w.slot[2].insulin_suggested[4] = 0.5;
     }, {{5, -3.5}}, {}, false, 0, 1},
    {"yesterday never computed (-100) counts as 0, not as a dose", [](HistoryWindow& w, Prescription& p, ComputeOptions&) {
       p.glucose_lower[4] = 50;
       w.slot[1].glucose[4] = 60;
       w.slot[2].insulin_taken[4] = 3;
       // Added as if it were a dose, -100 would make the routine dose -97 and turn the supplement
       // into +97.
       w.slot[2].insulin_suggested.fill(SUGGESTION_NEVER_COMPUTED);
     }, {{5, -3}}, {}, false, 0, 1},
    {"the report's previous suggestions replace slot 2's", [](HistoryWindow& w, Prescription& p, ComputeOptions& o) {
       p.glucose_lower[4] = 50;
       w.slot[1].glucose[4] = 60;
       w.slot[2].insulin_taken[4] = 3;
       w.slot[2].insulin_suggested.fill(SUGGESTION_NEVER_COMPUTED);
       OneBased<double, 13> previous{};
       // 3 plus 1 covers the supplement exactly, so -4 stands; slot 2's own values would have
       // limited it to -3.
       previous[4] = 1;
       o.previous_suggestions = previous;
     }, {{5, -4}}, {}, false, 0, 1},
};

TEST(ComputeDay, Rules) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HistoryWindow window = SteadyWeek();
    Prescription prescription = EngineRx();
    ComputeOptions options;
    // The setup works on fresh copies, so no case can influence the next.
    c.setup(window, prescription, options);
    const DayComputation result = ComputeDay(window, prescription, options);

    OneBased<double, 13> want_suggested{};
    for (const auto& [column, units] : c.suggested) want_suggested[column] = units;
    OneBased<int, 8> want_flags{};
    for (int t : c.flags) want_flags[t] = 1;
    for (int column = 1; column <= 13; ++column) {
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
    // Puts back the two result fields and compares the rest. The regimen must match as well,
    // because these cases leave the regimen default off.
    unchanged.insulin_suggested = window.slot[1].insulin_suggested;
    unchanged.glucose_flag = window.slot[1].glucose_flag;
    EXPECT_EQ(unchanged, window.slot[1]);
  }
}

TEST(ComputeDay, RegimenZeroTakesThePrescriptionsOnlyForToday) {
  HistoryWindow window = SteadyWeek();
  SetRegimen(window, 2);
  window.slot[1].regimen = 0;
  // A night reaction reveals which regimen was used: the reduction lands in column 12 under
  // regimen 2 and in column 9 under regimen 0.
  window.slot[1].reaction[1] = 1;
  window.slot[2].insulin_taken[12] = 6;
  Prescription prescription = EngineRx();
  prescription.regimen = 2;

  ComputeOptions today;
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
  // Row 2 has a low above its high, yet 150 must still land there because 200 is the first high
  // that reaches it.
  SetTable(gap_in_lows, {{0, 100, -1}, {500, 200, 2}, {201, 999, 5}});
  SupplementTable incomplete;  // no row up to 999
  // Rows 3 to 10 have a high of 0, so 301 finds no row and comes back as not found, with row 0 and
  // 0 units.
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
      {&valid, 0, true, 1, -1},        {&valid, 100, true, 1, -1},       {&valid, 101, true, 2, 2},
      {&valid, 999, true, 3, 5},       {&gap_in_lows, 150, true, 2, 2},  {&incomplete, 300, true, 2, 2},
      {&incomplete, 301, false, 0, 0}, {&empty, 120, false, 0, 0},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.glucose);
    const SupplementLookup got = LookupSupplement(*c.table, c.glucose);
    EXPECT_EQ(got.found, c.found);
    // The row is checked too, since units alone cannot tell a miss from a row that gives 0.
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
  // Each expected number is the index of the first slot that differs, less 2: a dose in slot 4
  // gives 2, another regimen in slot 5 gives 3, and no difference at all gives 6.
  const DaysCase cases[] = {
      {"same regimen and doses all week", [](HistoryWindow&) {}, 6},
      {"first day of the file", [](HistoryWindow& w) {
         for (int k = 2; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
       }, 0},
      {"today's dose changed", [](HistoryWindow& w) { w.slot[1].insulin_taken[1] = 11; }, 0},
      {"today's dose not entered: yesterday's is the reference", [](HistoryWindow& w) {
         // The reference becomes yesterday's 10, which every earlier day matches; comparing with
         // the 0 itself would give 0 days.
         w.slot[1].insulin_taken[1] = 0;
       }, 6},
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

}  // namespace
}  // namespace glucoplan
