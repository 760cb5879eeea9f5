/*
 * Finds the folder of shipped stock prescriptions and copies its files into a data folder, one
 * level at a time.
 */
#include "admin/stock_files.h"

#include <vector>

namespace glucoplan {

Status InstallStockFiles(const DataDir& dir) {
  if (dir.ShippedStock().empty()) return Status::Ok();
  for (int level = 1; level <= kStockLevels; ++level) {
    for (const std::string& name : {DataDir::PrescriptionName(0, level), DataDir::FreeTextName(0, level)}) {
      const auto target = dir.Path(name);
      const auto source = dir.ShippedStock() / name;
      // A file missing from the shipped folder is skipped without a problem, so Ok does not prove
      // that all ten are present.
      if (FileExists(target) || !FileExists(source)) continue;
      auto content = ReadWholeFile(source, kLargestTextFile);
      // Files copied before a failure stay, and a later run passes over them and goes on.
      if (!content) return content.problem();
      if (Status copied = ReplaceFileAtomically(target, *content); !copied) return copied;
    }
  }
  return Status::Ok();
}

std::filesystem::path FindShippedStock(const std::filesystem::path& executable,
                                       const std::filesystem::path& installed_relative,
                                       const std::filesystem::path& build_tree) {
  std::vector<std::filesystem::path> candidates;
  // An empty executable path would leave a candidate relative to the current directory, so it is
  // not tried.
  if (!executable.empty()) candidates.push_back((executable.parent_path() / installed_relative).lexically_normal());
  candidates.push_back(build_tree);
  for (const auto& folder : candidates) {
    // Only the level 1 prescription is looked for, as the sign of a stock folder.
    if (!folder.empty() && FileExists(folder / DataDir::PrescriptionName(0, 1))) return folder;
  }
  return {};
}

}  // namespace glucoplan
