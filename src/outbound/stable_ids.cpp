#include "outbound/stable_ids.h"

#include <sodium.h>

#include <array>

#include <fmt/format.h>

namespace glucoplan {

std::string StableUuid(std::string_view name) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  const std::string salted = fmt::format("glucoplan export id:{}", name);
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(salted.data()), salted.size());
  hash[6] = static_cast<unsigned char>((hash[6] & 0x0F) | 0x80);  // version 8
  hash[8] = static_cast<unsigned char>((hash[8] & 0x3F) | 0x80);  // the RFC variant
  std::string text;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", hash[static_cast<std::size_t>(i)]);
  }
  return text;
}

}  // namespace glucoplan
