/*
 * Checks how typed replies become choices and what the question screens say. The reply cases run
 * through tables, so a new case is one more row, and the failing reply is printed in quotes to
 * make blanks visible. The screen checks compare chosen lines and the total number of lines.
 */
#include "graphs/graph_dialogue.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

TEST(GraphDialogue, RepliesAreFoundInTheirKeyLists) {
  using C = GraphChoice;
  struct MenuCase {
    const char* reply;
    std::optional<C> choice;
  };
  // A longer reply counts only when its characters stand side by side in the key list, and its
  // first one decides: "50" gives 5, while "13" is refused.
  const MenuCase kMenu[] = {
      {"1", C::kByDate},       {"4", C::kInsulin},  {"5", C::kChangeDates},  {"0", C::kMainMenu},
      {"", C::kMainMenu},      {" ", C::kMainMenu}, {"23", C::kByTimeOfDay},  // a longer reply found in "123450 "
      {"50", C::kChangeDates}, {"6", std::nullopt}, {"13", std::nullopt},    {"x", std::nullopt},
  };
  for (const MenuCase& c : kMenu) EXPECT_EQ(GraphMenuReply(c.reply), c.choice) << "'" << c.reply << "'";

  struct NumberCase {
    const char* reply;
    std::optional<int> time, weekday;
  };
  // The same reply is read by both questions: 9 is a time of day but no weekday, and an empty
  // reply gives 9 for one and 8 for the other.
  const NumberCase kNumbers[] = {
      {"", 9, 8},
      {" ", 9, 8},
      {"1", 1, 1},
      {"8", 8, 8},
      {"9", 9, std::nullopt},
      {"0", std::nullopt, std::nullopt},
      {"78", 7, 7},
      {"x", std::nullopt, std::nullopt},
  };
  for (const NumberCase& c : kNumbers) {
    EXPECT_EQ(TimeOfDayReply(c.reply), c.time) << "'" << c.reply << "'";
    EXPECT_EQ(WeekdayReply(c.reply), c.weekday) << "'" << c.reply << "'";
  }

  EXPECT_EQ(GraphTypeReply(""), GraphType::kPoint);
  EXPECT_EQ(GraphTypeReply(" "), GraphType::kPoint);
  EXPECT_EQ(GraphTypeReply("2"), GraphType::kBar);
  EXPECT_EQ(GraphTypeReply("12"), std::nullopt);
  EXPECT_EQ(GraphTypeReply("3"), std::nullopt);
}

TEST(GraphDialogue, QuestionScreens) {
  EXPECT_EQ(TooManyDaysLine(96), "Only 95 days of data can be plotted - you tried to plot 96 days");
  EXPECT_EQ(LoadingLine(22, 41), "Day 22 of 41 ");
  const auto times = TimeOfDayQuestionLines(DatedGraph::kByDate);
  // Four lines come before the choices, so choice 1 is at index 4 and nine times make 13 lines.
  // The size is asserted first because the indexing below relies on it.
  ASSERT_EQ(times.size(), 13u);
  EXPECT_EQ(times[4], " 1 = 2-4 am");
  EXPECT_EQ(times[12], " 9 = Mean daily");
  const auto weekdays = WeekdayQuestionLines(2);
  ASSERT_EQ(weekdays.size(), 12u);
  EXPECT_EQ(weekdays[0], "Graphing Before breakfast glucose values by date");
  EXPECT_EQ(weekdays[4], " 1 = Sunday");
  EXPECT_EQ(weekdays[11], " 8 = all days of the week");
}

}  // namespace
}  // namespace glucoplan
