// The registry check and decoder on any bytes: bytes the check passes decode to a registry that
// encodes to the same 101 bytes, and whatever it encodes passes the check.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/record_codec.h"
#include "common/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (RegistryDamage(bytes)) return 0;
  const Registry registry = DecodeRegistry(bytes);
  const std::string encoded = EncodeRegistry(registry);
  if (encoded.substr(0, kRegistryLength) != bytes.substr(0, kRegistryLength)) std::abort();
  if (RegistryDamage(encoded)) std::abort();
  for (int slot = 1; slot <= kMaxPatients; ++slot) {
    if (registry.InUse(slot) != (registry.slot_in_use[slot] == 'Y')) std::abort();
  }
  return 0;
}
