/*
 * Checks the price bounds of a pendant for a given level, resales, crystal rate and farmer group,
 * and the catalogue behind them. The table tests go through PriceRow, which feeds one row of
 * PendStats to CalcPrices and hands back the filled state. The tests about history call
 * UpdatePrices instead, which takes pendant and level from the state itself and also settles
 * currency and sale price. A gold bound of -1 means that there is no gold price, so it must not be
 * read as an amount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/catalogue.h"
#include "model/prices.h"
#include "model/state.h"

namespace {

using model::PendStats;

// Indexes into PendStats, so they depend on the order of the catalogue rows. Inserting a row
// before one of them would make the tables below price another pendant.
constexpr int kNub = 0, kAntivudot = 1, kAntimag = 2, kAntipug = 3, kPuzo = 4, kKlesch = 9, kIgroman = 10,
              kKristahap = 17, kOtkat = 27, kRegenec = 32;

// Starts from a fresh state each time, so nothing carries over between cases. PendIndex and
// PendLevel keep their defaults: the row and level reach CalcPrices only as arguments.
model::CalcState PriceRow(int row, int level, int resales, double rate, int farmGroup = 4) {
  model::CalcState s;
  s.ReSellCount = resales;
  s.CrystRate = rate;
  s.FarmGroup = farmGroup;
  const auto& p = PendStats[row];
  model::CalcPrices(s, static_cast<std::uint8_t>(level), p.BasicPrice, p.OverPrice, p.LastLevel, p.Overlevel);
  return s;
}

struct BoundsCase {
  const char* rule;
  int row, level, resales, rate;
  std::int64_t V;
  std::int32_t nextUp;
  std::int64_t maxCrys, maxGold, duck;
};

class UpperBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(UpperBounds, ValueBoundsShopAndUpgrade) {
  const auto& c = GetParam();
  const auto s = PriceRow(c.row, c.level, c.resales, c.rate);
  const auto& p = PendStats[c.row];
  // PendValue is asked only above level 1, so V in the level 1 rows is not compared.
  if (c.level > 1) {
    EXPECT_EQ(model::PendValue(static_cast<std::uint8_t>(c.level), p.BasicPrice, p.OverPrice, p.LastLevel,
                               p.Overlevel)
                  .V,
              c.V);
  }
  // The cost of the next level is 0 at the top level and -1 for the pendant with a single level.
  // On the two-tier pendant it need not equal the difference in V: from 77 to 78 the step costs
  // 50, while V goes from 3825 to 3900.
  EXPECT_EQ(s.NextUpPrice, c.nextUp);
  EXPECT_EQ(s.MaxCrys, c.maxCrys);
  EXPECT_EQ(s.MaxGold, c.maxGold);
  EXPECT_EQ(s.DuckPrice, c.duck);
}

// At level 50 a price of 25 gives 1250 crystals; 5 resales leave 0.7 of that, 875, and none leave
// 0.4, 500. The shop price is a quarter of the gold amount rounded up: 981250 / 4 = 245312.5 gives
// 245313. At level 1, 25 x 0.4 worked in extended lands just above 10, hence the 11. The step onto
// the top costs 100 times the price even with 96 levels: 1425 + 100 x 15 = 2925.
INSTANTIATE_TEST_SUITE_P(
    Prices, UpperBounds,
    testing::Values(
        BoundsCase{"start_state_single_level", kNub, 1, 10, 785, 3, -1, 3, -1, 589},
        BoundsCase{"single_level_no_resales", kNub, 1, 0, 785, 3, -1, 2, -1, 236},
        BoundsCase{"level1_has_no_gold", kAntivudot, 1, 10, 785, 25, 25, 25, -1, 4907},
        BoundsCase{"level1_extended_factor_ceils_to_11", kAntivudot, 1, 0, 785, 25, 25, 11, -1, 1963},
        BoundsCase{"level2", kAntivudot, 2, 10, 785, 50, 25, 50, 39250, 9813},
        BoundsCase{"half_rounds_up_in_shop_price", kAntivudot, 50, 10, 785, 1250, 25, 1250, 981250, 245313},
        BoundsCase{"five_resales", kAntivudot, 50, 5, 785, 1250, 25, 875, 686875, 171719},
        BoundsCase{"no_resales_extended_shop_price", kAntivudot, 50, 0, 785, 1250, 25, 500, 392500, 98126},
        BoundsCase{"rate_of_group_35", kAntivudot, 50, 10, 1047, 1250, 25, 1250, 1308750, 327188},
        BoundsCase{"step_onto_last_level_costs_100", kAntivudot, 99, 10, 785, 2475, 2500, 2475, 1942875,
                   485719},
        BoundsCase{"top_level_has_no_upgrade", kAntivudot, 100, 10, 785, 4975, 0, 4975, 3905375, 976344},
        BoundsCase{"96_levels_below_top", kAntimag, 95, 10, 785, 1425, 1500, 1425, 1118625, 279657},
        BoundsCase{"96_levels_top", kAntimag, 96, 10, 785, 2925, 0, 2925, 2296125, 574032},
        BoundsCase{"level1_extended_factor_ceils_to_15", kOtkat, 1, 5, 785, 20, 20, 15, -1, 2748},
        BoundsCase{"two_tier_step_onto_77", kKristahap, 76, 10, 785, 1900, 1925, 1900, 1491500, 372875},
        BoundsCase{"two_tier_at_77", kKristahap, 77, 10, 785, 3825, 50, 3825, 3002625, 750657},
        BoundsCase{"two_tier_above_77_carries_25", kKristahap, 78, 10, 785, 3900, 50, 3900, 3061500, 765375},
        BoundsCase{"two_tier_step_onto_top", kKristahap, 99, 10, 785, 4950, 5000, 4950, 3885750, 971438},
        BoundsCase{"two_tier_top", kKristahap, 100, 10, 785, 9950, 0, 9950, 7810750, 1952688}),
    [](const auto& info) { return std::string(info.param.rule); });

// V is an input here, handed to LowerBandBases, and not an expected result. The bases stand before
// the scaling by resales, the bounds after it.
struct BandCase {
  const char* rule;
  int row, level, resales, farmGroup;
  std::int64_t V, c, minCrys, g, minGold;
};

class LowerBounds : public testing::TestWithParam<BandCase> {};

TEST_P(LowerBounds, BasesAndBounds) {
  const auto& c = GetParam();
  const auto s = PriceRow(c.row, c.level, c.resales, 785, c.farmGroup);
  const auto& p = PendStats[c.row];
  const auto bases = model::LowerBandBases(c.V, 785, static_cast<std::uint8_t>(c.level), p.BasicPrice,
                                           p.OverPrice, p.LastLevel, p.Overlevel, c.farmGroup);
  ASSERT_TRUE(bases.has_value());
  EXPECT_EQ(bases->c, c.c);
  if (c.level > 1) {
    EXPECT_EQ(bases->g, c.g);
  }
  EXPECT_EQ(s.MinCrys, c.minCrys);
  EXPECT_EQ(s.MinGold, c.minGold);
}

// With 10 resales the bounds equal the bases; with none they are scaled by 0.4: 300 gives 120, and
// 240644 gives 96257.6, rounded to 96258. From farmer group 30 to 35 the gold goes from 240644 to
// 240669, while the crystals stay at 300. The two-tier pendant changes class above level 77: at 78
// its 1014 is 78 x 13, the same 13 per level as the 650 / 50 of class 50.
INSTANTIATE_TEST_SUITE_P(
    Prices, LowerBounds,
    testing::Values(
        BandCase{"class25_level1_no_gold", kAntivudot, 1, 10, 30, 25, 6, 6, 0, -1},
        BandCase{"class25_lower_level", kAntivudot, 50, 10, 30, 1250, 300, 300, 240644, 240644},
        BandCase{"class25_positive_group_sign_rounds_half_up", kAntivudot, 50, 10, 35, 1250, 300, 300, 240669,
                 240669},
        BandCase{"class25_no_resales_scales_bases", kAntivudot, 50, 0, 30, 1250, 300, 120, 240644, 96258},
        BandCase{"class25_top_level", kAntivudot, 100, 10, 30, 4975, 1194, 1194, 971638, 971638},
        BandCase{"class5_lower_level", kAntipug, 50, 10, 30, 250, 50, 50, 48119, 48119},
        BandCase{"class5_top_level", kAntipug, 100, 10, 30, 995, 199, 199, 194288, 194288},
        BandCase{"class10_lower_level", kKlesch, 50, 10, 30, 500, 150, 150, 96287, 96287},
        BandCase{"class15_lower_level", kPuzo, 50, 10, 30, 750, 200, 200, 144306, 144306},
        BandCase{"class15_top_level", kPuzo, 100, 10, 30, 2985, 796, 796, 582962, 582962},
        BandCase{"class15_top_level_positive_sign", kPuzo, 100, 10, 35, 2985, 796, 796, 582863, 582863},
        BandCase{"class20_quarter", kOtkat, 50, 10, 30, 1000, 250, 250, 192537, 192537},
        BandCase{"class3_lower_level", kRegenec, 50, 10, 30, 150, 50, 50, 28891, 28891},
        BandCase{"class3_top_level", kRegenec, 96, 10, 30, 585, 195, 195, 114296, 114296},
        BandCase{"class50_lower_level", kIgroman, 50, 10, 30, 2500, 650, 650, 481038, 481038},
        BandCase{"class50_top_level", kIgroman, 100, 10, 30, 9950, 2587, 2587, 1943276, 1943276},
        BandCase{"two_tier_follows_basic_price", kKristahap, 50, 10, 30, 1250, 300, 300, 240644, 240644},
        BandCase{"two_tier_top_of_basic_tier", kKristahap, 77, 10, 30, 3825, 906, 906, 745962, 745962},
        BandCase{"two_tier_over_price_tier", kKristahap, 78, 10, 30, 3900, 1014, 1014, 756024, 756024},
        BandCase{"two_tier_top_equals_class50_top", kKristahap, 100, 10, 30, 9950, 2587, 2587, 1943276,
                 1943276}),
    [](const auto& info) { return std::string(info.param.rule); });

// The upper crystal bound is rounded up but the lower one is not, so a small bound can vanish: the
// class 5 pendant has 1 with all resales and 0 with one left.
struct ZeroCase {
  const char* rule;
  int row, resales;
  std::int64_t minCrys;
};

class LowClassesAtLevelOne : public testing::TestWithParam<ZeroCase> {};

TEST_P(LowClassesAtLevelOne, CanReachZero) {
  const auto s = PriceRow(GetParam().row, 1, GetParam().resales, 785);
  EXPECT_EQ(s.MinCrys, GetParam().minCrys);
  EXPECT_EQ(s.MinGold, -1);
}

INSTANTIATE_TEST_SUITE_P(Prices, LowClassesAtLevelOne,
                         testing::Values(ZeroCase{"class5_one_resale_left_bound_is_zero", kAntipug, 1, 0},
                                         ZeroCase{"class5_no_resales_bound_is_zero", kAntipug, 0, 0},
                                         ZeroCase{"class3_one_resale_left_bound_is_zero", kRegenec, 1, 0},
                                         ZeroCase{"class3_no_resales_bound_is_zero", kRegenec, 0, 0},
                                         ZeroCase{"class5_all_resales_left_bound_is_one", kAntipug, 10, 1}),
                         [](const auto& info) { return std::string(info.param.rule); });

struct LowRateCase {
  const char* rule;
  int row, level, resales;
  double rate;
  std::int64_t minGold, maxGold;
};

class GoldBand : public testing::TestWithParam<LowRateCase> {};

TEST_P(GoldBand, LowerEndNeverAboveTheUpperEnd) {
  const auto& c = GetParam();
  const auto s = PriceRow(c.row, c.level, c.resales, c.rate);
  EXPECT_EQ(s.MinGold, c.minGold);
  EXPECT_EQ(s.MaxGold, c.maxGold);
}

// The upper end at level 2 without resales is 50 x 0.4 x rate, so 100 at rate 5. A lower end that
// would come out above it is brought down to it, leaving exactly one price. At rate 10 with all
// resales the upper end is 500 and the band opens again from 312.
INSTANTIATE_TEST_SUITE_P(
    Prices, GoldBand,
    testing::Values(
        // At a typed rate of 1 the fixed gold addend (10 x 25) outweighs the value.
        LowRateCase{"rate_1_closes_the_band_at_the_upper_end", kAntivudot, 2, 0, 1, 20, 20},
        LowRateCase{"rate_5_closes_the_band_at_the_upper_end", kAntivudot, 2, 0, 5, 100, 100},
        LowRateCase{"rate_5_with_all_resales_still_closed", kAntivudot, 2, 10, 5, 250, 250},
        LowRateCase{"rate_10_keeps_its_band", kAntivudot, 2, 10, 10, 312, 500}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(Prices, SingleLevelPendantBoundDoesNotDependOnHistory) {
  // After a pendant whose lower bound is far above 3, the beginner's pendant
  // must still get a band that admits a price: its lower bound is always 1.
  model::CalcState s;
  s.PendIndex = kIgroman;
  s.PendLevel = 100;
  model::UpdatePrices(s);
  // Makes sure that the first pendant really left a high bound behind; without that the checks
  // below would prove nothing.
  ASSERT_GT(s.MinCrys, 3);
  s.PendIndex = kNub;
  s.PendLevel = 1;
  model::UpdatePrices(s);
  EXPECT_EQ(s.MinCrys, 1);
  EXPECT_EQ(s.MaxCrys, 3);
  EXPECT_LE(s.MinCrys, s.MaxCrys);
  EXPECT_EQ(s.SellPrice, 1);
}

TEST(Prices, ResultsDoNotDependOnHistory) {
  model::CalcState fresh;
  fresh.PendIndex = kPuzo;
  fresh.PendLevel = 37;
  model::UpdatePrices(fresh);

  model::CalcState used;
  used.PendIndex = kKristahap;
  used.PendLevel = 100;
  used.SaleCurrency = 1;
  model::UpdatePrices(used);
  used.PendIndex = kPuzo;
  used.PendLevel = 37;
  // Has to be put back by hand: level 37 has a gold price, so UpdatePrices would leave the sale in
  // gold.
  used.SaleCurrency = 0;
  model::UpdatePrices(used);

  EXPECT_EQ(used.MinCrys, fresh.MinCrys);
  EXPECT_EQ(used.MaxCrys, fresh.MaxCrys);
  EXPECT_EQ(used.MinGold, fresh.MinGold);
  EXPECT_EQ(used.MaxGold, fresh.MaxGold);
  EXPECT_EQ(used.DuckPrice, fresh.DuckPrice);
  EXPECT_EQ(used.NextUpPrice, fresh.NextUpPrice);
}

TEST(Prices, UpdateForcesCrystalsWithoutGoldAndSettlesAtTheLowerBound) {
  model::CalcState s;
  s.PendIndex = kAntivudot;
  s.PendLevel = 50;
  s.SaleCurrency = 1;
  model::UpdatePrices(s);
  EXPECT_EQ(s.SaleCurrency, 1);
  EXPECT_EQ(s.SellPrice, s.MinGold);

  s.PendLevel = 1;
  model::UpdatePrices(s);
  EXPECT_EQ(s.SaleCurrency, 0);
  EXPECT_EQ(s.SellPrice, s.MinCrys);

  // Once forced to crystals the sale stays in crystals when gold comes back.
  s.PendLevel = 2;
  model::UpdatePrices(s);
  EXPECT_EQ(s.SaleCurrency, 0);
}

TEST(Catalogue, RowsKeepTheirInvariants) {
  // Indexed by BasicPrice itself, 0 to 50; a catalogue price above 50 needs a larger array.
  int classCount[51] = {};
  for (const auto& p : PendStats) {
    EXPECT_GE(p.LastLevel, 1);
    EXPECT_LE(p.LastLevel, p.Overlevel);
    EXPECT_LE(p.Overlevel, 100);
    EXPECT_LE(p.BasicPrice, p.OverPrice);
    ++classCount[p.BasicPrice];
  }
  EXPECT_EQ(classCount[3], 2);
  EXPECT_EQ(classCount[5], 5);
  EXPECT_EQ(classCount[10], 8);
  EXPECT_EQ(classCount[15], 6);
  EXPECT_EQ(classCount[20], 1);
  EXPECT_EQ(classCount[25], 9);
  EXPECT_EQ(classCount[50], 8);
  // Names at fixed indexes pin the order of the rows, which matters because a state refers to its
  // pendant by index.
  EXPECT_EQ(PendStats[0].PendName, "Нубайчик");
  EXPECT_EQ(PendStats[17].PendName, "Кристахап");
  EXPECT_EQ(PendStats[38].PendName, "Чертирожка");
}

// The level rule that the price tables program skips gold rows by is the one
// the bands are worked out by: a gold band exactly where it says so.
TEST(HasGoldPrice, SaysWhereTheGoldBandIsWorkedOut) {
  for (int row = 0; row < model::PendantCount(); ++row) {
    for (int level = 1; level <= PendStats[row].Overlevel; ++level) {
      // Resales and rate are held fixed, as the rule takes the level alone; both ends of the band
      // must agree with it.
      const auto s = PriceRow(row, level, 10, 785);
      EXPECT_EQ(model::HasGoldPrice(level), s.MinGold != -1) << row << " " << level;
      EXPECT_EQ(model::HasGoldPrice(level), s.MaxGold != -1) << row << " " << level;
    }
  }
  EXPECT_FALSE(model::HasGoldPrice(1));
  EXPECT_TRUE(model::HasGoldPrice(2));
}

}  // namespace
