// --market: beside what the shop pays, what a market sale at the top of the
// band of the row's currency nets, as the model's SaleAt settles it; the rest
// of the row stays as it is.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/sale.h"
#include "model/state.h"
#include "run_prices.h"
#include "seller.h"

namespace {

using prices_test::CsvOf;
using prices_test::RunWith;
using prices_test::Seller;

struct MarketCase {
  std::string rule;
  Seller seller;
  std::vector<std::string> sale;  // how the row's own sale is settled
};

void PrintTo(const MarketCase& c, std::ostream* os) { *os << c.rule; }

class MarketColumns : public testing::TestWithParam<MarketCase> {};

TEST_P(MarketColumns, AreTheSaleAtTheBandsTop) {
  const auto& c = GetParam();
  auto args = c.seller.Args();
  args.insert(args.end(), c.sale.begin(), c.sale.end());
  auto market = args;
  market.push_back("--market");
  const auto with = CsvOf(market);
  const auto without = CsvOf(args);
  ASSERT_EQ(with.rows.size(), 1u);
  ASSERT_EQ(without.rows.size(), 1u);

  const model::CalcState s = c.seller.State();
  ASSERT_EQ(with.Num(0, c.seller.MinColumn()), model::BandBottom(s));
  const model::Sale top = model::SaleAt(s, model::BandTop(s));
  EXPECT_EQ(with.Num(0, "top_price"), top.Price);
  EXPECT_EQ(with.Num(0, "top_tax"), top.Tax);
  EXPECT_EQ(with.Num(0, "top_income"), top.Income);
  EXPECT_EQ(top.Price, model::BandTop(s));

  // Every other column is the row's without the option.
  EXPECT_EQ(with.column.size(), without.column.size() + 3);
  for (const auto& [key, column] : without.column) EXPECT_EQ(with.At(0, key), without.At(0, key)) << key;
}

const Seller kAntivudot50{.pendant = 1, .level = 50};

INSTANTIATE_TEST_SUITE_P(
    Sellers, MarketColumns,
    testing::Values(
        MarketCase{"crystals_at_the_lower_bound", kAntivudot50, {}},
        MarketCase{"gold", {.pendant = 1, .level = 50, .currency = 1}, {}},
        MarketCase{"gold_at_level_1_is_crystals", {.pendant = 1, .level = 1, .currency = 1}, {}},
        MarketCase{
            "tax_free_guild_nets_the_top", {.pendant = 17, .level = 78, .charLevel = 20, .guild = 2}, {}},
        MarketCase{"other_guild_in_gold",
                   {.pendant = 17, .level = 40, .currency = 1, .charLevel = 20, .guild = 1, .bag = 1},
                   {}},
        MarketCase{"no_law_four_places", {.pendant = 3, .level = 50, .bag = 2, .law = 0}, {}},
        MarketCase{"single_level_beginner", {.pendant = 0, .level = 1}, {}},
        // The row's own sale does not move the top's.
        MarketCase{"beside_a_typed_price_above_the_band", kAntivudot50, {"--price", "99999"}},
        MarketCase{"beside_a_wanted_income", kAntivudot50, {"--income", "700"}}),
    [](const auto& info) { return info.param.rule; });

// The three columns stand right after shop_price, in every format, and only
// with the option.
struct FormatCase {
  std::string format;
  std::string withMarket;
  std::string without;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format; }

class MarketFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(MarketFormat, ColumnsBesideTheShopOnlyWithTheOption) {
  const auto& c = GetParam();
  const std::vector<std::string> row{"--pendant", "1", "--level", "50", "--format", c.format};
  auto market = row;
  market.push_back("--market");
  const auto with = RunWith(market);
  const auto plain = RunWith(row);
  ASSERT_EQ(with.status, 0) << with.err;
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(with.out.find(c.withMarket), std::string::npos) << with.out;
  EXPECT_EQ(plain.out.find("top_"), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find(c.without), std::string::npos) << plain.out;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MarketFormat,
    testing::Values(
        FormatCase{"csv", "shop_price,top_price,top_tax,top_income,next_up_price,",
                   "shop_price,next_up_price,"},
        FormatCase{"table", "  shop_price  top_price  top_tax  top_income  next_up_price  ",
                   "  shop_price  next_up_price  "},
        // 1250 crystals less 10 % nets 1125.
        FormatCase{
            "json",
            "\"shop_price\":245313,\"top_price\":1250,\"top_tax\":125,\"top_income\":1125,\"next_up_price\"",
            "\"shop_price\":245313,\"next_up_price\""}),
    [](const auto& info) { return info.param.format; });

}  // namespace
