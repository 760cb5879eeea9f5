/*
 * Lays out a day record as named text columns and reads such columns back. One column list per
 * glucose unit gives each column its name, its field and its index into the record's arrays.
 * ColumnText, SameColumnText and ReadColumn each switch on that field, so a new field needs a case
 * in all three. Reading puts many fields through the rules of the daily entry's cells, while
 * values that do not go straight into the record are left in RowFacts for the caller. DayContext
 * supplies what the record itself does not hold: the window's dates, the patient's weight unit and
 * the name.
 */
#include "exchange/day_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "advice/comparison_lines.h"
#include "common/dates.h"
#include "common/display_text.h"
#include "common/numbers.h"
#include "common/record_codec.h"
#include "common/text.h"
#include "entry/cell_rules.h"

namespace glucoplan {

namespace {

// The parts of the column names, 1-based as the fields they name.
constexpr std::array<std::string_view, 9> kGlucoseTimes = {"",
                                                           "2_4am",
                                                           "before_breakfast",
                                                           "after_breakfast",
                                                           "before_lunch",
                                                           "after_lunch",
                                                           "before_dinner",
                                                           "after_dinner",
                                                           "bedtime"};
constexpr std::array<std::string_view, 5> kPeriods = {"", "bedtime_breakfast", "breakfast_lunch", "lunch_dinner",
                                                      "dinner_bedtime"};
constexpr std::array<std::string_view, 5> kMeals = {"", "breakfast", "lunch", "dinner", "bedtime"};
constexpr std::array<std::string_view, 4> kInsulinKinds = {"", "regular_routine", "regular_supplement", "intermediate"};

// Column 13 has a name of its own; the others are named by kind and time, as in
// "regular_routine_lunch". The kind and the time index the tables without a range check, so they
// must stay within 1 to 3 and 1 to 4.
std::string InsulinName(int column) {
  if (column == 13) return "basal_rate";
  return fmt::format("{}_{}", kInsulinKinds[static_cast<std::size_t>(KindOfColumn(column))],
                     kMeals[static_cast<std::size_t>(DoseTimeOfColumn(column))]);
}

// Items go in pairs, a meal and the snack after it, and (item + 1) / 2 gives both the same meal: 3
// and 4 both give 2, so 3 is "lunch" and 4 is "snack_after_lunch".
std::string DietName(int item) {
  const std::string_view meal = kMeals[static_cast<std::size_t>((item + 1) / 2)];
  return item % 2 == 1 ? std::string(meal) : fmt::format("snack_after_{}", meal);
}

// The order here is the order of the columns in the list, 96 in all. Fields that a day has once
// carry index 0; the others count from 1, as the name tables and the record's arrays do.
std::vector<DayColumn> BuildColumns() {
  std::vector<DayColumn> columns = {{"date", DayField::kDate, 0},
                                    {"weekday", DayField::kWeekday, 0},
                                    {"saved", DayField::kSaved, 0},
                                    {"regimen", DayField::kRegimen, 0},
                                    {"sick", DayField::kSick, 0}};
  auto add = [&](DayField field, int count, auto name_of) {
    for (int i = 1; i <= count; ++i) columns.push_back({name_of(i), field, i});
  };
  // The returned lambda keeps only a view of the prefix, so the prefix must outlive it; the string
  // literals passed below do.
  auto glucose_time = [](std::string_view prefix) {
    return [prefix](int t) { return fmt::format("{}{}", prefix, kGlucoseTimes[static_cast<std::size_t>(t)]); };
  };
  auto period = [](std::string_view prefix) {
    return [prefix](int p) { return fmt::format("{}{}", prefix, kPeriods[static_cast<std::size_t>(p)]); };
  };
  auto insulin = [](std::string_view prefix) {
    return [prefix](int c) { return fmt::format("{}{}", prefix, InsulinName(c)); };
  };
  add(DayField::kGlucose, 8, glucose_time("glucose_"));
  add(DayField::kGlucoseCause, 8, glucose_time("glucose_cause_"));
  add(DayField::kMeasureNext, 8, glucose_time("measure_next_"));
  // The doses taken have no prefix and so own the plain names; the suggested doses and the reasons
  // put theirs before the same names.
  add(DayField::kDoseTaken, 13, insulin(""));
  add(DayField::kDoseSuggested, 13, insulin("suggested_"));
  add(DayField::kDifferenceReason, 13, insulin("reason_"));
  add(DayField::kReaction, 4, period("reaction_"));
  add(DayField::kReactionCause, 4, period("reaction_cause_"));
  add(DayField::kKetones, 4, period("ketones_"));
  add(DayField::kDiet, 8, [](int i) { return "diet_" + DietName(i); });
  add(DayField::kActivity, 4, period("activity_"));
  columns.push_back({"weight", DayField::kWeight, 0});
  columns.push_back({"weight_unit", DayField::kWeightUnit, 0});
  columns.push_back({"comment", DayField::kComment, 0});
  columns.push_back({"patient", DayField::kPatient, 0});
  return columns;
}

constexpr std::string_view kMmolSuffix = "_mmol";

// Only the glucose readings change: "glucose_bedtime" becomes "glucose_bedtime_mmol". The suffix
// lets a name alone tell the unit, which DayColumnNamed relies on. The other columns are the same
// in both lists.
std::vector<DayColumn> MmolColumns() {
  std::vector<DayColumn> columns = BuildColumns();
  for (DayColumn& column : columns) {
    if (column.field != DayField::kGlucose) continue;
    column.name += kMmolSuffix;
    column.unit = GlucoseUnit::kMmolPerL;
  }
  return columns;
}

// The highest glucose a column in mmol/L takes, in hundredths: 55.45 is 999 mg/dL.
constexpr int kHighestMmolHundredths = 5545;

// A glucose in mmol/L with at most two decimals ("7.83", "7.8", "7"), as its hundredths;
// nullopt for anything else (blanks, signs and exponents included) or above 55.45.
std::optional<int> MmolHundredths(std::string_view text) {
  // Without a point, find gives npos and substr(0, npos) is the whole text, so "7" needs no branch
  // of its own.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // digits() is true for an empty part, so an empty whole part (".5") is refused by its own check.
  // Two digits at most on each side also keep the sum below from overflowing.
  if (whole.empty() || whole.size() > 2 || !digits(whole) || !digits(decimals) || decimals.size() > 2) {
    return std::nullopt;
  }
  // Empty decimals are right for "7" but not for "7.", and only the point tells the two apart.
  if (point != std::string_view::npos && decimals.empty()) return std::nullopt;
  int hundredths = 0;
  for (const char c : whole) hundredths = hundredths * 10 + (c - '0');
  hundredths *= 100;
  // A missing decimal counts as 0: "7.8" gives 700 + 80 + 0 = 780 and "7.83" gives 783. Staying in
  // whole numbers makes the comparison with the limit exact: 55.46 is 5546 and is refused.
  for (std::size_t k = 0; k < 2; ++k) hundredths += (k < decimals.size() ? decimals[k] - '0' : 0) * (k == 0 ? 10 : 1);
  if (hundredths > kHighestMmolHundredths) return std::nullopt;
  return hundredths;
}

// A suggestion held as kSuggestionNeverComputed is none; compared in tenths, as the file holds it.
const long kNoSuggestionTenths = Tenths(kSuggestionNeverComputed);

std::string Digits(double value) { return ShortestDigits(value); }

// The weight as it was entered: the value in the patient's unit when the stored pair is what
// entering it gives, else in the other unit when that fits. A pair that fits neither is shown in
// the patient's unit, and the export's own check refuses it.
struct EnteredWeight {
  int value = 0;
  // A blank unit means that no weight was entered; the callers test the unit, not the value.
  char unit = ' ';
};
EnteredWeight WeightAsEntered(const DayRecord& day, char patient_unit) {
  if (day.weight_pounds == 0 && day.weight_kilograms == 0) return {};
  // Any unit other than 'P' is taken as kilograms.
  const char first = patient_unit == 'P' ? 'P' : 'K';
  for (const char unit : {first, first == 'P' ? 'K' : 'P'}) {
    const int value = unit == 'P' ? day.weight_pounds : day.weight_kilograms;
    // Works out the pair anew from one side and accepts that side only if both stored numbers come
    // back. The patient's unit is tried first, so it wins when both sides fit.
    const Weights weights = WeightsFromEntry(value, unit);
    if (weights.pounds == day.weight_pounds && weights.kilograms == day.weight_kilograms) return {value, unit};
  }
  return {first == 'P' ? day.weight_pounds : day.weight_kilograms, first};
}

// The value of a text typed into a daily entry cell key by key: every character must be one
// the cell takes at its place, and the value must pass the cell's check on Return. An empty
// text is the cell cleared with "/" (refused where the cell does not take "/").
std::optional<CellValue> TypedCellValue(CellId cell, std::string_view text) {
  if (text.empty()) {
    // Whether each group takes "/", asked of the cell rules once.
    constexpr std::size_t kGroups = static_cast<std::size_t>(CellGroup::kWeight) + 1;
    // Filled on the first call and kept. The answer for cell 1 stands for its whole group, and the
    // table's size takes kWeight as the last group; one added after it would be looked up past the
    // end.
    static const std::array<bool, kGroups> kTakesClear = [] {
      const EntryContext any_day;
      std::array<bool, kGroups> takes{};
      for (std::size_t g = 0; g < takes.size(); ++g) {
        takes[g] = ClearedText({static_cast<CellGroup>(g), 1}, any_day).has_value();
      }
      return takes;
    }();
    if (!kTakesClear[static_cast<std::size_t>(cell.group)]) return std::nullopt;
    return ClearedValue(cell);
  }
  const CellPlace place = PlaceOf(cell);
  // Has to come before the loop: it keeps the writes to typed within its kCommentLength
  // characters.
  if (static_cast<int>(text.size()) > place.usable) return std::nullopt;
  char typed[kCommentLength];  // no cell is wider than the comment
  bool dot_typed = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The rules are asked about one character at a time, with its place and whether a point has
    // gone before, just as at the keyboard. What they return is stored, not the character from the
    // text, as the two may differ.
    const auto accepted = AcceptedCharacter(cell, text[i], static_cast<int>(i), dot_typed);
    if (!accepted) return std::nullopt;
    dot_typed = dot_typed || *accepted == '.';
    typed[i] = *accepted;
  }
  return ReadCellText(cell, std::string_view(typed, text.size()), ClearedValue(cell));
}

// Gives messages such as "x" is not Y or N, so what must read on after the word "is".
std::string Refused(std::string_view text, std::string_view what) { return fmt::format("\"{}\" is {}", text, what); }

}  // namespace

// Both lists are built on the first call and stay unchanged until the program ends, so references
// to them and pointers to their columns can be kept.
const std::vector<DayColumn>& DayColumns(GlucoseUnit unit) {
  static const std::vector<DayColumn> mg_columns = BuildColumns();
  static const std::vector<DayColumn> mmol_columns = MmolColumns();
  return unit == GlucoseUnit::kMmolPerL ? mmol_columns : mg_columns;
}

// The mg/dL list is searched first, so a name that both lists hold gives its column there; only
// the "_mmol" names are found in the second. The match is exact, letter case included, and an
// unknown name gives null.
const DayColumn* DayColumnNamed(std::string_view name) {
  for (const GlucoseUnit unit : {GlucoseUnit::kMgPerDl, GlucoseUnit::kMmolPerL}) {
    for (const DayColumn& column : DayColumns(unit)) {
      if (column.name == name) return &column;
    }
  }
  return nullptr;
}

// Trimmed at both ends, as ReadColumn trims the name it reads, so blanks there make no difference
// between the two.
std::string PatientColumnText(std::string_view name_field) { return std::string(Trim(DisplayText(name_field))); }

DayContext MakeDayContext(const CalendarRecord& calendar, char weight_unit, std::string_view patient_name) {
  DayContext context{calendar, weight_unit, {}, PatientColumnText(patient_name)};
  // One date per day with no gaps, in rising order: the place in the list plus first_day_number is
  // the day number. DayNumberOf and IsoDateOf both count on this.
  for (int n = calendar.first_day_number; n <= LastDayNumber(calendar); ++n) {
    context.window_dates.push_back(IsoDate(DayNumberToWindowDate(n, calendar)));
  }
  return context;
}

// ISO dates sort as the days do, so the window's list is searched by halves.
int DayContext::DayNumberOf(std::string_view iso_date) const {
  const auto found = std::lower_bound(window_dates.begin(), window_dates.end(), iso_date);
  // lower_bound gives the first date not before the one sought, which may be a later day, so it
  // must still be compared. 0 means that the text is no date of the window. With a first day
  // number of 10, the third date gives 10 + 2 = 12.
  if (found == window_dates.end() || *found != iso_date) return 0;
  return calendar.first_day_number + static_cast<int>(found - window_dates.begin());
}

const std::string& DayContext::IsoDateOf(int day_number) const {
  // at() throws for a day outside the window. A day before the first gives a negative difference,
  // which the cast turns into a huge index, so that throws too.
  return window_dates.at(static_cast<std::size_t>(day_number - calendar.first_day_number));
}

// The counterpart of ReadColumn: an empty text here stands for a value that is missing, and that
// function takes an empty text back for the same columns. The index is not checked against the
// record's arrays, so the column should come from DayColumns.
std::string ColumnText(const DayColumn& column, int day_number, const DayRecord& day, const DayContext& context) {
  const int i = column.index;
  switch (column.field) {
    case DayField::kDate: return context.IsoDateOf(day_number);
    // The stored weekday counts only for a saved day; otherwise the column stays empty whatever it
    // holds.
    case DayField::kWeekday: return day.Saved() ? std::string(DayName(day.saved_weekday)) : std::string();
    case DayField::kSaved: return day.Saved() ? "Y" : "N";
    case DayField::kRegimen: return Digits(day.regimen);
    case DayField::kSick: return std::string(1, day.sick);
    case DayField::kGlucose:
      if (day.glucose[i] == GLUCOSE_MISSING) return std::string();
      // One mmol/L is about 18 mg/dL, so a step of 0.01 is finer than one mg/dL and two decimals
      // keep neighbouring readings apart.
      if (column.unit == GlucoseUnit::kMmolPerL) return fmt::format("{:.2f}", InUnit(day.glucose[i], column.unit));
      return Digits(day.glucose[i]);
    case DayField::kGlucoseCause: return Digits(day.glucose_cause[i]);
    case DayField::kMeasureNext: return Digits(day.glucose_flag[i]);
    case DayField::kDoseTaken: return Digits(day.insulin_taken[i]);
    case DayField::kDoseSuggested: {
      // Going through tenths drops stray digits of the stored number: one close to 12.3 becomes
      // 123 and is written as 12.3.
      const long tenths = Tenths(day.insulin_suggested[i]);
      return tenths == kNoSuggestionTenths ? std::string() : Digits(tenths / 10.0);
    }
    case DayField::kDifferenceReason: return Digits(day.difference_reason[i]);
    case DayField::kReaction: return Digits(day.reaction[i]);
    case DayField::kReactionCause: return Digits(day.reaction_cause[i]);
    case DayField::kKetones: return day.ketones[i] == '0' ? std::string() : std::string(1, day.ketones[i]);
    case DayField::kDiet: return Digits(day.diet[i]);
    case DayField::kActivity: return Digits(day.activity[i]);
    case DayField::kWeight: {
      // This column and the unit's both ask WeightAsEntered, so the number and the unit always
      // belong together.
      const EnteredWeight weight = WeightAsEntered(day, context.weight_unit);
      return weight.unit == ' ' ? std::string() : Digits(weight.value);
    }
    case DayField::kWeightUnit: {
      const char unit = WeightAsEntered(day, context.weight_unit).unit;
      return unit == ' ' ? std::string() : std::string(1, unit);
    }
    case DayField::kComment: return std::string(TrimRight(day.comment));
    case DayField::kPatient: return context.patient_name;
  }
  return {};
}

// Tells whether two records show the same in a column, in most cases from the values without
// making the texts. It has to follow ColumnText: a change in what that shows may need one here.
bool SameColumnText(const DayColumn& column, int day_number, const DayRecord& a, const DayRecord& b,
                    const DayContext& context) {
  const int i = column.index;
  // -1 stands for the empty weekday of an unsaved day, so two unsaved days agree even if their
  // stored weekdays differ.
  const auto shown_weekday = [](const DayRecord& day) { return day.Saved() ? day.saved_weekday : -1; };
  switch (column.field) {
    // The date comes from the day number and the patient from the context, which both records
    // share, so neither can differ.
    case DayField::kDate: return true;
    case DayField::kWeekday: return shown_weekday(a) == shown_weekday(b);
    case DayField::kSaved: return a.Saved() == b.Saved();
    case DayField::kRegimen: return a.regimen == b.regimen;
    case DayField::kSick: return a.sick == b.sick;
    case DayField::kGlucose: return a.glucose[i] == b.glucose[i];
    case DayField::kGlucoseCause: return a.glucose_cause[i] == b.glucose_cause[i];
    case DayField::kMeasureNext: return a.glucose_flag[i] == b.glucose_flag[i];
    // Compared in tenths because sums of decimal fractions are not exact: 0.1 + 0.2 and 0.3 are
    // different doubles but both 3 tenths.
    case DayField::kDoseTaken: return Tenths(a.insulin_taken[i]) == Tenths(b.insulin_taken[i]);
    case DayField::kDoseSuggested: return Tenths(a.insulin_suggested[i]) == Tenths(b.insulin_suggested[i]);
    case DayField::kDifferenceReason: return a.difference_reason[i] == b.difference_reason[i];
    case DayField::kReaction: return a.reaction[i] == b.reaction[i];
    case DayField::kReactionCause: return a.reaction_cause[i] == b.reaction_cause[i];
    case DayField::kKetones: return a.ketones[i] == b.ketones[i];
    case DayField::kDiet: return a.diet[i] == b.diet[i];
    case DayField::kActivity: return a.activity[i] == b.activity[i];
    case DayField::kWeight:
    case DayField::kWeightUnit:
      // Equal pairs show the same, which saves the work below. Unequal pairs may still agree in
      // one column: 150 and 151 pounds, both entered in pounds, differ in the weight but not in
      // its unit.
      if (a.weight_pounds == b.weight_pounds && a.weight_kilograms == b.weight_kilograms) return true;
      return ColumnText(column, day_number, a, context) == ColumnText(column, day_number, b, context);
    case DayField::kComment: return TrimRight(a.comment) == TrimRight(b.comment);
    case DayField::kPatient: return true;
  }
  return false;
}

// Returns nullopt when the text is taken, else the reason for refusing it, and then leaves day and
// facts as they were. Weekday, saved mark, weight, weight unit and patient go to facts and not to
// day. The weight and its unit come in separate columns, so neither can set the pounds and
// kilograms alone.
std::optional<std::string> ReadColumn(const DayColumn& column, std::string_view text, DayRecord& day, RowFacts& facts) {
  const int i = column.index;
  // A code of digits from 0 to highest (empty is 0), as the number entries of the suite take it.
  auto code = [&](int& field, int highest, std::string_view what) -> std::optional<std::string> {
    const auto value = DigitsEntry(text, highest);
    // A blank anywhere in the text is refused here, whatever DigitsEntry makes of it.
    if (!value || text.find(' ') != std::string_view::npos) return Refused(text, what);
    field = *value;
    return std::nullopt;
  };
  // The value of the daily entry's cell for this column.
  auto cell = [&](CellGroup group) { return TypedCellValue({group, i == 0 ? 1 : i}, text); };
  switch (column.field) {
    case DayField::kDate: return std::nullopt;  // the row's day, read before its columns
    case DayField::kWeekday: {
      if (text.empty()) {
        // -1 means that the row names no weekday.
        facts.weekday = -1;
        return std::nullopt;
      }
      for (int weekday = 0; weekday <= 6; ++weekday) {
        // Letter case does not matter, but the name must be whole: "MONDAY" is taken and "Mon" is
        // not.
        if (ToLower(text) == ToLower(DayName(weekday))) {
          facts.weekday = weekday;
          return std::nullopt;
        }
      }
      return Refused(text, "no day name (Sunday to Saturday, or empty)");
    }
    case DayField::kSaved: {
      const auto saved = YesNoAnswer(text);
      // The length check holds the answer to a single letter, even if YesNoAnswer takes longer
      // ones.
      if (!saved || text.size() != 1) return Refused(text, "not Y or N");
      facts.saved = *saved;
      return std::nullopt;
    }
    case DayField::kRegimen: return code(day.regimen, 7, "no regimen (0 to 7)");
    case DayField::kSick: {
      const auto value = cell(CellGroup::kSick);
      if (!value) return Refused(text, "not Y or N");
      day.sick = value->letter();
      return std::nullopt;
    }
    case DayField::kGlucose: {
      // Readings in mmol/L do not go through the daily entry's cell, so the empty text and the
      // limits are dealt with here. The record holds mg/dL whichever column the value came from:
      // "7.83" becomes 783 hundredths, then 7.83, and is converted once.
      if (column.unit == GlucoseUnit::kMmolPerL) {
        if (text.empty()) {
          day.glucose[i] = GLUCOSE_MISSING;
          return std::nullopt;
        }
        const auto hundredths = MmolHundredths(text);
        if (!hundredths) {
          return Refused(text, "no glucose in mmol/L (0 to 55.45, at most two decimals; empty when not measured)");
        }
        day.glucose[i] = MgdlFromMmol(*hundredths / 100.0);
        return std::nullopt;
      }
      const auto value = cell(CellGroup::kGlucose);
      if (!value) return Refused(text, "no glucose the daily entry takes (0 to 999; empty when not measured)");
      day.glucose[i] = value->glucose().mg_dl;
      return std::nullopt;
    }
    case DayField::kGlucoseCause: return code(day.glucose_cause[i], 5, "no cause code (0 to 5)");
    case DayField::kMeasureNext: return code(day.glucose_flag[i], 1, "not 0 or 1");
    case DayField::kDoseTaken: {
      const auto value = cell(CellGroup::kInsulin);
      if (!value) {
        // The dose is already refused; this only picks the message, by asking the cell rules
        // whether this column takes a minus sign as its first character.
        const bool minus = AcceptedCharacter({CellGroup::kInsulin, i}, '-', 0, false).has_value();
        return Refused(text, minus ? "no dose the daily entry takes (-10 to 99, at most one decimal)"
                                   : "no dose the daily entry takes in this column (0 to 99, at most one decimal)");
      }
      day.insulin_taken[i] = value->dose();
      return std::nullopt;
    }
    case DayField::kDoseSuggested: {
      if (text.empty()) {
        day.insulin_suggested[i] = kSuggestionNeverComputed;
        return std::nullopt;
      }
      const auto value = ParseNumberAnswer(text);
      // Only the minus sign's side is folded by fabs, so both limits are checked at once: -3276.8
      // is refused like 3276.8, and 12.34 for its second decimal.
      if (!value || text.find(' ') != std::string_view::npos || !HasAtMostOneDecimal(*value) ||
          std::fabs(*value) > 3276.7) {
        return Refused(text, "no dose (-3276.7 to 3276.7, at most one decimal; empty when none was computed)");
      }
      // Stores the double nearest to the whole tenths, the same form that ColumnText writes.
      day.insulin_suggested[i] = Tenths(*value) / 10.0;
      return std::nullopt;
    }
    case DayField::kDifferenceReason:
      // The highest code depends on the column. Limit and message both come from
      // HighestReasonCode, so they agree as long as it gives 4 or 5.
      return code(day.difference_reason[i], HighestReasonCode(i),
                  HighestReasonCode(i) == 5 ? "no reason code (0 to 5)" : "no reason code (0 to 4)");
    case DayField::kReaction: {
      const auto value = cell(CellGroup::kReactions);
      if (!value) return Refused(text, "no reaction code (0 to 3)");
      day.reaction[i] = value->whole();
      return std::nullopt;
    }
    case DayField::kReactionCause: return code(day.reaction_cause[i], 5, "no cause code (0 to 5)");
    case DayField::kKetones: {
      const auto value = cell(CellGroup::kKetones);
      if (!value) return Refused(text, "no ketones code (N, T, S, M or L; empty when not checked)");
      day.ketones[i] = value->letter();
      return std::nullopt;
    }
    case DayField::kDiet:
    case DayField::kActivity: {
      // Both fields take the same path; this one flag picks the cell group, the message and the
      // array, so they cannot get mixed up.
      const bool diet = column.field == DayField::kDiet;
      const auto value = cell(diet ? CellGroup::kDiet : CellGroup::kActivity);
      if (!value) return Refused(text, diet ? "no diet code (0 to 5)" : "no activity code (0 to 5)");
      (diet ? day.diet[i] : day.activity[i]) = value->whole();
      return std::nullopt;
    }
    case DayField::kWeight: {
      const auto value = cell(CellGroup::kWeight);
      if (!value) return Refused(text, "no weight the daily entry takes (0 to 999; empty when not entered)");
      facts.weight = value->whole();
      return std::nullopt;
    }
    case DayField::kWeightUnit: {
      const std::string unit = ToUpper(text);
      if (unit != "" && unit != "P" && unit != "K") return Refused(text, "not P (pounds) or K (kilograms)");
      // A blank stands for no unit, as in EnteredWeight.
      facts.weight_unit = unit.empty() ? ' ' : unit[0];
      return std::nullopt;
    }
    case DayField::kComment: {
      // Checked before the cell so that a long comment is told its length is wrong; the cell would
      // refuse it too, but the message below speaks of characters.
      if (text.size() > static_cast<std::size_t>(kCommentLength)) {
        return Refused(text, fmt::format("longer than the {} characters of a comment", kCommentLength));
      }
      const auto value = cell(CellGroup::kComment);
      if (!value) {
        return Refused(text,
                       "a comment with a character the daily entry does not take (\"/\" or one beyond plain ASCII)");
      }
      day.comment = value->text();
      return std::nullopt;
    }
    // Any text is taken here; whether it is the right patient is left to the caller.
    case DayField::kPatient: facts.patient = std::string(Trim(text)); return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace glucoplan
