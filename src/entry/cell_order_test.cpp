/*
 * Checks the cursor's path through both screens: what forward moves skip, what backward moves
 * skip, and where function keys land. Regimen1() gives a context with every glucose usually
 * checked and a fixed insulin mask; the tests then switch single letters or doses and look at the
 * cell reached.
 */
#include "entry/cell_order.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

constexpr CellId G(int t) { return {CellGroup::kGlucose, t}; }
constexpr CellId I(int c) { return {CellGroup::kInsulin, c}; }
constexpr CellId R(int p) { return {CellGroup::kReactions, p}; }

EntryContext Regimen1() {
  EntryContext context;
  context.prescription.regimen = 1;
  // Position 1 of the mask is column 1: columns 4, 6 and 10 to 12 are 'N', and column 13 is 'n'.
  context.day_mask = "YYYNYNYYYNNNn";
  context.header.usually_checked = Filled<char, 8>('Y');
  return context;
}

TEST(CellOrder, ForwardSkipsUncheckedGlucosesAndUnusedColumns) {
  EntryContext context = Regimen1();
  context.header.usually_checked[1] = 'N';
  context.header.usually_checked[3] = 'N';
  DayRecord day;
  day.glucose[3] = 90;       // measured although not usually: not skipped
  day.insulin_taken[6] = 2;  // a dose in an "N" column: not skipped
  EXPECT_EQ(FirstCellFrom(G(1), day, context), G(2));
  EXPECT_EQ(NextCell(G(2), day, context), G(3));
  EXPECT_EQ(NextCell(G(8), day, context), I(1));
  EXPECT_EQ(NextCell(I(3), day, context), I(5));
  EXPECT_EQ(NextCell(I(5), day, context), I(6));
  EXPECT_EQ(NextCell(I(9), day, context), R(1));  // 10, 11, 12 zero and "N", 13 not applicable
  EXPECT_EQ(NextCell(R(4), day, context), (CellId{CellGroup::kSick, 1}));
  // The move wraps from the last grid group to glucose 1, which is missing and not usually
  // checked, so it goes on to glucose 2.
  EXPECT_EQ(NextCell({CellGroup::kSick, 1}, day, context), G(2));
  EXPECT_EQ(NextCell({CellGroup::kWeight, 1}, day, context), (CellId{CellGroup::kKetones, 1}));
  EXPECT_EQ(NextCell({CellGroup::kDiet, 8}, day, context), (CellId{CellGroup::kComment, 1}));
}

TEST(CellOrder, BackwardMoves) {
  EntryContext context = Regimen1();
  context.header.usually_checked[8] = 'N';
  DayRecord day;
  EXPECT_EQ(PreviousCell(G(1), day, context), std::nullopt);
  EXPECT_EQ(PreviousCell(I(1), day, context), G(8));  // not usually checked, still the way back
  EXPECT_EQ(PreviousCell(I(5), day, context), I(3));
  EXPECT_EQ(PreviousCell(R(1), day, context), I(9));
  EXPECT_EQ(PreviousCell({CellGroup::kSick, 1}, day, context), R(4));
  EXPECT_EQ(PreviousCell({CellGroup::kKetones, 1}, day, context), std::nullopt);
  EXPECT_EQ(PreviousCell({CellGroup::kActivity, 1}, day, context), (CellId{CellGroup::kKetones, 4}));

  context.prescription.illegal_insulins_allowed = std::string("Y");  // shaded columns can be reached backward
  EXPECT_EQ(PreviousCell(I(5), day, context), I(4));
  // The permission opens the zero 'N' column 12, but column 13 is 'n' and stays closed.
  EXPECT_EQ(PreviousCell(R(1), day, context), I(12));
  EXPECT_EQ(NextCell(I(3), day, context), I(5));  // forward still skips them
}

TEST(CellOrder, FunctionKeys) {
  EntryContext context = Regimen1();
  // Columns 9 and 12 are 'n' and columns 10 and 11 are 'N' with zero doses, so column 13 is the
  // next one open after column 8.
  context.day_mask = "YYnYYnYYnNNnY";  // regimen 6
  context.header.usually_checked[1] = 'N';
  DayRecord day;
  EXPECT_EQ(FunctionKeyCell(1, true, day, context), G(2));
  EXPECT_EQ(FunctionKeyCell(2, true, day, context), I(1));
  EXPECT_EQ(FunctionKeyCell(5, true, day, context), std::nullopt);
  EXPECT_EQ(FunctionKeyCell(5, false, day, context), (CellId{CellGroup::kWeight, 1}));
  EXPECT_EQ(NextCell(I(8), day, context), I(13));  // the basal rate
}

}  // namespace
}  // namespace glucoplan
