/*
 * Checks the cell rules in both directions: table-driven cases feed texts to ReadCellText and
 * single keys to AcceptedCharacter, then a filled day record is shown through CellText and
 * WeightLine. The display tests share the limits, unit and column mask set up in Context. The last
 * test puts codes and bytes out of range into a record and expects a "?" in their place with the
 * cell's width unchanged.
 */
#include "entry/cell_rules.h"

#include <gtest/gtest.h>

#include "common/display_text.h"
#include "common/text.h"

namespace glucoplan {
namespace {

constexpr CellId Glucose(int t) { return {CellGroup::kGlucose, t}; }
constexpr CellId Insulin(int c) { return {CellGroup::kInsulin, c}; }

EntryContext Context() {
  EntryContext context;
  context.prescription.regimen = 1;
  // Index 0 is left alone, as glucose times count from 1. Every time gets the same range, 70 to
  // 150.
  for (int t = 1; t <= 8; ++t) {
    context.prescription.glucose_lower[t] = 70;
    context.prescription.glucose_upper[t] = 150;
  }
  context.header.weight_unit = 'P';
  // Read by 1-based column: 4, 6 and 10 to 12 are 'N', column 13 is a lower-case 'n', the rest are
  // 'Y'.
  context.day_mask = "YYYNYNYYYNNNn";
  return context;
}

TEST(CellRules, ReadingTextsOnReturn) {
  // No text below reads as -7, so that number in a result shows that `kept` came back and nothing
  // was parsed.
  const CellValue kept{-7, '?', "kept"};
  struct Case {
    CellId cell;
    const char* text;
    bool accepted;
    double number;
  };
  // For refused texts the number is not compared. The insulin rows sit on both ends of the range:
  // "-10 " and "99  " pass, "99.5" does not.
  const Case kCases[] = {
      {Glucose(2), "850  ", true, 850},
      {Glucose(2), "999  ", true, 999},           // the highest glucose the cell takes
      {Glucose(2), "0    ", true, 0},
      {Glucose(2), "     ", true, -7},            // blank keeps the value
      {Glucose(2), "12  A", true, 12},             // the cause letter is not read
      {Insulin(2), "-2.5", true, -2.5},
      {Insulin(1), "1.25", false, 0},              // two decimals
      {Insulin(1), "99  ", true, 99},
      {Insulin(1), "99.5", false, 0},
      {Insulin(2), "-10 ", true, -10},
      {Insulin(2), "-10.", true, -10},
      {Insulin(2), "-.5 ", true, -0.5},
      {Insulin(1), "1..5", false, 0},              // overtyping left two points
      {Insulin(2), "-   ", false, 0},
      {Insulin(4), "\xB0\xB0\xB0\xB0", true, -7},  // shade keeps the value
      {{CellGroup::kReactions, 1}, "2 A", true, 2},
      {{CellGroup::kWeight, 1}, "   ", true, 0},   // other screen: blank is 0
      {{CellGroup::kWeight, 1}, "70 ", true, 70},
      {{CellGroup::kActivity, 1}, "5", true, 5},
  };
  for (const Case& c : kCases) {
    const auto value = ReadCellText(c.cell, c.text, kept);
    EXPECT_EQ(value.has_value(), c.accepted) << c.text;
    // A missing value has already failed the check above; the guard keeps the empty optional from
    // being read.
    if (value && c.accepted) {
      EXPECT_DOUBLE_EQ(value->number, c.number) << c.text;
    }
  }
  // A blank turns into the stored code '0' rather than keeping `kept`, since ketones are not on
  // the day grid.
  EXPECT_EQ(ReadCellText({CellGroup::kKetones, 1}, " ", kept)->letter, '0');
  EXPECT_EQ(ReadCellText({CellGroup::kSick, 1}, "Y", kept)->letter, 'Y');
}

TEST(CellRules, CharactersEachCellTakes) {
  struct Case {
    CellId cell;
    char typed;
    int position;
    bool dot_typed;
    char result;  // 0: refused
  };
  // The minus is tried by column and by position: 2, 5 and 8 take it as first character, column 2
  // refuses it as second, and columns 1 and 11 refuse it outright.
  const Case kCases[] = {
      {Glucose(1), '7', 0, false, '7'},   {Glucose(1), '.', 0, false, 0},
      {Glucose(1), '-', 0, false, 0},     {Insulin(2), '-', 0, false, '-'},
      {Insulin(5), '-', 0, false, '-'},   {Insulin(8), '-', 0, false, '-'},
      {Insulin(2), '-', 1, false, 0},     {Insulin(11), '-', 0, false, 0},
      {Insulin(1), '-', 0, false, 0},     {Insulin(1), '.', 1, false, '.'},
      {Insulin(1), '.', 2, true, 0},      {{CellGroup::kReactions, 1}, '4', 0, false, 0},
      {{CellGroup::kSick, 1}, 'y', 0, false, 'Y'},  {{CellGroup::kSick, 1}, 'x', 0, false, 0},
      {{CellGroup::kKetones, 1}, 's', 0, false, 'S'}, {{CellGroup::kKetones, 1}, ' ', 0, false, ' '},
      {{CellGroup::kKetones, 1}, 'X', 0, false, 0},   {{CellGroup::kDiet, 1}, '6', 0, false, 0},
      {{CellGroup::kComment, 1}, '/', 3, false, 0},   {{CellGroup::kComment, 1}, ',', 3, false, ','},
  };
  for (const Case& c : kCases) {
    const auto got = AcceptedCharacter(c.cell, c.typed, c.position, c.dot_typed);
    // 0 can stand for a refusal because no cell takes a zero byte.
    EXPECT_EQ(got.value_or(0), c.result) << "'" << c.typed << "' in group " << static_cast<int>(c.cell.group)
                                         << " cell " << c.cell.index;
  }
}

TEST(CellRules, TextsThatShowValues) {
  const EntryContext context = Context();
  DayRecord day;
  day.glucose[1] = 150;  // the limit itself: no letter
  day.glucose[2] = 260;
  day.glucose_cause[2] = 2;
  day.glucose[3] = 40;  // out of range without a cause: "N"
  day.insulin_taken[1] = 12.5;
  day.insulin_taken[2] = -2;
  day.insulin_taken[4] = 0;  // "N" column
  day.insulin_taken[5] = 0;  // "Y" column
  // Pairs with column 4: the same mask letter, but a dose that is not zero has to be shown instead
  // of the shade.
  day.insulin_taken[6] = 3;  // "N" column with a dose
  day.reaction[2] = 1;
  day.reaction_cause[2] = 3;
  day.ketones[1] = '0';
  day.weight_pounds = 150;
  EXPECT_EQ(CellText(Glucose(1), day, context), "150  ");
  EXPECT_EQ(CellText(Glucose(2), day, context), "260 D");
  // The digits are padded to four characters, so the letter is in the fifth column for two digits
  // as for three.
  EXPECT_EQ(CellText(Glucose(3), day, context), "40  N");
  // Time 4 was not set above, so this also relies on a new DayRecord starting with glucose
  // missing.
  EXPECT_EQ(CellText(Glucose(4), day, context), "     ");
  EXPECT_EQ(CellText(Insulin(1), day, context), "12.5");
  EXPECT_EQ(CellText(Insulin(2), day, context), "-2  ");
  EXPECT_EQ(CellText(Insulin(4), day, context), std::string(4, kShade));
  EXPECT_EQ(CellText(Insulin(5), day, context), "0   ");
  EXPECT_EQ(CellText(Insulin(6), day, context), "3   ");
  EXPECT_EQ(CellText({CellGroup::kReactions, 1}, day, context), "0  ");
  EXPECT_EQ(CellText({CellGroup::kReactions, 2}, day, context), "1 I");
  EXPECT_EQ(CellText({CellGroup::kKetones, 1}, day, context), " ");
  EXPECT_EQ(WeightLine(day, context), " 150 pounds   ");
  day.weight_pounds = 0;
  // The three number columns stay as blanks between the leading blank and the unit's own: five
  // blanks before "pounds".
  EXPECT_EQ(WeightLine(day, context), "     pounds   ");
  EXPECT_EQ(PcScreenText(std::string(2, kShade)), "\u2591\u2591");
}

// What a damaged file can put into a cell is shown safely by the cell's own text: a control
// byte of the comment as "?", a cause code that names no cause as "?".
TEST(CellRules, DamagedValuesShowAsQuestionMarks) {
  const EntryContext context = Context();
  DayRecord day = DayRecord::Blank();
  // The literal is split because "c" is a hex digit: joined, "\x07c" would be read as one escape.
  day.comment = PadRight("ab\x07" "c\x1b[2J", kCommentLength);
  // Above the limit of 150, because an in-range value would show no cause letter at all.
  day.glucose[2] = 260;
  day.glucose_cause[2] = 9;
  day.reaction[1] = 2;
  day.reaction_cause[1] = 6;
  // CellText passes the comment's bytes on unchanged; PcScreenText puts in the "?". The "[2J"
  // after the escape byte is plain text and stays.
  EXPECT_EQ(PcScreenText(CellText({CellGroup::kComment, 1}, day, context)), PadRight("ab?c?[2J", kCommentLength));
  EXPECT_EQ(CellText(Glucose(2), day, context), "260 ?");
  EXPECT_EQ(CellText({CellGroup::kReactions, 1}, day, context), "2 ?");
}

}  // namespace
}  // namespace glucoplan
