// The texts of the prescription editor's screens, built from the prescription without any
// dialogue: the main screen, the regimen texts, the limits, call-doctor, bedtime, hyperglycemia,
// hypoglycemia and supplement table screens, and the additional-instructions screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/glucose_unit.h"
#include "common/records.h"

namespace glucoplan {

using PeriodColumns = OneBased<int, 4>;  // the responsible dose column of each period

// The responsible columns of the regimen; a regimen that defines none of its own (7) keeps the
// columns already held.
void DerivePeriodColumns(int regimen, PeriodColumns* columns);
// The columns to start with: the regimen's, or for regimen 7 those PeriodInsulin gives.
PeriodColumns StartingPeriodColumns(int regimen);

// The DoseColumnName of a responsible column for the prescription's regimen.
std::string ResponsibleInsulinName(const Prescription& p, int column);

// The text after " (" on the main screen's regimen row; "" for a regimen outside 1..7.
std::string RegimenText(int regimen, std::string_view abbreviation);
// The seven choices of item 3.
std::vector<std::string> RegimenChoiceLines(std::string_view abbreviation);

// The highest item of the main screen: 14, or 8 when suggestions are not allowed.
int LastMainItem(const Prescription& p);
// The main screen from row 3 to the "Enter line number of item to change" prompt.
std::vector<std::string> MainScreenLines(const Prescription& p);

// Item 5 from row 3: the heading, the rule and one row per time of day; the limits in unit.
std::vector<std::string> LimitsScreenLines(const Prescription& p, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The question for the lower (or upper) limit of time t, its bounds in unit.
std::string LimitPrompt(int t, bool lower, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
inline constexpr int kLowestLowerLimit = 40, kHighestLowerLimit = 150;
inline constexpr int kLowestUpperLimit = 80, kHighestUpperLimit = 300;

// Item 6 from row 3: the heading and the six call-doctor rows; the glucoses (slots 1, 2, 4) in
// unit.
std::vector<std::string> CallDoctorScreenLines(const Prescription& p, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
struct CallDoctorSlot {
  std::string_view prompt;  // with the bounds in mg/dL
  int lower;
  int upper;
  bool glucose;  // a glucose, typed in the run's unit
};
// Slots 1..6 (index 0 unused).
extern const CallDoctorSlot kCallDoctorSlots[7];

// Item 10 from row 3.
std::vector<std::string> BedtimeScreenLines(const Prescription& p);

// Item 12 for period 1..4 from row 3; column is the period's responsible insulin.
std::vector<std::string> HyperScreenLines(const Prescription& p, int period, int column);

// Item 13 from row 3; a responsible insulin's name that would reach the reduction at column 60
// goes on to the next row, so the table may be longer than the four period rows.
std::vector<std::string> HypoScreenLines(const Prescription& p, const PeriodColumns& columns);

// Item 11: the table screen of table s (1..4) from row 3, the listed rows included.
std::vector<std::string> SupplementTableLines(const SupplementTable& table, int s,
                                              GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The line-number prompt of the table screen.
std::string SupplementTablePrompt(const SupplementTable& table);

// Item 14 from row 4: the heading, legend, rule and the 15 numbered lines (rows 8 to 22).
std::vector<std::string> InstructionScreenLines(std::string_view patient_name, const Instructions& lines);

}  // namespace glucoplan
