// The price for a wanted income: the lowest price in the band whose settled
// income reaches it, held against a walk through the band's prices one by one.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "model/actions.h"
#include "model/catalogue.h"
#include "model/sale.h"
#include "model/state.h"

namespace {

struct Seller {
  std::int32_t pendant, level, resales, charLevel;
  std::uint8_t guild, bag;
  bool law;
  std::uint8_t currency;
};

model::CalcState Priced(const Seller& p) {
  model::CalcState s;
  model::ChoosePendant(s, p.pendant);
  model::SetPendLevel(s, p.level);
  model::SetReSellCount(s, p.resales);
  model::SetCharLevel(s, p.charLevel);
  for (int i = 0; i < p.guild; ++i) model::AdvanceGuild(s);
  for (int i = 0; i < p.bag; ++i) model::AdvanceBag(s);
  model::SetZeroTaxLaw(s, p.law);
  model::ChooseCurrency(s, p.currency);
  return s;
}

// The first price from the band's bottom up that nets the wanted income, or
// nothing.
std::optional<std::int64_t> Walk(const model::CalcState& s, std::int64_t wanted) {
  for (std::int64_t price = model::BandBottom(s); price <= model::BandTop(s); ++price)
    if (model::SaleAt(s, price).Income >= wanted) return price;
  return std::nullopt;
}

struct WalkCase {
  const char* rule;
  Seller seller;
  // The wanted income: a fixed amount, or (with fromPrice) the income at
  // that price of the band plus `plus`.
  std::int64_t wanted;
  std::int64_t fromPrice = 0;
  std::int64_t plus = 0;
};

class PriceForIncome : public testing::TestWithParam<WalkCase> {};

TEST_P(PriceForIncome, IsTheLowestPriceThatNetsIt) {
  const WalkCase& c = GetParam();
  const model::CalcState s = Priced(c.seller);
  const std::int64_t wanted = c.fromPrice ? model::SaleAt(s, c.fromPrice).Income + c.plus : c.wanted;
  const model::PriceForIncome found = model::FindPriceForIncome(s, wanted);
  const auto walked = Walk(s, wanted);
  if (walked) {
    EXPECT_TRUE(found.Reached);
    EXPECT_EQ(found.Price, *walked);
  } else {
    EXPECT_FALSE(found.Reached);
    EXPECT_EQ(found.Price, model::BandTop(s));
  }
  // The answer settles there, and nothing else of the state changes.
  model::CalcState settled = s;
  EXPECT_EQ(model::SettleForIncome(settled, wanted), found.Reached);
  EXPECT_EQ(settled.SellPrice, found.Price);
  EXPECT_EQ(settled.Income, model::SaleAt(s, found.Price).Income);
  settled.SellPrice = s.SellPrice;
  settled.SellTax = s.SellTax;
  settled.Income = s.Income;
  EXPECT_EQ(settled, s);
}

// Pendants: 2 Антимаг (96 levels, price figure 15), 3 Антипуг (100 levels,
// figure 5), 17 Кристахап (77 ordinary levels, figures 25 and 50).
INSTANTIATE_TEST_SUITE_P(
    Sale, PriceForIncome,
    testing::Values(
        // 15 % with the law off: a whole tax of the form that comes out one
        // higher makes two neighbouring prices net the same.
        WalkCase{"fifteen_percent_neighbours_net_alike", {2, 96, 10, 50, 1, 1, false, 0}, 84},
        WalkCase{"fifteen_percent_just_above_a_prices_income", {2, 96, 10, 50, 1, 1, false, 0}, 0, 700, 1},
        WalkCase{"ten_percent_crystals", {17, 78, 10, 4, 0, 0, true, 0}, 3000},
        WalkCase{"ten_percent_the_bottoms_income", {17, 78, 10, 4, 0, 0, true, 0}, 0, 1014, 0},
        WalkCase{"ten_percent_one_above_the_bottoms_income", {17, 78, 10, 4, 0, 0, true, 0}, 0, 1014, 1},
        WalkCase{"the_tops_income_exactly", {17, 78, 10, 4, 0, 0, true, 0}, 0, 3900, 0},
        WalkCase{"above_what_the_top_nets", {17, 78, 10, 4, 0, 0, true, 0}, 5000},
        WalkCase{"level_100_crystals", {17, 100, 10, 50, 0, 0, true, 0}, 5000},
        WalkCase{"no_tax_under_the_law", {17, 100, 10, 50, 2, 0, true, 0}, 5000},
        WalkCase{"twenty_two_and_a_half_percent", {17, 90, 4, 40, 1, 2, true, 0}, 0, 2000, 3},
        WalkCase{"thirty_percent_small_bag", {3, 60, 10, 79, 1, 2, false, 0}, 0, 100, 2},
        WalkCase{"gold_at_level_2", {3, 2, 10, 4, 0, 0, true, 1}, 0, 2000, 1},
        WalkCase{"gold_seven_and_a_half_percent", {3, 2, 6, 20, 2, 1, false, 1}, 0, 1500, 0},
        WalkCase{"gold_above_the_top", {3, 2, 10, 4, 0, 0, true, 1}, 100000000}),
    [](const auto& info) { return std::string(info.param.rule); });

// Every pendant at a few levels, both currencies and every tax cell, with
// wanted amounts drawn near the incomes of the band: the found price is in
// the band and nets the amount, and a price one lower does not.
TEST(PriceForIncomeGrid, LowestInTheBandForEverySeller) {
  std::mt19937_64 random(20261217);
  int reached = 0;
  int beyond = 0;
  for (std::int32_t pendant = 0; pendant < model::PendantCount(); ++pendant) {
    const model::TPendStats& row = model::PendStats[static_cast<std::size_t>(pendant)];
    for (std::int32_t level : {1, 2, static_cast<int>(row.LastLevel), static_cast<int>(row.Overlevel)}) {
      if (level > row.Overlevel) continue;
      for (std::uint8_t cell = 0; cell < 18; ++cell) {
        const Seller seller{pendant, level, static_cast<std::int32_t>(random() % 11), 50,
                            static_cast<std::uint8_t>(cell / 6), static_cast<std::uint8_t>(cell / 2 % 3),
                            cell % 2 == 0, static_cast<std::uint8_t>(random() % 2)};
        const model::CalcState s = Priced(seller);
        const std::int64_t bottom = model::BandBottom(s);
        const std::int64_t top = model::BandTop(s);
        const std::int64_t at = bottom + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(top - bottom + 1));
        const std::int64_t wanted = model::SaleAt(s, at).Income + static_cast<std::int64_t>(random() % 5) - 2 +
                                    (random() % 8 == 0 ? top : 0);
        const model::PriceForIncome found = model::FindPriceForIncome(s, wanted);
        SCOPED_TRACE(row.PendName + " level " + std::to_string(level) + " cell " + std::to_string(cell) +
                     " wanted " + std::to_string(wanted));
        ASSERT_GE(found.Price, bottom);
        ASSERT_LE(found.Price, top);
        if (!found.Reached) {
          ++beyond;
          EXPECT_EQ(found.Price, top);
          EXPECT_LT(model::SaleAt(s, top).Income, wanted);
          continue;
        }
        ++reached;
        EXPECT_GE(model::SaleAt(s, found.Price).Income, wanted);
        if (found.Price > bottom) EXPECT_LT(model::SaleAt(s, found.Price - 1).Income, wanted);
      }
    }
  }
  // The draw reaches both kinds of answer.
  EXPECT_GT(reached, 1000);
  EXPECT_GT(beyond, 50);
}

}  // namespace
