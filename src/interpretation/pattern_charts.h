// The pattern charts of the interpretation: the medians of the times of day as dots joined by
// lines over the target band, on four pages (whole day, before meals, bedtime to fasting, after
// meals), with the comments on each and the nighttime rules. Pure: draws on a graphics screen.
#pragma once

#include <string>
#include <vector>

#include "common/one_based.h"
#include "graphics/graphics_screen.h"
#include "interpretation/topic_pages.h"

namespace glucoplan {

struct PatternInput {
  std::string patient_name;
  std::string first_date_text;
  std::string today_text;
  OneBased<double, 8> median{};  // 0: the time has fewer than three values and is left out
  OneBased<int, 8> glucose_lower{};
  OneBased<int, 8> glucose_upper{};
};
PatternInput MakePatternInput(const AnalysisResults& results);

// The chart's scales: y of glucose g (400 at 26, 0 at 90, higher values above the frame) and x
// of chart position t (1 at 96 .. 8 at 544).
double PatternY(double g);
double PatternX(int t);

// What a chart's dots covered: how many were drawn and the smallest and largest median among them
// (both 0 when none was).
struct MedianPlot {
  int dots = 0;
  double smallest = 0;
  double largest = 0;
  double Range() const { return largest - smallest; }
};

enum class PatternPage { kWholeDay = 1, kBeforeMeals, kNighttime, kAfterMeals };

// Clears the screen and draws a page: header, frame, band (not on the nighttime page), the
// dots, and its text from row 16, the cursor left on the row after it for the prompt.
MedianPlot DrawPatternPage(GraphicsScreen& screen, const PatternInput& input, PatternPage page);
// The second half of the whole-day page as a whole screen: the page drawn again as it was (the
// answer to its prompt on row 25 scrolls the screen up), rows 16-25 blanked, then from row 16
// whether the pattern is flat.
void DrawFlatnessPage(GraphicsScreen& screen, const PatternInput& input);

// The texts from row 16 (built from the same plot the page drew).
std::vector<std::string> WholeDayLines(const PatternInput& input);
std::vector<std::string> FlatnessLines(const MedianPlot& whole_day);
std::vector<std::string> BeforeMealLines(const PatternInput& input, const MedianPlot& plot);
std::vector<std::string> AfterMealLines(const MedianPlot& plot);

// The nighttime rules, the first that matches, from the bedtime (B), 2-4 am (N) and before
// breakfast (F) medians.
enum class NighttimeRule {
  kNotEnoughData,         // two or three of them missing
  kWideFluctuation,       // one missing, the other two more than 30 apart
  kExcellent,             // none missing, all within 30
  kOneMissing,            // one missing, the others close: nothing said
  kDawnPhenomenon,        // N the smallest and above its lower limit
  kReboundHyperglycemia,  // F high after N low
  kNighttimeHyperglycemia,
  kEarlyMorningHyperglycemia,
  kNone,
};
NighttimeRule ClassifyNighttime(const PatternInput& input);
// The rule's text lines (none for kOneMissing and kNone).
std::vector<std::string> NighttimeLines(NighttimeRule rule);

}  // namespace glucoplan
