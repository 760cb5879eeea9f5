/*
 * Hashes a fixed prefix and a name with SHA-256 and formats the first 16 bytes as a UUID; the
 * result depends on nothing else, so equal names give equal ids.
 */
#include "outbound/stable_ids.h"

#include <sodium.h>

#include <array>
#include <string_view>

namespace glucoplan {

void StableUuidTo(std::string_view name, Uuid& uuid) {
  constexpr std::string_view kSalt = "glucoplan export id:";
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  // Changing the prefix would change every id and break the match with records exported before.
  crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(kSalt.data()), kSalt.size());
  crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(name.data()), name.size());
  crypto_hash_sha256_final(&state, hash.data());
  hash[6] = static_cast<unsigned char>((hash[6] & 0x0F) | 0x80);  // version 8
  hash[8] = static_cast<unsigned char>((hash[8] & 0x3F) | 0x80);  // the RFC variant
  // Lower-case hex in the groups 8-4-4-4-12.
  std::array<char, 33> text{};
  // sodium_bin2hex also writes a terminating null, hence 33 characters for 32 digits.
  sodium_bin2hex(text.data(), text.size(), hash.data(), 16);
  std::size_t at = 0;
  for (std::size_t i = 0; i < 32; ++i) {
    // 32 digits and 4 hyphens fill the 36 characters exactly, with no room for a terminator.
    if (i == 8 || i == 12 || i == 16 || i == 20) uuid[at++] = '-';
    uuid[at++] = text[i];
  }
}

std::string StableUuid(std::string_view name) {
  Uuid uuid{};
  StableUuidTo(name, uuid);
  return std::string(uuid.data(), uuid.size());
}

}  // namespace glucoplan
