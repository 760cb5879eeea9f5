#include "interpretation/topic_pages.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

bool HasLine(const TopicPage& page, std::string_view text) {
  return std::any_of(page.lines.begin(), page.lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Results of a window of `days` days whose statistics come from the given values.
AnalysisResults Results(WindowGlucose window, int upper = 150) {
  AnalysisResults r;
  r.patient_name = "Page Patient";
  r.window.days = window.days();
  r.window.first_date_text = "01/01/86";
  r.window.recent_date_text = "01/15/86";
  r.window.today_text = "01/28/86";
  r.stats = ComputeStatistics(window, Filled<int, 8>(70), Filled<int, 8>(upper));
  r.regimen = 2;
  r.intermediate_insulin = "NPH                 ";
  return r;
}

TEST(TopicPages, VariabilityListsTimesWithTwentyValues) {
  WindowGlucose window(20);
  for (int i = 1; i <= 20; ++i) {
    window.value(2, i) = 100 + i;
    if (i <= 19) window.value(4, i) = 100 + i;
  }
  const std::vector<TopicPage> pages = VariabilityPages(Results(window));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(HasLine(pages[0], "before breakfast    10 "));  // 115.5 - 105.5
  EXPECT_FALSE(HasLine(pages[0], "before lunch"));
  EXPECT_TRUE(HasLine(pages[0], "total "));  // 39 values
}

TEST(TopicPages, ATimeWithTwoValuesIsNeverAHyperglycemiaProblem) {
  WindowGlucose window(2);
  window.value(3, 1) = 200;
  window.value(3, 2) = 250;
  // Upper limits of 0 (a prescription never filled in) would make a median of 0 look high.
  const std::vector<TopicPage> pages = HyperglycemiaPages(Results(window, 0));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_FALSE(HasLine(pages[1], "after breakfast"));
  EXPECT_TRUE(HasLine(pages[1], "No time of day has 3 or more values, so there is no worst period"));
  EXPECT_TRUE(HasLine(pages[0], "after breakfast     2 of 2 were above 0"));
}

TEST(TopicPages, HypoglycemiaSentenceForRegimen2) {
  WindowGlucose window(14);
  for (int i = 1; i <= 5; ++i) window.value(2, 9 + i) = 50;  // five lows before breakfast
  AnalysisResults r = Results(window);
  r.recent_first_doses[12] = 12;
  r.today_doses[12] = 10;
  std::vector<TopicPage> pages = HypoglycemiaPages(r);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].lines[0].substr(39), "01/15/86 to 01/28/86");
  EXPECT_TRUE(HasLine(pages[1], "Occurs most frequently during before breakfast ( 5 times )"));
  EXPECT_TRUE(HasLine(pages[1], "The before bedtime NPH insulin controls this glucose"));
  EXPECT_TRUE(HasLine(pages[1], "It was reduced from 12 on 01/15/86 to 10 on 01/28/86"));
  EXPECT_TRUE(HasLine(pages[0], "before breakfast    - 5 of 5 were below 70"));
  EXPECT_TRUE(HasLine(pages[0], "* Reduce the appropriate"));

  r.today_doses[12] = 12;
  pages = HypoglycemiaPages(r);
  EXPECT_TRUE(HasLine(pages[1], "Consider decreasing this insulin "));
}

TEST(TopicPages, NoLowGlucoseStartsTheSecondHypoglycemiaPageWithStars) {
  WindowGlucose window(3);
  for (int i = 1; i <= 3; ++i) window.value(2, i) = 120;
  AnalysisResults r = Results(window);
  r.reactions.reaction_code[1][14] = 2;
  r.reactions.reaction_code[2][13] = -1;
  const std::vector<TopicPage> pages = HypoglycemiaPages(r);
  ASSERT_GE(pages[1].lines.size(), 2u);
  EXPECT_EQ(pages[1].lines[1], "* * * ");
  EXPECT_TRUE(HasLine(pages[1], "Hypoglycemic reactions = 2 ( preventable = 1 )"));
}

TEST(TopicPages, OverallControlPagesPerTimeWithTenValues) {
  WindowGlucose window(10);
  for (int i = 1; i <= 10; ++i) window.value(6, i) = 170 + i;  // median 175.5: "Very high"
  window.value(7, 1) = 120;
  const std::vector<TopicPage> pages = OverallControlPages(Results(window));
  ASSERT_EQ(pages.size(), 3u);  // the list, before dinner, total
  EXPECT_TRUE(HasLine(pages[0], "     before dinner ( 10 )"));
  EXPECT_FALSE(HasLine(pages[0], "after dinner"));
  EXPECT_EQ(pages[1].lines[5],
            "before dinner         10            70 to 150      175.5   Very high");
  EXPECT_TRUE(HasLine(pages[1], "    51 or more     above the range = 0 %"));
  EXPECT_TRUE(HasLine(pages[1], "     0 - 25 points above the range = 50 %"));  // 171 to 175
  EXPECT_TRUE(HasLine(pages[1], "    26 - 50 points above the range = 50 %"));
  EXPECT_TRUE(HasLine(pages[2], "range is for before breakfast glucose"));
}

}  // namespace
}  // namespace glucoplan
