#include "entry/day_grid_layout.h"

#include <gtest/gtest.h>

#include "common/regimen.h"
#include "common/display_text.h"
#include "entry/cell_rules.h"

namespace glucoplan {
namespace {

// The character at a 1-based row (2..20) and column of the frame.
char32_t At(const std::vector<std::string>& lines, int row, int col) {
  return DecodeDisplayText(lines[static_cast<std::size_t>(row - 2)])[static_cast<std::size_t>(col - 1)];
}

TEST(DayGridLayout, EveryCellSitsInABlankBoxOfItsFrame) {
  for (int regimen = 1; regimen <= 7; ++regimen) {
    const auto lines = DayGridLines(regimen, "INTERMEDIATE", true);
    ASSERT_EQ(lines.size(), 19u);
    for (const auto& line : lines) EXPECT_EQ(DecodeDisplayText(line).size(), 80u);
    for (CellGroup group : {CellGroup::kGlucose, CellGroup::kInsulin, CellGroup::kReactions, CellGroup::kSick}) {
      for (int i = 1; i <= CellsInGroup(group); ++i) {
        if (group == CellGroup::kInsulin && ColumnLetter(ColumnView::kDayGrid, regimen, i) == 'n') continue;
        const CellPlace place = PlaceOf({group, i});
        for (int col = place.col; col < place.col + place.width; ++col) {
          EXPECT_EQ(At(lines, place.row, col), U' ') << "regimen " << regimen << " cell " << i << " col " << col;
        }
        if (group != CellGroup::kSick) {
          EXPECT_EQ(At(lines, place.row, place.col - 1), U'│') << "regimen " << regimen << " cell " << i;
        }
      }
    }
  }
  const auto other = OtherScreenLines(true);
  for (CellGroup group : {CellGroup::kKetones, CellGroup::kActivity, CellGroup::kDiet, CellGroup::kComment,
                          CellGroup::kWeight}) {
    for (int i = 1; i <= CellsInGroup(group); ++i) {
      const CellPlace place = PlaceOf({group, i});
      for (int col = place.col; col < place.col + place.width; ++col) EXPECT_EQ(At(other, place.row, col), U' ');
    }
  }
}

TEST(DayGridLayout, HeadingsAndModes) {
  EXPECT_NE(DayGridLines(1, "INTERMEDIATE", true)[3].find("│Rout│Supp│INTE│"), std::string::npos);
  EXPECT_NE(DayGridLines(2, "NPH ", true)[3].find("│Supp│NPH │"), std::string::npos);
  EXPECT_NE(DayGridLines(4, "NPH ", true)[3].find("│Supp│Ultr│"), std::string::npos);
  EXPECT_NE(DayGridLines(6, "NPH ", true)[3].find("│Supp││Basl│"), std::string::npos);
  EXPECT_EQ(At(DayGridLines(6, "NPH ", true), 9, 48), U' ');  // no third column at lunch
  EXPECT_NE(DayGridLines(1, "NPH ", true)[17].find("F9 - Suggestions"), std::string::npos);
  EXPECT_EQ(DayGridLines(1, "NPH ", false)[17].find("F9"), std::string::npos);
  EXPECT_EQ(OtherScreenLines(false)[17].find("F9"), std::string::npos);
  EXPECT_EQ(TitleRow("Ann Example", {3, 3, 86, 1}),
            " Ann Example" + std::string(46, ' ') + "Monday, March 3, 1986");
  EXPECT_EQ(TitleRow("Ann Example", {3, 3, 86, 1}).size(), 79u);
}

}  // namespace
}  // namespace glucoplan
