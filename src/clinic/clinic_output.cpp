/*
 * Replaces the file at the path atomically with the bytes, under unsynced durability.
 */
#include "clinic/clinic_output.h"

#include "common/data_dir.h"

namespace glucoplan {

Status WriteClinicOutput(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFileAtomically(path, bytes, {.durability = Durability::kUnsynced});
}

}  // namespace glucoplan
