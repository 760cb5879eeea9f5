// The five stock prescriptions and their instruction files shipped with the suite, and how
// first-time setup puts them into a data folder.
#pragma once

#include <filesystem>

#include "common/data_dir.h"
#include "common/result.h"

namespace glucoplan {

inline constexpr int kStockLevels = 5;

// Copies PARAMS-1..5 and FREES1..5 from the shipped folder into the data folder, each only when
// the data folder does not have it yet (files already there are never overwritten).
Status InstallStockFiles(const DataDir& dir);

// The folder the shipped stock prescriptions are read from: the installed one beside the
// executable (its folder joined with installed_relative, for example ../share/glucoplan/stock),
// else the build's own (the source tree's data/stock). The first that holds them wins; empty
// when neither does.
std::filesystem::path FindShippedStock(const std::filesystem::path& executable,
                                       const std::filesystem::path& installed_relative,
                                       const std::filesystem::path& build_tree);

}  // namespace glucoplan
