// The columns of a day in the CSV exchange format, each named once: which field of the day
// record it carries, the text of its value, and how a text becomes its value again (by the daily
// entry's own cell rules wherever the entry takes the value). Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/glucose_unit.h"
#include "common/records.h"

namespace glucoplan {

enum class DayField {
  kDate,
  kWeekday,
  kSaved,
  kRegimen,
  kSick,
  kGlucose,
  kGlucoseCause,
  kMeasureNext,
  kDoseTaken,
  kDoseSuggested,
  kDifferenceReason,
  kReaction,
  kReactionCause,
  kKetones,
  kDiet,
  kActivity,
  kWeight,
  kWeightUnit,
  kComment,
  kPatient,  // the patient's name: no field of the day, the check that a file is the patient's
};

struct DayColumn {
  std::string name;
  DayField field = DayField::kDate;
  int index = 0;  // glucose time, insulin column, period or diet item; 0 for a single field
  // The unit of a glucose column. A column in mmol/L carries its unit in its name
  // ("glucose_bedtime_mmol") and writes two decimals, which read back to the same whole mg/dL.
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;

  // Whether the two columns carry the same field of the day (in either unit).
  bool SameFieldAs(const DayColumn& other) const { return field == other.field && index == other.index; }
};

// Every column, in the order of an exported header, the glucoses in the unit.
const std::vector<DayColumn>& DayColumns(GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The column of a name, in either unit; nullptr when no column has the name.
const DayColumn* DayColumnNamed(std::string_view name);

// What the columns need besides the day: the window (for the dates), the patient's unit and name.
struct DayContext {
  CalendarRecord calendar;
  char weight_unit = 'K';                 // 'P' pounds, anything else kilograms
  std::vector<std::string> window_dates;  // the ISO date of each day of the window, in order
  std::string patient_name;               // as the patient column writes it (PatientColumnText)

  // The window's day number of an ISO date text; 0 when the window does not hold it.
  int DayNumberOf(std::string_view iso_date) const;
  const std::string& IsoDateOf(int day_number) const;
};
DayContext MakeDayContext(const CalendarRecord& calendar, char weight_unit, std::string_view patient_name = {});

// The text of the patient column for the name field of a patient's header: its padding left
// off, a byte that is no UTF-8 read as the PC character set.
std::string PatientColumnText(std::string_view name_field);

// The text of a column for day number day_number holding day.
std::string ColumnText(const DayColumn& column, int day_number, const DayRecord& day, const DayContext& context);

// True when the column shows the same text for both days of day number day_number (the same
// as comparing ColumnText, without making the texts where the values alone tell).
bool SameColumnText(const DayColumn& column, int day_number, const DayRecord& a, const DayRecord& b,
                    const DayContext& context);

// What a row says that is settled only once the whole row is read (the date a day was saved
// with, and the weight pair). Each member is set when its column is in the row.
struct RowFacts {
  std::optional<bool> saved;
  std::optional<int> weekday;          // -1: empty
  std::optional<int> weight;           // in weight_unit; 0: not entered
  std::optional<char> weight_unit;     // ' ': empty
  std::optional<std::string> patient;  // the patient column's text, its blanks at the ends left off
};

// Takes the text of a column other than the date into day (or facts); the reason when the text
// is refused, as "\"TEXT\" is no ...".
std::optional<std::string> ReadColumn(const DayColumn& column, std::string_view text, DayRecord& day, RowFacts& facts);

}  // namespace glucoplan
