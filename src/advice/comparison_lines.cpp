/*
 * Builds the table that sets the doses taken today against the doses suggested for today, and
 * checks what is typed about it. MakeComparisonData fixes the regimen and the insulin name,
 * SuggestedToday works out each suggested dose, and ComparisonLines writes the rows.
 * ReasonMenuLines and HighestReasonCode describe the same set of reason codes and must change
 * together.
 */
#include "advice/comparison_lines.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

namespace {

std::string InsulinName(const ComparisonData& data, int c) {
  // Taken first because the basal rate belongs to no dose time.
  if (c == 13) return "basal rate";
  static constexpr std::string_view kKinds[] = {"", "Routine REG", "Supp REG"};
  const int kind = KindOfColumn(c);
  // kKinds has no entry for kind 3, so that kind must be caught before the table is read.
  return std::string(kDoseTimeNames[static_cast<std::size_t>(DoseTimeOfColumn(c))]) + " " +
         (kind == 3 ? data.intermediate_name : std::string(kKinds[kind]));
}

}  // namespace

ComparisonData MakeComparisonData(const AdviceDays& days, const Prescription& prescription) {
  ComparisonData data;
  data.days = days;
  // A today without data has regimen 0, which names no insulin, so the prescription's regimen
  // stands in.
  data.regimen = days.today.regimen != 0 ? days.today.regimen : prescription.regimen;
  data.intermediate_name = InsulinKindName(data.regimen, prescription.intermediate_insulin, 3);
  return data;
}

// A supplement is a dose in itself; any other suggestion is a change added to yesterday's dose.
// With 8 taken yesterday and a change of 1, the suggested dose is 9.
double SuggestedToday(const ComparisonData& data, int c) {
  const DayRecord& today = data.days.today;
  const DayRecord& yesterday = data.days.yesterday;
  if (IsSupplementColumn(c)) return today.insulin_suggested[c];
  // A night insulin's change is computed this morning, every other change the day before.
  if (IsNightInsulin(data.regimen, c)) return yesterday.insulin_taken[c] + today.insulin_suggested[c];
  return yesterday.insulin_taken[c] + yesterday.insulin_suggested[c];
}

std::vector<ComparisonLine> ComparisonLines(const ComparisonData& data, const OneBased<int, 13>& reasons) {
  const DayRecord& today = data.days.today;
  const DayRecord& yesterday = data.days.yesterday;
  std::vector<ComparisonLine> lines;
  for (int c = 1; c <= kInsulinColumns; ++c) {
    // Yesterday counts as well: a dose of 8 yesterday that was left out today still gets a line,
    // marked DIFFERENT. A recorded reason alone does not bring one.
    if (today.insulin_taken[c] == 0 && today.insulin_suggested[c] == 0 && yesterday.insulin_taken[c] == 0 &&
        yesterday.insulin_suggested[c] == 0) {
      continue;
    }
    const double suggested = SuggestedToday(data, c);
    ComparisonLine line;
    line.column = c;
    // Compared in tenths, because sums of doubles are not exact: 0.8 - 0.2 is not quite 0.6.
    line.different = Tenths(today.insulin_taken[c]) != Tenths(suggested);
    // Lines are numbered without gaps although columns are skipped, so line.column is needed to
    // get from a line back to its column.
    line.text = PrintLine(Picture("###.", static_cast<double>(lines.size() + 1)))
                    .Tab(7)
                    .Add(line.different ? "DIFFERENT" : "same")
                    .Tab(19)
                    .Add(InsulinName(data, c))
                    .Tab(49)
                    .Number(today.insulin_taken[c])
                    .Tab(58)
                    .Number(suggested)
                    .Tab(72)
                    .Number(reasons[c])
                    .str();
    lines.push_back(std::move(line));
  }
  return lines;
}

// Up to 11 lines the headings start at row 11. With all 13 they start at row 9, and the lines fill
// rows 13 to 25.
int ComparisonHeadingRow(int line_count) { return std::min(11, 22 - line_count); }

std::vector<std::string> ReasonMenuLines(bool supplement_column) {
  std::vector<std::string> lines = {"Enter reason for difference:",
                                    "0 = none or not significant",
                                    "1 = my mistake",
                                    "2 = wrong data entered into the computer (I will correct and run this again)",
                                    "3 = computerized prescription is incorrect",
                                    "4 = computer error ( please notify physician )"};
  if (supplement_column) lines.emplace_back("5 = anticipatory supplement taken");
  return lines;
}

int HighestReasonCode(int column) { return IsSupplementColumn(column) ? 5 : 4; }

std::optional<int> DigitsEntry(std::string_view answer, int highest) {
  const std::string_view text = Trim(answer);
  // Leading zeros are digits like any other ("005" is 5); the value stops growing once it is
  // past the highest, so a long entry cannot overflow.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // With a highest of 13, "1234" grows to 1, 12 and 123 and then stops, still too high to pass.
    // Later characters are still checked to be digits.
    if (value <= highest) value = value * 10 + (c - '0');
  }
  if (value > highest) return std::nullopt;
  return value;
}

}  // namespace glucoplan
