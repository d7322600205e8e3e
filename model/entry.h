#pragma once

#include <cstdint>

namespace model {

// Range rules of the typed numbers. An answer out of range is not an error: the
// current value stands (or, for the crystal rate, the answer is clamped).

inline constexpr std::int32_t kMinPendLevel = 1;
inline constexpr std::int32_t kMinCharLevel = 4;
inline constexpr std::int32_t kMaxCharLevel = 79;
inline constexpr std::int32_t kMaxReSellCount = 10;
inline constexpr std::int64_t kMinCrystRate = 1;
inline constexpr std::int64_t kMaxCrystRate = 9'999'999;

inline std::int32_t AcceptCharLevel(std::int32_t answer, std::int32_t current) {
  return answer >= kMinCharLevel && answer <= kMaxCharLevel ? answer : current;
}

inline std::int32_t AcceptPendLevel(std::int32_t answer, std::int32_t maxLevel, std::int32_t current) {
  return answer >= kMinPendLevel && answer <= maxLevel ? answer : current;
}

inline std::int32_t AcceptReSellCount(std::int32_t answer, std::int32_t current) {
  return answer >= 0 && answer <= kMaxReSellCount ? answer : current;
}

// Judged on the whole 64-bit answer, so the result always fits 32 bits.
inline std::int32_t ClampCrystRate(std::int64_t answer) {
  if (answer > kMaxCrystRate) return static_cast<std::int32_t>(kMaxCrystRate);
  if (answer < kMinCrystRate) return static_cast<std::int32_t>(kMinCrystRate);
  return static_cast<std::int32_t>(answer);
}

}  // namespace model
