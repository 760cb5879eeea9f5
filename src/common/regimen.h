// The insulin regimens 1..7 and what they mean for a day's 13 insulin columns: which columns a
// regimen uses (as the day grid, the calculation's screens and the printed forms read them),
// whether a day allows the bedtime supplement, the names of the third insulin of a dose time,
// the responsible insulin of each period, and the glucose that judges each column. Every program
// asks here; nothing else knows a regimen's columns. Pure.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/one_based.h"
#include "common/records.h"

namespace glucoplan {

// Columns 1..13 of regimens 1..7: 'Y' the regimen uses the column, 'N' it does not, 'n' the day
// grid has no cell for it. Letter 11, the bedtime supplement, is decided for each day (DayMask).
inline constexpr std::array<std::string_view, 8> COLUMN_MASK = {"",  // regimen 0 has no columns
                                                                "YYYNYNYYYNNNn",
                                                                "YYYNYNYYNNNYn",
                                                                "YYNYYNYYNNNYn",
                                                                "YYYYYNYYYNNNn",
                                                                "YYYYYNYYNNNNn",
                                                                "YYnYYnYYnNNnY",
                                                                "YYYYYYYYYYYYn"};

// Regimens 1..7 have columns; any other value (0 for a day without data) has none.
bool RegimenHasColumns(int regimen);

// The three ways the programs read COLUMN_MASK.
enum class ColumnView {
  kDayGrid,      // the letters as they stand; 'n' everywhere for a regimen without columns
  kCalculation,  // the calculation's masks (suggestions, explanations, comparisons): regimens 1..6
                 // with 'n' read as 'N'; regimen 7 and any other value use no column
  kPrinted,      // the printed forms and reports: regimens 1..7 with 'n' read as 'N'; no column
                 // for any other value
};
// The letter of column 1..13 of a regimen in a view.
char ColumnLetter(ColumnView view, int regimen, int column);
// The 13 letters of a day: the regimen's in the view, with letter 11 (the bedtime supplement) 'Y'
// when bedtime_supplement, else 'N'.
std::string DayMask(ColumnView view, int regimen, bool bedtime_supplement);

// Two readings of the prescription's bedtime supplement flags for a day whose sick letter is 'Y'
// (sick), 'N' (well) or anything else (a day without data). They differ on such a day and on a
// flag that is neither "Y" nor "N".
//   Allowed: only "Y" for the day's state allows it (daily entry, the suggested doses and their
//   explanations, the comparison report); a day without data has none.
bool BedtimeSupplementAllowed(char sick, const Prescription& prescription);
//   Not refused: only "N" for the day's state refuses it (the calculation, the multi-day report,
//   the data summary and the worksheet); a day without data keeps it.
bool BedtimeSupplementNotRefused(char sick, const Prescription& prescription);

// Regimens 4 and 5 take ULTRALENTE where the others take the prescription's intermediate insulin.
bool UsesUltralente(int regimen);
// Regimen 6 is the insulin pump: a basal rate (column 13) instead of the third insulin.
bool UsesPump(int regimen);
// The insulin of the third column of each dose time (columns 3, 6, 9, 12): "ULTRALENTE" in
// regimens 4 and 5, else the prescription's intermediate insulin as stored (blank padded).
std::string IntermediateInsulinName(int regimen, std::string_view intermediate_insulin);
// The long-acting insulin the graphs name: "BASAL RATE" for the pump (regimen 6), else
// IntermediateInsulinName.
std::string LongActingInsulinName(int regimen, std::string_view intermediate_insulin);
// Kind 1 and 2 (routine and supplementary) "REGULAR"; kind 3 IntermediateInsulinName without its
// trailing blanks.
std::string InsulinKindName(int regimen, std::string_view intermediate_insulin, int kind);
// "basal rate" for column 13, else the dose time name, a blank and the kind name of the column
// ("before dinner NPH"); "" for a column outside 1..13.
std::string DoseColumnName(int regimen, std::string_view intermediate_insulin, int column);
// The four-letter heading of the third insulin column on the day grid and the printed forms:
// "Ultr" in regimens 4 and 5, "Basl" for the pump's basal rate that stands in its place (regimen
// 6), else the first four characters of the intermediate insulin (blank padded).
std::string ThirdColumnHeading(int regimen, std::string_view intermediate_insulin);

// The responsible insulin of period 1..4: the column whose dose the period's glucoses judge and
// the calculation changes, for any regimen value (0 and 7 included).
int PeriodInsulin(int regimen, int period);
// Regimens 1..6 name a responsible insulin for the printed prescription and the editor; 7 none.
bool DefinesResponsibleInsulin(int regimen);
// The column that controls the glucose of a time of day 1..8 as the interpretation names it:
// the responsible insulin of its period, a regimen outside 2..6 read as regimen 1.
int ControllingColumn(int regimen, int time_of_day);

// The glucose time by which each column's dose is judged (0 none). Regimens 4 and 5 move column 3
// (the breakfast ULTRALENTE) to 2; the dose display then also drops column 9 to 0, the
// explanations and comparisons keep it.
enum class AffectedUse { kDoseDisplay, kExplanation };
OneBased<int, 13> AffectedGlucose(int regimen, AffectedUse use);
// A night insulin (judged by the 2-4 am glucose): its change is known only after the next
// morning's glucose.
bool IsNightInsulin(int regimen, int column);

// The regimen in the printed prescription's words, with the blanks around it as printed:
// " REGULAR and NPH at breakfast and dinner ".
std::string RegimenText(const Prescription& p);

}  // namespace glucoplan
