/*
 * Draws the median glucose of each time of day as joined dots on a graphics screen and words the
 * comments below the chart. MakePatternInput gathers medians and limits from the analysis results;
 * DrawPatternPage draws the frame, then the target band, then the dots, and prints the text. The
 * MedianPlot collected while dotting is passed to the comments, so they speak of the medians
 * drawn. Glucose stays in mg/dL throughout, the unit affecting only tick marks, printed figures
 * and the verdicts judged on them. A median of 0 means no value, and is skipped everywhere.
 */
#include "interpretation/pattern_charts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/glucose.h"
#include "common/numbers.h"
#include "interpretation/analysis_screens.h"

namespace glucoplan {

namespace {

constexpr int kTextRow = 16;  // the pages' texts start here
constexpr int kDotRadius = 4;

// The nighttime chart's three positions: bedtime, 2-4 am, before breakfast.
constexpr int kNightTimes[] = {8, 1, 2};

// A short axis ends after the glucose scale, leaving the time marks and labels to the caller; the
// nighttime page has three positions instead of eight.
void DrawFrame(GraphicsScreen& screen, const PatternInput& input, bool short_axis) {
  screen.Clear();
  screen.PrintAt(1, 1, PageHeader(input.patient_name, input.first_date_text, input.today_text));
  screen.PrintAt(2, 1, "Glucose patterns by time of day");
  constexpr std::string_view kLetters = "MEDIAN";
  for (std::size_t i = 0; i < kLetters.size(); ++i) screen.PrintAt(5 + static_cast<int>(i), 1, kLetters.substr(i, 1));
  screen.Line(56, 26, 56, 90);
  screen.Line(56, 90, 639, 90);
  screen.Line(639, 26, 639, 90);
  const bool mmol = input.unit == GlucoseUnit::kMmolPerL;
  // mg/dL: 400 to 0 by 100; mmol/L: 20 to 0 by 5 (the scale's top, 400 mg/dL, is 22.2 mmol/L).
  for (int v = mmol ? 20 : 400; v >= 0; v -= mmol ? 5 : 100) {
    // PatternY takes mg/dL, so an mmol/L tick is converted for its place while v itself is
    // printed.
    const int g = mmol ? MgdlFromMmol(v) : v;
    screen.Line(49, PatternY(g), 56, PatternY(g));
    screen.Line(632, PatternY(g), 639, PatternY(g));
    // Text rows are 8 pixels high and count from 1: 400 lies at y 26 and goes on row 4, 0 lies at
    // y 90 and goes on row 12.
    screen.PrintAt(static_cast<int>(std::floor(PatternY(g) / 8)) + 1, 4, Picture("###", v));  // the tick's row
  }
  if (short_axis) return;
  for (int t = 1; t <= 8; ++t) screen.Line(PatternX(t), 88, PatternX(t), 90);
  screen.PrintAt(13, 1, "        2-4 am  Before   After   Before  After   Before  After   Bedtime");
  screen.PrintAt(14, 1, "                   BREAKFAST       L U N C H      D I N N E R");
}

// The limits of every time of day as steps: a level across each time's width, joined to the next.
void DrawBand(GraphicsScreen& screen, const OneBased<int, 8>& limit) {
  for (int t = 1; t <= 8; ++t) {
    const double x = PatternX(t);
    // Positions are 64 apart, so 32 to each side makes neighbouring levels meet: time 1 covers 64
    // to 128, time 2 128 to 192.
    screen.Line(x - 32, PatternY(limit[t]), x + 32, PatternY(limit[t]));
    // The riser to the next level; time 8 has none, as limit[9] does not exist.
    if (t < 8) screen.Line(x + 32, PatternY(limit[t]), x + 32, PatternY(limit[t + 1]));
  }
}

void Include(MedianPlot& plot, double median) {
  // The first median sets both ends. Compared with the initial 0 instead, the smallest would stay
  // 0 and the range would be too wide. The count goes up last because both lines test it.
  plot.smallest = plot.dots == 0 ? median : std::min(plot.smallest, median);
  plot.largest = plot.dots == 0 ? median : std::max(plot.largest, median);
  ++plot.dots;
}

// Dots for the given times at chart positions 1, 2, ... (or at their own positions), each joined
// to the one before.
class MedianDots {
 public:
  // Keeps references, so the screen and the input must outlive this object.
  MedianDots(GraphicsScreen& screen, const PatternInput& input) : screen_(screen), input_(input) {}

  void Add(int time, int position) {
    const double median = input_.median[time];
    // A missing time leaves the previous dot in place, so the next line bridges the gap: without
    // time 3, time 4 is joined to time 2.
    if (median == 0) return;
    Include(plot_, median);
    const double x = PatternX(position);
    const double y = PatternY(median);
    screen_.Dot(x, y, kDotRadius);
    if (has_previous_) screen_.Line(x, y, previous_x_, previous_y_);
    has_previous_ = true;
    previous_x_ = x;
    previous_y_ = y;
  }
  const MedianPlot& plot() const { return plot_; }

 private:
  GraphicsScreen& screen_;
  const PatternInput& input_;
  MedianPlot plot_;
  bool has_previous_ = false;
  double previous_x_ = 0;
  double previous_y_ = 0;
};

MedianPlot PlotTimes(GraphicsScreen& screen, const PatternInput& input, std::initializer_list<int> times) {
  MedianDots dots(screen, input);
  // Time and position are the same here, which keeps the dots of a page with only some times above
  // their own labels.
  for (int t : times) dots.Add(t, t);
  return dots.plot();
}

void PrintLines(GraphicsScreen& screen, int row, const std::vector<std::string>& lines) {
  screen.Locate(row, 1);
  for (const std::string& line : lines) {
    screen.Print(line);
    // Also runs after the last line, which puts the cursor on the row below the text.
    screen.NewLine();
  }
}

// A difference of medians as it is shown, and the verdicts on it judged as shown.
std::string DifferenceText(double difference, GlucoseUnit unit) { return StatisticNumberText(difference, 1, unit); }
// Both sides are brought to the figures they are printed with, so a verdict cannot contradict the
// number beside it. A difference that prints the same as the limit is not below it.
bool ShownBelow(double difference, double limit, GlucoseUnit unit) {
  return ShownStatistic(difference, 1, unit) < ShownStatistic(limit, 1, unit);
}
std::string_view Verdict(double difference, GlucoseUnit unit) {
  return ShownBelow(difference, 20, unit) ? "Good" : "Could be improved";
}

// In mg/dL. It both decides whether the pattern is flat and is printed in the explanation, so the
// two stay in step.
constexpr double kFlatRange = 30;

}  // namespace

PatternInput MakePatternInput(const AnalysisResults& results) {
  PatternInput input;
  input.patient_name = results.patient_name;
  input.first_date_text = results.window.first_date_text;
  input.today_text = results.window.today_text;
  for (int t = 1; t <= 8; ++t) {
    const SlotStats& column = results.stats.columns[t];
    input.median[t] = column.median;
    // The cast drops any fraction of a limit.
    input.glucose_lower[t] = static_cast<int>(column.lower_limit);
    input.glucose_upper[t] = static_cast<int>(column.upper_limit);
  }
  input.unit = results.unit;
  return input;
}

// Not clamped: 200 gives 200 * 64 / 400 + 26 = 58, while 500 gives 10, above the frame. The double
// g keeps the division from being cut to whole pixels.
double PatternY(double g) { return (400 - g) * 64 / 400 + 26; }
double PatternX(int t) { return 64 * t + 32; }

std::vector<std::string> WholeDayLines(const PatternInput& input) {
  std::vector<std::string> lines;
  for (int t = 1; t <= 8; ++t) {
    const double median = input.median[t];
    if (median == 0) continue;
    // Judged as shown: the median and the limits at the figures the unit shows them with.
    const double shown = ShownStatistic(median, 1, input.unit);
    // Both limits belong to the target range: a median that shows the same as either one is
    // "WITHIN".
    const std::string_view where =
        shown < ShownStatistic(input.glucose_lower[t], 0, input.unit)    ? " - BELOW  the target range "
        : shown <= ShownStatistic(input.glucose_upper[t], 0, input.unit) ? " - WITHIN the target range"
                                                                         : " - ABOVE  the target range";
    lines.push_back(PrintLine(std::string(ColumnName(t)) + ":")
                        .Tab(25)
                        .Add(StatisticNumberText(median, 1, input.unit))
                        .Add(GlucoseUnitLabel(input.unit))
                        .Add(where)
                        .str());
  }
  return lines;
}

std::vector<std::string> FlatnessLines(const MedianPlot& whole_day, GlucoseUnit unit) {
  return {
      ShownBelow(whole_day.Range(), kFlatRange, unit) ? "Your pattern is flat" : "Your pattern is not flat.",
      PrintLine("Flat means all the medians are within")
          .Add(DifferenceText(kFlatRange, unit))
          .Add(GlucoseUnitLabel(unit))
          .str(),
      "Flat patterns are unusual because after meal medians are usually",
      "much higher than before meal medians",
  };
}

std::vector<std::string> BeforeMealLines(const PatternInput& input, const MedianPlot& plot) {
  std::vector<std::string> lines = {"BEFORE MEAL PATTERN:"};
  // One dot has a range of 0 and would otherwise be praised as "Good". The plot must come from
  // times 2, 4 and 6.
  if (plot.dots <= 1) {
    lines.push_back("Not enough data");
  } else {
    lines.push_back(PrintLine("Range is")
                        .Add(DifferenceText(plot.Range(), input.unit))
                        .Tab(30)
                        .Add(Verdict(plot.Range(), input.unit))
                        .str());
  }
  // Read from the medians, not the plot, because the plot's range may involve lunch. In mg/dL,
  // 140, 110 and 125 have a range of 30, "Could be improved", while breakfast and dinner differ by
  // 15, "Good".
  if (input.median[2] != 0 && input.median[6] != 0) {
    const double difference = std::fabs(input.median[2] - input.median[6]);
    lines.push_back("");
    lines.push_back(PrintLine("Before breakfast and dinner difference is")
                        .Add(DifferenceText(difference, input.unit))
                        .Tab(60)
                        .Add(Verdict(difference, input.unit))
                        .str());
  }
  return lines;
}

std::vector<std::string> AfterMealLines(const MedianPlot& plot, GlucoseUnit unit) {
  if (plot.dots < 2) return {"AFTER MEAL PATTERN", "Not enough data"};
  return {"AFTER MEAL PATTERN", PrintLine("Range of after meal glucoses is")
                                    .Add(DifferenceText(plot.Range(), unit))
                                    .Tab(60)
                                    .Add(Verdict(plot.Range(), unit))
                                    .str()};
}

// The rules overlap, so their order decides. The first four settle missing values and narrow
// ranges; past them all three medians are present and at least 31 apart. Differences and limits
// are compared unrounded in mg/dL, whatever the display unit.
NighttimeRule ClassifyNighttime(const PatternInput& input) {
  const double bedtime = input.median[8];
  const double night = input.median[1];
  const double fasting = input.median[2];
  MedianPlot plot;
  for (int t : kNightTimes) {
    if (input.median[t] != 0) Include(plot, input.median[t]);
  }
  const int missing = static_cast<int>(std::size(kNightTimes)) - plot.dots;
  const double range = plot.Range();
  const double smallest = plot.smallest;
  const double largest = plot.largest;
  if (missing > 1) return NighttimeRule::kNotEnoughData;
  if (range > 30 && missing == 1) return NighttimeRule::kWideFluctuation;
  // The two cutoffs differ for fractions: a range of 30.5 is wide with one median missing, yet
  // excellent with none missing.
  if (range < 31 && missing == 0) return NighttimeRule::kExcellent;
  if (missing == 1) return NighttimeRule::kOneMissing;
  // Exact equality works because smallest is a copy of one of the three medians. This comes before
  // the checks for high fasting values: bedtime 150, night 100 and fasting 180 with a lower limit
  // of 70 is dawn phenomenon, even if 180 is over the upper limit.
  if (night == smallest && night > input.glucose_lower[1]) return NighttimeRule::kDawnPhenomenon;
  // Reached with a low night because the rule above wants it over its lower limit: night 50 under
  // 70, then fasting 200 over 150.
  if (fasting > input.glucose_upper[2] && night < input.glucose_lower[1]) return NighttimeRule::kReboundHyperglycemia;
  // High at bedtime, highest at night and still high in the morning, as in 200, 250, 190 with
  // upper limits of 150.
  if (fasting > input.glucose_upper[2] && bedtime > input.glucose_upper[8] && night == largest) {
    return NighttimeRule::kNighttimeHyperglycemia;
  }
  // Catches a rise that starts from the bedtime value: 100, 120, 200 with upper limits of 150.
  // Night is not the smallest there, so the dawn rule has passed it by.
  if (bedtime < input.glucose_upper[8] && night < input.glucose_upper[1] && fasting > input.glucose_upper[2]) {
    return NighttimeRule::kEarlyMorningHyperglycemia;
  }
  // For instance a steady fall from 200 through 160 to 120, where fasting is within its limits.
  return NighttimeRule::kNone;
}

std::vector<std::string> NighttimeLines(NighttimeRule rule) {
  switch (rule) {
    case NighttimeRule::kNotEnoughData: return {"Not enough data to interpret nighttime control"};
    case NighttimeRule::kWideFluctuation:
      return {"There is wide fluctuation of glucoses - get more data for the other period", "to see the exact pattern"};
    case NighttimeRule::kExcellent: return {"Excellent nighttime control"};
    case NighttimeRule::kDawnPhenomenon:
      return {"Possible Dawn Phenomenon (early morning glucose rise", "without nighttime hypoglycemia)"};
    case NighttimeRule::kReboundHyperglycemia:
      return {"Nighttime hypoglycemia with morning rebound hyperglycemia",
              "Decrease the insulin controlling the before breakfast glucose"};
    case NighttimeRule::kNighttimeHyperglycemia: return {"Nighttime hyperglycemia - take more short acting at dinner"};
    case NighttimeRule::kEarlyMorningHyperglycemia:
      return {"Early morning hyperglycemia - increase the insulin controlling", "the before breakfast glucose"};
    case NighttimeRule::kOneMissing:
    case NighttimeRule::kNone: break;
  }
  // Both silent rules end here, so the page shows its heading alone.
  return {};
}

MedianPlot DrawPatternPage(GraphicsScreen& screen, const PatternInput& input, PatternPage page) {
  if (page == PatternPage::kNighttime) {
    // This page returns early and draws no band, since its positions do not match the times that
    // DrawBand steps through.
    DrawFrame(screen, input, true);
    screen.PrintAt(13, 1, "        Bedtime  2-4 am   Before breakfast");
    MedianDots dots(screen, input);
    for (int k = 1; k <= 3; ++k) {
      screen.Line(PatternX(k), 88, PatternX(k), 90);
      // Position k is not the time number: bedtime, time 8, is drawn first, so the line runs in
      // the order of the night.
      dots.Add(kNightTimes[k - 1], k);
    }
    std::vector<std::string> lines = {"BEDTIME to FASTING"};
    // Moving is fine because the loop keeps the returned temporary vector alive until it ends, and
    // nothing else uses it.
    for (std::string& line : NighttimeLines(ClassifyNighttime(input))) lines.push_back(std::move(line));
    PrintLines(screen, kTextRow, lines);
    return dots.plot();
  }
  DrawFrame(screen, input, false);
  DrawBand(screen, input.glucose_upper);
  DrawBand(screen, input.glucose_lower);
  switch (page) {
    case PatternPage::kWholeDay: {
      const MedianPlot plot = PlotTimes(screen, input, {1, 2, 3, 4, 5, 6, 7, 8});
      PrintLines(screen, kTextRow, WholeDayLines(input));
      return plot;
    }
    case PatternPage::kBeforeMeals: {
      const MedianPlot plot = PlotTimes(screen, input, {2, 4, 6});
      PrintLines(screen, kTextRow, BeforeMealLines(input, plot));
      return plot;
    }
    // Stands for the after-meal page and makes every path return a plot.
    default: {
      const MedianPlot plot = PlotTimes(screen, input, {3, 5, 7});
      PrintLines(screen, kTextRow, AfterMealLines(plot, input.unit));
      return plot;
    }
  }
}

void DrawFlatnessPage(GraphicsScreen& screen, const PatternInput& input) {
  // Redrawing also returns the plot whose range the flatness text needs.
  const MedianPlot whole_day = DrawPatternPage(screen, input, PatternPage::kWholeDay);
  // The whole-day text has up to eight lines, on rows 16 to 23, and would show through behind the
  // shorter text printed next.
  for (int row = kTextRow; row <= 25; ++row) {
    screen.Locate(row, 1);
    screen.Print(std::string(79, ' '));
  }
  PrintLines(screen, kTextRow, FlatnessLines(whole_day, input.unit));
}

}  // namespace glucoplan
