#include "admin/stock_files.h"

namespace glucoplan {

Status InstallStockFiles(const DataDir& dir) {
  if (dir.shipped_stock().empty()) return Status::Ok();
  for (int level = 1; level <= kStockLevels; ++level) {
    for (const std::string& name : {DataDir::PrescriptionName(0, level), DataDir::FreeTextName(0, level)}) {
      const auto target = dir.Path(name);
      const auto source = dir.shipped_stock() / name;
      if (FileExists(target) || !FileExists(source)) continue;
      auto content = ReadWholeFile(source, kLargestTextFile);
      if (!content) return content.problem();
      if (Status copied = ReplaceFileAtomically(target, *content); !copied) return copied;
    }
  }
  return Status::Ok();
}

}  // namespace glucoplan
