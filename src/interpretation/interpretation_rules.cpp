/*
 * Turns counts, medians and rates into the wording and scores of the interpretation topics, and
 * menu replies into actions. The grading functions are chains of thresholds tested in order, so
 * each test relies on the earlier ones having failed. The only state is TopicCycle's next topic,
 * which moves on with TakeReturn and is reset by Started.
 */
#include "interpretation/interpretation_rules.h"

#include <cmath>

#include "common/text.h"

namespace glucoplan {

namespace {

// Meal names of the injection times 1..4, as the hypoglycemia sentence says them.
constexpr std::array<std::string_view, 5> MEAL_NAMES = {"", "before breakfast", "before lunch", "before dinner",
                                                        "before bedtime"};

}  // namespace

int WholePercent(double x, double n) {
  // Avoids 0 / 0 when nothing was recorded.
  if (n == 0) return 0;
  return static_cast<int>(std::floor(OneDecimal(100 * x / n) + 0.5));
}

int OverallScore(int within, int above, int below, double checks_per_day, const SlotStats& total, int days) {
  // In tenths, so that 0.2 W - 0.3 A - 0.3 B + 4 r + 60 is exact before its floor.
  const long tenths_of_checks = Tenths(checks_per_day);
  // With 70, 20, 10 and 3.5 checks this is 140 - 60 - 30 + 140 + 600 = 790, a score of 79.
  const long tenths = 2L * within - 3L * above - 3L * below + 4 * tenths_of_checks + 600;
  // Integer division cuts toward zero, so a negative sum needs its own form to round down: -5
  // tenths gives -1, not 0.
  int score = static_cast<int>(tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10));
  // recent / 14 against overall / days, compared without dividing.
  const double d = days;
  // True when the recent lows exceed the overall rate by more than one a day. 30 recent against 20
  // in 28 days: 30 * 28 = 840 is over (20 + 28) * 14 = 672, so 5 points go. Exactly one a day
  // changes nothing.
  if (total.low_recent * d > (total.below + d) * RECENT_DAYS) {
    score -= 5;
  } else if (total.low_recent * d < (total.below - d) * RECENT_DAYS) {
    score += 5;
  }
  // The highs are judged apart from the lows, so the two trends can add up to 10 points or cancel
  // out.
  if (total.high_recent * d < (total.above - d) * RECENT_DAYS) {
    score += 5;
  } else if (total.high_recent * d > (total.above + d) * RECENT_DAYS) {
    score -= 5;
  }
  return score;
}

std::string_view ScoreGrade(int score) {
  if (score < 40) return "Needs improvement";
  if (score < 60) return "Fair";
  if (score < 75) return "Good";
  if (score < 90) return "Very good";
  return "Excellent";
}

std::string_view ControlComment(double m, double lower, double upper, GlucoseUnit unit) {
  const double range = upper - lower;
  if (m < lower) return "Low";
  if (m < lower + 0.25 * range) return "Caution";
  if (m < lower + 0.5 * range) return "Excellent";
  if (m < upper) return "Very good";
  if (m < upper + InUnit(25, unit)) return "High";
  // Only the fixed steps of 25 and 50 mg/dL need converting; the quarter and half of the range are
  // already in the caller's unit.
  if (m < upper + InUnit(50, unit)) return "Very high";
  return "Limits unrealistic";
}

// Frequent lows are answered first, so 4 lows bring the advice to reduce insulin even with fewer
// than 10 values.
Advice HypoAdvice(double low_recent, double count_recent) {
  if (low_recent > 3) return {"* Reduce the appropriate", "insulin"};
  if (low_recent > 1) return {"* Consider adjusting the", "amount or timing of meals"};
  if (count_recent < 10) return {"* More glucose values are", "needed for interpretation"};
  if (low_recent == 0) return {"Excellent", ""};
  return {"Good", ""};
}

std::string_view VariabilityText(double q) {
  if (q < 5) return "Suspect - practically none";
  if (q < 20) return "Excellent - minimal variability";
  if (q < 40) return "Very good - minor variability";
  if (q < 80) return "Better than average";
  if (q < 120) return "Typical but a problem";
  return "Variability is a major problem";
}

std::string_view MonitoringGrade(double r, const SlotStats& total) {
  if (r < 1) return "too little";
  if (r < 2.5) {
    return total.above > 0 || total.below > 0 ? "increase since glucoses are outside target range" : "fair";
  }
  if (r < 4) return "good";
  if (r < 5) return "excellent";
  return "may be excessive";
}

std::string ControllingInsulinSentence(int column, int regimen, std::string_view intermediate_insulin) {
  if (column == 13) return "The basal rate controls this glucose";
  const int time = DoseTimeOfColumn(column);
  const int kind = KindOfColumn(column);
  const std::string kind_name = InsulinKindName(regimen, intermediate_insulin, kind);
  // Guards the table index; a time outside 1..4 gets an empty meal name.
  const std::string_view meal = time >= 1 && time <= 4 ? MEAL_NAMES[static_cast<std::size_t>(time)] : "";
  return "The " + std::string(meal) + " " + kind_name + " insulin controls this glucose";
}

MenuReply ParseMenuReply(std::string_view reply) {
  if (reply.empty()) return {MenuAction::kNextTopic};
  if (reply == "T" || reply == "t") return {MenuAction::kTable};
  if (reply == "D" || reply == "d") return {MenuAction::kDates};
  if (reply == "0") return {MenuAction::kEnd};
  if (reply.size() == 1 && reply[0] >= '1' && reply[0] <= '0' + kTopicCount) {
    return {MenuAction::kTopic, reply[0] - '0'};
  }
  return {};
}

int TopicCycle::TakeReturn() {
  const int topic = next_topic_;
  next_topic_ = next_topic_ >= kTopicCount ? 1 : next_topic_ + 1;
  return topic;
}

// Matters when the last topic is picked by number; reached by RETURN, TakeReturn has already
// wrapped to 1.
void TopicCycle::Started(int topic) {
  if (topic == kMonitoringTopic) next_topic_ = 1;
}

}  // namespace glucoplan
