/*
 * Writes the text pages of the analysis topics from a finished AnalysisResults. The page functions
 * do not depend on one another and can be called in any order; they read the statistics and change
 * nothing in them. Each page is a list of lines, starting with a patient and date header, together
 * with the prompt that ends it. Counts for the whole window and for the last two weeks appear side
 * by side, so the header or a line of text says which span is meant. Medians are judged against
 * limits as both are shown in the chosen unit.
 */
#include "interpretation/topic_pages.h"

#include "common/glucose.h"
#include "common/numbers.h"
#include "interpretation/analysis_screens.h"
#include "interpretation/interpretation_rules.h"

namespace glucoplan {

namespace {

using Lines = std::vector<std::string>;

// Makes a std::string, because the callers join the name to other text with +.
std::string Name(int column) { return std::string(ColumnName(column)); }

std::string WindowHeader(const AnalysisResults& r) {
  return PageHeader(r.patient_name, r.window.first_date_text, r.window.today_text);
}

// Dates the page from the start of the last two weeks, where WindowHeader gives the start of the
// whole window.
std::string RecentHeader(const AnalysisResults& r) {
  return PageHeader(r.patient_name, r.window.recent_date_text, r.window.today_text);
}

std::string RecentSpan(const AnalysisResults& r) {
  return "(" + r.window.recent_date_text + " to " + r.window.today_text + ")";
}

const SlotStats& Total(const AnalysisResults& r) { return r.stats.columns[TOTAL_COLUMN]; }

// A limit of the prescription within a sentence, in the unit (" 140 ", " 7.8 ").
std::string LimitText(double mg, GlucoseUnit unit) { return GlucoseText(Glucose{static_cast<int>(mg)}, unit); }
// A median (or a difference of percentiles) within a sentence, in the unit (" 152.5 ", " 8.47 ").
std::string MedianText(double mg, GlucoseUnit unit) { return StatisticNumberText(mg, 1, unit); }

// The median judged against a limit as both are shown.
bool MedianBelowLimit(double median, double limit, GlucoseUnit unit) {
  // In mmol/L the median has two decimals and the limit one. A median of 140.1 shows as 7.78 and a
  // limit of 140 as 7.8, so it counts as below, although in mg/dL it is above.
  return ShownStatistic(median, 1, unit) < ShownStatistic(limit, 0, unit);
}

// The three bands of values above the range, as the overall control page names them.
struct AboveBandLabels {
  std::string_view first, second, third;
};
// The labels must agree with the bands that Classify in slot_stats.cpp counts by: up to 25 and 50
// mg/dL, or 1.4 and 2.8 mmol/L, above the limit. A change in one place needs the other. The views
// point to string literals, so they outlive the returned struct.
AboveBandLabels AboveBands(GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) {
    return {"   0.1 - 1.4 mmol/L above the range =", "   1.5 - 2.8 mmol/L above the range =",
            "   2.9 or more      above the range ="};
  }
  return {"     0 - 25 points above the range =", "    26 - 50 points above the range =",
          "    51 or more     above the range ="};
}

// No column has three or more values: no median to name.
bool NoMedianAnywhere(const AnalysisResults& r) {
  // Total is left out on purpose: three values at three different times give it a median while no
  // time of day has one. Callers ask this first, because highest_median_column is then 1 with a
  // median of 0.
  for (int t = 1; t <= 8; ++t) {
    if (r.stats.columns[t].HasQuartiles()) return false;
  }
  return true;
}

}  // namespace

std::vector<TopicPage> SummaryPages(const AnalysisResults& r) {
  const SlotStats& total = Total(r);
  const double n = total.count;
  // The window must have at least one day. The score below is computed from this rounded figure,
  // so it rests on the same number the reader sees. For example, 140 values in 56 days are 2.5 a
  // day.
  const double checks_per_day = OneDecimal(n / r.window.days);
  Lines lines = {
      WindowHeader(r),
      "Summary",
      "",
      PrintLine("Total no. of glucose values is").Number(n).Tab(40).Add("(target range varies by time of day)").str(),
      "",
  };
  int within = 0, below = 0, above = 0;
  if (n == 0) {
    // Nothing to divide by: no median, no percentages and no score for an empty window.
    lines.push_back("No glucose values in this period");
  } else {
    // Each percentage is made whole by itself, so the three need not add up to 100. The counts in
    // brackets do add up to n.
    within = WholePercent(total.within, n);
    below = WholePercent(total.below, n);
    above = WholePercent(total.above, n);
    lines.push_back(PrintLine("Median for all values is").Add(MedianText(total.median, r.unit)).str());
    lines.push_back("");
    lines.push_back(PrintLine("  Within range =").Number(within).Add("%  (").Number(total.within).Add(")").str());
    lines.push_back(PrintLine("  Below  range =").Number(below).Add("%  (").Number(total.below).Add(")").str());
    lines.push_back(PrintLine("  Above  range =").Number(above).Add("%  (").Number(total.above).Add(")").str());
  }
  lines.push_back("");
  lines.push_back(PrintLine("Hypoglycemia occurred").Number(total.low_recent).Add("times in the last 2 weeks").str());
  // The total is the sum of the columns' recent lows, so a total other than 0 guarantees that
  // most_lows_column names a real time of day.
  if (total.low_recent != 0) {
    lines.push_back(PrintLine("Most frequent time of day was " + Name(r.stats.most_lows_column) + " (")
                        .Number(r.stats.most_lows)
                        .Add("times )")
                        .str());
  }
  lines.push_back("");
  lines.push_back(PrintLine("Hyperglycemia occurred").Number(total.high_recent).Add("times in the last 2 weeks").str());
  // The count covers the last two weeks, but the median named here is that of the whole window.
  // Recent highs can also exist where no time of day has three values, hence the inner check.
  if (total.high_recent != 0) {
    if (NoMedianAnywhere(r)) {
      lines.push_back("No time of day has 3 or more values, so there is no highest median");
    } else {
      lines.push_back(PrintLine("Highest median was")
                          .Add(MedianText(r.stats.highest_median, r.unit))
                          .Add("during " + Name(r.stats.highest_median_column))
                          .str());
    }
  }
  lines.push_back("");
  lines.push_back(PrintLine("Glucose was checked an average of").Number(checks_per_day).Add("times per day").str());
  if (n != 0) {
    // Above comes before below in this call. All three percentages are ints, so a swapped order
    // would still compile.
    const int score = OverallScore(within, above, below, checks_per_day, total, r.window.days);
    lines.push_back("");
    lines.push_back(PrintLine("Overall score was").Number(score).Add("- ").Add(ScoreGrade(score)).str());
  }
  return {{lines, PageEnd::kPressReturn}};
}

// The 10 is part of the text here and on the first page of OverallControlPages, not taken from
// kControlMinimumValues, so a change to that constant has to be carried into both sentences.
std::vector<std::string> TooFewValuesLines(double total_count) {
  return {
      PrintLine("10 glucose values are needed and only").Number(total_count).Add("are present.").str(),
      "",
      "Please select a longer time period",
  };
}

// Returns a list of the columns with enough values, followed by one page for each of them. When no
// column qualifies, the list page comes back alone with nothing under its heading.
std::vector<TopicPage> OverallControlPages(const AnalysisResults& r) {
  std::vector<TopicPage> pages;
  Lines list = {WindowHeader(r), "Overall control", "",
                "The computer requires 10 glucose values per period, which are present for:", ""};
  for (int c = 1; c <= TOTAL_COLUMN; ++c) {
    const SlotStats& s = r.stats.columns[c];
    if (s.count >= kControlMinimumValues) {
      list.push_back(PrintLine("     " + Name(c) + " (").Number(s.count).Add(")").str());
    }
  }
  pages.push_back({list, PageEnd::kPressM});
  for (int c = 1; c <= TOTAL_COLUMN; ++c) {
    const SlotStats& s = r.stats.columns[c];
    // The same threshold as in the list above, so the list and the pages that follow name the same
    // columns.
    if (s.count < kControlMinimumValues) continue;
    // The comment at the end of the row is chosen from the shown figures, not the raw mg/dL, so it
    // cannot contradict the median and range printed beside it.
    Lines page = {
        WindowHeader(r),
        "Overall control",
        "",
        PrintLine("Time of day")
            .Tab(20)
            .Add("no. values")
            .Tab(35)
            .Add("target range")
            .Tab(50)
            .Add("median")
            .Tab(60)
            .Add("comment")
            .str(),
        "",
        PrintLine(Name(c))
            .Tab(22)
            .Number(s.count)
            .Tab(36)
            .Add(LimitText(s.lower_limit, r.unit))
            .Add("to")
            .Add(LimitText(s.upper_limit, r.unit))
            .Tab(51)
            .Add(MedianText(s.median, r.unit))
            .Tab(60)
            .Add(ControlComment(ShownStatistic(s.median, 1, r.unit), ShownStatistic(s.lower_limit, 0, r.unit),
                                ShownStatistic(s.upper_limit, 0, r.unit), r.unit))
            .str(),
    };
    // The Total column has no target range of its own; ComputeStatistics gives it the limits of
    // time of day 2.
    if (c == TOTAL_COLUMN) page.push_back(PrintLine().Tab(35).Add("range is for before breakfast glucose").str());
    page.push_back("");
    page.push_back(PrintLine("Within target range =").Number(WholePercent(s.within, s.count)).Add("%").str());
    page.push_back(PrintLine("Below  target range =").Number(WholePercent(s.below, s.count)).Add("%").str());
    page.push_back(PrintLine("Above  target range =").Number(WholePercent(s.above, s.count)).Add("%").str());
    // The bands are shares of all values in the column, not of the high ones, so they add up to
    // the percentage above the range apart from rounding. With 40 values, 5 of them in the first
    // band, that band shows 12.5%.
    if (s.above != 0) {
      const AboveBandLabels bands = AboveBands(r.unit);
      page.push_back(PrintLine(bands.first).Number(OneDecimal(100 * s.above_25 / s.count)).Add("%").str());
      page.push_back(PrintLine(bands.second).Number(OneDecimal(100 * s.above_50 / s.count)).Add("%").str());
      page.push_back(PrintLine(bands.third).Number(OneDecimal(100 * s.above_51 / s.count)).Add("%").str());
    }
    pages.push_back({page, PageEnd::kPressM});
  }
  return pages;
}

std::vector<std::string> MedianInformationLines() {
  return {
      "The MEDIAN differs from the MEAN.  The MEAN is simply an average.",
      "For example, the MEAN of 1, 4 and 10 is 5 (15 divided by 3).",
      "",
      "The MEDIAN is the middle value, which may not be the average.",
      "For example, the median of 1, 4 and 10 is 4.",
  };
}

std::vector<TopicPage> HypoglycemiaPages(const AnalysisResults& r) {
  const SlotStats& total = Total(r);
  // The weekly rate uses the whole window, while the lines below it cover the last two weeks. For
  // example, 4 lows in 56 days are 7 * 4 / 56 = 0.5 a week.
  Lines first = {
      WindowHeader(r),
      "Hypo glycemia",
      "",
      PrintLine("Low glucoses / week =").Number(OneDecimal(7 * total.below / r.window.days)).str(),
      "",
      "Data from the past 2 weeks " + RecentSpan(r),
  };
  for (int t = 1; t <= 8; ++t) {
    const SlotStats& s = r.stats.columns[t];
    // A time without recent values would read "0 of 0", so it is left out.
    if (s.count_recent <= 0) continue;
    const Advice advice = HypoAdvice(s.low_recent, s.count_recent);
    first.push_back(PrintLine(Name(t))
                        .Tab(20)
                        .Add(" -")
                        .Number(s.low_recent)
                        .Add("of")
                        .Number(s.count_recent)
                        .Add("were below")
                        .Add(LimitText(s.lower_limit, r.unit))
                        .Tab(50)
                        .Add(advice.first)
                        .str());
    // The second half of the advice continues under the first, indented by two columns.
    if (!advice.second.empty()) first.push_back(PrintLine().Tab(52).Add(advice.second).str());
  }

  Lines second = {RecentHeader(r)};
  const int t = r.stats.most_lows_column;
  // Column 0 means no lows in the last two weeks. The page then goes straight to the question
  // about reactions.
  if (t != 0) {
    second.push_back("Hypoglycemia during the past 2 weeks");
    second.push_back("");
    second.push_back(
        PrintLine("Occurs most frequently during " + Name(t) + " (").Number(r.stats.most_lows).Add("times )").str());
    // With fewer than 4 recent lows at the worst time, the page names that time but no insulin.
    if (r.stats.most_lows >= 4) {
      // The dose to look at depends on the regimen as well as on the time of the lows. Both dose
      // lists are indexed by this column, not by t.
      const int c = ControllingColumn(r.regimen, t);
      const double today_dose = r.today_doses[c];
      const double earlier_dose = r.recent_first_doses[c];
      second.push_back("");
      second.push_back(ControllingInsulinSentence(c, r.regimen, r.intermediate_insulin));
      // An unchanged or raised dose leads to the suggestion. If the dose has already come down,
      // say from 12 to 10, the page reports that change instead of suggesting another.
      if (today_dose >= earlier_dose) {
        second.push_back("Consider decreasing this insulin ");
      } else {
        second.push_back(PrintLine("It was reduced from")
                             .Number(earlier_dose)
                             .Add("on " + r.window.recent_date_text + " to")
                             .Number(today_dose)
                             .Add("on " + r.window.today_text)
                             .str());
      }
    }
  }
  // Added with or without lows, so that the numbers of low values and reported reactions can
  // always be compared.
  second.push_back("* * * ");
  second.push_back("Are hypoglycemic reactions reported when there is hypoglycemia?");
  second.push_back(PrintLine("Hypoglycemic values =").Number(total.low_recent).str());
  second.push_back(PrintLine("Hypoglycemic reactions =")
                       .Number(r.reactions.Reported())
                       .Add("( preventable =")
                       .Number(r.reactions.Preventable())
                       .Add(")")
                       .str());
  return {{first, PageEnd::kPressM}, {second, PageEnd::kPressReturn}};
}

// Goes from counts over the whole window, to the times whose median reaches the limit, to counts
// over the last two weeks. The first two pages include the Total column; the third has the eight
// times of day.
std::vector<TopicPage> HyperglycemiaPages(const AnalysisResults& r) {
  Lines first = {WindowHeader(r), "Hyperglycemia", ""};
  for (int c = 1; c <= TOTAL_COLUMN; ++c) {
    const SlotStats& s = r.stats.columns[c];
    if (s.count <= 0) continue;
    first.push_back(PrintLine(Name(c))
                        .Tab(20)
                        .Number(s.above)
                        .Add("of")
                        .Number(s.count)
                        .Add("were above")
                        .Add(LimitText(s.upper_limit, r.unit))
                        .str());
    if (c == TOTAL_COLUMN) first.push_back(PrintLine().Tab(31).Add("using limit for before breakfast glucose").str());
  }

  Lines second = {WindowHeader(r), "Hyperglycemia is a problem during these periods:", ""};
  // A median equal to its limit is listed, since just those below it are skipped. The comparison
  // uses the shown figures, so the list can differ between mg/dL and mmol/L.
  for (int c = 1; c <= TOTAL_COLUMN; ++c) {
    const SlotStats& s = r.stats.columns[c];
    // Only a real median counts: with fewer than three values the median is 0, not a value.
    if (!s.HasQuartiles() || MedianBelowLimit(s.median, s.upper_limit, r.unit)) continue;
    second.push_back(PrintLine(Name(c))
                         .Tab(22)
                         .Add(" ( median is")
                         .Add(MedianText(s.median, r.unit))
                         .Add(", limit is")
                         .Add(LimitText(s.upper_limit, r.unit))
                         .Add(", no. of values is")
                         .Number(s.count)
                         .Add(")")
                         .str());
  }
  second.push_back("");
  // The worst period is the one with the highest median, not the one furthest above its limit: 185
  // against 180 beats 170 against 140. It is named even when no median reaches its limit and the
  // list above is empty.
  if (NoMedianAnywhere(r)) {
    second.push_back("No time of day has 3 or more values, so there is no worst period");
  } else {
    second.push_back(PrintLine("Worst period is " + Name(r.stats.highest_median_column) + " with median of")
                         .Add(MedianText(r.stats.highest_median, r.unit))
                         .str());
  }

  Lines third = {WindowHeader(r), "Hyperglycemia", "", "Data for the past 2 weeks " + RecentSpan(r), ""};
  for (int t = 1; t <= 8; ++t) {
    const SlotStats& s = r.stats.columns[t];
    if (s.count_recent <= 0) continue;
    third.push_back(PrintLine(Name(t))
                        .Tab(20)
                        .Add(" -")
                        .Number(s.high_recent)
                        .Add("of")
                        .Number(s.count_recent)
                        .Add("values were above")
                        .Add(LimitText(s.upper_limit, r.unit))
                        .str());
    // Lows and highs can both occur at one time of day within the two weeks; the lows then take
    // precedence in the advice.
    if (s.low_recent > 0) third.push_back("  Since there was also hypoglycemia at this time, focus on that first");
  }
  return {{first, PageEnd::kPressM}, {second, PageEnd::kPressM}, {third, PageEnd::kPressReturn}};
}

std::vector<TopicPage> VariabilityPages(const AnalysisResults& r) {
  Lines lines = {
      WindowHeader(r),
      "Variability of glucose values",
      "- Requires 20 measurements for good interpretation",
      "- The interquartile range is the 75th percentile minus the 25th percentile",
      "- The variability is directly proportional to the interquartile range.",
      "",
      PrintLine("Time of day").Tab(20).Add("Interquartile range").Tab(45).Add("Variability").str(),
      "",
  };
  // Total is listed too. Its quartiles come from the values of all times together, so differences
  // between times of day widen its range.
  for (int c = 1; c <= TOTAL_COLUMN; ++c) {
    const SlotStats& s = r.stats.columns[c];
    if (s.count < kVariabilityMinimumValues) continue;
    // Quartiles of 30 and 80 give 50. They come from values capped at 450, so higher readings do
    // not widen the range beyond that.
    const double q = s.p75 - s.p25;
    // A difference converts to mmol/L like a glucose, because the units differ by a factor without
    // an offset. VariabilityText gets q in mg/dL in either unit, so the verdict does not change
    // with the display.
    lines.push_back(PrintLine(Name(c)).Tab(20).Add(MedianText(q, r.unit)).Tab(45).Add(VariabilityText(q)).str());
  }
  return {{lines, PageEnd::kPressReturn}};
}

std::vector<TopicPage> MonitoringPages(const AnalysisResults& r) {
  const SlotStats& total = Total(r);
  // Held as a double, as are the counts, so the averages below keep their fractions.
  const double days = r.window.days;
  const double checks_per_day = OneDecimal(total.count / days);
  Lines lines = {
      WindowHeader(r),
      "",
      "Adequacy of monitoring blood glucose",
      PrintLine("Average is")
          .Number(checks_per_day)
          .Add("values per day -")
          .Add(MonitoringGrade(checks_per_day, total))
          .str(),
      "",
      "Averages by time of day",
      "",
  };
  // Times without values are listed too, with an average of 0, since a time that is not checked
  // matters on this page.
  for (int t = 1; t <= 8; ++t) {
    const SlotStats& s = r.stats.columns[t];
    const double per_week = OneDecimal(7 * s.count / days);
    // The line is kept open because its ending depends on the average.
    PrintLine line(Name(t));
    line.Tab(25).Add(" - average is").Number(per_week).Add("times/week ");
    // Judged on the rounded figure, so a time shown with 4 is good: 32 values in 56 days are
    // exactly 4 a week. A good time skips the advice below, even with frequent lows or highs.
    if (per_week >= 4) {
      lines.push_back(line.Add(" - good").str());
      continue;
    }
    lines.push_back(line.str());
    // More than 1 low or 2 high values a week: 7 below / days > 1, 7 above / days > 2.
    if (7 * s.below > days)
      lines.push_back(PrintLine().Tab(29).Add("increase since there is frequent hypoglycemia").str());
    // Both tests are strict. In 56 days it takes 9 lows (63 > 56) or 17 highs (119 > 112); 8 lows
    // or 16 highs add nothing. Both lines can appear for the same time.
    if (7 * s.above > 2 * days) {
      lines.push_back(PrintLine().Tab(29).Add("increase since there is frequent hyperglycemia").str());
    }
  }
  return {{lines, PageEnd::kPressReturn}};
}

}  // namespace glucoplan
