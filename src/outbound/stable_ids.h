// Identifiers that are the same in every export of the same thing: a UUID made from a name
// ("patient 1/1986-10-14/glucose 2") by SHA-256 (RFC 9562 version 8, the name-based form
// with a modern hash), so that two exports of the same days are identical and a receiver that
// keys on them keeps one copy.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace glucoplan {

inline constexpr std::size_t kUuidLength = 36;
using Uuid = std::array<char, kUuidLength>;

// "0f3c...-8...": 36 characters, lower-case hexadecimal.
std::string StableUuid(std::string_view name);
// The same into uuid (an export makes one for each of its records).
void StableUuidTo(std::string_view name, Uuid& uuid);

}  // namespace glucoplan
