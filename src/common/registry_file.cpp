/*
 * Loads, checks, creates and saves the registry, and picks the patient to start with. Opening
 * checks the raw bytes before decoding them and keeps them in on_disk_. Callers then change the
 * public registry member and call Rewrite, which encodes it again and compares the result with
 * on_disk_ to see whether a write is needed. Creating goes through the same Rewrite, starting from
 * an empty on_disk_.
 */
#include "common/registry_file.h"

#include "common/record_codec.h"

namespace glucoplan {

Status RegistryFile::Rewrite() {
  std::string bytes = EncodeRegistry(registry);
  if (bytes == on_disk_) return Status::Ok();
  // on_disk_ changes only after the replacement has succeeded. Were it set earlier, a failed write
  // would make the next Rewrite return Ok without writing.
  if (Status written = ReplaceFileAtomically(path_, bytes); !written) return written;
  on_disk_ = std::move(bytes);
  return Status::Ok();
}

Status RegistryFile::RewriteDeleting(const std::vector<std::string>& file_names) {
  std::string bytes = EncodeRegistry(registry);
  const Status changed =
      ReplaceFilesTogether(DataDir(path_.parent_path()), {{DataDir::MasterName(), bytes}}, file_names);
  // After a problem the file may hold either registry: the next Rewrite writes it whatever it holds.
  on_disk_ = changed ? std::move(bytes) : std::string();
  return changed;
}

std::optional<std::string> RegistryDamage(std::string_view bytes) {
  if (bytes.size() < kRegistryLength) return "it is shorter than 101 bytes";
  if (bytes.size() > kRegistryRecordLength) return "it is longer than its 128-byte record";
  for (std::size_t slot = 0; slot < kMaxPatients; ++slot) {
    if (bytes[slot] != 'Y' && bytes[slot] != 'N') return "a patient slot holds neither Y nor N";
  }
  // Read as unsigned, a byte of 0xC8 is 200 and is refused; as a signed char it would be negative
  // and pass.
  if (static_cast<unsigned char>(bytes[99]) > kMaxPatients) return "its current patient is no patient number";
  const auto mode = static_cast<unsigned char>(bytes[100]);
  if (mode != kSimpleMode && mode != kAdvancedMode) return "its mode is neither Simple nor Advanced";
  return std::nullopt;
}

Expected<RegistryFile> OpenRegistry(const DataDir& dir) {
  const auto path = dir.Path(DataDir::MasterName());
  auto bytes = ReadWholeFile(path, kRegistryRecordLength);
  if (!bytes) return bytes.problem();
  if (auto damage = RegistryDamage(*bytes)) return DamagedFile(path, *damage);
  RegistryFile file(path);
  file.registry = DecodeRegistry(*bytes);
  // The raw bytes are kept, not a new encoding: a file that differs from what EncodeRegistry gives
  // is written by the next Rewrite even when the registry is unchanged.
  file.on_disk_ = *bytes;
  return file;
}

Expected<RegistryFile> CreateRegistry(const DataDir& dir, const Registry& registry) {
  RegistryFile file(dir.Path(DataDir::MasterName()));
  file.registry = registry;
  if (Status status = file.Rewrite(); !status) return status.problem();
  return file;
}

StartPatient ChooseStartPatient(const Registry& registry) {
  const int lowest = registry.LowestInUse();
  if (lowest == 0) return {};
  bool another = false;
  for (int slot = lowest + 1; slot <= kMaxPatients; ++slot) another = another || registry.InUse(slot);
  if (!another) return {lowest, false};
  // With patients 3 and 7 in use, a current patient of 7 gives {7, true} and one of 5 gives {3,
  // true}.
  const int current = registry.InUse(registry.current_patient) ? registry.current_patient : lowest;
  return {current, true};
}

}  // namespace glucoplan
