/*
 * Checks the number helpers under the model: conversions from extended values to 64-bit whole
 * numbers, digit grouping, strict parsing of text and the removal of spaces. The conversion rows
 * run four conversions on the same value, so their rounding rules can be compared side by side.
 * The text helpers belong together: AddSep puts spaces into a number, the parsers refuse inner
 * spaces, and RemoveSpaces takes them out again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "model/extended.h"
#include "model/numbers.h"

using model::Extended;

namespace {

// The extended value nearest to numerator / denominator, as the x87 reads the
// decimal: one correctly rounded division of two exact whole numbers.
Extended Nearest(std::int64_t numerator, std::int64_t denominator) {
  // A literal such as 2.9 would be rounded to double first and bring that error along; dividing
  // whole numbers rounds once, at extended precision.
  return Extended(numerator) / Extended(denominator);
}

struct ConversionCase {
  const char* rule;
  Extended x;
  std::int64_t round, roundUpHalf, trunc, ceil;
};

class Conversions : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, RoundTruncCeil) {
  const auto& c = GetParam();
  EXPECT_EQ(model::Round(c.x), c.round);
  EXPECT_EQ(model::RoundUpHalf(c.x), c.roundUpHalf);
  EXPECT_EQ(model::Trunc(c.x), c.trunc);
  EXPECT_EQ(model::Ceil64(c.x), c.ceil);
}

// Halves tell the rules apart: 2.5 gives 2 by Round (to even), 3 by RoundUpHalf, 2 by Trunc and 3
// by Ceil64. RoundUpHalf goes toward plus infinity and not away from zero, so -2.5 gives -2.
INSTANTIATE_TEST_SUITE_P(
    Helpers, Conversions,
    testing::Values(ConversionCase{"half_goes_to_even_down", Nearest(25, 10), 2, 3, 2, 3},
                    ConversionCase{"half_goes_to_even_up", Nearest(35, 10), 4, 4, 3, 4},
                    ConversionCase{"negative_half_goes_to_even", Nearest(-25, 10), -2, -2, -2, -2},
                    ConversionCase{"above_half_rounds_up", Nearest(26, 10), 3, 3, 2, 3},
                    ConversionCase{"trunc_goes_toward_zero", Nearest(29, 10), 3, 3, 2, 3},
                    ConversionCase{"negative_trunc_goes_toward_zero", Nearest(-29, 10), -3, -3, -2, -2},
                    ConversionCase{"small_fraction_ceils_to_one", Nearest(1, 10), 0, 0, 0, 1},
                    ConversionCase{"ceil_of_2_1", Nearest(21, 10), 2, 2, 2, 3},
                    ConversionCase{"negative_fraction_ceils_to_zero", Nearest(-4, 10), 0, 0, 0, 0},
                    ConversionCase{"whole_stays", Extended(5), 5, 5, 5, 5},
                    ConversionCase{"negative_whole_stays", Extended(-3), -3, -3, -3, -3}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(Helpers, CeilFeelsOneUnitInTheLastPlaceAboveAWholeNumber) {
  // 15 / 100 in extended lies just above 0.15; times 100 it is one unit in the
  // last place above 15, which the game's tax rounds up to 16.
  const Extended product = (static_cast<Extended>(15.0) / 100) * 100;
  // The excess must survive in the product: were it lost, Ceil64 would give 15 and the tax would
  // be one lower.
  EXPECT_GT(product, Extended(15));
  EXPECT_EQ(model::Ceil64(product), 16);
  // The same product in double arithmetic is exactly 15.
  const double narrow = (15.0 / 100) * 100;
  EXPECT_EQ(narrow, 15.0);
}

struct SepCase {
  const char* rule;
  const char* in;
  const char* out;
};

class AddSepTable : public testing::TestWithParam<SepCase> {};

TEST_P(AddSepTable, GroupsFromTheRight) { EXPECT_EQ(model::AddSep(GetParam().in, ' '), GetParam().out); }

// Text of up to four characters is left alone; longer text is cut into threes from the right, with
// no separator at the very front. The sign counts as a character: -1234 has five and becomes -1
// 234, while -123456 has seven and leaves the sign alone in front.
INSTANTIATE_TEST_SUITE_P(
    Helpers, AddSepTable,
    testing::Values(SepCase{"four_digits_stay_whole", "1234", "1234"},
                    SepCase{"five_digits_are_grouped", "12345", "12 345"},
                    SepCase{"six_digits_make_two_full_groups", "123456", "123 456"},
                    SepCase{"seven_digits_leave_one_in_front", "1234567", "1 234 567"},
                    SepCase{"ten_digits_make_four_groups", "1234567890", "1 234 567 890"},
                    SepCase{"a_short_negative_stays", "-1", "-1"},
                    SepCase{"the_sign_counts_toward_the_length", "-1234", "-1 234"},
                    SepCase{"the_sign_forms_a_group_of_its_own", "-123456", "- 123 456"},
                    SepCase{"empty_text_stays_empty", "", ""}, SepCase{"one_digit_stays", "1", "1"}),
    [](const auto& info) { return std::string(info.param.rule); });

// Both widths are checked from one text, as they accept the same form and differ in range:
// 2147483648 is a 64-bit number and a 32-bit failure. An empty optional means refused.
struct ParseCase {
  const char* rule;
  const char* text;
  std::optional<std::int64_t> as64;
  std::optional<std::int32_t> as32;
};

class TextToNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(TextToNumber, AcceptsSignedDecimalOnly) {
  const auto& c = GetParam();
  EXPECT_EQ(model::StrToInt64(c.text), c.as64);
  EXPECT_EQ(model::StrToInt32(c.text), c.as32);
}

// Taken from numeric_limits because -9223372036854775808 cannot be written directly: the minus
// applies to 9223372036854775808, which is one too large for the signed type.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// The minimum has a magnitude one above the maximum, so digits gathered as a positive signed value
// and negated afterwards would overflow on it. The twenty digits still fit an unsigned 64-bit
// number and must fail against the signed limit.
INSTANTIATE_TEST_SUITE_P(
    Helpers, TextToNumber,
    testing::Values(ParseCase{"plain_digits", "1000", 1000, 1000},
                    ParseCase{"leading_spaces_are_skipped", "   42", 42, 42},
                    ParseCase{"plus_sign", "+7", 7, 7}, ParseCase{"minus_sign", "-5", -5, -5},
                    ParseCase{"leading_zeros", "007", 7, 7},
                    ParseCase{"empty_text_fails", "", std::nullopt, std::nullopt},
                    ParseCase{"spaces_only_fail", "   ", std::nullopt, std::nullopt},
                    ParseCase{"sign_alone_fails", "-", std::nullopt, std::nullopt},
                    ParseCase{"trailing_space_fails", "12 ", std::nullopt, std::nullopt},
                    ParseCase{"inner_space_fails", "1 000", std::nullopt, std::nullopt},
                    ParseCase{"letters_fail", "abc", std::nullopt, std::nullopt},
                    ParseCase{"two_signs_fail", "--1", std::nullopt, std::nullopt},
                    ParseCase{"space_after_sign_fails", "- 1", std::nullopt, std::nullopt},
                    ParseCase{"hexadecimal_is_not_accepted", "0x10", std::nullopt, std::nullopt},
                    ParseCase{"dollar_hexadecimal_is_not_accepted", "$10", std::nullopt, std::nullopt},
                    ParseCase{"fraction_fails", "1.5", std::nullopt, std::nullopt},
                    ParseCase{"cyrillic_fails", "\xD0\xB0", std::nullopt, std::nullopt},
                    ParseCase{"int32_max", "2147483647", 2147483647, 2147483647},
                    ParseCase{"int32_min", "-2147483648", -2147483648LL,
                              std::numeric_limits<std::int32_t>::min()},
                    ParseCase{"beyond_int32", "2147483648", 2147483648LL, std::nullopt},
                    ParseCase{"int64_max", "9223372036854775807", kMax64, std::nullopt},
                    ParseCase{"int64_min", "-9223372036854775808", kMin64, std::nullopt},
                    ParseCase{"beyond_int64", "9223372036854775808", std::nullopt, std::nullopt},
                    ParseCase{"below_int64", "-9223372036854775809", std::nullopt, std::nullopt},
                    ParseCase{"twenty_digits", "12345678901234567890", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.rule); });

// Grouped text has to pass through here before StrToInt64, which refuses 1 000. Text of spaces
// only becomes empty, and that the parsers refuse too.
TEST(Helpers, RemoveSpacesDropsEverySpace) {
  EXPECT_EQ(model::RemoveSpaces(" 1 234 567 "), "1234567");
  EXPECT_EQ(model::RemoveSpaces("   "), "");
}

}  // namespace
