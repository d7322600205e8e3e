#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "soft_extended.h"

// The game evaluates every price and tax formula in the x87 80-bit format and
// its players compare our figures with its own to the last crystal: a tax of
// 16 instead of 15 at 15 % of 100 is part of the game. So every intermediate of
// a price formula is an Extended, and no formula narrows to double on the way.
//
// Extended is the compiler's long double where that is the x87 format (GCC,
// Clang and MinGW on x86), and SoftExtended, the same format worked in integer
// arithmetic, everywhere else or when the build asks for it
// (MERTSALIN_SOFT_EXTENDED, set by CMake).

#ifndef MERTSALIN_SOFT_EXTENDED
#define MERTSALIN_SOFT_EXTENDED 0
#endif

#if (defined(__x86_64__) || defined(__i386__)) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && \
    __LDBL_MAX_EXP__ == 16384
#define MERTSALIN_X87_LONG_DOUBLE 1
#else
#define MERTSALIN_X87_LONG_DOUBLE 0
#endif

namespace model {

#if MERTSALIN_X87_LONG_DOUBLE
// The processor's own extended type: the native Extended, and what the
// differential tests hold SoftExtended against.
using X87Extended = long double;
static_assert(std::numeric_limits<X87Extended>::digits == 64 && std::numeric_limits<X87Extended>::radix == 2);

// A normal value from its bits, by exact scaling (every step is a power of two).
constexpr X87Extended X87FromBits(std::uint16_t signExp, std::uint64_t significand) {
  X87Extended v = static_cast<X87Extended>(significand);
  for (int e = (signExp & 0x7FFF) - 16383 - 63; e != 0; e += e > 0 ? -1 : 1) v = e > 0 ? v * 2 : v / 2;
  return (signExp & 0x8000) ? -v : v;
}

// The x87 rounds each result to the precision set in its control word, and
// that word belongs to the thread. Linux starts a program at 64 bits, but
// Microsoft's x64 convention starts it at 53 bits, where a 15 % tax of 100 comes
// out as 15 instead of 16; other start-up code or libraries may change it too.
// So the native type does not trust the platform: it sets 64-bit precision and
// rounding to nearest once before main (kExtendedPrecisionAtStart below), for
// the thread that runs the model. Exception masks stay as they are.
inline void UseExtendedPrecision() {
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  const auto wanted = static_cast<std::uint16_t>((word & ~0x0F00) | 0x0300);
  if (wanted != word) __asm__ volatile("fldcw %0" : : "m"(wanted));
}

// True when the calling thread's x87 computes at 64 bits, rounding to nearest.
inline bool ExtendedPrecisionInForce() {
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return (word & 0x0F00) == 0x0300;
}

inline std::int64_t RoundToInt64(X87Extended x) { return std::llrint(x); }
inline std::int64_t TruncToInt64(X87Extended x) { return static_cast<std::int64_t>(x); }
#endif

constexpr std::int64_t RoundToInt64(SoftExtended x) { return x.RoundToInt64(); }
constexpr std::int64_t TruncToInt64(SoftExtended x) { return x.TruncToInt64(); }

#if MERTSALIN_SOFT_EXTENDED
using Extended = SoftExtended;
constexpr Extended ExtendedFromBits(std::uint16_t signExp, std::uint64_t significand) {
  return detail::SoftExtendedAccess::FromBits(signExp, significand);
}
#elif MERTSALIN_X87_LONG_DOUBLE
using Extended = X87Extended;
constexpr Extended ExtendedFromBits(std::uint16_t signExp, std::uint64_t significand) {
  return X87FromBits(signExp, significand);
}
inline const bool kExtendedPrecisionAtStart = (UseExtendedPrecision(), true);
#else
#error "long double is not the x87 extended format here: configure with MERTSALIN_SOFT_EXTENDED=ON"
#endif

// The decimal constants of the formulas, as the bits of the extended value
// nearest to each decimal: what the x87 gets from the literal, on every platform.

// Added before rounding so that a value that lies on a half, or a hair below it
// through representation error, rounds upward: 1e-9.
inline constexpr Extended kRoundNudge = ExtendedFromBits(0x3FE1, 0x89705F4136B4A597);

// A quarter of a value: 0.25 (exact).
inline constexpr Extended kQuarter = ExtendedFromBits(0x3FFD, 0x8000000000000000);

#if !MERTSALIN_SOFT_EXTENDED
static_assert(kRoundNudge == 1e-9L && kQuarter == 0.25L, "the constants' bits are those of the x87 literals");
#endif

}  // namespace model
