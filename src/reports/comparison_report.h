// The lines of the comparison reports: the routine and the supplemental insulin doses the
// patient took beside the doses the system suggested, the differences above a threshold with
// the patient's reasons, and the summaries of how often the two agreed; and the same counts
// alone, without the lines, for the pages that only count. Pure.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/glucose_unit.h"
#include "common/records.h"

namespace glucoplan {

enum class ComparisonKind { kRoutine, kSupplemental };

struct ComparisonInput {
  Prescription prescription;  // intermediate_insulin, bedtime_supp_well, bedtime_supp_sick
  int threshold = 0;          // rows are printed for differences of more than this many units
  // The day before the range's first day, when the file holds it: the routine comparison of
  // the first day is made against it.
  std::optional<DayRecord> day_before;
  std::vector<DayRecord> days;               // every day of the range in order
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // of the glucoses of the supplemental rows
};

// Compared doses and how many of them differ by no more than 0, 1, 2 and 3 units.
struct ComparisonStats {
  int compared = 0;
  int no_difference = 0;
  int within_1 = 0;
  int within_2 = 0;
  int within_3 = 0;
};

// One compared dose: the day (index into ComparisonInput::days), the column, the difference in
// tenths of a unit and the reason the patient gave.
struct ComparedDose {
  std::size_t day = 0;
  int column = 0;
  long difference_tenths = 0;
  int reason = 0;
};

// What one comparison counted.
struct ComparisonPartCounts {
  ComparisonStats stats;
  std::vector<ComparedDose> doses;  // every compared dose, printed or not
};

struct ComparisonPart : ComparisonPartCounts {
  std::vector<std::string> rows;
};

struct ComparisonReports {
  ComparisonPart routine;
  ComparisonPart supplemental;
};

// Both comparisons. A day is compared when it and (for the routine doses) the day before it
// have data and computed suggestions.
ComparisonReports CompareDoses(const ComparisonInput& input);

struct ComparisonCounts {
  ComparisonPartCounts routine;
  ComparisonPartCounts supplemental;
};

// Both comparisons' counts and compared doses, as CompareDoses makes them, without the printed
// lines (day_before: nullptr when the file does not hold it).
ComparisonCounts CountComparedDoses(const Prescription& prescription, const DayRecord* day_before,
                                    std::span<const DayRecord> days);

// The 8 lines at the top of every page of a report (name: the 30-character name field).
std::vector<std::string> ComparisonPageHeader(ComparisonKind kind, int threshold, std::string_view name,
                                              std::string_view start_text, std::string_view end_text, int page);

// The legend of the reason codes and the counts, for a range of `days` calendar days.
std::vector<std::string> ComparisonSummary(ComparisonKind kind, const ComparisonStats& stats, int days);

// The summary starts a new page when more lines than this stand on the current page.
inline constexpr int kSummaryRoomLine = 47;

}  // namespace glucoplan
