// The registry MASTER: which patient numbers are in use, the current patient and the mode.
// It is read once and rewritten whole (atomically) whenever a caller changes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_dir.h"
#include "common/records.h"
#include "common/result.h"

namespace glucoplan {

class RegistryFile {
 public:
  Registry registry;

  // Writes record 1 (the 101 registry bytes in a 128-byte record); bytes the file already holds
  // are not written again.
  Status Rewrite();
  // Rewrites it and deletes the files together (a patient removed from the roster with the
  // patient's files): a crash between the two is completed at the next start, so a freed slot
  // never keeps the files of the patient it held.
  Status RewriteDeleting(const std::vector<std::string>& file_names);

 private:
  friend Expected<RegistryFile> OpenRegistry(const DataDir&);
  friend Expected<RegistryFile> CreateRegistry(const DataDir&, const Registry&);
  explicit RegistryFile(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
  std::string on_disk_;  // the bytes last read or written
};

// What is wrong with registry bytes (every byte of the 101 is checked: slots "Y" or "N", the
// current patient 0-99, the mode 1 or 2; the file at most its 128-byte record); nullopt when
// nothing is.
std::optional<std::string> RegistryDamage(std::string_view bytes);
// Reads MASTER; missing or damaged (RegistryDamage) is a problem.
Expected<RegistryFile> OpenRegistry(const DataDir& dir);
// Writes a registry, by default one with no patients and Simple mode (first-time setup).
Expected<RegistryFile> CreateRegistry(const DataDir& dir, const Registry& registry = Registry::Empty());

// The patient current at start-up (the Main Menu's and the commands' default patient).
struct StartPatient {
  int patient = 0;  // 0: no patient in the registry
  bool more_than_one = false;
};
// The lowest patient when only one is registered, else the registry's current patient (the
// lowest one when the registry's current patient is not in use).
StartPatient ChooseStartPatient(const Registry& registry);

}  // namespace glucoplan
