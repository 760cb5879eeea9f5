/*
 * Pins the interpretation rules at their boundaries, mostly through tables of cases run in a loop.
 * Scores, grades, comments and advice are checked on both sides of many thresholds, since moving a
 * limit or swapping < for <= changes the text a patient reads. The later tests join functions
 * together: ControllingColumn feeds the insulin sentence, and TakeReturn and Started are called in
 * turn as a menu would.
 */
#include "interpretation/interpretation_rules.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(InterpretationRules, WholePercent) {
  struct Case {
    double x, n;
    int percent;
  };
  // 1 of 8 is 12.5 and must go up to 13; 0 of 0 must give 0 without dividing.
  const Case kCases[] = {{1, 3, 33}, {2, 3, 67}, {1, 8, 13}, {7, 10, 70}, {0, 0, 0}, {3, 3, 100}};
  for (const Case& c : kCases) EXPECT_EQ(WholePercent(c.x, c.n), c.percent) << c.x << " of " << c.n;
}

// The percentages and the check rate are the same for every row, so any distance from 79 comes
// from the trends alone, in steps of 5.
TEST(InterpretationRules, OverallScoreAndTrends) {
  struct Case {
    const char* what;
    double low_recent, below, high_recent, above;
    int days;
    int score;
    // The grade is taken from the adjusted score: 79 is "Very good", but rising lows bring it to
    // 74 and so down to "Good".
    std::string_view grade;
  };
  // W = 70, A = 20, B = 10, r = 3.5: INT(14 - 6 - 3 + 14 + 60) = 79 before the trends.
  const Case kCases[] = {
      {"no trend", 1, 1, 2, 2, 14, 79, "Very good"},
      {"lows exactly one a day more: no change", 28, 14, 2, 2, 14, 79, "Very good"},
      {"lows rising", 30, 20, 2, 2, 28, 74, "Good"},
      {"lows falling", 0, 84, 2, 2, 28, 84, "Very good"},
      {"highs falling", 1, 1, 0, 84, 28, 84, "Very good"},
      {"highs rising", 1, 1, 30, 0, 28, 74, "Good"},
      {"both better", 0, 84, 0, 84, 28, 89, "Very good"},
  };
  for (const Case& c : kCases) {
    SlotStats total;
    total.low_recent = c.low_recent;
    total.below = c.below;
    total.high_recent = c.high_recent;
    total.above = c.above;
    const int score = OverallScore(70, 20, 10, 3.5, total, c.days);
    EXPECT_EQ(score, c.score) << c.what;
    EXPECT_EQ(ScoreGrade(score), c.grade) << c.what;
  }
}

TEST(InterpretationRules, ScoreGrades) {
  struct Case {
    int score;
    std::string_view grade;
  };
  // Pairs of neighbouring scores straddle each limit, 40, 60, 75 and 90; the limit itself belongs
  // to the better grade.
  const Case kCases[] = {{39, "Needs improvement"}, {40, "Fair"},      {59, "Fair"},     {60, "Good"}, {74, "Good"},
                         {75, "Very good"},         {89, "Very good"}, {90, "Excellent"}};
  for (const Case& c : kCases) EXPECT_EQ(ScoreGrade(c.score), c.grade) << c.score;
}

TEST(InterpretationRules, ControlCommentBoundaries) {
  struct Case {
    double median;
    std::string_view comment;
  };
  // Limits 70 to 150: a quarter of the range is 20.
  const Case kCases[] = {
      {69.5, "Low"},        {70, "Caution"},    {89.75, "Caution"},   {90, "Excellent"},
      {109.5, "Excellent"}, {110, "Very good"}, {149.5, "Very good"}, {150, "High"},
      {174.5, "High"},      {175, "Very high"}, {199.5, "Very high"}, {200, "Limits unrealistic"},
  };
  // The unit is left at its default, mg/dL, so the upper steps fall at 150 + 25 = 175 and 150 + 50
  // = 200.
  for (const Case& c : kCases) EXPECT_EQ(ControlComment(c.median, 70, 150), c.comment) << c.median;
}

TEST(InterpretationRules, HypoAdvice) {
  struct Case {
    double low_recent, count_recent;
    std::string_view first, second;
  };
  // The third and fifth rows both have one low: 9 recent values ask for more data, 10 are enough
  // for "Good".
  const Case kCases[] = {
      {4, 14, "* Reduce the appropriate", "insulin"},
      {2, 14, "* Consider adjusting the", "amount or timing of meals"},
      {1, 9, "* More glucose values are", "needed for interpretation"},
      {0, 10, "Excellent", ""},
      {1, 10, "Good", ""},
  };
  for (const Case& c : kCases) {
    const Advice advice = HypoAdvice(c.low_recent, c.count_recent);
    EXPECT_EQ(advice.first, c.first);
    EXPECT_EQ(advice.second, c.second);
  }
}

TEST(InterpretationRules, VariabilityAndMonitoringGrades) {
  EXPECT_EQ(VariabilityText(4.75), "Suspect - practically none");
  EXPECT_EQ(VariabilityText(5), "Excellent - minimal variability");
  EXPECT_EQ(VariabilityText(20), "Very good - minor variability");
  EXPECT_EQ(VariabilityText(40), "Better than average");
  EXPECT_EQ(VariabilityText(119.5), "Typical but a problem");
  EXPECT_EQ(VariabilityText(120), "Variability is a major problem");

  // Only the counts above and below range matter to the monitoring grade, and a single low is
  // enough to change it.
  SlotStats in_range;
  SlotStats out_of_range;
  out_of_range.below = 1;
  EXPECT_EQ(MonitoringGrade(0.9, in_range), "too little");
  EXPECT_EQ(MonitoringGrade(1, in_range), "fair");
  EXPECT_EQ(MonitoringGrade(2.4, out_of_range), "increase since glucoses are outside target range");
  // From 2.5 checks a day the values outside the range no longer count, so the same statistics now
  // grade as "good".
  EXPECT_EQ(MonitoringGrade(2.5, out_of_range), "good");
  EXPECT_EQ(MonitoringGrade(4, in_range), "excellent");
  EXPECT_EQ(MonitoringGrade(5, in_range), "may be excessive");
}

TEST(InterpretationRules, InsulinThatControlsATimeOfDay) {
  struct Case {
    int regimen, time;
    int column;
    std::string_view sentence;
  };
  // The time is the glucose being explained, and the sentence names the dose behind it: in regimen
  // 2, time 2 (before breakfast) is put down to the bedtime dose. Regimens 0 and 7 must give a
  // usable column too.
  const Case kCases[] = {
      {2, 2, 12, "The before bedtime NPH insulin controls this glucose"},
      {1, 1, 9, "The before dinner NPH insulin controls this glucose"},
      {4, 2, 3, "The before breakfast ULTRALENTE insulin controls this glucose"},
      {3, 6, 4, "The before lunch REGULAR insulin controls this glucose"},
      {6, 1, 13, "The basal rate controls this glucose"},
      {7, 5, 3, "The before breakfast NPH insulin controls this glucose"},  // read as regimen 1
      {0, 8, 7, "The before dinner REGULAR insulin controls this glucose"},
  };
  for (const Case& c : kCases) {
    const int column = ControllingColumn(c.regimen, c.time);
    EXPECT_EQ(column, c.column) << "regimen " << c.regimen << " time " << c.time;
    // The name is passed padded with blanks, which must not reach the sentence. Regimen 4 says
    // ULTRALENTE although NPH is passed, so the name also depends on the regimen.
    EXPECT_EQ(ControllingInsulinSentence(column, c.regimen, "NPH                 "), c.sentence);
  }
}

TEST(InterpretationRules, MenuReplies) {
  struct Case {
    std::string_view reply;
    MenuAction action;
    int topic;
  };
  // An empty reply means RETURN, but a blank is refused: replies are not trimmed. "8" is the first
  // digit past the last topic, and "12" is refused whole, not read as topic 1.
  const Case kCases[] = {
      {"", MenuAction::kNextTopic, 0}, {"t", MenuAction::kTable, 0},   {"T", MenuAction::kTable, 0},
      {"d", MenuAction::kDates, 0},    {"0", MenuAction::kEnd, 0},     {"1", MenuAction::kTopic, 1},
      {"7", MenuAction::kTopic, 7},    {"8", MenuAction::kRefused, 0}, {"12", MenuAction::kRefused, 0},
      {" ", MenuAction::kRefused, 0},  {"x", MenuAction::kRefused, 0},
  };
  for (const Case& c : kCases) {
    const MenuReply reply = ParseMenuReply(c.reply);
    EXPECT_EQ(reply.action, c.action) << "'" << c.reply << "'";
    EXPECT_EQ(reply.topic, c.topic) << "'" << c.reply << "'";
  }
}

TEST(InterpretationRules, ReturnVisitsTheTopicsInTurn) {
  TopicCycle cycle;
  std::vector<int> opened;
  // Eight turns, one more than there are topics, so that the wrap back to 1 is seen.
  for (int i = 0; i < 8; ++i) {
    const int topic = cycle.TakeReturn();
    cycle.Started(topic);
    opened.push_back(topic);
  }
  EXPECT_EQ(opened, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));

  cycle.Started(3);  // a topic chosen by its number leaves RETURN where it was
  // The eighth RETURN opened topic 1 and left 2 as the next.
  EXPECT_EQ(cycle.NextTopic(), 2);
  cycle.Started(7);  // except the last one, which starts the round again
  EXPECT_EQ(cycle.NextTopic(), 1);
}

}  // namespace
}  // namespace glucoplan
