/*
 * Converts between the day record, the text shown in a cell and the value read back from it.
 * CellText produces the text an edit starts from, AcceptedCharacter filters what is typed over it,
 * and ReadCellText checks the result and returns a CellValue. ClearedText and ClearedValue are two
 * halves of "/" and must stay matched, as must CurrentValue and ReadCellText, whose results have
 * the same form. Nothing here changes the day record; the functions only read it.
 */
#include "entry/cell_rules.h"

#include <cmath>

#include "common/numbers.h"
#include "common/text.h"
#include "entry/alerts.h"

namespace glucoplan {

namespace {

// A value that does not fit one digit shows as '?', so the text keeps its width.
char DigitChar(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '?'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllBlankOrShade(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != kShade) return false;
  }
  return true;
}

// A whole number of digits (blanks around ignored); nullopt otherwise.
std::optional<double> ReadNumber(std::string_view text) {
  // Outer blanks are dropped first, so "12 " reads as 12, while "1 2" is refused and not joined
  // into 12. Text with nothing in it is no number either; callers for which blank has a meaning
  // must test for it beforehand.
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  for (char c : trimmed) {
    if (c == ' ') return std::nullopt;  // digits with a gap are no number
  }
  return ParseNumberAnswer(trimmed);
}

int WeightInUnit(const DayRecord& day, const EntryContext& context) {
  return context.header.weight_unit == 'P' ? day.weight_pounds : day.weight_kilograms;
}

}  // namespace

bool OnDayGrid(CellGroup group) {
  return group == CellGroup::kGlucose || group == CellGroup::kInsulin || group == CellGroup::kReactions ||
         group == CellGroup::kSick;
}

int CellsInGroup(CellGroup group) {
  switch (group) {
    case CellGroup::kGlucose: return 8;
    case CellGroup::kInsulin: return 13;
    case CellGroup::kReactions: return 4;
    case CellGroup::kKetones: return 4;
    case CellGroup::kActivity: return 4;
    case CellGroup::kDiet: return 8;
    default: return 1;
  }
}

CellPlace PlaceOf(CellId cell, GlucoseUnit unit) {
  const int i = cell.index;
  switch (cell.group) {
    case CellGroup::kGlucose: {
      // Indexes run from 1, so entry 0 is a filler. Several times share a row: times 1 to 3 are
      // all on row 7, at columns 15, 21 and 27.
      static constexpr int kRow[] = {0, 7, 7, 7, 9, 9, 11, 11, 13};
      static constexpr int kCol[] = {0, 15, 21, 27, 21, 27, 21, 27, 21};
      return {kRow[i], kCol[i], 5, unit == GlucoseUnit::kMmolPerL ? 4 : 3};
    }
    case CellGroup::kInsulin: {
      if (i == kBasalRateColumn) return {7, 49, 4, 4};
      return {5 + 2 * DoseTimeOfColumn(i), 33 + 5 * KindOfColumn(i), 4, 4};
    }
    case CellGroup::kReactions: return {5 + 2 * i, 56, 3, 1};
    case CellGroup::kSick: return {15, 44, 1, 1};
    case CellGroup::kKetones: return {4 + 2 * i, 26, 1, 1};
    case CellGroup::kActivity: return {4 + 2 * i, 36, 1, 1};
    // Diet items are laid out in pairs, odd on the left and even on the right: items 1 and 2 are
    // on row 6, items 3 and 4 on row 8.
    case CellGroup::kDiet: return {4 + 2 * ((i + 1) / 2), i % 2 == 1 ? 61 : 71, 1, 1};
    case CellGroup::kComment: return {14, 13, kCommentLength, kCommentLength};
    case CellGroup::kWeight: return {15, 13, 3, 3};
  }
  return {};
}

std::string CellText(CellId cell, const DayRecord& day, const EntryContext& context) {
  const int i = cell.index;
  const Prescription& rx = context.prescription;
  switch (cell.group) {
    case CellGroup::kGlucose: {
      const Glucose value{day.glucose[i]};
      if (value.IsMissing()) return std::string(5, ' ');
      std::string text = PadRight(GlucoseDigits(value, context.unit), 4);
      // The cause letter is shown only beside a glucose that is out of range as displayed in the
      // unit; otherwise its place is blank, whatever cause is stored.
      const bool out_of_range = GlucoseOutOfRange(i, value.mg_dl, rx, context.unit);
      return text + (out_of_range ? CauseLetter(day.glucose_cause[i]) : ' ');
    }
    case CellGroup::kInsulin: {
      const double dose = day.insulin_taken[i];
      // Only a zero dose in an 'N' column is shaded. A dose that was taken there shows its digits,
      // and a zero in any other column shows as "0".
      if (Tenths(dose) == 0 && context.MaskLetter(i) == 'N') return std::string(4, kShade);
      return PadRight(ShortestDigits(dose), 4);
    }
    case CellGroup::kReactions: {
      const int value = day.reaction[i];
      if (value == 0) return "0  ";
      return std::string{DigitChar(value), ' ', CauseLetter(day.reaction_cause[i])};
    }
    case CellGroup::kSick: return std::string(1, day.sick);
    // No ketones is stored as '0' but shown as a blank; ReadCellText turns the blank back into
    // '0', so the two must change together.
    case CellGroup::kKetones: return std::string(1, day.ketones[i] == '0' ? ' ' : day.ketones[i]);
    case CellGroup::kActivity: return std::string(1, DigitChar(day.activity[i]));
    case CellGroup::kDiet: return std::string(1, DigitChar(day.diet[i]));
    case CellGroup::kComment: return PadRight(day.comment, kCommentLength);
    case CellGroup::kWeight: {
      const int weight = WeightInUnit(day, context);
      // Weight 0 stands for no weight and shows blank, which ReadCellText reads as 0 again.
      return weight == 0 ? std::string(3, ' ') : PadRight(ShortestDigits(weight), 3);
    }
  }
  return {};
}

// The number keeps the cell's three columns so the unit stays in its place; a blank before
// the number as the numeric print form has it.
std::string WeightLine(const DayRecord& day, const EntryContext& context) {
  std::string line = " ";
  line += CellText({CellGroup::kWeight, 1}, day, context);
  line += context.header.weight_unit == 'P' ? " pounds   " : " kilograms";
  return line;
}

std::optional<char> AcceptedCharacter(CellId cell, char typed, int position, bool dot_typed, GlucoseUnit unit) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  switch (cell.group) {
    case CellGroup::kGlucose:
      if (IsDigit(typed)) return typed;
      if (typed == '.' && !dot_typed && unit == GlucoseUnit::kMmolPerL) return typed;
      return std::nullopt;
    case CellGroup::kWeight:
      if (IsDigit(typed)) return typed;
      return std::nullopt;
    case CellGroup::kInsulin:
      if (IsDigit(typed)) return typed;
      if (typed == '.' && !dot_typed) return typed;
      // A minus is taken only as the first character, and only in supplement columns other than
      // 11. ReadCellText does not know about columns and lets any dose down to -10 through, so
      // this is where the column rule is kept.
      if (typed == '-' && position == 0 && IsSupplementColumn(cell.index) && cell.index != 11) return typed;
      return std::nullopt;
    case CellGroup::kReactions:
      if (typed >= '0' && typed <= '3') return typed;
      return std::nullopt;
    case CellGroup::kSick: {
      const char c = upper(typed);
      if (c == 'Y' || c == 'N') return c;
      return std::nullopt;
    }
    case CellGroup::kKetones: {
      const char c = upper(typed);
      if (c == ' ' || c == 'N' || c == 'T' || c == 'S' || c == 'M' || c == 'L') return c;
      return std::nullopt;
    }
    case CellGroup::kActivity:
    case CellGroup::kDiet:
      if (typed >= '0' && typed <= '5') return typed;
      return std::nullopt;
    case CellGroup::kComment:
      if (typed != '/' && typed >= 32 && typed < 127) return typed;
      return std::nullopt;
  }
  return std::nullopt;
}

// For glucose and for 'N' insulin columns the text left is blank or shade, which ReadCellText does
// not read as a value but answers with `kept`. The caller therefore has to pass ClearedValue as
// `kept` after "/", or the old value would come back.
std::optional<std::string> ClearedText(CellId cell, const EntryContext& context) {
  switch (cell.group) {
    case CellGroup::kGlucose: return std::string(5, ' ');
    case CellGroup::kInsulin:
      return context.MaskLetter(cell.index) == 'N' ? std::string(4, kShade) : std::string("0   ");
    case CellGroup::kReactions: return std::string("0  ");
    case CellGroup::kSick: return std::nullopt;
    case CellGroup::kKetones: return std::string(" ");
    case CellGroup::kActivity:
    case CellGroup::kDiet: return std::string("3");
    case CellGroup::kComment: return std::string(kCommentLength, ' ');
    case CellGroup::kWeight: return std::string(3, ' ');
  }
  return std::nullopt;
}

CellValue ClearedValue(CellId cell) {
  switch (cell.group) {
    case CellGroup::kGlucose: return CellValue::OfGlucose(Glucose::Missing());
    case CellGroup::kInsulin: return CellValue::OfDoseTenths(0);
    case CellGroup::kReactions: return CellValue::OfWhole(0);
    case CellGroup::kSick: return CellValue::OfLetter(' ');
    case CellGroup::kActivity:
    // 3 matches the "3" that ClearedText leaves in these cells.
    case CellGroup::kDiet: return CellValue::OfWhole(3);
    case CellGroup::kKetones: return CellValue::OfLetter('0');
    case CellGroup::kComment: return CellValue::OfText(std::string(kCommentLength, ' '));
    case CellGroup::kWeight: return CellValue::OfWhole(0);
  }
  return {};
}

CellValue CurrentValue(CellId cell, const DayRecord& day, const EntryContext& context) {
  const int i = cell.index;
  switch (cell.group) {
    case CellGroup::kGlucose: return CellValue::OfGlucose({day.glucose[i]});
    case CellGroup::kInsulin: return CellValue::OfDoseTenths(Tenths(day.insulin_taken[i]));
    case CellGroup::kReactions: return CellValue::OfWhole(day.reaction[i]);
    case CellGroup::kSick: return CellValue::OfLetter(day.sick);
    case CellGroup::kKetones: return CellValue::OfLetter(day.ketones[i]);
    case CellGroup::kActivity: return CellValue::OfWhole(day.activity[i]);
    case CellGroup::kDiet: return CellValue::OfWhole(day.diet[i]);
    case CellGroup::kComment: return CellValue::OfText(day.comment);
    // The weight comes from the field of the patient's unit, pounds for 'P' and kilograms
    // otherwise, so the number means nothing without that unit.
    case CellGroup::kWeight: return CellValue::OfWhole(WeightInUnit(day, context));
  }
  return {};
}

std::optional<CellValue> ReadCellText(CellId cell, std::string_view text, const CellValue& kept, GlucoseUnit unit) {
  const CellPlace place = PlaceOf(cell, unit);
  // Cutting to the usable width drops the cause letter of glucose and reaction cells, which would
  // otherwise be read as part of the number.
  const std::string_view usable = text.substr(0, static_cast<std::size_t>(place.usable));
  if (OnDayGrid(cell.group) && AllBlankOrShade(usable)) return kept;
  switch (cell.group) {
    case CellGroup::kGlucose: {
      const Glucose kept_glucose = kept.glucose();
      // In mmol/L several stored values share one text: 140 and 141 mg/dL both show as 7.8.
      // Parsing that text again could not tell them apart, so an unchanged text returns the stored
      // glucose itself.
      if (!kept_glucose.IsMissing() && Trim(usable) == GlucoseDigits(kept_glucose, unit)) return kept;
      const std::optional<Glucose> glucose = ParseGlucose(usable, unit);
      if (!glucose) return std::nullopt;
      return CellValue::OfGlucose(*glucose);
    }
    case CellGroup::kInsulin: {
      const auto value = ReadNumber(usable);
      // The range is -10 to 99 with at most one decimal: "2.5" becomes 25 tenths, while "2.55" and
      // "100" are refused. The test for a missing number comes first because the others
      // dereference it.
      if (!value || *value < -10 || *value > 99 || !HasAtMostOneDecimal(*value)) return std::nullopt;
      return CellValue::OfDoseTenths(Tenths(*value));
    }
    case CellGroup::kReactions:
    case CellGroup::kActivity:
    case CellGroup::kDiet: {
      const char c = usable.empty() ? ' ' : usable[0];
      // Severity ends at 3 while activity and diet go up to 5, the same limits AcceptedCharacter
      // applies to typing. A blank fails the check here, which on the grid cannot happen to a
      // reaction because a blank one was already kept above.
      const char highest = cell.group == CellGroup::kReactions ? '3' : '5';
      if (c < '0' || c > highest) return std::nullopt;
      return CellValue::OfWhole(c - '0');
    }
    case CellGroup::kSick: {
      const char c = usable.empty() ? ' ' : usable[0];
      if (c != 'Y' && c != 'N') return std::nullopt;
      return CellValue::OfLetter(c);
    }
    case CellGroup::kKetones: {
      const char c = usable.empty() ? ' ' : usable[0];
      return CellValue::OfLetter(c == ' ' ? '0' : c);
    }
    case CellGroup::kComment: return CellValue::OfText(PadRight(text, kCommentLength));
    case CellGroup::kWeight: {
      // The weight is not on the day grid, so a blank does not keep the old value but sets 0. The
      // test has to precede ReadNumber, which would refuse the blank.
      if (IsBlank(usable)) return CellValue::OfWhole(0);
      const auto value = ReadNumber(usable);
      if (!value || !IsWholeNumber(*value) || *value < 0 || *value > 999) return std::nullopt;
      return CellValue::OfWhole(static_cast<int>(std::lround(*value)));
    }
  }
  return std::nullopt;
}

}  // namespace glucoplan
