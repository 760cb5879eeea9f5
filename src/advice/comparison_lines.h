// The patient and computer comparison: for each dose column of today, the dose taken, the
// dose the computer suggested for it, whether they differ, and the reason recorded for a
// difference; the reason menu and the strict number entry of the comparison. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/dose_display.h"

namespace glucoplan {

struct ComparisonData {
  AdviceDays days;                // zeros in a day without data
  int regimen = 0;                // today's (the prescription's when today has none)
  std::string intermediate_name;  // "ULTRALENTE" for regimens 4 and 5, without trailing blanks
};

ComparisonData MakeComparisonData(const AdviceDays& days, const Prescription& prescription);

// The dose the computer suggested for today in column c.
double SuggestedToday(const ComparisonData& data, int column);

struct ComparisonLine {
  int column = 0;
  bool different = false;
  std::string text;  // the whole screen line
};
// One line per column with anything to compare, in column order; reasons are today's.
std::vector<ComparisonLine> ComparisonLines(const ComparisonData& data, const OneBased<int, 13>& reasons);

// The first of the four heading rows, so that every line fits above row 26.
int ComparisonHeadingRow(int line_count);
inline constexpr std::string_view kComparisonHeadings[] = {
    "                                                T  O  D  A  Y  '  S",
    "line  comparison  i n s u l i n                 actual   suggested     reason",
    "no.               time and type                 dose     dose          for diff",
    "-------------------------------------------------------------------------------"};

// The reason menu: codes 0 to 4, and 5 for a supplement column.
std::vector<std::string> ReasonMenuLines(bool supplement_column);
// The highest reason code column c (1..13) can hold: 5 (anticipatory supplement) for a
// supplement column, else 4.
int HighestReasonCode(int column);

// A typed entry of digits only (blanks around it ignored; empty is 0) not above highest;
// nullopt when it is refused.
std::optional<int> DigitsEntry(std::string_view answer, int highest);

}  // namespace glucoplan
