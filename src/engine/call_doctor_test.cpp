/*
 * Checks the counting, the limits and the wording of the call-the-doctor messages. Each table case
 * changes a quiet week, sets its own limits and passes the counts on to CallDoctorMessages, so
 * counting and limit checks are tested in one pass. Shown reduces the messages to letters in the
 * order they came; the exact texts are compared separately at the end.
 */
#include "engine/call_doctor.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

// Seven well days without reactions.
HistoryWindow QuietWeek() {
  HistoryWindow w;
  for (int k = 1; k <= kWindowDays; ++k) {
    w.slot[k] = DayRecord::Blank();
    w.slot[k].regimen = 1;
  }
  return w;
}

// Which messages were shown: "A" reactions, "B" sick days, "C" night reactions.
std::string Shown(const std::vector<CallDoctorMessage>& messages) {
  std::string shown;
  for (const CallDoctorMessage& m : messages) {
    const std::string& first = m.lines.front();
    // The night message also speaks of hypoglycemic reactions, so "nighttime" has to be looked for
    // before falling back to 'A'.
    shown += first.find("sick") != std::string::npos ? 'B' : first.find("nighttime") != std::string::npos ? 'C' : 'A';
  }
  return shown;
}

TEST(CallDoctor, CountsAndChecks) {
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so a case can act on nothing
    // but the window it is given.
    void (*setup)(HistoryWindow& w);
    OneBased<int, 6> limits;  // the call-the-doctor items: 3 reactions, 5 sick days in a row, 6 night reactions
    CallDoctorCounts counts;
    const char* shown;
  };
  const Case cases[] = {
      {"three mild reactions in three periods of one day count 3",
       [](HistoryWindow& w) {
         // Three periods of one day make three pairs. Period 1 is left alone, so the night count
         // stays 0, and the limit of 3 is reached exactly.
         w.slot[2].reaction[2] = 1;
         w.slot[2].reaction[3] = 1;
         w.slot[2].reaction[4] = 1;
       },
       {{0, 0, 3, 0, 7, 15}},
       {.reactions = 3, .night_reactions = 0, .sick_days_in_a_row = 0},
       "A"},
      {"a night reaction counts for both A and C",
       [](HistoryWindow& w) { w.slot[3].reaction[1] = 3; },
       {{0, 0, 1, 0, 7, 1}},
       {.reactions = 1, .night_reactions = 1, .sick_days_in_a_row = 0},
       "AC"},
      {"today well after six sick days: 0 in a row",
       [](HistoryWindow& w) {
         // Six sick days would reach the limit of 1, but the count starts from slot 1, which is
         // well.
         for (int k = 2; k <= kWindowDays; ++k) w.slot[k].sick = 'Y';
       },
       {{0, 0, 15, 0, 1, 15}},
       {.reactions = 0, .night_reactions = 0, .sick_days_in_a_row = 0},
       ""},
      {"today sick, yesterday well, the day before sick: 1 in a row",
       [](HistoryWindow& w) {
         // Slot 2 is well and breaks the run, so slot 3 is not added.
         w.slot[1].sick = 'Y';
         w.slot[3].sick = 'Y';
       },
       {{0, 0, 15, 0, 1, 15}},
       {.reactions = 0, .night_reactions = 0, .sick_days_in_a_row = 1},
       "B"},
      {"limits below or equal to the counts show, above do not",
       [](HistoryWindow& w) {
         // Four night reactions meet the limit of 4 but not the night limit of 5, and two sick
         // days stay below 3.
         for (int k = 1; k <= 4; ++k) w.slot[k].reaction[1] = 1;
         w.slot[1].sick = w.slot[2].sick = 'Y';
       },
       {{0, 0, 4, 0, 3, 5}},
       {.reactions = 4, .night_reactions = 4, .sick_days_in_a_row = 2},
       "A"},
      {"limits of 0 show every message with a count of 0",
       [](HistoryWindow&) {},
       {{0, 0, 0, 0, 0, 0}},
       {.reactions = 0, .night_reactions = 0, .sick_days_in_a_row = 0},
       "ABC"},
      {"fewer than seven days in the file: empty slots count nothing and end the sick days",
       [](HistoryWindow& w) {
         // Three days remain: each adds one reaction, one night and one sick day. Both limits of 3
         // are reached, while 15 keeps the reaction message away.
         for (int k = 4; k <= kWindowDays; ++k) w.slot[k] = EmptyWindowSlot();
         for (int k = 1; k <= 3; ++k) {
           w.slot[k].sick = 'Y';
           w.slot[k].reaction[1] = 1;
         }
       },
       {{0, 0, 15, 0, 3, 3}},
       {.reactions = 3, .night_reactions = 3, .sick_days_in_a_row = 3},
       "BC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryWindow window = QuietWeek();
    c.setup(window);
    Prescription prescription;
    prescription.call_doctor = c.limits;
    const CallDoctorCounts counts = CountCallDoctorEvents(window);
    EXPECT_EQ(counts, c.counts);
    EXPECT_EQ(Shown(CallDoctorMessages(counts, prescription)), c.shown);
  }
}

TEST(CallDoctor, MessageTexts) {
  Prescription prescription;  // every limit 0
  // The braces fill reactions, night reactions and sick days in that order, while the messages
  // come as reactions, sick days, nights. Three different numbers make a mixed-up count visible.
  const auto messages = CallDoctorMessages({3, 2, 5}, prescription);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].lines,
            (std::vector<std::string>{"Call your doctor because you have had 3 hypoglycemic reactions",
                                      "in the past 7 days."}));
  EXPECT_EQ(messages[1].lines,
            (std::vector<std::string>{"Call your doctor because you have been sick 5 days in a row."}));
  EXPECT_EQ(messages[2].lines,
            (std::vector<std::string>{"Call your doctor because you have had 2 nighttime hypoglycemic reactions",
                                      "in the past 7 days."}));
}

}  // namespace
}  // namespace glucoplan
