/*
 * Draws a glucose and insulin report on a single page and returns the finished PDF as a string.
 * The figures come ready from the page's metrics; the layout turns them into text, picks colours
 * and places them. Coordinates are in points from the top left corner, with y growing downwards.
 * The sections run in a fixed order because two of them leave a right edge in a member that the
 * section beside them starts from: the chart for the meter readings, the lows for the insulin.
 * Texts of one style are mostly gathered in a list during a loop and drawn together after it.
 */
#include "reports/doctor_page_pdf.h"

#include <algorithm>
#include <cmath>

#include "common/glucose.h"
#include "common/numbers.h"
#include "common/text.h"
#include "reports/page_canvas.h"

namespace glucoplan {

// Trim takes off the blanks of unused places in the picture, so that callers can put a unit or a
// percent sign directly after the figure.
std::string OneDecimalText(double value) { return std::string(Trim(Picture("#########.#", value))); }
std::string PercentText(double value) { return OneDecimalText(value) + "%"; }

namespace {

// In points, 72 to the inch: half an inch on each side.
constexpr double kMargin = 36;

// The page's own texts keep to the characters of the PDF's standard Latin encoding (en dash and
// middle dot included): each face then needs one font subset, which keeps the page small and
// quick to make.

// Colours: ink, greys, the range classes and the chart's bands.
constexpr Rgb kInk{0.10, 0.10, 0.12};
constexpr Rgb kGrey{0.40, 0.40, 0.43};
constexpr Rgb kRule{0.75, 0.75, 0.78};
constexpr Rgb kGrid{0.90, 0.90, 0.92};
constexpr Rgb kNotMeasured{0.94, 0.94, 0.95};
// These three colour the cells of the daily strip. kWithin also draws the edges of the chart's
// target band, and kBelow marks a variation above its goal in the meter readings.
constexpr Rgb kBelow{0.84, 0.19, 0.15};
constexpr Rgb kWithin{0.30, 0.66, 0.33};
constexpr Rgb kAbove{0.96, 0.65, 0.14};
constexpr Rgb kTargetBand{0.88, 0.95, 0.87};
constexpr Rgb kOuterBand{0.78, 0.86, 0.96};
constexpr Rgb kInnerBand{0.45, 0.62, 0.85};
constexpr Rgb kMedian{0.08, 0.20, 0.45};
// Below 54, 54-69, 70-180, 181-250, above 250.
constexpr Rgb kRangeColours[kReadingRanges] = {
    {0.62, 0.07, 0.07}, {0.90, 0.33, 0.25}, {0.30, 0.66, 0.33}, {0.98, 0.74, 0.26}, {0.88, 0.45, 0.08}};

// Both a text and a marker: Readings() compares a row's value with it to set that row differently,
// so the row must carry exactly this text.
constexpr std::string_view kTooFewDays = "too few days for an estimate";

// The defaults give plain ink text that starts at x. With Align::kRight x is the right end of the
// text, with Align::kCentre its middle.
TextStyle Style(double size, bool bold = false, Rgb colour = kInk, Align align = Align::kLeft) {
  return {size, bold, colour, align};
}

std::string Whole(int value) { return ShortestDigits(value); }

// A pump's basal rate: "0.8 U/h".
std::string BasalRateText(double units_per_hour) { return OneDecimalText(units_per_hour) + " U/h"; }

// "1 day", "30 days".
std::string Days(int count) { return Whole(count) + (count == 1 ? " day" : " days"); }

// "before breakfast" in two lines ("before", "breakfast"); short names stay on one.
std::pair<std::string, std::string> TwoLineName(std::string_view name) {
  const std::size_t blank = name.find(' ');
  // Only the first blank splits the name, so any further words stay together in the second line. A
  // name of eight characters or fewer stays whole even when it has a blank.
  if (name.size() <= 8 || blank == std::string_view::npos) return {std::string(name), ""};
  return {std::string(name.substr(0, blank)), std::string(name.substr(blank + 1))};
}

std::string Capitalised(std::string_view text) {
  std::string result(text);
  // Changes an ASCII small letter only; an empty text or one that starts with any other character
  // comes back as it was.
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

// Lays out one page. It keeps references to the page and the canvas, so both must outlive it, and
// it is meant for a single Draw(): a second one would draw everything again on the same canvas.
class PageLayout {
 public:
  PageLayout(const DoctorPage& page, PageCanvas& canvas)
      : page_(page), m_(page.metrics), c_(canvas), left_(kMargin), right_(canvas.width() - kMargin) {}

  // The upper sections stand at fixed heights, two pairs of them side by side; only the strip's
  // lower end and the footnote follow the paper. On Letter, 792 high, the footer is at 792 - 36 -
  // 30 = 726 and the strip runs from 580 to 716; on A4 it ends at 765.89. A section that grows
  // must still end above the fixed start of the next one.
  void Draw() {
    Header();
    GlucoseByTime(122);
    Readings(122);
    Lows(362);
    Insulin(362);
    Prescription(500);
    const double footer = c_.height() - kMargin - 30;
    Strip(580, footer - 10);
    Footnote(footer);
  }

 private:
  double Width() const { return right_ - left_; }
  std::string Glucose(double mg) const { return GlucoseText(mg, page_.unit); }
  std::string Unit() const { return std::string(UnitName(page_.unit)); }

  void SectionTitle(double x, double y, std::string_view title, std::string_view note = {}) {
    c_.Text(x, y, title, Style(10, true));
    // The note starts 6 points after the title, so the title must be measured in the same style it
    // is drawn in.
    if (!note.empty()) c_.Text(x + c_.TextWidth(title, Style(10, true)) + 6, y, note, Style(6.5, false, kGrey));
  }

  // Lines of wrapped text from y, line_height apart; the y after the last.
  double Paragraph(double x, double y, double width, std::string_view text, const TextStyle& style,
                   double line_height) {
    // The lines are placed first and drawn in one call, as they share a style. The y returned is
    // the baseline for a following paragraph, which lets callers stack paragraphs of unknown
    // length.
    std::vector<PageCanvas::PlacedText> lines;
    for (std::string& line : c_.Wrap(text, width, style)) {
      lines.push_back({x, y, std::move(line)});
      y += line_height;
    }
    c_.Texts(lines, style);
    return y;
  }

  void Header() {
    const std::string name(Trim(page_.patient_name));
    c_.Text(left_, 52, name, Style(16, true));
    c_.Text(right_, 46, "Glucose and insulin report", Style(10, true, kGrey, Align::kRight));
    c_.Text(right_, 57, "Printed " + page_.printed_date, Style(7.5, false, kGrey, Align::kRight));
    const std::string days = Days(m_.days) + ", " + Whole(m_.days_with_data) + " with data";
    const std::string period = LongDate(page_.first_date) + " to " + LongDate(page_.last_date);
    c_.Text(left_, 67, period, Style(10, true));
    // Follows the period on the same baseline; its start is measured with the period's own style,
    // and the two must change together.
    c_.Text(left_ + c_.TextWidth(period, Style(10, true)) + 6, 67, "(" + days + ")", Style(7.5, false, kGrey));
    const PrescriptionBrief& p = m_.prescription;
    std::string regimen = "Regimen " + Whole(p.regimen);
    if (!p.regimen_text.empty()) regimen += ": " + p.regimen_text;
    c_.Texts({{left_, 78, regimen},
              {left_, 87, "Insulins: " + p.insulins + "  \u00b7  Prescription changed " + p.date_of_change}},
             Style(7.5));
    c_.Rule(left_, right_, 93, kRule, 0.6);
    c_.Text(left_, 102, "Every dose the suite suggests must be confirmed by the patient's physician.",
            Style(7.5, true));
    c_.Text(left_, 111,
            "The suggestions follow the rules of the physician's computerized prescription; they do not replace "
            "medical advice.",
            Style(7.5, false, kGrey));
  }

  // --- glucose by time of day

  double ScaleTop() const {
    // The scale reaches at least 300 mg/dL, so that a period of low values is not stretched over
    // the whole height. Only what the chart will draw may raise it: limits, the bands that have
    // enough values, and single values.
    double top = 300;
    // Times of day are numbered from 1 to 8 here, in the target ranges and in the strip; index 0
    // is not read.
    for (int t = 1; t <= 8; ++t) {
      const SlotStats& s = m_.by_time.columns[t];
      top = std::max(top, s.upper_limit);
      if (DrawsPercentileBand(s)) top = std::max(top, s.p90);
      if (DrawsQuartileBox(s)) top = std::max(top, s.p75);
      for (int v : m_.few_values[t]) top = std::max<double>(top, v);
    }
    // The top on a line of the grid: 50 mg/dL or 5 mmol/L steps up to the cap or the first
    // line above it.
    const double step = GridStep();
    // In mg/dL a top of 320 below the cap gives ceil(6.4) x 50 = 350. In mmol/L a step is about 90
    // mg/dL, so the least top of 300 becomes four steps, the line of 20 mmol/L.
    return std::ceil(std::min<double>(GLUCOSE_CAP, top) / step) * step;
  }

  // The step is in mg/dL for both units, because all chart positions are computed in mg/dL and
  // only the labels are converted.
  double GridStep() const { return page_.unit == GlucoseUnit::kMmolPerL ? 5 * kMgdlPerMmol : 50; }

  void GlucoseByTime(double top) {
    // Readings() starts from this edge, so it must be set before that section is drawn.
    chart_right_ = left_ + Width() * 0.6;
    SectionTitle(left_, top + 6, "Glucose by time of day", Unit() + ", all readings of the period");
    const double px0 = left_ + 24;
    const double px1 = chart_right_;
    const double py0 = top + 16;
    const double py1 = py0 + 150;
    const double scale_top = ScaleTop();
    // Maps 0 to the bottom edge py1 and scale_top to the top edge py0: with a top of 300 and a
    // height of 150, a value of 200 lies 100 points above py1. Values beyond the scale are held at
    // its edge, so nothing is drawn outside the plot.
    auto y_of = [&](double mg) { return py1 - (std::clamp(mg, 0.0, scale_top) / scale_top) * (py1 - py0); };

    // Grid and scale in the page's unit.
    const double step = GridStep();
    std::vector<PageCanvas::PlacedText> scale;
    // The small allowance keeps the top line and its label when the repeated addition of a
    // fractional mmol/L step ends slightly above scale_top.
    for (double mg = 0; mg <= scale_top + 0.01; mg += step) {
      c_.Rule(px0, px1, y_of(mg), kGrid, 0.5);
      scale.push_back({px0 - 3, y_of(mg) + 2.3, Glucose(mg)});
    }
    c_.Texts(scale, Style(6.5, false, kGrey, Align::kRight));
    std::vector<PageCanvas::PlacedText> names;
    std::vector<PageCanvas::PlacedText> counts;
    std::vector<PageCanvas::PlacedText> medians;
    const double column_width = (px1 - px0) / 8;
    for (int t = 1; t <= 8; ++t) {
      const SlotStats& s = m_.by_time.columns[t];
      const double x0 = px0 + (t - 1) * column_width;
      const double cx = x0 + column_width / 2;
      // No band is drawn when the limits are equal or reversed, which would give a box without
      // height or with a negative one.
      if (s.upper_limit > s.lower_limit) {
        // The box starts at the upper limit, since y grows downwards, and its height is the
        // distance down to the lower limit. One point left free on each side keeps neighbouring
        // columns apart.
        c_.FillBox(x0 + 1, y_of(s.upper_limit), column_width - 2, y_of(s.lower_limit) - y_of(s.upper_limit),
                   kTargetBand);
        c_.Rule(x0 + 1, x0 + column_width - 1, y_of(s.upper_limit), kWithin, 0.6);
        c_.Rule(x0 + 1, x0 + column_width - 1, y_of(s.lower_limit), kWithin, 0.6);
      }
      // A column shows either the box with its median or its single values as dots, so its median
      // figure is printed only along with the box.
      if (DrawsQuartileBox(s)) {
        const double outer = column_width * 0.42;
        const double inner = column_width * 0.62;
        // The outer band goes first and is narrower, 0.42 of the column against 0.62, so that the
        // box painted over it hides its middle and leaves both ends visible.
        if (DrawsPercentileBand(s)) {
          c_.FillBox(cx - outer / 2, y_of(s.p90), outer, y_of(s.p10) - y_of(s.p90), kOuterBand);
        }
        c_.FillBox(cx - inner / 2, y_of(s.p75), inner, y_of(s.p25) - y_of(s.p75), kInnerBand);
        // Two points longer than the box on each side, to stay visible when the median coincides
        // with an edge of the box.
        c_.Rule(cx - inner / 2 - 2, cx + inner / 2 + 2, y_of(s.median), kMedian, 1.8);
        medians.push_back({cx, py1 + 34, Glucose(s.median)});
      } else {
        for (int v : m_.few_values[t]) c_.Dot(cx, y_of(v), 1.8, kMedian);
      }
      const auto [first, second] = TwoLineName(kGlucoseTimeNames[static_cast<std::size_t>(t)]);
      names.push_back({cx, py1 + 9, first});
      if (!second.empty()) names.push_back({cx, py1 + 16.5, second});
      // Printed for every time of day, also when the count is 0, so that an empty column explains
      // itself.
      counts.push_back({cx, py1 + 25.5, Whole(static_cast<int>(s.count))});
    }
    c_.Texts(names, Style(6.5, false, kInk, Align::kCentre));
    c_.Texts(counts, Style(6.5, false, kGrey, Align::kCentre));
    c_.Texts(medians, Style(7.5, true, kMedian, Align::kCentre));
    c_.Rule(px0, px1, py1, kGrey, 0.6);
    c_.Text(left_, py1 + 25.5, "n", Style(6.5, false, kGrey));
    c_.Text(left_, py1 + 34, "median", Style(6.5, false, kMedian));

    // Legend.
    const double ly = py1 + 46;
    double x = px0;
    // Draws one entry at x and moves x past it: 10 points of swatch, 3 of space, the label's width
    // and 9 before the next entry. The calls below therefore set the order from left to right.
    auto swatch = [&](const Rgb& colour, std::string_view label, bool line) {
      if (line) {
        c_.Rule(x, x + 10, ly - 2.2, colour, 1.8);
      } else {
        c_.FillBox(x, ly - 5.5, 10, 6.5, colour);
      }
      c_.Text(x + 13, ly, label, Style(6.5, false, kGrey));
      x += 13 + c_.TextWidth(label, Style(6.5, false, kGrey)) + 9;
    };
    swatch(kOuterBand, "10th\u201390th percentile", false);
    swatch(kInnerBand, "25th\u201375th", false);
    swatch(kMedian, "median", true);
    swatch(kTargetBand, "target range", false);
    // The entry for dots appears only when some time of day has single values. It is the last one,
    // so it need not move x on.
    bool few = false;
    for (int t = 1; t <= 8; ++t) few = few || !m_.few_values[t].empty();
    if (few) {
      c_.Dot(x + 2, ly - 2.2, 1.8, kMedian);
      c_.Text(x + 7, ly, "values (n < " + Whole(kBoxMinimumValues) + ")", Style(6.5, false, kGrey));
    }
    // The message comes after the grid and the bands, on a white box sized from its own text, so
    // that no line runs through the words.
    if (m_.readings.count == 0) {
      const TextStyle message = Style(10, true, kGrey, Align::kCentre);
      const double w = c_.TextWidth("No glucose values in this period", message);
      c_.FillBox((px0 + px1 - w) / 2 - 6, (py0 + py1) / 2 - 13, w + 12, 19, {1, 1, 1});
      c_.Text((px0 + px1) / 2, (py0 + py1) / 2, "No glucose values in this period", message);
    }
  }

  // --- meter readings

  void Readings(double top) {
    // Uses the edge left by GlucoseByTime().
    const double x0 = chart_right_ + 20;
    const ReadingMetrics& r = m_.readings;
    SectionTitle(x0, top + 6, "Meter readings");
    c_.Text(x0, top + 16, "Fingerstick readings at the eight times of day", Style(6.5, false, kGrey));
    const std::string n = "n = " + Whole(r.count);
    struct Row {
      std::string label, value, note;
    };
    const std::string none = "\u2013";
    // The order matters: the test for the variation goal below refers to the third row by its
    // position. A figure that cannot be given becomes a dash, and the A1C estimate has a third
    // case, a mean from too few days.
    const Row rows[] = {
        {"Mean glucose", r.HasMean() ? Glucose(r.mean) + " " + Unit() : none, n},
        {"Standard deviation", r.HasSpread() ? Glucose(r.standard_deviation) + " " + Unit() : none, n},
        {"CV (goal 36% or less)", r.HasSpread() ? PercentText(r.variation_percent) : none, n},
        {"Readings per day", OneDecimalText(r.per_day), Days(m_.days)},
        {"Estimated A1C *",
         r.HasA1cEstimate() ? PercentText(r.estimated_a1c)
         : r.HasMean()      ? std::string(kTooFewDays)
                            : none,
         n},
    };
    double y = top + 30;
    const double value_right = right_ - 44;
    std::vector<PageCanvas::PlacedText> labels;
    std::vector<PageCanvas::PlacedText> values;
    std::vector<PageCanvas::PlacedText> notes;
    for (const Row& row : rows) {
      // A variation above its goal stands out in the colour of the lows.
      const bool above_goal = &row == &rows[2] && r.HasSpread() && r.variation_percent > kVariationGoalPercent;
      labels.push_back({x0, y, row.label});
      // The standing-out value is drawn at once because its colour differs from that of the
      // collected values; its label and its note still go into the lists.
      if (above_goal) {
        c_.Text(value_right, y, row.value, Style(7.5, true, kBelow, Align::kRight));
      } else if (row.value == kTooFewDays) {
        // In small type after the label, in the room of the value and its count.
        c_.Text(x0 + c_.TextWidth(row.label, Style(7.5)) + 6, y, row.value, Style(6.5, false, kGrey));
        // The continue skips the common step to the next row, so y has to be moved on here by the
        // same amount.
        y += 11.5;
        continue;
      } else {
        values.push_back({value_right, y, row.value});
      }
      notes.push_back({value_right + 5, y, row.note});
      y += 11.5;
    }
    c_.Texts(labels, Style(7.5));
    c_.Texts(values, Style(7.5, true, kInk, Align::kRight));
    c_.Texts(notes, Style(6.5, false, kGrey));

    // The stacked bar of the five ranges, highest on top.
    const double by = top + 100;
    c_.Text(x0, by, "Meter readings by range", Style(7.5, true));
    c_.Text(x0, by + 9, "Share of the readings taken (not sensor time), " + Unit(), Style(6.5, false, kGrey));
    const double bar_top = by + 16;
    const double bar_height = 92;
    const double bar_width = 20;
    // Without readings an empty frame takes the place of the bar, which also avoids the division
    // by a count of zero.
    if (r.count == 0) {
      c_.OutlineBox(x0, bar_top, bar_width, bar_height, kRule, 0.6);
    } else {
      double y_bottom = bar_top + bar_height;
      for (int k = 0; k < kReadingRanges; ++k) {
        // Heights come from the counts rather than the rounded percentages, whose sum may miss
        // 100. With 10 of 40 readings a range gets 92 x 10 / 40 = 23 points. The pieces are
        // stacked upwards, each starting where the last one ended.
        const double h = bar_height * r.range_counts[static_cast<std::size_t>(k)] / r.count;
        c_.FillBox(x0, y_bottom - h, bar_width, h, kRangeColours[k]);
        y_bottom -= h;
      }
    }
    // Each range from its lowest shown value to its top, as the readings were counted.
    const auto bottom = [&](int k) { return Glucose(ReadingRangeBottom(k, page_.unit)); };
    const auto range_top = [&](int k) { return Glucose(kReadingRangeTops[static_cast<std::size_t>(k)]); };
    // The limits are converted from the same constants that the ranges use, so names and goals
    // follow the page's unit. In mg/dL the names read "Below 54", "54–69", "70–180", "181–250" and
    // "Above 250".
    const std::string names[kReadingRanges] = {"Below " + bottom(1), bottom(1) + "\u2013" + range_top(1),
                                               bottom(2) + "\u2013" + range_top(2), bottom(3) + "\u2013" + range_top(3),
                                               "Above " + range_top(3)};
    // The consensus goals, which are set for the time a sensor sees, in small type under each name.
    const std::string goals[kReadingRanges] = {"below " + bottom(1) + " under 1%", "below " + bottom(2) + " under 4%",
                                               "in range above 70%", "above " + range_top(2) + " under 25%",
                                               "above " + range_top(3) + " under 5%"};
    std::vector<PageCanvas::PlacedText> ranges;
    std::vector<PageCanvas::PlacedText> goal_lines;
    std::vector<PageCanvas::PlacedText> percents;
    std::vector<PageCanvas::PlacedText> counts;
    for (int k = kReadingRanges - 1; k >= 0; --k) {
      // Spreads the five names evenly along the bar, 84 / 4 = 21 points apart, with the highest
      // range (k = 4) first. They do not move with the heights of the coloured pieces, so a small
      // range keeps its readable name.
      const double ly = bar_top + 6 + (kReadingRanges - 1 - k) * (bar_height - 8) / (kReadingRanges - 1);
      const std::size_t i = static_cast<std::size_t>(k);
      c_.FillBox(x0 + bar_width + 8, ly - 6, 7, 7, kRangeColours[k]);
      ranges.push_back({x0 + bar_width + 19, ly, names[k]});
      goal_lines.push_back({x0 + bar_width + 19, ly + 7.5, "goal for sensor time: " + goals[k]});
      percents.push_back({right_ - 30, ly, r.count == 0 ? none : Whole(r.range_percents[i]) + "%"});
      counts.push_back({right_ - 26, ly, "(" + Whole(r.range_counts[i]) + ")"});
    }
    c_.Texts(ranges, Style(7.5));
    c_.Texts(goal_lines, Style(5.5, false, kGrey));
    c_.Texts(percents, Style(7.5, true, kInk, Align::kRight));
    c_.Texts(counts, Style(6.5, false, kGrey));
  }

  // --- lows

  void Lows(double top) {
    const LowsMetrics& lows = m_.lows;
    const double x0 = left_;
    // Set before anything else is drawn from it, since Insulin() takes its left edge from here.
    lows_right_ = left_ + Width() * 0.47;
    SectionTitle(x0, top + 6, "Lows", "hypoglycemic reactions recorded");
    double y = top + 20;
    if (lows.total == 0) {
      c_.Text(x0, y, "No hypoglycemic reactions were recorded in this period.", Style(7.5));
      y += 12;
    } else {
      // Right edges of the four columns of figures, measured back from the section's own right
      // edge; the headings use the same edges.
      const double columns[] = {lows_right_ - 126, lows_right_ - 80, lows_right_ - 38, lows_right_};
      const char* headings[] = {"Mild", "Moderate", "Severe", "Total"};
      std::vector<PageCanvas::PlacedText> heads;
      for (int k = 0; k < 4; ++k) heads.push_back({columns[k], y, headings[k]});
      c_.Texts(heads, Style(6.5, false, kGrey, Align::kRight));
      y += 10.5;
      std::vector<PageCanvas::PlacedText> periods;
      std::vector<PageCanvas::PlacedText> counts;  // of one period and severity
      std::vector<PageCanvas::PlacedText> totals;
      // Rows 1 to 4 are the periods of the day and row 5 is their sum. The sum row takes its
      // figures from by_severity and total instead of the table of reactions, and goes into the
      // bold list.
      for (int p = 1; p <= 5; ++p) {
        const bool total = p == 5;
        if (total) {
          c_.Text(x0, y, "All periods", Style(7.5, true));
        } else {
          periods.push_back({x0, y, Capitalised(kPeriodLongNames[static_cast<std::size_t>(p)])});
        }
        for (int s = 1; s <= 3; ++s) {
          (total ? totals : counts)
              .push_back({columns[s - 1], y, Whole(total ? lows.by_severity[s] : lows.reactions[p][s])});
        }
        totals.push_back({columns[3], y, Whole(total ? lows.total : lows.by_period[p])});
        if (p == 4) c_.Rule(x0, lows_right_, y + 3, kRule, 0.5);
        y += 10.5;
      }
      c_.Texts(periods, Style(7.5));
      c_.Texts(counts, Style(7.5, false, kInk, Align::kRight));
      c_.Texts(totals, Style(7.5, true, kInk, Align::kRight));  // the row of all periods, the column of totals
      std::string causes;
      for (int code = 1; code <= 5; ++code) {
        // Only causes that occurred are named, for example "Preventable causes given: a 2, b 1",
        // and "none" stands in when all five counts are zero.
        if (lows.causes[code] == 0) continue;
        causes += (causes.empty() ? "" : ", ") + std::string(kCauseNames[static_cast<std::size_t>(code)]) + " " +
                  Whole(lows.causes[code]);
      }
      if (causes.empty()) causes = "none";
      y = Paragraph(x0, y + 2, lows_right_ - x0,
                    "Preventable causes given: " + causes + "; no cause given: " + Whole(lows.without_cause) + ".",
                    Style(7.5), 9.5);
    }
    const ReadingMetrics& r = m_.readings;
    // Printed also when no reaction was recorded, because low meter readings are counted
    // separately. The first figure includes the second: 3 readings in the lowest range and 5 in
    // the next give 8, with 3 in the brackets.
    Paragraph(x0, y + 2, lows_right_ - x0,
              "Meter readings below " + Glucose(ReadingRangeBottom(2, page_.unit)) + " " + Unit() + ": " +
                  Whole(r.range_counts[0] + r.range_counts[1]) + " (below " +
                  Glucose(ReadingRangeBottom(1, page_.unit)) + ": " + Whole(r.range_counts[0]) + ").",
              Style(7.5), 9.5);
  }

  // --- insulin

  void Insulin(double top) {
    const InsulinMetrics& m = m_.insulin;
    // Uses the edge left by Lows(), plus a gap of 22 points.
    const double x0 = lows_right_ + 22;
    const double width = right_ - x0;
    SectionTitle(x0, top + 6, "Insulin", "mean units per day with data (" + Days(m.days_with_data) + ")");
    double y = top + 20;
    const double value_right = x0 + 150;
    const std::string none = "\u2013";
    // With no day to average over, a dash is shown, so that missing data does not look like 0.0
    // units.
    auto value = [&](double units) { return m.days_with_data ? OneDecimalText(units) : none; };
    // The dagger refers to the sentence that Footnote() adds under the same condition.
    c_.Text(x0, y, HasBasalUnits() ? "Daily total \u2020" : "Daily total", Style(7.5, true));
    c_.Text(value_right, y, value(m.daily_total), Style(7.5, true, kInk, Align::kRight));
    std::vector<PageCanvas::PlacedText> groups;
    std::vector<PageCanvas::PlacedText> means;
    for (int g = 1; g <= 4; ++g) {
      y += 10.5;
      groups.push_back({x0, y, std::string(kInsulinGroupNames[static_cast<std::size_t>(g)])});
      if (g != kBasalRate) {
        means.push_back({value_right, y, value(m.group_means[g])});
        continue;
      }
      // The rate in the column of units with its unit after it, and the day's units beside it.
      means.push_back({value_right, y, value(m.group_means[g])});
      // Without data the row holds a dash, which takes no unit.
      if (m.days_with_data == 0) continue;
      std::string unit = " U/h";
      if (HasBasalUnits()) unit += "  (" + OneDecimalText(m.basal_units) + " units a day)";
      c_.Text(value_right, y, unit, Style(7.5, false, kGrey));
    }
    c_.Texts(groups, Style(7.5));
    c_.Texts(means, Style(7.5, false, kInk, Align::kRight));
    y += 10.5;

    y += 4;
    c_.Text(x0, y, "Doses taken other than suggested", Style(7.5, true));
    y += 10.5;
    const TextStyle text = Style(7.5);
    // Nothing was compared, so counts of differing doses would say nothing; the section ends here,
    // without the reasons.
    if (m.days_compared == 0) {
      Paragraph(x0, y, width, "No computed suggestions to compare with in this period.", text, 9.5);
      return;
    }
    // Each paragraph starts at the y returned by the one before, as their number of lines depends
    // on the figures and the width. The total of doses is the sum of the routine and the
    // supplemental ones compared.
    y = Paragraph(x0, y, width,
                  "On " + Whole(m.days_different) + " of " + Days(m.days_compared) +
                      " compared: " + Whole(m.doses_different) + " of " +
                      Whole(m.routine.compared + m.supplemental.compared) + " doses differed.",
                  text, 9.5);
    y = Paragraph(x0, y, width,
                  "Routine: " + Whole(m.routine.compared) + " compared, " + Whole(m.routine.no_difference) +
                      " as suggested. Supplements: " + Whole(m.supplemental.compared) + " compared, " +
                      Whole(m.supplemental.no_difference) + " as suggested.",
                  text, 9.5);
    std::string reasons;
    // Starts at 1 because code 0 counts the doses without a reason, which are added after the loop
    // and so always come last.
    for (int code = 1; code < kReasonCodes; ++code) {
      const int count = m.reasons[static_cast<std::size_t>(code)];
      if (count == 0) continue;
      reasons += (reasons.empty() ? "" : "; ") + std::string(kReasonNames[static_cast<std::size_t>(code)]) + " " +
                 Whole(count);
    }
    if (m.reasons[0] != 0) reasons += (reasons.empty() ? "" : "; ") + std::string("none given ") + Whole(m.reasons[0]);
    if (!reasons.empty()) Paragraph(x0, y, width, "Reasons: " + reasons + ".", text, 9.5);
  }

  // --- the prescription in brief

  void Prescription(double top) {
    const PrescriptionBrief& p = m_.prescription;
    c_.Rule(left_, right_, top - 6, kRule, 0.6);
    SectionTitle(left_, top + 6, "Current prescription");
    c_.Text(right_, top + 6,
            std::string("Suggestions ") + (p.suggestions_allowed ? "allowed" : "not allowed") +
                "  \u00b7  Days to wait before increasing routine insulin: " + Whole(p.days_to_wait),
            Style(7.5, false, kInk, Align::kRight));

    // Routine doses of the last day with data.
    double y = top + 19;
    c_.Text(left_, y, "Routine doses", Style(7.5, true));
    // routine_date is empty when the period has no day with data; it is read only in the other
    // branch.
    if (!p.routine_date) {
      c_.Text(left_, y + 9, "no day with data", Style(6.5, false, kGrey));
    } else {
      c_.Text(left_, y + 9, "on " + FormatDate(*p.routine_date), Style(6.5, false, kGrey));
      std::vector<std::pair<std::string, std::string>> cells;
      for (const RoutineDose& dose : p.routine_doses) {
        // Column 13 holds a basal rate, shown with one decimal and "U/h"; the other columns hold
        // units and are shown with as many digits as they need.
        cells.emplace_back(dose.time, dose.insulin + " " +
                                          (dose.column == 13 ? BasalRateText(dose.units) : ShortestDigits(dose.units)));
      }
      LabelledRow(y, cells, 62);
    }

    // Target ranges by time of day, under the same eight names as the chart.
    y += 24;
    c_.Text(left_, y, "Target range", Style(7.5, true));
    c_.Text(left_, y + 9, Unit(), Style(6.5, false, kGrey));
    std::vector<std::pair<std::string, std::string>> cells;
    for (int t = 1; t <= 8; ++t) {
      cells.emplace_back(kGlucoseTimeNames[static_cast<std::size_t>(t)],
                         Glucose(p.lower[t]) + "\u2013" + Glucose(p.upper[t]));
    }
    // An eighth of the room for each cell, 464 / 8 = 58 points on Letter, fills the row exactly. A
    // single wider cell is then enough to make LabelledRow() set the whole row smaller.
    LabelledRow(y, cells, (Width() - kRowLabelWidth) / 8);
  }

  // A row of cells right of a row label, each a grey name over a bold value. A cell is at least
  // min_cell wide and wider when its texts need it; a row that would not fit is set smaller.
  static constexpr double kRowLabelWidth = 76;
  void LabelledRow(double y, const std::vector<std::pair<std::string, std::string>>& cells, double min_cell) {
    constexpr double kGap = 6;
    TextStyle name_style = Style(6.5, false, kGrey);
    TextStyle value_style = Style(7.5, true);
    std::vector<double> widths;
    double total = 0;
    for (const auto& [name, value] : cells) {
      // The wider of the two texts decides, and the gap is part of the width, so neighbouring
      // texts do not touch.
      const double needed = std::max(c_.TextWidth(name, name_style), c_.TextWidth(value, value_style)) + kGap;
      widths.push_back(std::max(min_cell, needed));
      total += widths.back();
    }
    const double room = Width() - kRowLabelWidth;
    // Widths and text sizes shrink by the same factor, which keeps each text within its cell.
    // Eight doses of 62 points need 496 where Letter has 464: the factor is about 0.94, and names
    // of 6.5 points become about 6.1. A row that fits is not enlarged.
    const double scale = total > room ? room / total : 1.0;
    name_style.size *= scale;
    value_style.size *= scale;
    std::vector<PageCanvas::PlacedText> names;
    std::vector<PageCanvas::PlacedText> values;
    double x = left_ + kRowLabelWidth;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      names.push_back({x, y, cells[i].first});
      values.push_back({x, y + 9, cells[i].second});
      x += widths[i] * scale;
    }
    c_.Texts(names, name_style);
    c_.Texts(values, value_style);
  }

  // --- the daily strip

  // The strip's colours in the order of LimitClass.
  static constexpr Rgb kClassColours[] = {kNotMeasured, kBelow, kWithin, kAbove};

  void Strip(double top, double bottom) {
    c_.Rule(left_, right_, top - 8, kRule, 0.6);
    SectionTitle(left_, top + 4, "Daily glucose", "each row a day, each cell a time of day, against the limits above");
    // Legend on the right.
    double x = right_;
    // Listed from right to left, as x moves leftwards from the margin: on the page the entries
    // read below, within, above, not measured.
    const std::pair<Rgb, const char*> legend[] = {
        {kNotMeasured, "not measured"}, {kAbove, "above"}, {kWithin, "within"}, {kBelow, "below"}};
    std::vector<PageCanvas::PlacedText> labels;
    for (const auto& [colour, label] : legend) {
      // The label is measured first, because x must be the left end of the text before it can be
      // placed; its swatch then goes 10 points to the left of it.
      x -= c_.TextWidth(label, Style(6.5));
      labels.push_back({x, top + 4, label});
      x -= 10;
      c_.FillBox(x, top - 2, 7.5, 7.5, colour);
      x -= 8;
    }
    c_.Texts(labels, Style(6.5, false, kGrey));

    const int days = static_cast<int>(m_.strip.size());
    // Title and legend stay on a page without days. Going on would make rows zero and divide by it
    // in the next steps.
    if (days == 0) return;
    // Up to 8 days fill one block, and longer periods are spread over at most four: 10 days give 8
    // rows in 2 blocks, 30 days 8 rows in 4, and 90 days (90 + 3) / 4 = 23 rows in 4.
    const int rows = std::max(std::min(days, 8), (days + 3) / 4);
    const int blocks = (days + rows - 1) / rows;
    // Four blocks of a date and eight cells, a cell's width apart: 47 cell widths. All cells
    // are one grid in which the dates and the gaps are white columns.
    constexpr int kDateColumns = 3;
    constexpr int kBlockColumns = kDateColumns + 8 + 1;  // with the gap after it
    // The width is always shared among four blocks, less the gap after the last one, so cells are
    // equally wide however many blocks are used. On Letter that is 540 / 47, about 11.5 points.
    const double cell_width = Width() / (4 * kBlockColumns - 1);
    // The grid begins at the first block's cells, so that block's date columns and the last
    // block's gap are left out: four blocks give 48 - 1 - 3 = 44 columns.
    const int columns = blocks * kBlockColumns - 1 - kDateColumns;
    const double head = top + 12;
    const double grid_top = head + 13;
    const double row_height = std::min(12.0, (bottom - grid_top) / rows);
    // Below 7 points a row has no room for figures, and only colours are shown. On Letter the rows
    // share 111 points: 60 days give 15 rows of 7.4 with figures, 61 days 16 rows of 6.9 without.
    const bool values_fit = row_height >= 7;
    static constexpr const char* kHead[9][2] = {{"", ""},       {"2-4", "am"},  {"bef", "bkf"},
                                                {"aft", "bkf"}, {"bef", "lun"}, {"aft", "lun"},
                                                {"bef", "din"}, {"aft", "din"}, {"bed", "time"}};
    // Everything starts white, and only cells of existing days are coloured. The dates, the gaps
    // between blocks and the unused end of the last block stay white.
    std::vector<Rgb> cells(static_cast<std::size_t>(columns * rows), Rgb{1, 1, 1});
    std::vector<PageCanvas::PlacedText> values;
    std::vector<PageCanvas::PlacedText> dark_values;
    std::vector<PageCanvas::PlacedText> heads;
    std::vector<PageCanvas::PlacedText> dates;
    for (int b = 0; b < blocks; ++b) {
      const double bx = left_ + b * kBlockColumns * cell_width;
      const double cells_x = bx + kDateColumns * cell_width;
      for (int t = 1; t <= 8; ++t) {
        const double cx = cells_x + (t - 0.5) * cell_width;
        heads.push_back({cx, head + 4, kHead[t][0]});
        heads.push_back({cx, head + 10, kHead[t][1]});
      }
      for (int r = 0; r < rows; ++r) {
        // Days run down a block before going on to the next one, so with 8 rows the ninth day
        // opens the second block.
        const int index = b * rows + r;
        if (index >= days) break;
        const StripDay& day = m_.strip[static_cast<std::size_t>(index)];
        const double y = grid_top + r * row_height;
        // When rows are too low for figures, a date on each row would overlap the next; every
        // seventh row of a block keeps one.
        if (values_fit || r % 7 == 0) {
          dates.push_back(
              {bx, y + std::min(row_height, 7.0) - 0.8,
               std::string(DayName(day.date.weekday).substr(0, 3)) + " " + FormatDate(day.date).substr(0, 5)});
        }
        for (int t = 1; t <= 8; ++t) {
          // The grid is stored row by row over all blocks. The column must match the x of the
          // texts: block 1 begins at column 12, after the 8 cells of block 0 and 4 white columns
          // for the gap and its own date. The colour is looked up by the number of the class, so
          // the table must follow the enum's order.
          cells[static_cast<std::size_t>(r * columns + b * kBlockColumns + t - 1)] =
              kClassColours[static_cast<int>(day.classes[t])];
          if (values_fit && day.glucose[t] != GLUCOSE_MISSING) {
            // Dark figures on the light colour of the highs, white ones on the others.
            (day.classes[t] == LimitClass::kAbove ? dark_values : values)
                .push_back({cells_x + (t - 0.5) * cell_width, y + row_height / 2 + 1.9, Glucose(day.glucose[t])});
          }
        }
      }
    }
    // Drawn before the figures, which would otherwise disappear under the cells.
    c_.CellGrid(left_ + kDateColumns * cell_width, grid_top, columns * cell_width, rows * row_height, columns, rows,
                cells);
    c_.Texts(heads, Style(5, false, kGrey, Align::kCentre));
    c_.Texts(dates, Style(5, false, kGrey));
    // mmol/L values have four characters ("10.5") and a smaller size to fit the cell.
    const double value_size = page_.unit == GlucoseUnit::kMmolPerL ? 4.3 : 5;
    c_.Texts(values, Style(value_size, false, {1, 1, 1}, Align::kCentre));
    c_.Texts(dark_values, Style(value_size, false, kInk, Align::kCentre));
  }

  // A constant of the estimate in the page's unit: "46.7" in mg/dL, "2.592" in mmol/L (two
  // decimals more, so that the footnote's formula gives the page's figure).
  std::string A1cConstant(double mg) const {
    // Mean, offset and slope are all divided by the same factor for mmol/L, which leaves the
    // quotient unchanged; the one formula in the footnote thus holds in both units.
    return page_.unit == GlucoseUnit::kMgPerDl ? ShortestDigits(mg) : GlucoseStatisticText(mg, 2, page_.unit);
  }

  // Some day of the period had a basal rate: the daily total counts its units.
  bool HasBasalUnits() const { return m_.insulin.basal_units > 0; }

  // The limits and minimum counts in the text are taken from the constants, so the explanation
  // follows a change of them. The first baseline is 2 points below top and the bottom margin 30
  // below it: four lines, 7.5 apart, end at 24.5, and a fifth would pass the margin.
  void Footnote(double top) {
    c_.Rule(left_, right_, top - 6, kRule, 0.6);
    std::string text =
        "* Estimated A1C (%) = (mean glucose in " + Unit() + " + " + A1cConstant(kA1cOffset) + ") / " +
        A1cConstant(kA1cSlope) +
        ", from the mean of the meter readings of this period, shown when readings were taken on at least " +
        Whole(kA1cMinimumDays) +
        " days. It holds for readings spread over day and night during two to three months; few readings, "
        "readings at fixed times or a short period make it differ from a laboratory A1C, which it does not "
        "replace. Percentiles by time of day: of the n values in order, the value at rank p x n + 0.5 "
        "(between two values, the point between them); values above " +
        Glucose(GLUCOSE_CAP) + " " + Unit() + " count as " + Glucose(GLUCOSE_CAP) +
        " in them. The 25th\u201375th box and the median need " + Whole(kBoxMinimumValues) +
        " values, the 10th\u201390th band " + Whole(kBandMinimumValues) + ".";
    if (HasBasalUnits()) {
      text += " \u2020 The daily total counts the pump's basal rate (units per hour) as " + Whole(kBasalHours) +
              " x the day's rate.";
    }
    Paragraph(left_, top + 2, Width(), text, Style(6.5, false, kGrey), 7.5);
  }

  const DoctorPage& page_;
  // Refers into page_, so it stays valid only as long as the page does.
  const DoctorPageMetrics& m_;
  PageCanvas& c_;
  double left_;
  double right_;
  // Right edges of the chart and of the lows; zero until GlucoseByTime() and Lows() have run.
  double chart_right_ = 0;
  double lows_right_ = 0;
};

}  // namespace

// The canvas is finished only after the layout has drawn on it, and the patient's name goes into
// the title passed to it.
std::string DrawDoctorPage(const DoctorPage& page) {
  const bool a4 = page.paper == Paper::kA4;
  // Paper sizes in points: A4 is 210 x 297 mm, and every other setting gets Letter, 8.5 x 11
  // inches.
  PageCanvas canvas(a4 ? 595.28 : 612, a4 ? 841.89 : 792);
  PageLayout(page, canvas).Draw();
  return canvas.Finish("Glucose and insulin report: " + std::string(Trim(page.patient_name)));
}

}  // namespace glucoplan
