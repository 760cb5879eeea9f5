#include "common/registry_file.h"

#include "common/record_codec.h"

namespace glucoplan {

Status RegistryFile::Rewrite() {
  std::string bytes = EncodeRegistry(registry);
  if (bytes == on_disk_) return Status::Ok();
  if (Status written = ReplaceFileAtomically(path_, bytes); !written) return written;
  on_disk_ = std::move(bytes);
  return Status::Ok();
}

Expected<RegistryFile> OpenRegistry(const DataDir& dir) {
  const auto path = dir.Path(DataDir::MasterName());
  auto bytes = ReadWholeFile(path);
  if (!bytes) return bytes.problem();
  if (bytes->size() < kRegistryLength) return DamagedFile(path, "it is shorter than 101 bytes");
  RegistryFile file(path);
  file.registry = DecodeRegistry(*bytes);
  file.on_disk_ = *bytes;
  return file;
}

Expected<RegistryFile> CreateRegistry(const DataDir& dir, const Registry& registry) {
  RegistryFile file(dir.Path(DataDir::MasterName()));
  file.registry = registry;
  if (Status status = file.Rewrite(); !status) return status.problem();
  return file;
}

}  // namespace glucoplan
