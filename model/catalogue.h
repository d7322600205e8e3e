#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

// One pendant and the four numbers its prices are computed from.
struct TPendStats {
  std::uint16_t BasicPrice;  // price figure of the levels up to LastLevel
  std::uint16_t OverPrice;   // price figure of the levels above LastLevel
  std::string PendName;      // UTF-8
  std::uint8_t LastLevel;    // last level priced with BasicPrice
  std::uint8_t Overlevel;    // highest level the pendant can reach

  friend bool operator==(const TPendStats&, const TPendStats&) = default;
};

// The catalogue of the rules in force (model/rules.h), read as an array.
// Row i is also item i of the pendant list and picture i of the pendant pictures.
// Row 0 is the beginner's pendant; the others are in alphabetical order.
struct Catalogue {
  const TPendStats& operator[](std::size_t i) const;
  const TPendStats& at(std::size_t i) const;
  std::size_t size() const;
  std::vector<TPendStats>::const_iterator begin() const;
  std::vector<TPendStats>::const_iterator end() const;
};
inline constexpr Catalogue PendStats{};

// How many pendants the rules in force have.
std::int32_t PendantCount();

// How many pendants have a picture of their own: those of the built-in rules.
inline constexpr std::int32_t kPicturedPendants = 39;

}  // namespace model
