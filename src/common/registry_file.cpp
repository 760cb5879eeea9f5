#include "common/registry_file.h"

#include "common/record_codec.h"

namespace glucoplan {

Status RegistryFile::Rewrite() const { return ReplaceFileAtomically(path_, EncodeRegistry(registry)); }

Expected<RegistryFile> OpenRegistry(const DataDir& dir) {
  const auto path = dir.Path(DataDir::MasterName());
  auto bytes = ReadWholeFile(path);
  if (!bytes) return bytes.problem();
  if (bytes->size() < kRegistryLength) return DamagedFile(path, "it is shorter than 101 bytes");
  RegistryFile file(path);
  file.registry = DecodeRegistry(*bytes);
  return file;
}

Expected<RegistryFile> CreateRegistry(const DataDir& dir) {
  RegistryFile file(dir.Path(DataDir::MasterName()));
  file.registry = Registry::Empty();
  if (Status status = file.Rewrite(); !status) return status.problem();
  return file;
}

}  // namespace glucoplan
