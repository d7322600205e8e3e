#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"

namespace model {

// The conversions run several times in every price computation, so they are
// inline. Arguments stay far inside the 64-bit range (prices, taxes, rates).

// Nearest whole amount, ties to even (2.5 gives 2, 3.5 gives 4): the processor's
// default rounding mode.
inline std::int64_t Round(Extended x) { return RoundToInt64(x); }

// Whole amount toward zero.
inline std::int64_t Trunc(Extended x) { return TruncToInt64(x); }

// Smallest whole amount not below X: a value one unit in the last place above a
// whole number goes up to the next one. Worked from the nearest whole amount,
// which gives the same result as truncating and testing the remainder, without
// switching the rounding mode for the truncation.
inline std::int64_t Ceil64(Extended X) {
  const std::int64_t r = Round(X);
  return static_cast<Extended>(r) < X ? r + 1 : r;
}

// Round(x + 1e-9): the rounding of the price formulas, which takes halves up.
inline std::int64_t RoundUpHalf(Extended x) { return Round(x + kRoundNudge); }

// S with Chr between groups of three characters counted from the right; a text of
// four characters or fewer stays as it is. Signs are ordinary characters here.
std::string AddSep(std::string_view S, char Chr);

// Plain decimal text of a whole amount: a minus sign when negative, no grouping.
std::string Decimal(std::int64_t v);

// Reads a typed whole number: leading spaces, one optional sign, then decimal
// digits to the end of the text. Anything else, an empty text or a value outside
// the target width gives nothing.
std::optional<std::int64_t> StrToInt64(std::string_view text);
std::optional<std::int32_t> StrToInt32(std::string_view text);

// The text without any space character.
std::string RemoveSpaces(std::string_view text);

}  // namespace model
