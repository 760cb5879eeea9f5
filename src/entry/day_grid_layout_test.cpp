/*
 * Checks the frame text of both entry screens against the cell positions from PlaceOf, so that
 * printing a cell cannot wipe out a border or a heading. At maps a screen position to a character
 * of the frame; the first test walks through the cells with it, and the second compares whole rows
 * that depend on the regimen, the insulin name or the mode.
 */
#include "entry/day_grid_layout.h"

#include <gtest/gtest.h>

#include "common/display_text.h"
#include "common/regimen.h"
#include "entry/cell_rules.h"

namespace glucoplan {
namespace {

// The character at a 1-based row (2..20) and column of the frame.
char32_t At(const std::vector<std::string>& lines, int row, int col) {
  // Element 0 is screen row 2, because the title row is not among the lines. The line is decoded
  // first so that the index counts characters: a box-drawing character takes several bytes.
  return DecodeDisplayText(lines[static_cast<std::size_t>(row - 2)])[static_cast<std::size_t>(col - 1)];
}

TEST(DayGridLayout, EveryCellSitsInABlankBoxOfItsFrame) {
  for (int regimen = 1; regimen <= 7; ++regimen) {
    const auto lines = DayGridLines(regimen, "INTERMEDIATE", true);
    ASSERT_EQ(lines.size(), 19u);
    for (const auto& line : lines) EXPECT_EQ(DecodeDisplayText(line).size(), 80u);
    for (CellGroup group : {CellGroup::kGlucose, CellGroup::kInsulin, CellGroup::kReactions, CellGroup::kSick}) {
      for (int i = 1; i <= CellsInGroup(group); ++i) {
        // The letter 'n' means that the regimen has no cell in this column, so there is no blank
        // box to look for.
        if (group == CellGroup::kInsulin && ColumnLetter(ColumnView::kDayGrid, regimen, i) == 'n') continue;
        const CellPlace place = PlaceOf({group, i});
        for (int col = place.col; col < place.col + place.width; ++col) {
          EXPECT_EQ(At(lines, place.row, col), U' ') << "regimen " << regimen << " cell " << i << " col " << col;
        }
        // Glucose, insulin and reaction cells must start right after a vertical bar; for the sick
        // cell only the blanks are checked.
        if (group != CellGroup::kSick) {
          EXPECT_EQ(At(lines, place.row, place.col - 1), U'│') << "regimen " << regimen << " cell " << i;
        }
      }
    }
  }
  // The other screen takes no regimen, so one pass is enough.
  const auto other = OtherScreenLines(true);
  for (CellGroup group :
       {CellGroup::kKetones, CellGroup::kActivity, CellGroup::kDiet, CellGroup::kComment, CellGroup::kWeight}) {
    for (int i = 1; i <= CellsInGroup(group); ++i) {
      const CellPlace place = PlaceOf({group, i});
      for (int col = place.col; col < place.col + place.width; ++col) EXPECT_EQ(At(other, place.row, col), U' ');
    }
  }
}

TEST(DayGridLayout, HeadingsAndModes) {
  struct Case {
    int regimen;
    const char* intermediate;
    const char* row5;
  };
  // The third dose heading takes the first four letters of the insulin name in regimen 1, but
  // stays "Ultr" in regimen 4 and "Basl" in regimen 6 whatever the name is.
  const Case kCases[] = {
      {1, "INTERMEDIATE", "║            │2-4am│Befor│After│    │Rout│Supp│INTE│  │Hypo│                   ║"},
      {2, "NPH ", "║            │2-4am│Befor│After│    │Rout│Supp│NPH │  │Hypo│                   ║"},
      {4, "NPH ", "║            │2-4am│Befor│After│    │Rout│Supp│Ultr│  │Hypo│                   ║"},
      {6, "NPH ", "║            │2-4am│Befor│After│    │Rout│Supp││Basl│ │Hypo│                   ║"},
  };
  // The lines begin at row 2, so index 3 is row 5; below, index 7 is row 9 and index 17 is row 19.
  for (const Case& c : kCases) EXPECT_EQ(DayGridLines(c.regimen, c.intermediate, true)[3], c.row5) << c.regimen;
  // No third column at lunch in regimen 6.
  EXPECT_EQ(DayGridLines(6, "NPH ", true)[7],
            "║ Lunch            │     │     │    │    │    │       │    │ Breakfast-lunch   ║");
  const std::string with_f9 = "║  F6 - Other screen     F8 - New date      F9 - Suggestions     F10 - Done    ║";
  const std::string without_f9 = "║  F6 - Other screen     F8 - New date                           F10 - Done    ║";
  EXPECT_EQ(DayGridLines(1, "NPH ", true)[17], with_f9);
  EXPECT_EQ(DayGridLines(1, "NPH ", false)[17], without_f9);
  EXPECT_EQ(OtherScreenLines(true)[17], with_f9);
  EXPECT_EQ(OtherScreenLines(false)[17], without_f9);
  // 12 characters of blank and name, 46 blanks and 21 characters of date make 79.
  EXPECT_EQ(TitleRow("Ann Example", {3, 3, 86, 1}), " Ann Example" + std::string(46, ' ') + "Monday, March 3, 1986");
  EXPECT_EQ(TitleRow("Ann Example", {3, 3, 86, 1}).size(), 79u);
}

}  // namespace
}  // namespace glucoplan
