/*
 * Walks the cells of a screen as a cycle going forward and as a line with a beginning going
 * backward. Following and Preceding give the plain neighbour from the two order tables, and the
 * public functions repeat them while SkippedForward or SkippedBackward rejects the result. The two
 * directions skip by different rules, so going back does not always retrace the way forward.
 */
#include "entry/cell_order.h"

#include "common/numbers.h"

namespace glucoplan {

namespace {

constexpr CellGroup kGridOrder[] = {CellGroup::kGlucose, CellGroup::kInsulin, CellGroup::kReactions, CellGroup::kSick};
constexpr CellGroup kOtherOrder[] = {CellGroup::kKetones, CellGroup::kActivity, CellGroup::kDiet, CellGroup::kComment,
                                     CellGroup::kWeight};

bool DoseIsZero(const DayRecord& day, int column) { return Tenths(day.insulin_taken[column]) == 0; }

// A glucose is passed over only while it is missing, so a value already entered stays reachable.
// Mask letter 'n' rules a column out whatever its dose; 'N' does so only while the dose is zero.
bool SkippedForward(CellId cell, const DayRecord& day, const EntryContext& context) {
  if (cell.group == CellGroup::kGlucose) {
    return day.glucose[cell.index] == GLUCOSE_MISSING && context.header.usually_checked[cell.index] == 'N';
  }
  if (cell.group == CellGroup::kInsulin) {
    const char letter = context.MaskLetter(cell.index);
    return letter == 'n' || (letter == 'N' && DoseIsZero(day, cell.index));
  }
  return false;
}

// Glucose cells are never skipped here, so PreviousCell from insulin 1 stops at glucose 8 at the
// latest.
bool SkippedBackward(CellId cell, const DayRecord& day, const EntryContext& context) {
  if (cell.group != CellGroup::kInsulin) return false;
  const char letter = context.MaskLetter(cell.index);
  return letter == 'n' ||
         (letter == 'N' && DoseIsZero(day, cell.index) && context.prescription.illegal_insulins_allowed != "Y");
}

// The following cell in the screen's cycle, without skipping.
CellId Following(CellId cell) {
  if (cell.index < CellsInGroup(cell.group)) return {cell.group, cell.index + 1};
  const bool grid = OnDayGrid(cell.group);
  const CellGroup* order = grid ? kGridOrder : kOtherOrder;
  // These counts must match the lengths of kGridOrder and kOtherOrder; the modulo below leads from
  // the last group back to the first, as from sick to glucose 1.
  const int groups = grid ? 4 : 5;
  for (int g = 0; g < groups; ++g) {
    if (order[g] == cell.group) return {order[(g + 1) % groups], 1};
  }
  return {order[0], 1};
}

// The preceding cell without skipping; nullopt before the first cell of the screen.
std::optional<CellId> Preceding(CellId cell) {
  if (cell.index > 1) return CellId{cell.group, cell.index - 1};
  const bool grid = OnDayGrid(cell.group);
  const CellGroup* order = grid ? kGridOrder : kOtherOrder;
  const int groups = grid ? 4 : 5;
  // Starting at 1 leaves the first group of the table unmatched, so its cell 1 falls through to
  // nullopt.
  for (int g = 1; g < groups; ++g) {
    if (order[g] == cell.group) return CellId{order[g - 1], CellsInGroup(order[g - 1])};
  }
  return std::nullopt;
}

}  // namespace

CellId FirstCellFrom(CellId cell, const DayRecord& day, const EntryContext& context) {
  // Reactions, sick and every cell of the other screen are never skipped, so this ends.
  while (SkippedForward(cell, day, context)) cell = Following(cell);
  return cell;
}

CellId NextCell(CellId cell, const DayRecord& day, const EntryContext& context) {
  return FirstCellFrom(Following(cell), day, context);
}

std::optional<CellId> PreviousCell(CellId cell, const DayRecord& day, const EntryContext& context) {
  auto previous = Preceding(cell);
  while (previous && SkippedBackward(*previous, day, context)) previous = Preceding(*previous);
  return previous;
}

// F1 and F2 on the grid go through FirstCellFrom because their first cell may be skipped. If all
// eight glucoses are, F1 ends up in the insulin group or beyond.
std::optional<CellId> FunctionKeyCell(int function_key, bool on_grid, const DayRecord& day,
                                      const EntryContext& context) {
  if (on_grid) {
    switch (function_key) {
      case 1: return FirstCellFrom({CellGroup::kGlucose, 1}, day, context);
      case 2: return FirstCellFrom({CellGroup::kInsulin, 1}, day, context);
      case 3: return CellId{CellGroup::kReactions, 1};
      case 4: return CellId{CellGroup::kSick, 1};
      default: return std::nullopt;
    }
  }
  switch (function_key) {
    case 1: return CellId{CellGroup::kKetones, 1};
    case 2: return CellId{CellGroup::kActivity, 1};
    case 3: return CellId{CellGroup::kDiet, 1};
    case 4: return CellId{CellGroup::kComment, 1};
    case 5: return CellId{CellGroup::kWeight, 1};
    default: return std::nullopt;
  }
}

}  // namespace glucoplan
