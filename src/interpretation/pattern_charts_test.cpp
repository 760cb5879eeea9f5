/*
 * Checks the pattern charts from eight medians to the finished page: which nighttime rule is
 * chosen, which verdict lines follow from a range, and what is drawn. Input turns the medians into
 * a PatternInput with fixed limits. Drawing a page yields the MedianPlot that the flatness,
 * before-meal and after-meal lines judge, so tests either draw first and hand the plot on or spell
 * the plot out by hand. The last test compares whole screens with stored golden pictures.
 */
#include "interpretation/pattern_charts.h"

#include <gtest/gtest.h>

#include "graphics_text.h"
#include "scripted_run.h"

namespace glucoplan {
namespace {

// Medians by time of day 1..8; 0 leaves a time out.
PatternInput Input(const std::array<double, 8>& medians) {
  PatternInput input;
  input.patient_name = "Pattern Patient";
  input.first_date_text = "03/01/86";
  input.today_text = "03/14/86";
  for (int t = 1; t <= 8; ++t) {
    // Times count from 1 and the array from 0, so medians[0] is 2-4 am and medians[7] is bedtime.
    input.median[t] = medians[static_cast<std::size_t>(t - 1)];
    input.glucose_lower[t] = 70;
    // Times 3, 5 and 7, the ones after meals, get 180. Time 1 is odd too, but it is 2-4 am and
    // takes 140 like the rest.
    input.glucose_upper[t] = t % 2 == 1 && t != 1 ? 180 : 140;
  }
  return input;
}

TEST(PatternCharts, NighttimeRulesInTheirOrder) {
  struct Case {
    double bedtime, night, fasting;  // 0: missing
    int night_lower;
    NighttimeRule rule;
  };
  using R = NighttimeRule;
  const Case kCases[] = {
      {120, 135, 148, 70, R::kExcellent},  // range 28
      {120, 0, 0, 70, R::kNotEnoughData},
      {0, 0, 0, 70, R::kNotEnoughData},
      {150, 0, 190, 70, R::kWideFluctuation},  // only 2-4 am missing, 40 apart
      {150, 0, 180, 70, R::kOneMissing},       // 30 apart: nothing said
      {120, 135, 150, 70, R::kExcellent},      // range 30 is still excellent
      {180, 90, 210, 70, R::kDawnPhenomenon},  // N the smallest, tested before the rebound
      {150, 55, 200, 60, R::kReboundHyperglycemia},
      {200, 230, 190, 70, R::kNighttimeHyperglycemia},
      {100, 120, 190, 70, R::kEarlyMorningHyperglycemia},
      {150, 100, 120, 110, R::kNone},
  };
  for (const Case& c : kCases) {
    // A case reads in the order of the night, but the slots do not: 2-4 am is time 1, before
    // breakfast (fasting) time 2 and bedtime time 8.
    PatternInput input = Input({c.night, c.fasting, 0, 0, 0, 0, 0, c.bedtime});
    // Two rows put their night value under this limit: 55 against 60 in the rebound row and 100
    // against 110 in the last.
    input.glucose_lower[1] = c.night_lower;
    EXPECT_EQ(ClassifyNighttime(input), c.rule) << c.bedtime << " " << c.night << " " << c.fasting;
  }
  EXPECT_EQ(NighttimeLines(R::kDawnPhenomenon).front(), "Possible Dawn Phenomenon (early morning glucose rise");
  EXPECT_TRUE(NighttimeLines(R::kOneMissing).empty());
}

TEST(PatternCharts, RangesAndTheirVerdicts) {
  struct Case {
    std::array<double, 8> medians;
    std::vector<std::string> lines;
  };
  const Case kCases[] = {
      // Whole-day range exactly 30 is not flat; 29 is.
      {{100, 110, 120, 130, 105, 115, 125, 100}, FlatnessLines({8, 100, 130})},
      {{0, 130, 0, 0, 0, 0, 0, 0}, {"BEFORE MEAL PATTERN:", "Not enough data"}},
      {{0, 130, 0, 149, 0, 0, 0, 0}, {"BEFORE MEAL PATTERN:", "Range is 19                  Good"}},
      {{0, 130, 0, 150, 0, 110, 0, 0},
       {"BEFORE MEAL PATTERN:", "Range is 40                  Could be improved", "",
        "Before breakfast and dinner difference is 20" + std::string(15, ' ') + "Could be improved"}},  // column 60
  };
  // Row 0 takes its expected lines from FlatnessLines itself, so the wording on both sides of the
  // limit is pinned down here.
  EXPECT_EQ(FlatnessLines({8, 100, 130}).front(), "Your pattern is not flat.");
  EXPECT_EQ(FlatnessLines({8, 100, 129}).front(), "Your pattern is flat");
  // Row 0 belongs to the whole-day page and is compared after the loop. The other rows use times
  // 2, 4 and 6: in the last one 130, 150 and 110 give the range 150 - 110 = 40, and breakfast and
  // dinner differ by 130 - 110 = 20.
  for (std::size_t i = 1; i < std::size(kCases); ++i) {
    GraphicsScreen screen;
    const PatternInput input = Input(kCases[i].medians);
    const MedianPlot plot = DrawPatternPage(screen, input, PatternPage::kBeforeMeals);
    EXPECT_EQ(BeforeMealLines(input, plot), kCases[i].lines) << i;
  }
  GraphicsScreen screen;
  const PatternInput input = Input(kCases[0].medians);
  EXPECT_EQ(FlatnessLines(DrawPatternPage(screen, input, PatternPage::kWholeDay)), kCases[0].lines);
  // A single after-meal median has no second one to form a range with.
  EXPECT_EQ(AfterMealLines(DrawPatternPage(screen, Input({0, 0, 180, 0, 0, 0, 0, 0}), PatternPage::kAfterMeals)),
            (std::vector<std::string>{"AFTER MEAL PATTERN", "Not enough data"}));
}

TEST(PatternCharts, InMmolPerLiterMediansAndRangesAreJudgedAsShown) {
  // 2-4 am 69.9 against the lower 70 (3.88 and 3.9); before breakfast 140.1 against the upper
  // 140 (7.78 and 7.8, within, where mg/dL finds it above).
  PatternInput input = Input({69.9, 140.1, 0, 0, 0, 0, 0, 0});
  input.unit = GlucoseUnit::kMmolPerL;
  // The six times whose median is 0 get no line, which leaves two.
  EXPECT_EQ(WholeDayLines(input),
            (std::vector<std::string>{"2-4 am:                  3.88 mmol/L - BELOW  the target range ",
                                      "before breakfast:        7.78 mmol/L - WITHIN the target range"}));
  input.unit = GlucoseUnit::kMgPerDl;
  EXPECT_EQ(WholeDayLines(input)[1], "before breakfast:        140.1 mg% - ABOVE  the target range");
  // A range of 29.9 shows as 1.66, below the 1.67 of 30: flat; 30.0 is not.
  const GlucoseUnit mmol = GlucoseUnit::kMmolPerL;
  EXPECT_EQ(FlatnessLines({8, 100, 129.9}, mmol).front(), "Your pattern is flat");
  EXPECT_EQ(FlatnessLines({8, 100, 130}, mmol)[0], "Your pattern is not flat.");
  EXPECT_EQ(FlatnessLines({8, 100, 130}, mmol)[1], "Flat means all the medians are within 1.67 mmol/L");
  // 19.9 shows as 1.10, below the 1.11 of 20.
  EXPECT_EQ(AfterMealLines({3, 100, 119.9}, mmol)[1],
            "Range of after meal glucoses is 1.10" + std::string(23, ' ') + "Good");  // column 60
}

TEST(PatternCharts, EachPageMatchesItsGoldenPicture) {
  // After dinner 430 lies above the frame; after lunch has too few values; the night shows a
  // possible dawn phenomenon.
  const PatternInput input = Input({118, 162, 210.5, 128, 0, 98, 430, 171});
  struct Case {
    PatternPage page;
    const char* golden;
  };
  const Case kCases[] = {
      {PatternPage::kWholeDay, "pattern_whole_day.txt"},
      {PatternPage::kBeforeMeals, "pattern_before_meals.txt"},
      {PatternPage::kNighttime, "pattern_nighttime.txt"},
      {PatternPage::kAfterMeals, "pattern_after_meals.txt"},
  };
  // The unit changes in a copy, since the loop below draws input in its own unit.
  PatternInput mmol = input;
  mmol.unit = GlucoseUnit::kMmolPerL;
  GraphicsScreen mmol_screen;
  DrawPatternPage(mmol_screen, mmol, PatternPage::kWholeDay);
  EXPECT_EQ(testing::CompareWithGolden("pattern_whole_day_mmol.txt", testing::ScreenPicture(mmol_screen)), "");
  for (const Case& c : kCases) {
    GraphicsScreen screen;
    DrawPatternPage(screen, input, c.page);
    std::string text = testing::ScreenPicture(screen);
    // This page has a second step drawn on the same screen, so its golden file holds two pictures
    // with a marker line between them. The dot is checked before DrawFlatnessPage changes the
    // screen.
    if (c.page == PatternPage::kWholeDay) {
      const int x = static_cast<int>(PatternX(7));
      // Row 17 is lit and row 16 is not, so the dot reaches four rows up from its centre.
      EXPECT_TRUE(screen.PointAt(x, 21 - 4));  // the 430 dot's centre at Y = 21
      EXPECT_FALSE(screen.PointAt(x, 21 - 5));
      DrawFlatnessPage(screen, input);
      text += "--- after the first prompt\n" + testing::ScreenPicture(screen);
    }
    EXPECT_EQ(testing::CompareWithGolden(c.golden, text), "");
  }
}

}  // namespace
}  // namespace glucoplan
