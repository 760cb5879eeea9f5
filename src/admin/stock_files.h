// The five stock prescriptions and their instruction files shipped with the suite, and how
// first-time setup puts them into a data folder.
#pragma once

#include "common/data_dir.h"
#include "common/result.h"

namespace glucoplan {

inline constexpr int kStockLevels = 5;

// Copies PARAMS-1..5 and FREES1..5 from the shipped folder into the data folder, each only when
// the data folder does not have it yet (files already there are never overwritten).
Status InstallStockFiles(const DataDir& dir);

}  // namespace glucoplan
