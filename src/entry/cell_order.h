// The order in which the cursor visits the cells of the two screens, forward after a cell is
// accepted and backward on Backspace, with the rules that skip glucose times not usually
// measured and insulin columns the regimen does not use; and where F1-F6 lead.
#pragma once

#include <optional>

#include "common/records.h"
#include "entry/cell_rules.h"

namespace glucoplan {

// The cell after `cell` going forward, skipping what forward moves skip.
CellId NextCell(CellId cell, const DayRecord& day, const EntryContext& context);
// `cell` itself when forward moves would not skip it, else the next cell that is not skipped.
CellId FirstCellFrom(CellId cell, const DayRecord& day, const EntryContext& context);
// The cell before `cell`; nullopt at the first cell of a screen (glucose 1, ketones 1), where
// the cursor stays and the terminal beeps.
std::optional<CellId> PreviousCell(CellId cell, const DayRecord& day, const EntryContext& context);

// The cell a function key leads to on the screen of `on_grid`; nullopt for a key that has no
// cell there (F5 and F7 on the grid, F7 on the other screen, F6, F8-F10).
std::optional<CellId> FunctionKeyCell(int function_key, bool on_grid, const DayRecord& day,
                                      const EntryContext& context);

}  // namespace glucoplan
