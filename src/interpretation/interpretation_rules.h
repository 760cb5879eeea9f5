// The fixed-threshold rules of the interpretation topics: percentages, the overall score and its
// grade, the comments on medians, hypoglycemia advice, variability and monitoring grades, the
// sentence naming the insulin that controls a time of day (ControllingColumn), and the
// interpretation menu's replies and topic cycle.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/regimen.h"
#include "interpretation/slot_stats.h"

namespace glucoplan {

inline constexpr int kTopicCount = 7;
inline constexpr int kPatternsTopic = 5;
inline constexpr int kMonitoringTopic = 7;
inline constexpr std::array<std::string_view, 8> kTopicNames = {
    "",         "Summary",     "Overall control",       "Hypo glycemia", "Hyperglycemia",
    "Patterns", "Variability", "Adequacy of monitoring"};

// x out of n as a whole-number percentage: OneDecimal(100 x / n) rounded, halves up; 0 when n
// is 0.
int WholePercent(double x, double n);

// The summary's overall score from the whole-number percentages within, above and below range,
// the checks per day r (one decimal) and the trends of the last 2 weeks against the window.
int OverallScore(int within, int above, int below, double checks_per_day, const SlotStats& total, int days);
std::string_view ScoreGrade(int score);

// The comment on a median m against the limits L and U ("Low" ... "Limits unrealistic"), all
// three given in unit as they are shown (ShownStatistic); "High" and "Very high" reach 25 and 50
// mg/dL above U.
std::string_view ControlComment(double median, double lower, double upper, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// The advice beside a time of day on the hypoglycemia page; second is "" for one-line advice.
struct Advice {
  std::string_view first;
  std::string_view second;
};
Advice HypoAdvice(double low_recent, double count_recent);

// The variability text for an interquartile range.
std::string_view VariabilityText(double interquartile_range);

// The grade of the average number of checks per day r (one decimal).
std::string_view MonitoringGrade(double checks_per_day, const SlotStats& total);

// "The before bedtime NPH insulin controls this glucose" and the like (trailing blanks of the
// insulin's name left out); "The basal rate controls this glucose" for column 13.
std::string ControllingInsulinSentence(int column, int regimen, std::string_view intermediate_insulin);

// The interpretation menu's replies.
enum class MenuAction { kRefused, kNextTopic, kTopic, kTable, kDates, kEnd };
struct MenuReply {
  MenuAction action = MenuAction::kRefused;
  int topic = 0;  // 1..7 for kTopic
};
MenuReply ParseMenuReply(std::string_view reply);

// The topic RETURN opens: 1 at the start, one more after each RETURN, and back to 1 whenever
// the last topic (adequacy of monitoring) starts.
class TopicCycle {
 public:
  int NextTopic() const { return next_topic_; }
  // The topic RETURN opens now, counting on to the next one.
  int TakeReturn();
  // A topic starts (by RETURN or by its number).
  void Started(int topic);

 private:
  int next_topic_ = 1;
};

}  // namespace glucoplan
