// A fixed-size array indexed from 1, as every table of the suite is (glucose times 1..8,
// insulin columns 1..13, periods 1..4). Index 0 and indexes past N are programming errors.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace glucoplan {

template <class T, std::size_t N>
struct OneBased {
  std::array<T, N> items{};

  constexpr T& operator[](int i) {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int size() { return static_cast<int>(N); }
  constexpr void fill(const T& value) { items.fill(value); }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

// A OneBased whose every item is value.
template <class T, std::size_t N>
constexpr OneBased<T, N> Filled(const T& value) {
  OneBased<T, N> result;
  result.fill(value);
  return result;
}

}  // namespace glucoplan
