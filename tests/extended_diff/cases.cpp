/*
 * Builds operands for exercising extended-precision arithmetic: a fixed list of chosen cases, each
 * named for the rule it pins, and a seeded stream of random ones. Operands are raw encodings, with
 * sign and exponent field in se and the significand in m, so that encodings arithmetic does not
 * produce can be given too. Conversions into extended carry the bits of their integer or double in
 * m instead. RandomPairs keeps its state between draws, so each case depends on the draws before
 * it. Only operands are prepared here; no expected results are stored.
 */
#include "cases.h"

#include <array>
#include <bit>
#include <cstdio>

#include "model/extended.h"
#include "model/farm_group.h"
#include "model/rules.h"

namespace extdiff {

namespace {

using model::SoftExtended;
using Access = model::detail::SoftExtendedAccess;

// The significand's integer bit, which this format stores and a double leaves implied; a normal
// number has it set.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint16_t kSign = 0x8000;
// The stored exponent field is e + 16383, so 1.0 has the field 0x3FFF.
constexpr std::int32_t kBias = 16383;

Bits Of(SoftExtended v) { return {Access::SignExp(v), Access::Significand(v)}; }
SoftExtended Soft(Bits x) { return Access::FromBits(x.se, x.m); }
// 2^e, e within the normal range.
Bits Pow2(std::int32_t e) { return {static_cast<std::uint16_t>(e + kBias), kTop}; }
// (m / 2^63) · 2^e with the sign of `negative`, m with its top bit set.
Bits Ext(bool negative, std::int32_t e, std::uint64_t m) {
  return {static_cast<std::uint16_t>((negative ? kSign : 0) | (e + kBias)), m};
}
// Works on the encoding alone, so zeros and NaNs change sign too, with no rounding or quieting.
Bits Neg(Bits x) { return {static_cast<std::uint16_t>(x.se ^ kSign), x.m}; }
Bits Int(std::int64_t v) { return Of(SoftExtended(v)); }
// The operand is the quotient as SoftExtended rounds it: 5/2 is exact, 1/3 is not.
Bits Dec(std::int64_t numerator, std::int64_t denominator) {
  return Of(SoftExtended(numerator) / SoftExtended(denominator));
}
Bits Dbl(double d) { return Of(SoftExtended(d)); }
// Operands of the conversions into extended: the raw bits of the source.
Bits RawInt(std::int64_t v) { return {0, static_cast<std::uint64_t>(v)}; }
// Left unconverted, since the conversion is what the case exercises.
Bits RawDouble(std::uint64_t bits) { return {0, bits}; }

constexpr Bits kZero{0, 0};
constexpr Bits kMinusZero{kSign, 0};
constexpr Bits kInf{0x7FFF, kTop};
constexpr Bits kMinusInf{0xFFFF, kTop};
// Bit 62 marks a NaN as quiet. The low bits differ from NaN to NaN, so a result shows which
// operand it came from.
constexpr Bits kQuietNaN{0x7FFF, kTop | (std::uint64_t{1} << 62) | 0x1234};
constexpr Bits kOtherQuietNaN{0xFFFF, kTop | (std::uint64_t{1} << 62) | 0xABCDEF};
constexpr Bits kSignallingNaN{0x7FFF, kTop | 0x5555};
// One unit in the last place of the denormals, 2^-16445.
constexpr Bits kMinDenormal{0, 1};
constexpr Bits kMaxDenormal{0, kTop - 1};
constexpr Bits kMinNormal{1, kTop};
constexpr Bits kMaxFinite{0x7FFE, ~std::uint64_t{0}};
// A nonzero exponent field without the integer bit.
constexpr Bits kUnnormal{0x3FFF, std::uint64_t{1} << 62};
// The encodings that the x87 rejects besides unnormals, and the one it reads
// though it never writes it: the pseudo-denormal, 2^-16382 like kMinNormal.
constexpr Bits kUnnormalZero{1, 0};
constexpr Bits kPseudoInf{0x7FFF, 0};
constexpr Bits kPseudoNaN{0x7FFF, std::uint64_t{1} << 62};
constexpr Bits kPseudoDenormal{0, kTop};

}  // namespace

// The whole-number cases begin their names with these, as in round_of_half.
const char* OpName(Op op) {
  switch (op) {
    case Op::Add:
      return "add";
    case Op::Sub:
      return "sub";
    case Op::Mul:
      return "mul";
    case Op::Div:
      return "div";
    case Op::Less:
      return "less";
    case Op::Equal:
      return "equal";
    case Op::FromInt64:
      return "from_int64";
    case Op::FromDouble:
      return "from_double";
    case Op::ToDouble:
      return "to_double";
    case Op::Round:
      return "round";
    case Op::Trunc:
      return "trunc";
    case Op::Ceil:
      return "ceil64";
  }
  return "?";
}

// Gives 3FFF:8000000000000000 for 1.0: 21 characters and a terminator, within the 24 reserved.
std::string Hex(Bits x) {
  char text[24];
  std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(x.se),
                static_cast<unsigned long long>(x.m));
  return text;
}

std::vector<Case> ChosenCases() {
  std::vector<Case> c;
  // A case with one operand leaves b at its default.
  const auto add = [&c](std::string rule, Op op, Bits a, Bits b = {}) {
    c.push_back({std::move(rule), op, a, b});
  };
  const Bits one = Int(1), two = Int(2), half = Dec(1, 2);

  // Ties: exactly half a unit in the last place goes to the even neighbour.
  add("add_tie_stays_on_even", Op::Add, one, Pow2(-64));
  // The unit at 1 is 2^-63, so 2^-64 is half of one. This significand is odd, so the tie moves it
  // up to kTop | 2.
  add("add_tie_goes_up_to_even", Op::Add, Ext(false, 0, kTop | 1), Pow2(-64));
  add("add_just_above_tie_goes_up", Op::Add, one, Ext(false, -64, kTop | 1));
  // Below 1 the unit shrinks to 2^-64, so 1 - 2^-65 lies midway between the all-ones significand
  // and 1, and 1 is the even one.
  add("sub_tie_below_a_power_of_two", Op::Sub, one, Pow2(-65));
  add("sub_far_operand_below_a_power_of_two", Op::Sub, one, Pow2(-200));
  // A 128-bit window aligned on the first operand ends at 2^-127, so the second lies wholly below
  // it and can only affect the rounding.
  add("sub_far_operand_beyond_128_bits", Op::Sub, Ext(false, 0, kTop | 2), Pow2(-140));
  // 2^64 - 1/3 falls in the binade below, where the unit is 1; rounding up carries it back to
  // 2^64.
  add("sub_carry_across_the_binade", Op::Sub, Pow2(64), Dec(1, 3));
  add("add_carry_into_next_binade", Op::Add, Ext(false, 0, ~std::uint64_t{0}), Pow2(-63));
  // The exact product is 1.5 plus one and a half units; the tie goes to two units, the even
  // choice.
  add("mul_tie_to_even", Op::Mul, Ext(false, 0, kTop | 1), Dec(3, 2));
  add("mul_largest_significands", Op::Mul, Ext(false, 0, ~std::uint64_t{0}),
      Ext(false, 0, ~std::uint64_t{0}));
  add("div_one_third", Op::Div, one, Int(3));
  add("div_by_itself", Op::Div, Dec(1, 3), Dec(1, 3));
  add("div_largest_by_smallest_significand", Op::Div, Ext(false, 0, ~std::uint64_t{0}), one);
  // The quotient is 0.5 · (1 + 2^-64 + 2^-128 + ...), a hair over half a unit, so the remainder
  // has to count for it to round up.
  add("div_smallest_by_largest_significand", Op::Div, one, Ext(false, 0, ~std::uint64_t{0}));

  // Signs and zeros.
  add("sub_exact_cancellation_is_plus_zero", Op::Sub, Dec(7, 3), Dec(7, 3));
  add("negative_cancellation_is_plus_zero", Op::Add, Neg(Dec(7, 3)), Dec(7, 3));
  add("plus_and_minus_zero_add_to_plus_zero", Op::Add, kZero, kMinusZero);
  add("minus_zeros_add_to_minus_zero", Op::Add, kMinusZero, kMinusZero);
  // Subtracting flips the second sign, so this adds two minus zeros and stays minus zero.
  add("minus_zero_less_plus_zero", Op::Sub, kMinusZero, kZero);
  add("zero_plus_denormal_is_the_denormal", Op::Add, kZero, kMinDenormal);
  add("negative_times_negative", Op::Mul, Neg(Dec(3, 2)), Neg(Dec(5, 2)));
  add("negative_rate_quotient", Op::Div, Neg(Dbl(7.5)), Int(100));
  add("negative_sum", Op::Add, Neg(Dec(1, 3)), Neg(Dec(2, 3)));
  add("zero_times_negative_is_minus_zero", Op::Mul, kZero, Neg(one));
  add("minus_zero_equals_zero", Op::Equal, kMinusZero, kZero);
  add("minus_zero_not_below_zero", Op::Less, kMinusZero, kZero);
  add("negative_below_positive", Op::Less, Neg(kMaxFinite), kMinDenormal);
  // Between two negatives the order of the magnitudes is reversed.
  add("more_negative_is_below", Op::Less, Neg(two), Neg(one));
  add("one_unit_apart_is_below", Op::Less, Ext(false, 0, kTop), Ext(false, 0, kTop | 1));
  add("denormal_below_normal", Op::Less, kMaxDenormal, kMinNormal);

  // Tiny and huge exponents.
  add("denormals_sum_into_normal", Op::Add, kMaxDenormal, kMinDenormal);
  add("normal_minus_denormal_is_denormal", Op::Sub, kMinNormal, kMinDenormal);
  add("halving_the_smallest_normal", Op::Div, kMinNormal, two);
  // Midway between zero and one unit; zero is even.
  add("half_the_smallest_denormal_ties_to_zero", Op::Mul, kMinDenormal, half);
  add("three_halves_of_the_smallest_denormal", Op::Div, Ext(false, 1 - kBias - 62, kTop | (kTop >> 1)),
      Int(4));
  add("three_quarters_of_the_smallest_denormal", Op::Mul, kMinDenormal, Dec(3, 4));
  // The product is half a unit under 2^-16382. The largest denormal is odd, so the tie goes up and
  // the exponent field becomes 1.
  add("rounding_up_into_the_normal_range", Op::Mul, kMinNormal, Ext(false, -1, ~std::uint64_t{0}));
  add("product_underflows_to_zero", Op::Mul, kMinNormal, kMinNormal);
  add("denormal_times_huge", Op::Mul, kMinDenormal, Pow2(16000));
  add("quotient_underflows", Op::Div, kMinNormal, kMaxFinite);
  add("sum_overflows", Op::Add, kMaxFinite, kMaxFinite);
  // The unit of the largest finite value is 2^16320, so this adds exactly half. Its significand is
  // odd, so the tie rounds up, past the range.
  add("half_unit_above_the_largest_overflows", Op::Add, kMaxFinite, Pow2(16383 - 64));
  add("product_overflows", Op::Mul, kMaxFinite, two);
  add("quotient_overflows", Op::Div, kMaxFinite, half);
  add("one_over_the_smallest_denormal", Op::Div, one, kMinDenormal);
  add("largest_minus_tiny_stays", Op::Sub, kMaxFinite, kMinDenormal);
  add("denormal_quotient", Op::Div, kMaxDenormal, kMaxDenormal);

  // Infinities and NaNs.
  add("inf_minus_inf_is_invalid", Op::Add, kInf, kMinusInf);
  add("inf_minus_itself_is_invalid", Op::Sub, kInf, kInf);
  add("zero_times_inf_is_invalid", Op::Mul, kZero, kMinusInf);
  add("zero_over_zero_is_invalid", Op::Div, kZero, kMinusZero);
  add("inf_over_inf_is_invalid", Op::Div, kInf, kMinusInf);
  add("one_over_zero_is_inf", Op::Div, one, kZero);
  add("one_over_minus_zero_is_minus_inf", Op::Div, one, kMinusZero);
  add("finite_over_inf_is_zero", Op::Div, Neg(one), kInf);
  add("inf_plus_finite_is_inf", Op::Add, kMinusInf, kMaxFinite);
  add("nan_plus_number_keeps_the_nan", Op::Add, kQuietNaN, one);
  // The NaN is the operand subtracted, and its sign must not be flipped on the way.
  add("number_minus_nan_keeps_its_sign", Op::Sub, one, kOtherQuietNaN);
  add("signalling_nan_is_quieted", Op::Mul, kSignallingNaN, two);
  add("quiet_nan_wins_over_signalling", Op::Add, kSignallingNaN, kOtherQuietNaN);
  add("larger_nan_significand_wins", Op::Div, kQuietNaN, kOtherQuietNaN);
  // This case and the next give the two signs in opposite orders, so a choice made by position
  // would show.
  add("equal_nan_significands_opposite_signs", Op::Add, kQuietNaN, Neg(kQuietNaN));
  add("equal_nan_significands_negative_first", Op::Mul, Neg(kQuietNaN), kQuietNaN);
  add("nan_is_not_below", Op::Less, kQuietNaN, kInf);
  add("nan_is_not_equal_to_itself", Op::Equal, kQuietNaN, kQuietNaN);
  add("inf_not_below_inf", Op::Less, kInf, kInf);
  add("unnormal_operand_is_invalid", Op::Add, kUnnormal, one);
  add("unnormal_divisor_is_invalid", Op::Div, one, kUnnormal);

  // A rejected encoding compares as a NaN does: unordered with everything,
  // itself included, whatever the bits would say.
  add("unnormal_is_not_equal_to_itself", Op::Equal, kUnnormal, kUnnormal);
  add("pseudo_inf_is_not_equal_to_itself", Op::Equal, kPseudoInf, kPseudoInf);
  add("pseudo_nan_is_not_equal_to_itself", Op::Equal, kPseudoNaN, kPseudoNaN);
  add("unnormal_is_not_below_one", Op::Less, kUnnormal, one);
  add("negative_is_not_below_an_unnormal", Op::Less, Neg(one), kUnnormal);
  // By its bits the second operand is a zero as well, but its exponent field is 1, which makes it
  // a rejected encoding.
  add("zero_is_not_below_an_unnormal_zero", Op::Less, kZero, kUnnormalZero);
  add("one_is_not_below_a_pseudo_inf", Op::Less, one, kPseudoInf);
  add("negative_pseudo_nan_is_not_below_inf", Op::Less, Neg(kPseudoNaN), kInf);
  // A pseudo-denormal compares by its value, not by its exponent field.
  add("pseudo_denormal_equals_the_smallest_normal", Op::Equal, kPseudoDenormal, kMinNormal);
  // The second operand has the field 0 against 1, yet its value is one unit higher.
  add("pseudo_denormal_above_the_smallest_normal", Op::Less, kMinNormal, {0, kTop | 1});

  // Whole numbers and doubles in; doubles out.
  for (const std::int64_t v :
       {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{9007199254740993},
        std::int64_t{-9007199254740993}, INT64_MAX, INT64_MIN, INT64_MIN + 1, std::int64_t{1} << 62})
    add("int64_in_" + std::string(v < 0 ? "minus_" : "") +
            std::to_string(v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v)),
        Op::FromInt64, RawInt(v));
  // Bit patterns, not doubles, so that the signalling NaN arrives unchanged. The array size must
  // match the list: a spare element would have a null name, which the string built below cannot
  // take.
  const std::array<std::pair<const char*, std::uint64_t>, 11> doubles{{
      {"point_nine", std::bit_cast<std::uint64_t>(model::BuiltInRules().CrystRateFactor)},
      {"minus_zero", std::uint64_t{1} << 63},
      {"smallest_denormal", 1},
      {"largest_denormal", (std::uint64_t{1} << 52) - 1},
      {"smallest_normal", std::uint64_t{1} << 52},
      {"largest", 0x7FEFFFFFFFFFFFFF},
      {"minus_inf", 0xFFF0000000000000},
      {"quiet_nan", 0x7FF8000000000123},
      {"signalling_nan", 0x7FF0000000000001},
      {"negative_nan", 0xFFFC000000000000},
      {"rate_22_5", std::bit_cast<std::uint64_t>(22.5)},
  }};
  for (const auto& [name, bits] : doubles)
    add(std::string("double_in_") + name, Op::FromDouble, RawDouble(bits));
  // A double keeps 53 of the 64 bits. Of the 11 dropped, 0x400 is exactly half; in the next case
  // 0x800 makes the last kept bit odd, so that tie goes up.
  add("to_double_tie_stays_on_even", Op::ToDouble, Ext(false, 0, kTop | 0x400));
  add("to_double_tie_goes_up", Op::ToDouble, Ext(false, 0, kTop | 0xC00));
  add("to_double_carry_into_next_binade", Op::ToDouble, Ext(false, 0, ~std::uint64_t{0}));
  add("to_double_overflows", Op::ToDouble, Pow2(1024));
  add("to_double_largest_rounds_to_inf", Op::ToDouble, Ext(false, 1023, ~std::uint64_t{0}));
  // The 53 kept bits are set and the dropped ones are zero: the largest double, exactly.
  add("to_double_largest_below_tie", Op::ToDouble, Ext(false, 1023, ~std::uint64_t{0} << 11));
  add("to_double_below_smallest_denormal_ties_to_zero", Op::ToDouble, Pow2(-1075));
  // One and a half of the smallest denormal, negative; the tie goes to two units, -2^-1073.
  add("to_double_smallest_denormal_and_a_half", Op::ToDouble, Ext(true, -1074, kTop | (kTop >> 1)));
  // Just under 2^-1022, nearer to it than to the largest double denormal.
  add("to_double_rounds_up_to_smallest_normal", Op::ToDouble, Ext(false, -1023, ~std::uint64_t{0}));
  add("to_double_of_an_extended_denormal", Op::ToDouble, kMaxDenormal);
  add("to_double_of_nan", Op::ToDouble, kSignallingNaN);
  add("to_double_of_unnormal", Op::ToDouble, kUnnormal);
  add("to_double_of_one_third", Op::ToDouble, Dec(1, 3));

  // To whole numbers: ties to even, toward zero, and the 64-bit limits.
  const std::array<std::pair<const char*, Bits>, 23> wholes{{
      {"half", half},
      {"one_and_a_half", Dec(3, 2)},
      {"two_and_a_half", Dec(5, 2)},
      {"three_and_a_half", Dec(7, 2)},
      {"minus_half", Neg(half)},
      {"minus_two_and_a_half", Neg(Dec(5, 2))},
      {"just_below_half", Ext(false, -2, ~std::uint64_t{0})},
      {"just_above_two_and_a_half", Ext(false, 1, 0xA000000000000001)},
      {"two_to_62_and_a_half", Ext(false, 62, kTop | 1)},
      {"two_to_62_and_one_and_a_half", Ext(false, 62, kTop | 3)},
      {"largest_int64", Int(INT64_MAX)},
      {"largest_int64_and_a_half", Ext(false, 62, ~std::uint64_t{0})},
      {"two_to_63", Pow2(63)},
      {"minus_two_to_63", Neg(Pow2(63))},
      {"minus_largest_int64_and_a_half", Ext(true, 62, ~std::uint64_t{0})},
      {"below_minus_two_to_63", Ext(true, 63, kTop | 1)},
      {"two_to_64", Pow2(64)},
      {"inf", kInf},
      {"minus_inf", kMinusInf},
      {"nan", kQuietNaN},
      {"tiny", kMinDenormal},
      {"minus_tiny", Neg(kMinNormal)},
      {"fifteen_percent_of_100", Of(Soft(Dec(15, 100)) * SoftExtended(100))},
  }};
  // Each value goes through the three modes. Half above the largest int64, for one, truncates to a
  // number in range but rounds to 2^63, outside it.
  for (const auto& [name, x] : wholes)
    for (const Op op : {Op::Round, Op::Trunc, Op::Ceil}) add(std::string(OpName(op)) + "_of_" + name, op, x);

  // The operands of the price formulas: tax rates over 100 and times prices,
  // the resale factors, the crystal rates of the farmer groups, quarters and
  // the 1e-9 nudge.
  for (const double rate : {0.0, 5.0, 7.5, 10.0, 15.0, 20.0, 22.5, 30.0}) {
    // Ten times the rate keeps the point out of the name: 7.5 gives tax_75.
    const std::string tag = "tax_" + std::to_string(static_cast<int>(rate * 10));
    add(tag + "_quotient", Op::Div, Dbl(rate), Int(100));
    // The quotient is rounded here, before it multiplies a price, so the products start from an
    // already inexact rate.
    const SoftExtended q = SoftExtended(rate) / 100;
    for (const std::int64_t price : {1, 3, 7, 20, 100, 456, 906, 1000, 98126, 1492738, 99999999})
      add(tag + "_of_" + std::to_string(price), Op::Mul, Of(q), Int(price));
    for (const std::int64_t price : {1, 20, 100, 1000, 1492738})
      add(tag + "_ceil_of_" + std::to_string(price), Op::Ceil, Of(q * SoftExtended(price)));
  }
  // Written as an encoding, so no division or conversion takes part in making it.
  const Bits step{0x3FFA, 0xF5C28F5C28F5C28F};
  for (int used = 0; used <= 10; ++used) {
    const std::string tag = "resale_" + std::to_string(used);
    add(tag + "_step", Op::Mul, Int(used), step);
    const SoftExtended taken = SoftExtended(used) * Soft(step);
    add(tag + "_factor", Op::Sub, one, Of(taken));
    // The same factor as the case above computes, kept as a value to feed the products; with used
    // at 0 it is exactly 1.
    const SoftExtended f = SoftExtended(1) - taken;
    for (const std::int64_t v : {20, 25, 456, 3825, 981250, 6009075})
      add(tag + "_times_" + std::to_string(v), Op::Mul, Of(f), Int(v));
    add(tag + "_ceil_of_25", Op::Ceil, Of(f * SoftExtended(25)));
  }
  // Taken from the rules, so a changed table changes these cases and their names.
  for (const std::int32_t zk : model::BuiltInRules().ZKTable) {
    const std::string tag = "rate_" + std::to_string(zk);
    add(tag + "_over_22", Op::Div, Int(zk), Int(22));
    const SoftExtended q = SoftExtended(zk) / 22;
    // The factor enters as a double, so its 53-bit rounding is carried into the extended product.
    add(tag + "_times_0_9", Op::Mul, Of(q), Dbl(model::BuiltInRules().CrystRateFactor));
    add(tag + "_as_double", Op::ToDouble, Of(q * model::BuiltInRules().CrystRateFactor));
  }
  const Bits nudge{0x3FE1, 0x89705F4136B4A597};
  // An odd number over 4 always ends in .25 or .75: 2501 gives 625.25.
  for (const std::int64_t v : {245312, 981249, 1250})
    add("quarter_of_" + std::to_string(v * 2 + 1), Op::Mul, Int(v * 2 + 1), Dec(1, 4));
  add("nudge_lifts_a_half", Op::Add, Dec(5, 2), nudge);
  add("nudge_on_a_large_half", Op::Add, Dec(981249 * 2 + 1, 2), nudge);
  // Without the nudge 2.5 is a tie and rounds to 2; with it the sum is above the half and rounds
  // to 3.
  add("round_of_nudged_half", Op::Round, Of(Soft(Dec(5, 2)) + Soft(nudge)));
  // Both remaining quotients are exact, -19 and 50.
  add("group_term", Op::Div, Neg(Int(76)), Int(4));
  add("third_of_ten_p", Op::Div, Int(150), Int(3));
  return c;
}

// Adding the operation gives each one its own starting state under the same seed.
RandomPairs::RandomPairs(Op op, std::uint64_t seed)
    : op_(op), state_(seed * 0x2545F4914F6CDD1DULL + static_cast<std::uint64_t>(op)) {}

// SplitMix64: the state steps by an odd constant, so it passes through all 2^64 values before
// repeating, and the output is a scrambled copy of it.
std::uint64_t RandomPairs::Draw() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The remainder stops at 0x7FFE, leaving out the field of infinities and NaNs.
std::int32_t RandomPairs::AnyField() { return static_cast<std::int32_t>(Draw() % 0x7FFF); }

// A canonical value with the given exponent field (0: a denormal or zero). A
// quarter of them get a short significand, whose trailing zeros make exact
// results and ties.
Bits RandomPairs::Extended(std::int32_t field) {
  // Callers may ask for a field outside the range; near(0, 70) can give -70, which becomes a
  // denormal here.
  if (field < 0) field = 0;
  if (field > 0x7FFE) field = 0x7FFE;
  std::uint64_t m = Draw();
  // Clears from 0 to 63 of the low bits.
  if ((Draw() & 3) == 0) m &= ~std::uint64_t{0} << (Draw() % 64);
  // The integer bit must be clear for field 0 and set otherwise, or the encoding would be a
  // pseudo-denormal or an unnormal.
  m = field == 0 ? m >> 1 : m | kTop;
  const auto sign = static_cast<std::uint16_t>((Draw() & 1) ? kSign : 0);
  return {static_cast<std::uint16_t>(sign | field), m};
}

// One draw picks a mode from 0 to 7, which decides how the operands relate. Adding or removing a
// draw anywhere changes the later cases of the same seed.
Case RandomPairs::Next() {
  Case c{"", op_, {}, {}};
  const std::uint64_t mode = Draw() % 8;
  const auto near = [this](std::int32_t field, std::int32_t spread) {
    // A field at most spread away from the given one, on either side; it may leave the valid
    // range, which Extended then clamps.
    return field + static_cast<std::int32_t>(Draw() % (2 * spread + 1)) - spread;
  };
  switch (op_) {
    case Op::Add:
    case Op::Sub: {
      const std::int32_t fa = mode < 2 ? AnyField() : mode < 7 ? near(kBias, 100) : near(0, 70);
      c.a = Extended(fa);
      // Fields within 3 of each other bring out cancellation; up to 70 apart, the smaller operand
      // can slide past the 64 bits of the larger and matter only for rounding.
      c.b = Extended(mode == 0 ? AnyField() : near(fa, mode < 4 ? 3 : 70));
      break;
    }
    case Op::Mul:
    case Op::Div: {
      const std::int32_t fa = mode < 2 ? AnyField() : near(kBias, 100);
      c.a = Extended(fa);
      std::int32_t fb = near(kBias, 100);
      if (mode == 0) fb = AnyField();
      // Results at the edges of the range: near the denormals and near overflow.
      if (mode == 1)
        fb = (op_ == Op::Mul ? 2 * kBias - fa : fa) + near(0, 80) - ((Draw() & 1) ? 16383 : -16383);
      // In mode 1 a product's field, fa + fb - kBias, lands within 80 of 0 or of 0x7FFE, and so
      // does a quotient's, fa - fb + kBias, unless fb is clamped.
      c.b = Extended(fb);
      break;
    }
    case Op::Less:
    case Op::Equal: {
      c.a = Extended(mode < 2 ? AnyField() : near(kBias, 3));
      // From mode 4 on b starts as a copy of a: mode 4 leaves them equal, and the others change
      // one detail.
      c.b = mode < 4 ? Extended(near(c.a.se & 0x7FFF, 1)) : c.a;
      if (mode == 5) c.b.m ^= 1;
      if (mode == 6) c.b.se ^= kSign;
      // An all-ones significand wraps to 0 when increased, and kTop makes it canonical again.
      // Field 0 is left alone, since there kTop would make a pseudo-denormal.
      if (mode == 7 && (c.b.se & 0x7FFF) != 0) c.b.m = (c.b.m + 1) | kTop;
      break;
    }
    case Op::FromInt64: {
      // The random shift spreads the magnitudes over the bit lengths instead of leaving nearly all
      // of them huge.
      std::uint64_t v = Draw() >> (Draw() % 64);
      c.a = RawInt((Draw() & 1) ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v));
      break;
    }
    case Op::FromDouble: {
      // Mode 0 gives zeros and denormals, mode 1 infinities and NaNs.
      const std::uint64_t field = mode == 0 ? 0 : mode == 1 ? 0x7FF : Draw() % 0x800;
      // Keeps the sign and the 52 fraction bits of the draw; kTop is also where a double has its
      // sign.
      c.a = RawDouble((Draw() & (kTop | ((std::uint64_t{1} << 52) - 1))) | (field << 52));
      break;
    }
    case Op::ToDouble: {
      // The first modes stay around the smallest normal double and the largest exponent, where
      // results turn denormal, vanish or overflow.
      const std::int32_t e = mode < 2 ? near(-1022, 70) : mode < 4 ? near(1023, 3) : near(0, 1100);
      c.a = Extended(mode == 7 ? AnyField() : kBias + e);
      // Sets the 11 bits a normal double drops to exactly half, a tie.
      if (mode >= 5 && (c.a.se & 0x7FFF) != 0) c.a.m = (c.a.m & ~std::uint64_t{0x7FF}) | 0x400;
      break;
    }
    case Op::Round:
    case Op::Trunc:
    case Op::Ceil: {
      // Trunc operands stay below 2^63 in magnitude, within int64; the other two reach up to just
      // under 2^64, past its limits.
      const std::int32_t top = op_ == Op::Trunc ? 62 : 63;
      const std::int32_t e = mode < 2 ? top - static_cast<std::int32_t>(Draw() % 3)
                                      : static_cast<std::int32_t>(Draw() % (top + 4)) - 3;
      c.a = Extended(kBias + e);
      if (mode >= 6 && e >= 0 && e <= 62) {  // exactly on a half
        // Bits below position 63 - e are the fraction, and the top one of them is worth a half.
        // For e = 1 the low 62 bits are cleared and bit 61 set, giving 2.5 or 3.5. At e = 63 no
        // fraction bit is left, hence the limit above.
        const std::uint64_t below = (std::uint64_t{1} << (63 - e)) - 1;
        c.a.m = (c.a.m & ~below) | (std::uint64_t{1} << (62 - e));
      }
      break;
    }
  }
  return c;
}

}  // namespace extdiff
