/*
 * Checks the sale arithmetic against figures worked out in advance: a tax rounded up to a whole
 * amount and taken off the price, a price held inside the band of the sale's currency, and typed
 * text turned into a settled sale. Further tests hold the ranges for typed levels and resales and
 * the bounds of the crystal rate. A test that needs a CalcState builds its own, sets the fields it
 * depends on and leaves the rest at their defaults, so no case depends on another. The
 * parameterised suites name their cases from the rule strings, which must therefore stay unique
 * within a suite and hold only letters, digits and underscores.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/entry.h"
#include "model/sale.h"
#include "model/state.h"

namespace {

struct TaxCase {
  const char* rule;
  double percent;
  std::int64_t price, tax, income;
};

class SaleTax : public testing::TestWithParam<TaxCase> {};

// CalcSellTax reads the rate from the state, so TaxPercent has to be set before the call. The
// price, the tax and the income are all compared, which also catches a tax that is right but not
// taken off the income.
TEST_P(SaleTax, SettlesInExtendedArithmetic) {
  const auto& c = GetParam();
  model::CalcState s;
  s.TaxPercent = c.percent;
  model::CalcSellTax(s, c.price);
  EXPECT_EQ(s.SellPrice, c.price);
  EXPECT_EQ(s.SellTax, c.tax);
  EXPECT_EQ(s.Income, c.income);
}

// The tax is rounded up, so 10 % of 1 is 0.1 and costs 1, leaving nothing. The share for 15 % lies
// slightly above 0.15 in extended precision, so 100 gives a little over 15 and is taxed 16, while
// 20 still comes to exactly 3. The same happens with 30 % of 50 and 7.5 % of 200; 22.5 % of 1000
// stays at 225. Doing the sum in another precision or order can move these cases by one.
INSTANTIATE_TEST_SUITE_P(Sale, SaleTax,
                         testing::Values(TaxCase{"start_state_price_1_at_10", 10, 1, 1, 0},
                                         TaxCase{"ten_percent_of_ten", 10, 10, 1, 9},
                                         TaxCase{"fifteen_percent_of_100_is_16", 15, 100, 16, 84},
                                         TaxCase{"fifteen_percent_of_99_is_15", 15, 99, 15, 84},
                                         TaxCase{"fifteen_percent_of_180_is_28", 15, 180, 28, 152},
                                         TaxCase{"fifteen_percent_of_20_is_3", 15, 20, 3, 17},
                                         TaxCase{"thirty_percent_of_50_is_16", 30, 50, 16, 34},
                                         TaxCase{"thirty_percent_of_90_is_28", 30, 90, 28, 62},
                                         TaxCase{"seven_and_a_half_of_200_is_16", 7.5, 200, 16, 184},
                                         TaxCase{"twenty_two_and_a_half_of_1000_is_exact", 22.5, 1000, 225,
                                                 775},
                                         TaxCase{"five_percent_exact", 5, 300, 15, 285},
                                         TaxCase{"twenty_percent_exact", 20, 75, 15, 60},
                                         TaxCase{"exempt_guild_pays_nothing", 0, 12345, 0, 12345},
                                         TaxCase{"zero_price", 10, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.rule); });

// Currency 0 selects the crystal band and 1 the gold band; 2 stands for a value that selects
// neither.
struct ClampCase {
  const char* rule;
  std::uint8_t currency;
  std::int64_t price, expected;
};

class Clamp : public testing::TestWithParam<ClampCase> {};

TEST_P(Clamp, IntoTheBandOfTheCurrency) {
  model::CalcState s;
  // The two bands do not overlap, so using the wrong one shows: 15 is kept as crystals but raised
  // to 1000 as gold.
  s.MinCrys = 10;
  s.MaxCrys = 20;
  s.MinGold = 1000;
  s.MaxGold = 2000;
  s.SaleCurrency = GetParam().currency;
  EXPECT_EQ(model::ClampSellPrice(s, GetParam().price), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sale, Clamp,
    testing::Values(ClampCase{"crystals_below", 0, 5, 10}, ClampCase{"crystals_inside", 0, 15, 15},
                    ClampCase{"crystals_above", 0, 25, 20}, ClampCase{"crystals_negative", 0, -7, 10},
                    ClampCase{"gold_below", 1, 15, 1000}, ClampCase{"gold_inside", 1, 1500, 1500},
                    ClampCase{"gold_above", 1, 99999, 2000},
                    ClampCase{"unknown_currency_keeps_price", 2, 99999, 99999}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(Sale, LowerBoundIsTestedFirst) {
  // In a band whose bounds cross, a price below the lower bound takes it and
  // the upper bound is not looked at.
  model::CalcState s;
  // 25 is both below 30 and above 20, so the order of the two tests decides: lower first gives 30,
  // upper first would give 20. 99 is not below 30, so it goes on to the upper test and ends at 20,
  // under the lower bound. A call to std::clamp could not replace this, since its behaviour is
  // undefined when the bounds cross.
  s.MinCrys = 30;
  s.MaxCrys = 20;
  EXPECT_EQ(model::ClampSellPrice(s, 25), 30);
  EXPECT_EQ(model::ClampSellPrice(s, 99), 20);
}

struct TypedCase {
  const char* rule;
  const char* text;
  std::int64_t settled;
};

class TypedPrice : public testing::TestWithParam<TypedCase> {};

// Only the crystal band is set, so these cases also rely on a default state selling in crystals.
TEST_P(TypedPrice, SettlesLikeTheCalculateButton) {
  model::CalcState s;
  s.MinCrys = 10;
  s.MaxCrys = 5000;
  s.TaxPercent = 10;
  // Gives the state a price of 40 inside the band, which the texts that cannot be read must come
  // back to unchanged.
  model::CalcSellTax(s, 40);  // the sale in force before the typed price
  model::SettleTypedPrice(s, GetParam().text);
  EXPECT_EQ(s.SellPrice, GetParam().settled);
  // Catches a price stored without settling it again: for 123 the old tax of 4 and income of 36
  // would not add up.
  EXPECT_EQ(s.Income, s.SellPrice - s.SellTax);
}

// The value of twenty nines does not fit in 64 bits and counts as unreadable, so it gives 40 and
// not the upper bound 5000. "-5" does parse, so it is clamped to 10 and does not fall back.
INSTANTIATE_TEST_SUITE_P(Sale, TypedPrice,
                         testing::Values(TypedCase{"inside", "123", 123}, TypedCase{"below", "3", 10},
                                         TypedCase{"above", "9999", 5000},
                                         TypedCase{"pasted_with_group_space", "1 000", 1000},
                                         TypedCase{"empty_falls_back_to_current", "", 40},
                                         TypedCase{"not_a_number_falls_back", "abc", 40},
                                         TypedCase{"beyond_64_bits_falls_back", "99999999999999999999", 40},
                                         TypedCase{"negative_clamps_to_lower", "-5", 10}),
                         [](const auto& info) { return std::string(info.param.rule); });

TEST(Sale, FallbackIsClampedAgainIntoTheCurrentBand) {
  model::CalcState s;
  model::CalcSellTax(s, 40);
  // The band moves after the sale was settled at 40, so the price to fall back on now lies outside
  // it and has to be raised to 50.
  s.MinCrys = 50;
  s.MaxCrys = 60;
  model::SettleTypedPrice(s, "");
  EXPECT_EQ(s.SellPrice, 50);
}

TEST(Sale, TypedPriceWithoutSpaceRemovalFailsOnGroups) {
  // The key-release check reads the text as it is; only the button drops spaces.
  model::CalcState s;
  // The space makes the text unreadable here, so the state's current price comes back, whereas
  // SettleTypedPrice reads the same text as 1000.
  EXPECT_EQ(model::TypedPrice(s, "1 000"), s.SellPrice);
  EXPECT_EQ(model::TypedPrice(s, "1000"), 1000);
}

// The pointer takes the answer alone; the wrappers below fix the current value, and for pendant
// levels also the top level, so that three rules with different parameters fit one table.
struct RangeCase {
  const char* rule;
  std::int32_t (*accept)(std::int32_t);
  std::int32_t answer, expected;
};

class Entry : public testing::TestWithParam<RangeCase> {};

TEST_P(Entry, RangeRules) { EXPECT_EQ(GetParam().accept(GetParam().answer), GetParam().expected); }

std::int32_t CharLevelFrom30(std::int32_t a) { return model::AcceptCharLevel(a, 30); }
std::int32_t PendLevelOf96From10(std::int32_t a) { return model::AcceptPendLevel(a, 96, 10); }
std::int32_t ResalesFrom7(std::int32_t a) { return model::AcceptReSellCount(a, 7); }

// An answer out of range keeps the current value and is not moved to the nearest bound: 80 gives
// 30, where clamping would give 79. The current values 30, 10 and 7 are chosen away from the
// bounds so that the two outcomes differ.
INSTANTIATE_TEST_SUITE_P(Sale, Entry,
                         testing::Values(RangeCase{"char_level_4", CharLevelFrom30, 4, 4},
                                         RangeCase{"char_level_79", CharLevelFrom30, 79, 79},
                                         RangeCase{"char_level_3_keeps", CharLevelFrom30, 3, 30},
                                         RangeCase{"char_level_80_keeps", CharLevelFrom30, 80, 30},
                                         RangeCase{"pend_level_96", PendLevelOf96From10, 96, 96},
                                         RangeCase{"pend_level_97_keeps", PendLevelOf96From10, 97, 10},
                                         RangeCase{"pend_level_0_keeps", PendLevelOf96From10, 0, 10},
                                         RangeCase{"resales_0", ResalesFrom7, 0, 0},
                                         RangeCase{"resales_10", ResalesFrom7, 10, 10},
                                         RangeCase{"resales_11_keeps", ResalesFrom7, 11, 7},
                                         RangeCase{"resales_minus_1_keeps", ResalesFrom7, -1, 7}),
                         [](const auto& info) { return std::string(info.param.rule); });

// The rate is held between 1 and 9999999. Narrowing to 32 bits before comparing would break the
// large cases: the low half of the 64-bit maximum is all ones, which reads as -1 and would end at
// 1.
TEST(Sale, CrystRateIsClampedOnTheWhole64BitValue) {
  EXPECT_EQ(model::ClampCrystRate(12345), 12345);
  EXPECT_EQ(model::ClampCrystRate(10000000), 9999999);
  EXPECT_EQ(model::ClampCrystRate(std::numeric_limits<std::int64_t>::max()), 9999999);
  EXPECT_EQ(model::ClampCrystRate(4294967296LL + 5), 9999999);  // not wrapped to 5
  EXPECT_EQ(model::ClampCrystRate(0), 1);
  EXPECT_EQ(model::ClampCrystRate(-5), 1);
}

}  // namespace
