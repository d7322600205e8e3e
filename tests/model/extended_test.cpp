#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cases.h"
#include "evaluate.h"
#include "model/extended.h"
#include "model/rules.h"
#include "model/numbers.h"

// The software extended type against the x87, bit for bit: every chosen case
// and a short run of random pairs (the long run is `extended-diff --compare`).
// Where the processor has no x87 these comparisons have nothing to hold the
// software against; the cross-platform check compares printed results instead.

namespace {

using model::Extended;
using model::SoftExtended;

bool BothEvaluate(extdiff::Op op) {
#if MERTSALIN_X87_LONG_DOUBLE
  return extdiff::Evaluates<SoftExtended>(op) && extdiff::Evaluates<model::X87Extended>(op);
#else
  (void)op;
  return false;
#endif
}

std::vector<extdiff::Case> ComparableChosenCases() {
  std::vector<extdiff::Case> cases;
  for (auto& c : extdiff::ChosenCases())
    if (BothEvaluate(c.op)) cases.push_back(std::move(c));
  return cases;
}

class SoftAgainstX87 : public testing::TestWithParam<extdiff::Case> {};

TEST_P(SoftAgainstX87, SameBits) {
#if MERTSALIN_X87_LONG_DOUBLE
  const auto& c = GetParam();
  EXPECT_EQ(extdiff::Hex(extdiff::Evaluate<SoftExtended>(c)),
            extdiff::Hex(extdiff::Evaluate<model::X87Extended>(c)))
      << extdiff::OpName(c.op) << " " << extdiff::Hex(c.a) << " " << extdiff::Hex(c.b);
#endif
}

INSTANTIATE_TEST_SUITE_P(Chosen, SoftAgainstX87, testing::ValuesIn(ComparableChosenCases()),
                         [](const auto& info) { return info.param.rule; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SoftAgainstX87);

class RandomPairs : public testing::TestWithParam<extdiff::Op> {};

TEST_P(RandomPairs, SameBits) {
#if MERTSALIN_X87_LONG_DOUBLE
  extdiff::RandomPairs pairs(GetParam(), 20261215);
  int differences = 0;
  for (int i = 0; i < 100000; ++i) {
    const auto c = pairs.Next();
    const auto soft = extdiff::Evaluate<SoftExtended>(c), x87 = extdiff::Evaluate<model::X87Extended>(c);
    if (soft != x87 && ++differences <= 5)
      ADD_FAILURE() << extdiff::Hex(c.a) << " " << extdiff::Hex(c.b) << ": soft " << extdiff::Hex(soft)
                    << ", x87 " << extdiff::Hex(x87);
  }
  EXPECT_EQ(differences, 0);
#else
  GTEST_SKIP() << "no x87 here";
#endif
}

INSTANTIATE_TEST_SUITE_P(Short, RandomPairs,
                         testing::Values(extdiff::Op::Add, extdiff::Op::Sub, extdiff::Op::Mul,
                                         extdiff::Op::Div, extdiff::Op::Less, extdiff::Op::Equal,
                                         extdiff::Op::FromInt64, extdiff::Op::FromDouble,
                                         extdiff::Op::ToDouble, extdiff::Op::Round, extdiff::Op::Trunc),
                         [](const auto& info) { return std::string(extdiff::OpName(info.param)); });

// The portable wide multiply and divide serve compilers without 128-bit
// integers (MSVC); here they are held against the compiler's.
TEST(WideSteps, PortableAgreesWithTheCompilers) {
  std::uint64_t z = 12345;
  const auto next = [&z] {
    z += 0x9E3779B97F4A7C15ULL;
    std::uint64_t x = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
  };
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t a = next() >> (i % 3 == 0 ? next() % 64 : 0), b = next();
    const auto p = model::detail::MulWidePortable(a, b), q = model::detail::MulWide(a, b);
    ASSERT_EQ(p.hi, q.hi);
    ASSERT_EQ(p.lo, q.lo);
    const std::uint64_t d = b | (std::uint64_t{1} << 63);
    const std::uint64_t hi = (i % 4 == 0 ? d - 1 - (next() % 3) : next() % d);
    const auto r = model::detail::DivWidePortable({hi, a}, d), s = model::detail::DivWide({hi, a}, d);
    ASSERT_EQ(r.hi, s.hi) << hi << " " << a << " " << d;
    ASSERT_EQ(r.lo, s.lo) << hi << " " << a << " " << d;
  }
}

// All six comparisons, where the differential run holds only < and == against
// the processor. An operand that the x87 rejects (an unnormal, a pseudo-infinity,
// a pseudo-NaN) is unordered like a NaN, whatever its bits would say; a
// pseudo-denormal, which it accepts, compares by value. The expectations hold
// for the x87 too, where there is one.
enum class Order { Less, Equal, Greater, Unordered };

struct ComparisonCase {
  const char* rule;
  extdiff::Bits a, b;
  Order order;
};

// a < b, a > b, a <= b, a >= b, a == b, a != b.
using Six = std::array<bool, 6>;

Six Implied(Order o) {
  const bool lt = o == Order::Less, eq = o == Order::Equal, gt = o == Order::Greater;
  return {lt, gt, lt || eq, gt || eq, eq, !eq};
}

template <class E>
Six Compared(const ComparisonCase& c) {
  const E a = extdiff::FromBits<E>(c.a), b = extdiff::FromBits<E>(c.b);
  return {a<b, a> b, a <= b, a >= b, a == b, a != b};
}

class Comparisons : public testing::TestWithParam<ComparisonCase> {};

TEST_P(Comparisons, AsTheX87Orders) {
  const auto& c = GetParam();
  EXPECT_EQ(Compared<SoftExtended>(c), Implied(c.order));
#if MERTSALIN_X87_LONG_DOUBLE
  EXPECT_EQ(Compared<model::X87Extended>(c), Implied(c.order));
#endif
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr extdiff::Bits kOne{0x3FFF, kTop}, kMinusOne{0xBFFF, kTop}, kZero{0, 0}, kInf{0x7FFF, kTop},
    kUnnormal{0x3FFF, kTop >> 1}, kUnnormalZero{1, 0}, kPseudoInf{0x7FFF, 0}, kPseudoNaN{0x7FFF, kTop >> 1},
    kQuietNaN{0x7FFF, kTop | (kTop >> 1)}, kMinNormal{1, kTop};

INSTANTIATE_TEST_SUITE_P(
    Extended, Comparisons,
    testing::Values(
        ComparisonCase{"unnormal_with_one", kUnnormal, kOne, Order::Unordered},
        ComparisonCase{"one_with_unnormal", kOne, kUnnormal, Order::Unordered},
        ComparisonCase{"unnormal_with_itself", kUnnormal, kUnnormal, Order::Unordered},
        ComparisonCase{"unnormal_zero_with_zero", kUnnormalZero, kZero, Order::Unordered},
        ComparisonCase{"minus_one_with_pseudo_inf", kMinusOne, kPseudoInf, Order::Unordered},
        ComparisonCase{"pseudo_inf_with_inf", kPseudoInf, kInf, Order::Unordered},
        ComparisonCase{"pseudo_nan_with_itself", kPseudoNaN, kPseudoNaN, Order::Unordered},
        ComparisonCase{"nan_with_one", kQuietNaN, kOne, Order::Unordered},
        ComparisonCase{"pseudo_denormal_with_smallest_normal", {0, kTop}, kMinNormal, Order::Equal},
        ComparisonCase{"smallest_normal_with_larger_pseudo_denormal", kMinNormal, {0, kTop | 1}, Order::Less},
        ComparisonCase{"minus_zero_with_zero", {0x8000, 0}, kZero, Order::Equal},
        ComparisonCase{"minus_one_with_minus_half", kMinusOne, {0xBFFE, kTop}, Order::Less},
        ComparisonCase{"inf_with_one", kInf, kOne, Order::Greater}),
    [](const auto& info) { return std::string(info.param.rule); });

// Each decimal constant is the extended value nearest to its decimal: one
// correctly rounded division of two exact whole numbers gives that value.
struct ConstantCase {
  const char* rule;
  Extended constant;
  std::int64_t numerator, denominator;
  const char* literal;
};

class Constants : public testing::TestWithParam<ConstantCase> {};

TEST_P(Constants, NearestToTheDecimal) {
  const auto& c = GetParam();
  EXPECT_TRUE(c.constant == Extended(c.numerator) / Extended(c.denominator));
#if MERTSALIN_X87_LONG_DOUBLE
  // And the bits that the x87 gets from the decimal text.
  const model::X87Extended parsed = std::strtold(c.literal, nullptr);
  EXPECT_EQ(extdiff::Hex(extdiff::ToBits<Extended>(c.constant)), extdiff::Hex(extdiff::ToBits(parsed)));
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Extended, Constants,
    testing::Values(ConstantCase{"nudge_1e_9", model::kRoundNudge, 1, 1000000000, "1e-9"},
                    ConstantCase{"resale_step_0_06", model::Exactly(model::BuiltInRules().ResaleStep), 6, 100,
                                 "0.06"},
                    ConstantCase{"quarter_0_25", model::kQuarter, 1, 4, "0.25"}),
    [](const auto& info) { return std::string(info.param.rule); });

#if MERTSALIN_X87_LONG_DOUBLE
// Microsoft's x64 convention starts a thread with the x87 at 53 bits: there the
// 15 % tax of 100 would come out as 15. The start-up setting must undo that.
class PrecisionControl : public testing::Test {
 protected:
  void SetUp() override { __asm__ volatile("fnstcw %0" : "=m"(saved_)); }
  void TearDown() override { __asm__ volatile("fldcw %0" : : "m"(saved_)); }
  static void Load(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }
  static std::int64_t CeilOfTaxOf100(const char* rate) {
    volatile model::X87Extended percent = std::strtod(rate, nullptr);
    volatile model::X87Extended hundred = 100;
    const model::X87Extended product = percent / hundred * hundred;
    const std::int64_t r = model::RoundToInt64(product);
    return static_cast<model::X87Extended>(r) < product ? r + 1 : r;
  }
  std::uint16_t saved_ = 0;
};

TEST_F(PrecisionControl, SixtyFourBitsFromTheStart) { EXPECT_TRUE(model::ExtendedPrecisionInForce()); }

TEST_F(PrecisionControl, RestoredFromTheMicrosoftStart) {
  Load(0x027F);  // 53 bits, as Microsoft's x64 convention starts a thread
  EXPECT_FALSE(model::ExtendedPrecisionInForce());
  EXPECT_EQ(CeilOfTaxOf100("15"), 15);  // the fault: double precision in disguise
  model::UseExtendedPrecision();
  EXPECT_TRUE(model::ExtendedPrecisionInForce());
  EXPECT_EQ(CeilOfTaxOf100("15"), 16);
}
#endif

}  // namespace
