/*
 * Supplies the wording and the judgements for entering a day's values: the prompt for each group
 * of cells, the alerts a value sets off, and the questions about preventable causes. High glucose
 * together with ketones is checked from both sides, so the alert comes whichever is entered last:
 * GlucoseAlerts looks up the ketones already in the day, and KetonesAlertDue looks up the
 * glucoses. Limits come from the prescription, and every comparison with them goes through Below
 * or Above.
 */
#include "entry/alerts.h"

#include "common/glucose.h"
#include "common/numbers.h"

namespace glucoplan {

GroupPrompt PromptOf(CellGroup group) {
  switch (group) {
    case CellGroup::kGlucose: return {"Enter glucose value, Return = same", 1, ""};
    case CellGroup::kInsulin: return {"Enter insulin dose taken, Return = same", 1, ""};
    case CellGroup::kReactions:
      return {"Enter hypoglcemic reaction:  0 = None, 1 = Mild, 2 = Moderate, 3 = Severe", 1, ""};
    case CellGroup::kSick: return {"Enter whether sick ( Y = yes, N = no )", 1, ""};
    case CellGroup::kKetones:
      return {"Enter urinary ketones:  / = not checked, N = none, T = trace, S = small", 25, "M = medium, L = large"};
    case CellGroup::kActivity:
      return {"Enter activity:  0 = none, 1 = much less than usual, 2 = less than usual", 18,
              "3 = usual, 4 = more than usual, 5 = maximal, RETURN = usual"};
    case CellGroup::kDiet:
      return {"Enter calories:  0 = none, 1 = much less than usual, 2 = less than usual", 18,
              "3 = usual, 4 = more than usual, 5 = feast, RETURN = usual"};
    case CellGroup::kComment:
      return {"Enter comment (if any) for this day and press RETURN when done", 1,
              "Note: pressing the  /  deletes the comment"};
    case CellGroup::kWeight: return {"Enter weight", 1, ""};
  }
  // Reached only by a value that is none of the listed groups; it gets an empty prompt.
  return {};
}

namespace {

// Decides by exclusion: whatever is not 0, N or T counts.
bool SmallOrMore(char ketones) { return ketones != '0' && ketones != 'N' && ketones != 'T'; }

// Reading and limit are converted alike before they are compared. Both tests are strict, so a
// reading equal to its limit is neither below nor above it.
bool Below(int glucose, int limit, GlucoseUnit unit) { return JudgedMgdl(glucose, unit) < JudgedMgdl(limit, unit); }
bool Above(int glucose, int limit, GlucoseUnit unit) { return JudgedMgdl(glucose, unit) > JudgedMgdl(limit, unit); }

}  // namespace

// One reading can raise two alerts, such as high glucose and ketones, and they come back in the
// order tested.
std::vector<std::string_view> GlucoseAlerts(int t, int glucose, const DayRecord& day, const Prescription& rx,
                                            GlucoseUnit unit) {
  std::vector<std::string_view> alerts;
  // The marker for a missing value must not be compared with limits as if it were a reading.
  if (glucose == GLUCOSE_MISSING) return alerts;
  if (Below(glucose, rx.call_doctor[1], unit)) alerts.push_back(kLowGlucoseAlert);
  if (Above(glucose, rx.call_doctor[2], unit)) alerts.push_back(kHighGlucoseAlert);
  const int period = PeriodOfGlucoseTime(t);
  if (Above(glucose, rx.call_doctor[4], unit) && SmallOrMore(day.ketones[period])) alerts.push_back(kKetonesAlert);
  return alerts;
}

// Both bounds belong to the normal range.
bool GlucoseOutOfRange(int t, int glucose, const Prescription& rx, GlucoseUnit unit) {
  return glucose != GLUCOSE_MISSING &&
         (Below(glucose, rx.glucose_lower[t], unit) || Above(glucose, rx.glucose_upper[t], unit));
}

std::string GlucoseCauseQuestion(int t, const Prescription& rx, GlucoseUnit unit) {
  return "Enter the PREVENTABLE CAUSE of the " + std::string(kGlucoseTimeNames[static_cast<std::size_t>(t)]) +
         " glucose (normal=" + GlucoseText({rx.glucose_lower[t]}, unit) + "-" +
         GlucoseTextNoTrailingBlank({rx.glucose_upper[t]}, unit) + ")";
}

std::string ReactionCauseQuestion(int p) {
  return "Enter the PREVENTABLE CAUSE of the " + std::string(kPeriodNames[static_cast<std::size_t>(p)]) +
         " hypoglycemic reaction";
}

bool KetonesAlertDue(int p, char letter, const DayRecord& day, const Prescription& rx, GlucoseUnit unit) {
  if (letter != 'S' && letter != 'M' && letter != 'L') return false;
  // Either of the period's two glucoses is enough.
  return Above(day.glucose[EarlyGlucoseTime(p)], rx.call_doctor[4], unit) ||
         Above(day.glucose[LateGlucoseTime(p)], rx.call_doctor[4], unit);
}

// 0 means that no cause is given, while nullopt means that the key is not an answer at all.
// Capital and small letters count alike: D and d both give 2.
std::optional<int> CauseOfKey(const Key& key) {
  if (key.IsReturn()) return 0;
  if (!key.IsChar()) return std::nullopt;
  switch (key.ch) {
    case ' ':
    case 'N':
    case 'n': return 0;
    case 'A':
    case 'a': return 1;
    case 'D':
    case 'd': return 2;
    case 'I':
    case 'i': return 3;
    case 'S':
    case 's': return 4;
    case 'O':
    case 'o': return 5;
    default: return std::nullopt;
  }
}

}  // namespace glucoplan
