/*
 * Explains why a dose was or was not increased for hyperglycemia by testing six conditions against
 * the stored days. EvaluateHyperglycemia picks the slots to examine, counts the readings and
 * records which conditions hold. HyperText runs it once on construction and words the result,
 * either as one summary screen or as four detail pages with the actual values. Whether the dose
 * was increased is taken from the stored suggestion, while the plus and minus marks come from the
 * conditions tested here.
 */
#include "advice/hyper_explanation.h"

#include <cmath>

#include "advice/hypo_explanation.h"
#include "common/glucose.h"
#include "common/numbers.h"
#include "engine/dose_engine.h"

namespace glucoplan {

namespace {

std::string TimeName(int t) { return std::string(kGlucoseTimeNames[static_cast<std::size_t>(t)]); }
bool Present(int glucose) { return glucose != GLUCOSE_MISSING; }
std::string Mark(bool met) { return met ? "+" : "-"; }

// The first routine column whose dose on `other` differs from the reference dose of the base
// day (its own dose, or the day before's when it took none): the change the count stopped at.
int FirstChangedColumn(const DayRecord& base, const DayRecord& before_base, const DayRecord& other) {
  for (int c = 1; c <= kInsulinColumns; ++c) {
    if (IsSupplementColumn(c)) continue;
    // A dose of 0 on the base day counts as not taken, so the day before stands in. With 0 on the
    // base day, 10 before it and 10 on the other day, the column is unchanged.
    const double reference = base.insulin_taken[c] != 0 ? base.insulin_taken[c] : before_base.insulin_taken[c];
    if (reference != other.insulin_taken[c]) return c;
  }
  // Columns start at 1, so 0 is free to mean that no column changed.
  return 0;
}

// Uses the same fallback as FirstChangedColumn, so the "changed to" figure on the screen is the
// one that was compared.
double ReferenceDose(const DayRecord& base, const DayRecord& before_base, int c) {
  return base.insulin_taken[c] != 0 ? base.insulin_taken[c] : before_base.insulin_taken[c];
}

// Routine columns other than c whose suggested change on the change slot keeps c from being
// increased: a reduction anywhere, or an increase of a dose judged no later than c's.
std::vector<int> OtherChanges(const ExplanationData& data, const DoseWords& words, int c) {
  std::vector<int> columns;
  // An empty result also stands for a day without data. Callers have to test HasData themselves,
  // or a missing day would pass as a day with no other change.
  if (!data.window.HasData(words.change_slot)) return columns;
  const DayRecord& day = data.window[words.change_slot];
  for (int a = 1; a <= kInsulinColumns; ++a) {
    if (a == c || IsSupplementColumn(a)) continue;
    const double s = day.insulin_suggested[a];
    // If c is judged by glucose time 6, an increase judged by time 4 or 6 blocks it and one judged
    // by time 8 does not. A reduction blocks it whatever its glucose time.
    if (s < 0 || (s > 0 && data.affected[a] <= data.affected[c])) columns.push_back(a);
  }
  return columns;
}

class HyperText {
 public:
  HyperText(const ExplanationData& data, const ExplainedDose& dose)
      : data_(data), dose_(dose), words_(WordsFor(dose, data.affected)), eval_(EvaluateHyperglycemia(data, dose)) {}

  std::vector<std::string> Heading() const {
    const int hd = eval_.days_checked;
    std::string insulin = dose_.column == 13 ? " basal rate" : " " + data_.InsulinName(dose_.column) + " insulin";
    std::vector<std::string> lines = {data_.heading, ""};
    lines.push_back(words_.dose_word + insulin + (eval_.increased ? " WAS" : " was NOT") + " increased due to");
    lines.push_back(std::string("hyperglycemia because ALL of conditions 1-6 below ") +
                    (eval_.increased ? "WERE" : "were NOT") + " met.");
    lines.emplace_back("Conditions met have a (+); those not met have a minus (-).");
    lines.emplace_back();
    // Cuts the two characters of the possessive ending, turning "YESTERDAY'S" into "YESTERDAY".
    std::string from = "Data is checked from " + words_.change_word.substr(0, words_.change_word.size() - 2);
    // One day adds nothing, two add "1 prior day." and three add "2 prior days." The count is the
    // prescribed one, even where the window ends before that many days.
    if (hd != 1) from += " and" + NumberText(hd - 1) + "prior day";
    from += hd > 2 ? "s." : ".";
    lines.push_back(from);
    lines.emplace_back();
    return lines;
  }

  void Condition(std::vector<std::string>& lines, int n, bool full_stop = true) const {
    const Prescription& rx = data_.prescription;
    const int t = words_.glucose_time;
    const int early = EarlyGlucoseTime(words_.period);
    const int p = words_.period;
    const HyperRule& rule = rx.hyper_rule[p];
    const std::string mark = Mark(eval_.met[static_cast<std::size_t>(n)]);
    switch (n) {
      case 1:
        lines.push_back(mark + " 1. " + words_.change_word + " " + TimeName(t) + " glucose MUST be above" +
                        GlucoseTextNoTrailingBlank({rx.glucose_upper[t]}, data_.unit) + ".");
        break;
      case 2:
        lines.push_back(mark + " 2. ALL " + TimeName(early) + " glucoses checked MUST be" +
                        GlucoseText({rx.glucose_lower[early]}, data_.unit) + "or more, and if");
        lines.emplace_back("     hyperglycemic, have no preventable cause.");
        lines.push_back(Required(rule.hyper_no_hypo_count));
        break;
      case 3:
        lines.push_back(mark + " 3. ALL " + TimeName(t) + " glucoses checked MUST be above" +
                        GlucoseText({rx.glucose_upper[t]}, data_.unit));
        lines.emplace_back("     and have no preventable cause.");
        lines.push_back(Required(rule.hyper_high_count));
        break;
      case 4:
        // The detail page drops the full stop, as the list of actual reactions follows directly.
        lines.push_back(mark + " 4. No hypoglycemic reactions during this period" + (full_stop ? "." : ""));
        break;
      case 5:
        lines.push_back(mark + " 5. At least" + NumberText(rx.days_to_wait) + "day" + (rx.days_to_wait > 1 ? "s" : "") +
                        " between changes in routine insulin or regimen.");
        break;
      default:
        lines.push_back(mark + " 6. No other suggested change in " + words_.change_word + " routine insulin.");
        break;
    }
  }

  std::vector<std::string> Screen() const {
    std::vector<std::string> lines = Heading();
    for (int n = 1; n <= 6; ++n) Condition(lines, n);
    lines.emplace_back();
    lines.emplace_back("Do you want a further explanation? ( Enter Y or N, RETURN = N )");
    return lines;
  }

  std::array<std::vector<std::string>, 4> Pages() const {
    const Prescription& rx = data_.prescription;
    const ExplanationWindow& w = data_.window;
    const int t = words_.glucose_time;
    const int early = EarlyGlucoseTime(words_.period);
    const int p = words_.period;
    const int cs = words_.change_slot;
    std::array<std::vector<std::string>, 4> pages;

    std::vector<std::string>& a = pages[0];
    a = Heading();
    Condition(a, 1);
    // Slot 0 never has data, so a change that is not known yet also reads "not checked".
    a.push_back(std::string("     Actual value =") + (w.HasData(cs) && Present(w[cs].glucose[t])
                                                          ? GlucoseText({w[cs].glucose[t]}, data_.unit)
                                                          : std::string(" not checked")));
    Condition(a, 2);
    // The condition tests the lower limit, but the upper limit is passed on because it decides
    // which values get their preventable cause printed.
    GlucoseValues(a, early, rx.glucose_upper[early]);

    Condition(pages[1], 3);
    GlucoseValues(pages[1], t, rx.glucose_upper[t]);

    std::vector<std::string>& c = pages[2];
    Condition(c, 4, false);
    PrintLine line("     Actual values: ");
    for (int k : eval_.examined) {
      line.Tab(25).Add(w.label[static_cast<std::size_t>(k)] + ":").Tab(34);
      line.Add(w.HasData(k) ? SeverityName(w[k].reaction[p]) : "not checked");
      c.push_back(line.str());
      // Starting afresh leaves the "Actual values:" label on the first day's line only; the tabs
      // keep the later days aligned under it.
      line = PrintLine();
    }
    if (eval_.examined.empty()) c.push_back(line.str());

    std::vector<std::string>& d = pages[3];
    Condition(d, 5);
    ChangeDays(d);
    Condition(d, 6);
    if (!w.HasData(cs)) {
      d.emplace_back("     * no data to check");
    } else {
      for (int col : OtherChanges(data_, words_, dose_.column)) {
        const bool reduced = w[cs].insulin_suggested[col] < 0;
        d.push_back("     * it was suggested that the " + data_.InsulinName(col) + " be " +
                    (reduced ? "reduced." : "increased."));
        // The list ends at the first reduction. Increases in earlier columns have been printed by
        // then, and later columns are left out.
        if (reduced) break;
      }
    }
    return pages;
  }

 private:
  static std::string Required(double count) {
    return "     (" + NumberText(count) + "value" + (count == 1 ? "" : "s") + " required )";
  }

  // One line per examined day, the first on the "Actual values:" line.
  void GlucoseValues(std::vector<std::string>& lines, int t, int upper) const {
    const ExplanationWindow& w = data_.window;
    PrintLine line("     Actual values:  ");
    for (int k : eval_.examined) {
      line.Tab(25).Add(w.label[static_cast<std::size_t>(k)] + ":").Tab(33);
      if (!w.HasData(k) || !Present(w[k].glucose[t])) {
        line.Add(" not checked");
      } else {
        line.Add(GlucoseText({w[k].glucose[t]}, data_.unit));
        // The cause is shown only for a value above the limit; lower readings are printed without
        // one.
        if (w[k].glucose[t] > upper) line.Add(" (preventable cause = " + CauseName(w[k].glucose_cause[t]) + ")");
      }
      lines.push_back(line.str());
      line = PrintLine();
    }
    if (eval_.examined.empty()) lines.push_back(line.str());
  }

  // Condition 5's days: what changed, if anything, between each day and the day before it.
  void ChangeDays(std::vector<std::string>& lines) const {
    const ExplanationWindow& w = data_.window;
    const int j0 = eval_.base_slot;
    const DayRecord& base = w[j0];
    // The base day stays fixed while the other day moves back. With base slot 2 and 3 days to
    // wait, slot 2 is compared with slots 3, 4 and 5 in turn, and the first change found ends the
    // list. Testing k + 1 keeps the earlier day inside the window.
    for (int k = j0; k <= j0 + data_.prescription.days_to_wait - 1 && k + 1 <= kExplanationSlots; ++k) {
      PrintLine line;
      line.Tab(25).Add(w.label[static_cast<std::size_t>(k)] + ":").Tab(34);
      const DayRecord& before = w[k + 1];
      if (!w.HasData(k)) {
        lines.push_back(line.Add("not checked").str());
        continue;
      }
      if (base.regimen != before.regimen) {
        lines.push_back(
            line.Add("insulin regimen was changed to").Number(base.regimen).Add("from").Number(before.regimen).str());
        return;
      }
      // The slot after the base is inside the window here, since the loop condition has already
      // held for k + 1.
      if (const int col = FirstChangedColumn(base, w[j0 + 1], before)) {
        // The basal rate has no dose time to name. For the others the insulin kind is cut to its
        // first three letters.
        const std::string name = col == 13
                                     ? std::string("basal rate")
                                     : std::string(kDoseTimeNames[static_cast<std::size_t>(DoseTimeOfColumn(col))]) +
                                           " " + data_.KindName(col).substr(0, 3);
        lines.push_back(line.Add(name + " was changed to")
                            .Number(ReferenceDose(base, w[j0 + 1], col))
                            .Add("from")
                            .Number(before.insulin_taken[col])
                            .str());
        return;
      }
      lines.push_back(line.Add("NO change in routine insulin or regimen").str());
    }
  }

  const ExplanationData& data_;
  const ExplainedDose dose_;
  const DoseWords words_;
  const HyperEvaluation eval_;
};

}  // namespace

int DaysSinceChangeFrom(const ExplanationWindow& window, int base_slot) {
  if (!window.HasData(base_slot)) return 0;
  HistoryWindow counted;
  // Shifts the days so that the base slot becomes slot 1 of the counted window: from base slot 2,
  // slots 2, 3, 4 become 1, 2, 3. Slots past the end of the explanation window are left as
  // HistoryWindow creates them.
  for (int k = 1; k <= kWindowDays && base_slot + k - 1 <= kExplanationSlots; ++k) {
    counted.slot[k] = window[base_slot + k - 1];
  }
  return DaysSinceChange(counted);
}

HyperEvaluation EvaluateHyperglycemia(const ExplanationData& data, const ExplainedDose& dose) {
  const DoseWords words = WordsFor(dose, data.affected);
  const ExplanationWindow& w = data.window;
  const Prescription& rx = data.prescription;
  const int t = words.glucose_time;
  const int early = EarlyGlucoseTime(words.period);
  const int p = words.period;
  const int cs = words.change_slot;
  HyperEvaluation eval;
  // Rules are kept by period from 1 up, so a dose without a period returns the default evaluation.
  if (p < 1) return eval;
  const HyperRule& rule = rx.hyper_rule[p];
  eval.increased = cs != 0 && w[cs].insulin_suggested[dose.column] > 0;
  eval.days_checked = static_cast<int>(std::lround(rule.hyper_days));
  // From change slot 2 with 3 days, slots 2, 3 and 4 are examined; from slot 7 only 7 and 8
  // remain. With change slot 0, tomorrow takes up one of the days although it has no data.
  for (int k = cs; k <= cs + eval.days_checked - 1 && k <= kExplanationSlots; ++k) eval.examined.push_back(k);

  eval.met[1] = cs != 0 && w[cs].glucose[t] > rx.glucose_upper[t];

  int n_ok = 0;
  int n_high = 0;
  bool early_violation = false;
  bool late_violation = false;
  bool reaction = false;
  for (int k : eval.examined) {
    if (!w.HasData(k)) continue;
    const DayRecord& day = w[k];
    // A missing reading neither counts nor violates, but one that is too low or has a preventable
    // cause fails condition 2 whatever the count.
    if (Present(day.glucose[early])) {
      if (day.glucose[early] >= rx.glucose_lower[early] && day.glucose_cause[early] == 0) {
        ++n_ok;
      } else {
        early_violation = true;
      }
    }
    if (Present(day.glucose[t])) {
      // With 2 high values required, high, missing, high meets condition 3, while high, high,
      // normal does not: the normal reading sets the violation.
      if (day.glucose[t] > rx.glucose_upper[t] && day.glucose_cause[t] == 0) {
        ++n_high;
      } else {
        late_violation = true;
      }
    }
    if (day.reaction[p] != 0) reaction = true;
  }
  eval.met[2] = !early_violation && n_ok >= rule.hyper_no_hypo_count;
  eval.met[3] = !late_violation && n_high >= rule.hyper_high_count;
  eval.met[4] = !reaction;

  // While the change day is still tomorrow, the days since the last change are counted from today.
  eval.base_slot = cs == 0 ? 1 : cs;
  eval.days_since_change = DaysSinceChangeFrom(w, eval.base_slot);
  eval.met[5] = rx.days_to_wait <= eval.days_since_change;
  // The HasData test comes first because OtherChanges is empty for a day without data too.
  eval.met[6] = w.HasData(cs) && OtherChanges(data, words, dose.column).empty();
  return eval;
}

std::vector<std::string> HyperglycemiaLines(const ExplanationData& data, const ExplainedDose& dose) {
  return HyperText(data, dose).Screen();
}

std::array<std::vector<std::string>, 4> HyperglycemiaDetailPages(const ExplanationData& data,
                                                                 const ExplainedDose& dose) {
  return HyperText(data, dose).Pages();
}

}  // namespace glucoplan
