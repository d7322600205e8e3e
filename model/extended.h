#pragma once

#include <limits>

namespace model {

// The game evaluates every price and tax formula in the x87 80-bit format and
// its players compare our figures with its own to the last crystal: a tax of
// 16 instead of 15 at 15 % of 100 is part of the game. So every intermediate of
// a price formula is an Extended, and no formula narrows to double on the way.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "prices need the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::radix == 2);

// Added before rounding so that a value that lies on a half, or a hair below it
// through representation error, rounds upward. Held in extended, not as a double.
inline constexpr Extended kRoundNudge = 1e-9L;

// Share of the full value that each used resale takes off; held in extended.
inline constexpr Extended kResaleStep = 0.06L;

}  // namespace model
