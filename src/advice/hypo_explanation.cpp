/*
 * Judges whether the period that decides a dose change had hypoglycemia and words the result as
 * two screens. EvaluateHypoglycemia reads one day record, that of the change slot, and settles for
 * three signs whether each is there, whether it counts and which cause cancels it. Both screen
 * builders call it afresh and share one heading, so the short screen and the detail screen show
 * the same stars. WordsFor comes first in each, because the slot, the period and the glucose time
 * t are taken from it.
 */
#include "advice/hypo_explanation.h"

#include "common/glucose.h"
#include "common/numbers.h"
#include "engine/dose_engine.h"

namespace glucoplan {

namespace {

std::string TimeName(int t) { return std::string(kGlucoseTimeNames[static_cast<std::size_t>(t)]); }

// Strictly below the limit: with a lower limit of 70, a glucose of 69 is low and 70 is not. The
// missing test keeps an unmeasured glucose from being judged by its marker value.
bool LowGlucose(const DayRecord& day, const Prescription& p, int t) {
  return day.glucose[t] != GLUCOSE_MISSING && day.glucose[t] < p.glucose_lower[t];
}

std::string Mark(const HypoItem& item) { return item.marked ? "*" : " "; }

std::vector<std::string> HeadingLines(const ExplanationData& data, const ExplainedDose& dose, const DoseWords& words) {
  const int t = words.glucose_time;
  const int early = EarlyGlucoseTime(words.period);
  std::string insulin = dose.column == 13 ? " basal rate" : " " + data.InsulinName(dose.column) + " insulin";
  return {data.heading,
          "",
          words.actual_word + insulin + " affects " + words.change_word,
          TimeName(early) + " and " + TimeName(t) + " glucose values.",
          "",
          "To find hypoglycemia, conditions 1, 2 OR 3 must exist ( * means they do )",
          ""};
}

// The cause line under a sign, when the sign is there.
void AddCauseLines(std::vector<std::string>& lines, const HypoItem& item, int item_number, int t) {
  PrintLine line("     Preventable cause:");
  line.Tab(35).Add("none").Tab(53).Add(CauseName(item.cause_code));
  // One line is enough when no cause was set or when it came from this very sign. Otherwise its
  // origin is named: a reaction (item 3) with source 1 ends in "(from", and the early glucose
  // follows on the next line at column 53.
  if (item.cause_source == 0 || item.cause_source == item_number) {
    lines.push_back(line.str());
    return;
  }
  lines.push_back(line.Add(" (from ").str());
  PrintLine from;
  from.Tab(53);
  if (item.cause_source == 3) {
    from.Add("hypoglycemic reaction)");
  } else {
    // t is the period's own glucose time whichever item is printed, so source 1 goes back through
    // the period to reach the early time.
    from.Add(TimeName(item.cause_source == 1 ? EarlyGlucoseTime(PeriodOfGlucoseTime(t)) : t)).Add(" glucose)");
  }
  lines.push_back(from.str());
}

}  // namespace

std::string SeverityName(int code) {
  // The lower bound is tested on the signed code, since -1 cast to size_t would become a huge
  // index.
  return code >= 0 && code <= 3 ? std::string(kSeverityNames[static_cast<std::size_t>(code)]) : "?";
}

std::string CauseName(int code) {
  return code >= 0 && code <= 5 ? std::string(kCauseNames[static_cast<std::size_t>(code)]) : "?";
}

HypoEvaluation EvaluateHypoglycemia(const ExplanationData& data, const ExplainedDose& dose) {
  const DoseWords words = WordsFor(dose, data.affected);
  const int t = words.glucose_time;
  const int early = EarlyGlucoseTime(words.period);
  const int p = words.period;
  HypoEvaluation result;
  // Without a record, or without a period to index the reaction arrays, no sign exists and both
  // screens print without a star.
  if (!data.window.HasData(words.change_slot) || p < 1) return result;
  const DayRecord& day = data.window[words.change_slot];
  const Prescription& rx = data.prescription;
  result.item[1].exists = LowGlucose(day, rx, early);
  result.item[2].exists = LowGlucose(day, rx, t);
  result.item[3].exists = day.reaction[p] != 0;

  // The first preventable cause of the period, in the order the explanation names them.
  int code = 0;
  // The source numbers are the item numbers, which lets AddCauseLines compare the two.
  int source = 0;
  if (LowGlucose(day, rx, early) && day.glucose_cause[early] != 0) {
    code = day.glucose_cause[early];
    source = 1;
  } else if (LowGlucose(day, rx, t) && day.glucose_cause[t] != 0) {
    code = day.glucose_cause[t];
    source = 2;
  } else if (day.reaction_cause[p] != 0) {
    code = day.reaction_cause[p];
    source = 3;
  }
  // Any preventable cause in the period cancels every sign, as in the calculation itself.
  const bool preventable = HasPreventableHypoglycemiaCause(day, rx, p);
  // The signs that exist share one verdict and one cause. If a low early glucose with cause 2
  // cancels the period and there was also a reaction, items 1 and 3 both get code 2 and source 1,
  // and neither is starred.
  for (int i = 1; i <= 3; ++i) {
    HypoItem& item = result.item[static_cast<std::size_t>(i)];
    if (!item.exists) continue;
    item.marked = !preventable;
    if (preventable) {
      item.cause_code = code;
      item.cause_source = source;
    }
  }
  return result;
}

std::vector<std::string> HypoglycemiaLines(const ExplanationData& data, const ExplainedDose& dose) {
  const DoseWords words = WordsFor(dose, data.affected);
  const HypoEvaluation eval = EvaluateHypoglycemia(data, dose);
  const int t = words.glucose_time;
  const int early = EarlyGlucoseTime(words.period);
  const Prescription& rx = data.prescription;
  std::vector<std::string> lines = HeadingLines(data, dose, words);
  const std::string no_cause = "     AND there was no preventable cause.";
  for (int i = 1; i <= 2; ++i) {
    const int time = i == 1 ? early : t;
    lines.push_back(PrintLine(Mark(eval.item[static_cast<std::size_t>(i)]))
                        .Add(i == 1 ? " 1. " : " 2. ")
                        .Add(words.change_word + " " + TimeName(time) + " glucose was below the target level of")
                        .Add(GlucoseText({rx.glucose_lower[time]}, data.unit))
                        .str());
    lines.push_back(no_cause);
  }
  lines.push_back(Mark(eval.item[3]) + " 3. There was a hypoglycemic reaction during this period");
  lines.push_back(no_cause);
  lines.emplace_back();
  lines.emplace_back("Do you want a further explanation ( Enter Y or N, RETURN = N )");
  return lines;
}

std::vector<std::string> HypoglycemiaDetailLines(const ExplanationData& data, const ExplainedDose& dose) {
  const DoseWords words = WordsFor(dose, data.affected);
  const HypoEvaluation eval = EvaluateHypoglycemia(data, dose);
  const int t = words.glucose_time;
  const int early = EarlyGlucoseTime(words.period);
  const int p = words.period;
  const Prescription& rx = data.prescription;
  const bool has_data = data.window.HasData(words.change_slot);
  const DayRecord& day = data.window[words.change_slot];
  // Indexed by slot, which counts backwards in time: 0 is tomorrow, 1 today, 2 yesterday. The
  // change slot must lie in 0 to 2.
  static constexpr std::string_view kFrom[] = {"TOMORROW )", "TODAY )", "YESTERDAY )"};

  std::vector<std::string> lines = HeadingLines(data, dose, words);
  lines.push_back(PrintLine("     ITEM")
                      .Tab(35)
                      .Add("REQUIRED")
                      .Tab(53)
                      .Add("YOUR DATA ( FROM ")
                      .Add(kFrom[words.change_slot])
                      .str());
  lines.emplace_back();
  for (int i = 1; i <= 2; ++i) {
    const int time = i == 1 ? early : t;
    const HypoItem& item = eval.item[static_cast<std::size_t>(i)];
    PrintLine line(Mark(item));
    line.Add(Picture("##.", i)).Add(" ").Add(TimeName(time)).Add(" glucose");
    line.Tab(35).Add("less than").Add(GlucoseText({rx.glucose_lower[time]}, data.unit)).Tab(52);
    if (has_data && day.glucose[time] != GLUCOSE_MISSING) {
      line.Add(GlucoseText({day.glucose[time]}, data.unit));
    } else {
      // The leading space after Tab(52) starts the words in column 53, in line with the heading
      // and the reaction's text.
      line.Add(" not checked");
    }
    lines.push_back(line.str());
    if (has_data && LowGlucose(day, rx, time)) AddCauseLines(lines, item, i, t);
  }
  PrintLine reaction(Mark(eval.item[3]) + " 3. Hypoglycemic reaction");
  reaction.Tab(35)
      .Add("mild/mod/severe")
      .Tab(53)
      .Add(has_data && p >= 1 ? SeverityName(day.reaction[p]) : "not checked");
  lines.push_back(reaction.str());
  if (has_data && p >= 1 && day.reaction[p] != 0) AddCauseLines(lines, eval.item[3], 3, t);
  return lines;
}

}  // namespace glucoplan
