/*
 * Sets the insulin taken beside the insulin suggested and turns the result into counts, printed
 * rows, page headers and summary lines. CompareDoses and CountComparedDoses share one pass over
 * the days, which feeds a Comparer for the routine doses and another for the supplements. Each
 * Comparer counts a dose first and then tells its caller whether to build a row. Doses are
 * compared as whole tenths of a unit, so sums and limits are exact, and go back to units for
 * printing.
 */
#include "reports/comparison_report.h"

#include <array>
#include <cstdlib>

#include "common/dates.h"
#include "common/glucose.h"
#include "common/numbers.h"
#include "common/regimen.h"
#include "common/text.h"
#include "reports/report_text.h"

namespace glucoplan {

namespace {

// The supplement columns, and at most how many routine columns a day compares.
constexpr std::array<int, 4> kSupplementColumns = {2, 5, 8, 11};
// 13 columns less the 4 supplements leaves 9. It only sizes the reservation: 31 days reserve room
// for 279 routine doses.
constexpr std::size_t kRoutineColumnsAtMost = 13 - kSupplementColumns.size();

double Units(long tenths) { return static_cast<double>(tenths) / 10.0; }

// A regimen of 0 marks a day without data. Column 6 alone is looked at for the never-computed mark
// and speaks for the whole day; comparing in tenths avoids an exact test of floating-point values.
bool Computed(const DayRecord& day) {
  return day.regimen != 0 && Tenths(day.insulin_suggested[6]) != Tenths(kSuggestionNeverComputed);
}

// The type of a routine column. A long intermediate insulin name is cut to the 13 characters
// that fit before the dose column.
std::string RoutineType(int column, int regimen, const Prescription& p) {
  return InsulinKindName(regimen, p.intermediate_insulin, KindOfColumn(column)).substr(0, 13);
}

// Collects the counts of one kind of dose. It owns neither the part nor the rows it is given, so
// both must outlive it.
class Comparer {
 public:
  // The rows printed go to *rows; none are made when rows is nullptr.
  Comparer(int threshold, ComparisonPartCounts* part, std::vector<std::string>* rows,
           GlucoseUnit unit = GlucoseUnit::kMgPerDl)
      : threshold_tenths_(10L * threshold), part_(part), rows_(rows), unit_(unit) {}

  // Counts the dose of column on day (its index) with its reason; true when its row is to be
  // printed. *difference in tenths.
  bool Compare(std::size_t day, int column, int reason, long taken, long suggested, long* difference) {
    *difference = std::labs(taken - suggested);
    // Recorded ahead of the threshold test, so a dose whose row is not printed still reaches the
    // list and the counts.
    part_->doses.push_back({day, column, *difference, reason});
    ComparisonStats& s = part_->stats;
    ++s.compared;
    // Each test adds 0 or 1, and the groups are cumulative: a difference of 15 tenths counts in
    // within_2 and within_3 but not in within_1.
    s.no_difference += *difference == 0;
    s.within_1 += *difference <= 10;
    s.within_2 += *difference <= 20;
    s.within_3 += *difference <= 30;
    // Strictly more than the threshold: a difference of 3 units is not printed at threshold 3, and
    // threshold 0 prints whatever differs at all.
    return rows_ != nullptr && *difference > threshold_tenths_;
  }

  // Uses rows_ without a null test, so call it only after Compare has returned true, which it
  // cannot do without rows.
  void Print(std::string row) { rows_->push_back(std::move(row)); }
  void Reserve(std::size_t doses) { part_->doses.reserve(doses); }
  GlucoseUnit unit() const { return unit_; }

 private:
  long threshold_tenths_;
  ComparisonPartCounts* part_;
  std::vector<std::string>* rows_;
  GlucoseUnit unit_;
};

// Compares one day's routine doses with the day before's dose plus a suggested change. Both days
// must have computed suggestions, which the caller checks; otherwise the never-computed mark would
// be added as if it were a dose.
void CompareRoutine(const DayRecord& previous, const DayRecord& day, std::size_t index, const Prescription& p,
                    Comparer& comparer) {
  for (int c = 1; c <= 13; ++c) {
    if (IsSupplementColumn(c)) continue;
    // A night insulin's change is known only after the next morning's glucose, so it is compared
    // with yesterday's dose plus today's suggestion.
    const double added = IsNightInsulin(day.regimen, c) ? day.insulin_suggested[c] : previous.insulin_suggested[c];
    // The suggestion is a change, not a dose. With 10 taken yesterday and a suggestion of 1, the
    // suggested dose is 100 + 10 = 110 tenths; 14 taken today then differs by 30 tenths.
    const long suggested = Tenths(previous.insulin_taken[c]) + Tenths(added);
    const long taken = Tenths(day.insulin_taken[c]);
    // A column outside the regimen counts only if something was taken or suggested there. One that
    // belongs to the regimen counts even at 0 against 0, as an agreement.
    if (ColumnLetter(ColumnView::kCalculation, day.regimen, c) != 'Y' && suggested == 0 && taken == 0) continue;
    long difference = 0;
    if (!comparer.Compare(index, c, day.difference_reason[c], taken, suggested, &difference)) continue;
    PrintLine row(ShortDate(SavedDate(day)));
    row.Add("  ");
    // The basal rate has no dose time or insulin type to show, so its label takes the place of
    // both.
    if (c == 13) {
      row.Add("basal rate");
    } else {
      row.Add(PadRight(kDoseTimeNames[static_cast<std::size_t>(DoseTimeOfColumn(c))], 17))
          .Add(RoutineType(c, day.regimen, p));
    }
    // The stops here and below line up with the column titles in ComparisonPageHeader; change them
    // together.
    row.PadTo(38)
        .Add(NumberTextNoTrailingBlank(Units(taken)))
        .PadTo(46)
        .Add(NumberTextNoTrailingBlank(Units(suggested)));
    row.PadTo(60)
        .Add(NumberTextNoTrailingBlank(Units(difference)))
        .PadTo(72)
        .Add(NumberTextNoTrailingBlank(day.difference_reason[c]));
    comparer.Print(row.str());
  }
}

// Compares supplements within a single day: the suggestion is the dose itself, so no earlier day
// is needed.
void CompareSupplements(const DayRecord& day, std::size_t index, const Prescription& p, Comparer& comparer) {
  const bool sick = day.sick == 'Y';
  const bool bedtime_allowed = BedtimeSupplementAllowed(day.sick, p);
  for (int c : kSupplementColumns) {
    const int s = DoseTimeOfColumn(c);
    const long taken = Tenths(day.insulin_taken[c]);
    // Where bedtime supplements are not allowed, taking none is not counted as an agreement. One
    // taken all the same is compared like the others.
    if (c == 11 && taken == 0 && !bedtime_allowed) continue;
    const long suggested = Tenths(day.insulin_suggested[c]);
    long difference = 0;
    if (!comparer.Compare(index, c, day.difference_reason[c], taken, suggested, &difference)) continue;
    PrintLine row(ShortDate(SavedDate(day)));
    // Cutting 7 characters drops "before " and leaves, for example, "breakfast"; bedtime has no
    // such prefix and is written out.
    row.Add("  ").Add(s == 4 ? "bedtime" : kDoseTimeNames[static_cast<std::size_t>(s)].substr(7));
    // Without a glucose the table name is left out too. The padding to 46 that follows keeps the
    // doses in their columns either way.
    if (day.glucose[GlucoseTimeOfDoseTime(s)] != GLUCOSE_MISSING) {
      const char* table = sick ? (s == 4 ? "Sick-bedtime" : "Sick-meals") : (s == 4 ? "Well-bedtime" : "Well-meals");
      row.PadTo(23)
          .Add(GlucoseTextNoTrailingBlank({day.glucose[GlucoseTimeOfDoseTime(s)]}, comparer.unit()))
          .PadTo(32)
          .Add(table);
    }
    row.PadTo(46)
        .Add(NumberTextNoTrailingBlank(Units(taken)))
        .PadTo(54)
        .Add(NumberTextNoTrailingBlank(Units(suggested)));
    row.PadTo(65)
        .Add(NumberTextNoTrailingBlank(Units(difference)))
        .PadTo(74)
        .Add(NumberTextNoTrailingBlank(day.difference_reason[c]));
    comparer.Print(row.str());
  }
}

// Both comparisons of the days.
void Compare(const Prescription& p, const DayRecord* day_before, std::span<const DayRecord> days, Comparer& routine,
             Comparer& supplemental) {
  // A day without data or without computed suggestions is not compared and becomes the day
  // before the next one, so that day is not compared either: its suggestions were not made for
  // it, and comparing it with two days back would report differences that are none.
  routine.Reserve(days.size() * kRoutineColumnsAtMost);
  // Four supplement columns a day at most; a skipped bedtime dose leaves part of the room unused.
  supplemental.Reserve(days.size() * kSupplementColumns.size());
  const DayRecord* previous = day_before;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DayRecord& day = days[i];
    if (previous != nullptr && Computed(*previous) && Computed(day)) CompareRoutine(*previous, day, i, p, routine);
    // Moves on even when the day was not compared. Keeping the last computed day instead would set
    // a dose against one from two or more days back.
    previous = &day;
  }
  // A loop of its own, since supplements depend on their own day alone: a day after one without
  // suggestions is still compared here.
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (Computed(days[i])) CompareSupplements(days[i], i, p, supplemental);
  }
}

// Works in tenths of a percent to keep one decimal: 13 of 40 gives 13000 / 40 = 325, printed as
// 32.5. The total must not be 0; ComparisonSummary sees to that.
std::string Percentage(int count, int total) {
  return NumberTextNoTrailingBlank(static_cast<double>(RoundedMean(1000L * count, total)) / 10.0);
}

}  // namespace

// The routine Comparer gets no unit because its rows show no glucose. Both Comparers write
// straight into reports, which is complete when Compare returns.
ComparisonReports CompareDoses(const ComparisonInput& input) {
  ComparisonReports reports;
  Comparer routine(input.threshold, &reports.routine, &reports.routine.rows);
  Comparer supplemental(input.threshold, &reports.supplemental, &reports.supplemental.rows, input.unit);
  Compare(input.prescription, input.day_before ? &*input.day_before : nullptr, input.days, routine, supplemental);
  return reports;
}

// With nullptr for the rows, Compare never asks for one, so the threshold of 0 has no effect on
// the result.
ComparisonCounts CountComparedDoses(const Prescription& prescription, const DayRecord* day_before,
                                    std::span<const DayRecord> days) {
  ComparisonCounts counts;
  Comparer routine(0, &counts.routine, nullptr);
  Comparer supplemental(0, &counts.supplemental, nullptr);
  Compare(prescription, day_before, days, routine, supplemental);
  return counts;
}

std::vector<std::string> ComparisonPageHeader(ComparisonKind kind, int threshold, std::string_view name,
                                              std::string_view start_text, std::string_view end_text, int page) {
  const bool routine = kind == ComparisonKind::kRoutine;
  const std::string page_text = "Page" + NumberTextNoTrailingBlank(page);
  const std::string title =
      routine ? std::string(21, ' ') + "COMPARISON REPORT FOR ROUTINE INSULIN" + std::string(12, ' ') + page_text
              : std::string(19, ' ') + "COMPARISON REPORT FOR SUPPLEMENTAL INSULIN" + std::string(10, ' ') + page_text;
  // "More than" matches the strict test in Comparer::Compare, and 0 gets its own wording because
  // each nonzero difference is then printed.
  const std::string threshold_line = threshold == 0 ? std::string(26, ' ') + "( All differences printed )"
                                                    : std::string(18, ' ') + "( Differences more than" +
                                                          NumberTextNoTrailingBlank(threshold) + " units are printed )";
  const int blanks = CentringBlanks(TitleNameLength(name));
  const std::string name_line = std::string(static_cast<std::size_t>(blanks), ' ') + std::string(name);
  const std::string dates_line = std::string(30, ' ') + std::string(start_text) + " to " + std::string(end_text);
  if (routine) {
    return {title,
            threshold_line,
            name_line,
            dates_line,
            "",
            "Date      Time            Type       Actual   Suggested     Diff      Reason",
            "                                     dose     dose                   for diff",
            std::string(78, '-')};
  }
  return {title,
          threshold_line,
          name_line,
          dates_line,
          "",
          "Date    Time          Glucose   Supplement   Actual   Suggested  Diff   Reason",
          "                                  table    supplement supplement       for diff",
          std::string(79, '-')};
}

std::vector<std::string> ComparisonSummary(ComparisonKind kind, const ComparisonStats& stats, int days) {
  std::vector<std::string> lines = {"", "0 = none or not significant",
                                    "1 = patient error, 2 = wrong data entered and NOT CORRECTED",
                                    "3 = incorrect computerized prescription, 4 = computer error"};
  if (kind == ComparisonKind::kSupplemental) lines.push_back("5 = anticipatory supplement");
  lines.push_back("");
  lines.push_back("Number of days =" + NumberTextNoTrailingBlank(days));
  lines.push_back("Total insulin doses =" + NumberTextNoTrailingBlank(stats.compared));
  // With nothing compared the percentages would divide by zero, so the summary ends at the total.
  if (stats.compared != 0) {
    const auto share = [&](std::string_view label, int count) {
      return std::string(label) + NumberTextNoTrailingBlank(count) + " (" + Percentage(count, stats.compared) + "% )";
    };
    // The groups contain one another, so the percentages rise down the list and do not add up to
    // 100.
    lines.push_back(share("Doses with no difference =", stats.no_difference));
    lines.push_back(share("Doses with difference of 1 unit  or less =", stats.within_1));
    lines.push_back(share("Doses with difference of 2 units or less =", stats.within_2));
    lines.push_back(share("Doses with difference of 3 units or less =", stats.within_3));
  }
  return lines;
}

}  // namespace glucoplan
