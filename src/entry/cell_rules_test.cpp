/*
 * Checks the rules of the daily entry's cells in both directions: which characters a cell accepts,
 * how its text becomes a value, and how a stored value becomes text again. The reading and typing
 * tests run tables of cases through ReadCellText and AcceptedCharacter, while the showing tests
 * fill a DayRecord and compare CellText with exact strings. Context supplies the prescription and
 * the day mask that decide on cause letters and shaded cells. A cell text has the full width of
 * its cell, so trailing blanks in the expected strings count.
 */
#include "entry/cell_rules.h"

#include <gtest/gtest.h>

#include "common/display_text.h"
#include "common/text.h"

namespace glucoplan {
namespace {

constexpr CellId Glucose(int t) { return {CellGroup::kGlucose, t}; }
constexpr CellId Insulin(int c) { return {CellGroup::kInsulin, c}; }

// Gives glucose times 1 to 8 the range 70 to 150 and leaves the unit at its default, in which 150
// shows as 150. The fourth and sixth letters of the mask are N and the fifth is Y, which
// Insulin(4), Insulin(6) and Insulin(5) are checked against below.
EntryContext Context() {
  EntryContext context;
  context.prescription.regimen = 1;
  for (int t = 1; t <= 8; ++t) {
    context.prescription.glucose_lower[t] = 70;
    context.prescription.glucose_upper[t] = 150;
  }
  context.header.weight_unit = 'P';
  context.day_mask = "YYYNYNYYYNNNn";
  return context;
}

// The value a blank cell of the day grid keeps, of the cell's kind.
CellValue Kept(CellId cell) {
  // No text in the case table spells 321 or -7 tenths, so getting one back proves that the value
  // was kept and not read. Groups other than glucose all get the dose, so a blank weight that
  // reads as 0 shows that weight does not keep its old value.
  return cell.group == CellGroup::kGlucose ? CellValue::OfGlucose({321}) : CellValue::OfDoseTenths(-7);
}

TEST(CellRules, ReadingTextsOnReturn) {
  struct Case {
    CellId cell;
    const char* text;
    std::optional<CellValue> value;  // nullopt: refused
  };
  const auto glucose = [](int mg_dl) { return CellValue::OfGlucose({mg_dl}); };
  // Doses are compared as whole tenths, so -2.5 is exactly -25 and no floating point tolerance is
  // needed.
  const auto tenths = [](long tenths) { return CellValue::OfDoseTenths(tenths); };
  const auto whole = [](int number) { return CellValue::OfWhole(number); };
  // A dose may lack digits on one side of its point: "-.5 " is -5 tenths and "-10." is -100, but a
  // minus sign with no digit is refused. At the upper end 99 passes as 990 tenths and 99.5 does
  // not.
  const Case kCases[] = {
      {.cell = Glucose(2), .text = "850  ", .value = glucose(850)},
      {.cell = Glucose(2), .text = "999  ", .value = glucose(999)},  // the highest glucose the cell takes
      {.cell = Glucose(2), .text = "085  ", .value = glucose(85)},
      {.cell = Glucose(2), .text = "0    ", .value = glucose(0)},
      {.cell = Glucose(2), .text = "     ", .value = glucose(321)},  // blank keeps the value
      {.cell = Glucose(2), .text = "12  A", .value = glucose(12)},   // the cause letter is not read
      {.cell = Glucose(2), .text = "1 2  ", .value = std::nullopt},  // digits with a gap
      {.cell = Insulin(2), .text = "-2.5", .value = tenths(-25)},
      {.cell = Insulin(1), .text = "1.25", .value = std::nullopt},  // two decimals
      {.cell = Insulin(1), .text = "99  ", .value = tenths(990)},
      {.cell = Insulin(1), .text = "99.5", .value = std::nullopt},
      {.cell = Insulin(2), .text = "-10 ", .value = tenths(-100)},
      {.cell = Insulin(2), .text = "-10.", .value = tenths(-100)},
      {.cell = Insulin(2), .text = "-.5 ", .value = tenths(-5)},
      {.cell = Insulin(1), .text = "1..5", .value = std::nullopt},  // overtyping left two points
      {.cell = Insulin(2), .text = "-   ", .value = std::nullopt},
      {.cell = Insulin(4), .text = "\xB0\xB0\xB0\xB0", .value = tenths(-7)},  // shade keeps the value
      {.cell = {CellGroup::kReactions, 1}, .text = "2 A", .value = whole(2)},
      {.cell = {CellGroup::kWeight, 1}, .text = "   ", .value = whole(0)},  // other screen: blank is 0
      {.cell = {CellGroup::kWeight, 1}, .text = "70 ", .value = whole(70)},
      {.cell = {CellGroup::kActivity, 1}, .text = "5", .value = whole(5)},
      {.cell = {CellGroup::kKetones, 1}, .text = " ", .value = CellValue::OfLetter('0')},
      {.cell = {CellGroup::kSick, 1}, .text = "Y", .value = CellValue::OfLetter('Y')},
  };
  // All cases share this line, so the text is printed on failure to tell which one it was.
  for (const Case& c : kCases) EXPECT_EQ(ReadCellText(c.cell, c.text, Kept(c.cell)), c.value) << c.text;
}

TEST(CellRules, CharactersEachCellTakes) {
  struct Case {
    CellId cell;
    char typed;
    // Counts from 0: a minus is taken at 0 and refused at 1.
    int position;
    // Tells that the cell already holds a point, as AcceptedCharacter is given one character and
    // not the text around it.
    bool dot_typed;
    char result;  // 0: refused
  };
  // Insulin cells 2, 5 and 8 take a minus but 1 and 11 do not, so the sign depends on the cell and
  // not just on its group. Letters come back in upper case, as y does as Y, so a caller has to
  // store the returned character and not the typed one.
  const Case kCases[] = {
      {.cell = Glucose(1), .typed = '7', .position = 0, .dot_typed = false, .result = '7'},
      {.cell = Glucose(1), .typed = '.', .position = 0, .dot_typed = false, .result = 0},
      {.cell = Glucose(1), .typed = '-', .position = 0, .dot_typed = false, .result = 0},
      {.cell = Insulin(2), .typed = '-', .position = 0, .dot_typed = false, .result = '-'},
      {.cell = Insulin(5), .typed = '-', .position = 0, .dot_typed = false, .result = '-'},
      {.cell = Insulin(8), .typed = '-', .position = 0, .dot_typed = false, .result = '-'},
      {.cell = Insulin(2), .typed = '-', .position = 1, .dot_typed = false, .result = 0},
      {.cell = Insulin(11), .typed = '-', .position = 0, .dot_typed = false, .result = 0},
      {.cell = Insulin(1), .typed = '-', .position = 0, .dot_typed = false, .result = 0},
      {.cell = Insulin(1), .typed = '.', .position = 1, .dot_typed = false, .result = '.'},
      {.cell = Insulin(1), .typed = '.', .position = 2, .dot_typed = true, .result = 0},
      {.cell = {CellGroup::kReactions, 1}, .typed = '4', .position = 0, .dot_typed = false, .result = 0},
      {.cell = {CellGroup::kSick, 1}, .typed = 'y', .position = 0, .dot_typed = false, .result = 'Y'},
      {.cell = {CellGroup::kSick, 1}, .typed = 'x', .position = 0, .dot_typed = false, .result = 0},
      {.cell = {CellGroup::kKetones, 1}, .typed = 's', .position = 0, .dot_typed = false, .result = 'S'},
      {.cell = {CellGroup::kKetones, 1}, .typed = ' ', .position = 0, .dot_typed = false, .result = ' '},
      {.cell = {CellGroup::kKetones, 1}, .typed = 'X', .position = 0, .dot_typed = false, .result = 0},
      {.cell = {CellGroup::kDiet, 1}, .typed = '6', .position = 0, .dot_typed = false, .result = 0},
      {.cell = {CellGroup::kComment, 1}, .typed = '/', .position = 3, .dot_typed = false, .result = 0},
      {.cell = {CellGroup::kComment, 1}, .typed = ',', .position = 3, .dot_typed = false, .result = ','},
  };
  for (const Case& c : kCases) {
    const auto got = AcceptedCharacter(c.cell, c.typed, c.position, c.dot_typed);
    // A refused character is an empty optional, which value_or turns into the table's 0. The cast
    // prints the group as a number.
    EXPECT_EQ(got.value_or(0), c.result) << "'" << c.typed << "' in group " << static_cast<int>(c.cell.group)
                                         << " cell " << c.cell.index;
  }
}

TEST(CellRules, TextsThatShowValues) {
  const EntryContext context = Context();
  DayRecord day;
  day.glucose[1] = 150;  // the limit itself: no letter
  // 260 is above 150 and has cause 2, so its text ends in D; 40 is below 70 and has no cause, so
  // it ends in N.
  day.glucose[2] = 260;
  day.glucose_cause[2] = 2;
  day.glucose[3] = 40;  // out of range without a cause: "N"
  day.insulin_taken[1] = 12.5;
  day.insulin_taken[2] = -2;
  day.insulin_taken[4] = 0;  // "N" column
  day.insulin_taken[5] = 0;  // "Y" column
  day.insulin_taken[6] = 3;  // "N" column with a dose
  day.reaction[2] = 1;
  day.reaction_cause[2] = 3;
  // A blank ketone cell reads as '0', so '0' has to show as a blank for the two directions to
  // agree.
  day.ketones[1] = '0';
  day.weight_pounds = 150;
  EXPECT_EQ(CellText(Glucose(1), day, context), "150  ");
  EXPECT_EQ(CellText(Glucose(2), day, context), "260 D");
  EXPECT_EQ(CellText(Glucose(3), day, context), "40  N");
  EXPECT_EQ(CellText(Glucose(4), day, context), "     ");
  EXPECT_EQ(CellText(Insulin(1), day, context), "12.5");
  EXPECT_EQ(CellText(Insulin(2), day, context), "-2  ");
  // A zero dose is shaded under N but shows as 0 under Y. A dose of 3 under N still shows, so a
  // recorded dose is not hidden by the mask.
  EXPECT_EQ(CellText(Insulin(4), day, context), std::string(4, kShade));
  EXPECT_EQ(CellText(Insulin(5), day, context), "0   ");
  EXPECT_EQ(CellText(Insulin(6), day, context), "3   ");
  EXPECT_EQ(CellText({CellGroup::kReactions, 1}, day, context), "0  ");
  EXPECT_EQ(CellText({CellGroup::kReactions, 2}, day, context), "1 I");
  EXPECT_EQ(CellText({CellGroup::kKetones, 1}, day, context), " ");
  EXPECT_EQ(WeightLine(day, context), " 150 pounds   ");
  // Without a weight the digits turn into blanks and the line keeps its 14 characters, so the unit
  // stays in the same columns.
  day.weight_pounds = 0;
  EXPECT_EQ(WeightLine(day, context), "     pounds   ");
  // In a cell text a shade is one char, which keeps one byte to a column; PcScreenText turns each
  // into the character U+2591.
  EXPECT_EQ(PcScreenText(std::string(2, kShade)), "\u2591\u2591");
}

// In mmol/L a glucose cell takes 4 characters with one ".", reads them as mmol/L and keeps a
// stored value whose shown text comes back unchanged (149 and 150 mg/dL both show as 8.3).
TEST(CellRules, GlucoseCellsInMmol) {
  constexpr GlucoseUnit kMmol = GlucoseUnit::kMmolPerL;
  // Four typed characters leave the fifth column to the cause letter: 55.4 with cause 1 shows as
  // 55.4A, with no blank between.
  EXPECT_EQ(PlaceOf(Glucose(2), kMmol).usable, 4);
  EXPECT_EQ(PlaceOf(Glucose(2), kMmol).width, 5);
  EXPECT_EQ(AcceptedCharacter(Glucose(1), '.', 1, false, kMmol), '.');
  EXPECT_EQ(AcceptedCharacter(Glucose(1), '.', 2, true, kMmol), std::nullopt);

  struct Case {
    const char* text;
    int kept;
    std::optional<int> mg_dl;  // nullopt: refused
  };
  // Readings are rounded to whole mg/dL, so 12.4 becomes 223 and 55.4 becomes 998. Unlike a dose,
  // a glucose text needs digits on both sides of its point.
  const Case kCases[] = {
      {"12.4 ", GLUCOSE_MISSING, 223},
      {"7   A", GLUCOSE_MISSING, 126},  // no point: whole mmol/L
      {"55.4 ", GLUCOSE_MISSING, 998},
      {"0.0  ", GLUCOSE_MISSING, 0},
      {"55.5 ", GLUCOSE_MISSING, {}},
      {"7.85 ", GLUCOSE_MISSING, {}},  // above 55.4, two decimals
      {"7.   ", GLUCOSE_MISSING, {}},
      {".5   ", GLUCOSE_MISSING, {}},
      {"8.3  ", 149, 149},
      {"8.3  ", 151, 150},  // 151 shows as 8.4: 8.3 is a new value
      {"55.5 ", 999, 999},
      {"     ", 149, 149},
  };
  for (const Case& c : kCases) {
    // Without the kept value, Return on an untouched cell would turn 149, shown as 8.3, into 150,
    // and a stored 999, shown as 55.5, would be refused.
    const auto read = ReadCellText(Glucose(2), c.text, CellValue::OfGlucose({c.kept}), kMmol);
    EXPECT_EQ(read, c.mg_dl ? std::optional(CellValue::OfGlucose({*c.mg_dl})) : std::nullopt) << c.text;
  }

  EntryContext context = Context();
  // The limits in the context stay 70 and 150 mg/dL; in this unit they count as 3.9 and 8.3.
  context.unit = kMmol;
  DayRecord day;
  day.glucose[1] = 998;
  day.glucose_cause[1] = 1;
  day.glucose[2] = 151;  // 8.4, above 8.3
  day.glucose[3] = 149;  // 8.3, the upper limit itself
  day.glucose[4] = 69;   // 3.8, below 3.9
  EXPECT_EQ(CellText(Glucose(1), day, context), "55.4A");
  EXPECT_EQ(CellText(Glucose(2), day, context), "8.4 N");
  EXPECT_EQ(CellText(Glucose(3), day, context), "8.3  ");
  EXPECT_EQ(CellText(Glucose(4), day, context), "3.8 N");
}

// What a damaged file can put into a cell is shown safely by the cell's own text: a control
// byte of the comment as "?", a cause code that names no cause as "?".
TEST(CellRules, DamagedValuesShowAsQuestionMarks) {
  const EntryContext context = Context();
  DayRecord day = DayRecord::Blank();
  // The literal is split because a hex escape takes in every hex digit after it: \x07 followed
  // directly by c would become the single character 0x7C. The escape byte with [2J is the terminal
  // sequence that clears the screen.
  day.comment = PadRight(
      "ab\x07"
      "c\x1b[2J",
      kCommentLength);
  day.glucose[2] = 260;
  day.glucose_cause[2] = 9;
  day.reaction[1] = 2;
  day.reaction_cause[1] = 6;
  // Each control byte becomes one question mark, so eight characters stay eight and the padding
  // still matches. That replacement is checked after PcScreenText, while the question marks for
  // causes 9 and 6 are already in the result of CellText.
  EXPECT_EQ(PcScreenText(CellText({CellGroup::kComment, 1}, day, context)), PadRight("ab?c?[2J", kCommentLength));
  EXPECT_EQ(CellText(Glucose(2), day, context), "260 ?");
  EXPECT_EQ(CellText({CellGroup::kReactions, 1}, day, context), "2 ?");
}

}  // namespace
}  // namespace glucoplan
