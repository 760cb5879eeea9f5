#include "outbound/stable_ids.h"

#include <sodium.h>

#include <array>
#include <string_view>

namespace glucoplan {

std::string StableUuid(std::string_view name) {
  constexpr std::string_view kSalt = "glucoplan export id:";
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(kSalt.data()), kSalt.size());
  crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(name.data()), name.size());
  crypto_hash_sha256_final(&state, hash.data());
  hash[6] = static_cast<unsigned char>((hash[6] & 0x0F) | 0x80);  // version 8
  hash[8] = static_cast<unsigned char>((hash[8] & 0x3F) | 0x80);  // the RFC variant
  // Lower-case hex in the groups 8-4-4-4-12 (the ids are made for every record of an export).
  std::array<char, 37> text{};
  sodium_bin2hex(text.data(), 33, hash.data(), 16);
  std::string uuid;
  uuid.reserve(36);
  const std::string_view hex(text.data(), 32);
  uuid.append(hex.substr(0, 8)).append(1, '-').append(hex.substr(8, 4)).append(1, '-').append(hex.substr(12, 4));
  uuid.append(1, '-').append(hex.substr(16, 4)).append(1, '-').append(hex.substr(20, 12));
  return uuid;
}

}  // namespace glucoplan
