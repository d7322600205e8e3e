// --income: each row is sold at the lowest price of its band that nets at least
// the wanted income, or at the band's top when none does. The price is held
// against a walk over the band, price by price, with the model's SaleAt, from a
// state set up here as the window recalls a seller, not by the program.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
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

std::string N(std::int64_t v) { return std::to_string(v); }

// The wanted income, worked out from the band of the seller's state; nothing
// when the band has no such amount (which fails the case).
using Wanted = std::function<std::optional<std::int64_t>(const model::CalcState&)>;

std::int64_t IncomeAt(const model::CalcState& s, std::int64_t price) {
  return model::SaleAt(s, price).Income;
}

const Wanted kBottomsIncome = [](const model::CalcState& s) { return IncomeAt(s, model::BandBottom(s)); };
const Wanted kAboveTheTopsIncome = [](const model::CalcState& s) {
  return IncomeAt(s, model::BandTop(s)) + 1;
};
const Wanted kTopsIncome = [](const model::CalcState& s) { return IncomeAt(s, model::BandTop(s)); };
const Wanted kOne = [](const model::CalcState&) { return std::int64_t{1}; };

// The income at the price a third of the way up the band, or one more.
Wanted AtAThird(std::int64_t more) {
  return [more](const model::CalcState& s) {
    const std::int64_t bottom = model::BandBottom(s);
    return IncomeAt(s, bottom + (model::BandTop(s) - bottom) / 3) + more;
  };
}

// The income of the first price that nets no more than the price below it,
// where a search that stops at the first price reaching it would be late.
const Wanted kFirstLevelIncome = [](const model::CalcState& s) -> std::optional<std::int64_t> {
  for (std::int64_t p = model::BandBottom(s) + 1; p <= model::BandTop(s); ++p)
    if (IncomeAt(s, p) <= IncomeAt(s, p - 1)) return IncomeAt(s, p);
  return std::nullopt;
};

struct IncomeCase {
  std::string rule;
  Seller seller;
  Wanted wanted;
};

void PrintTo(const IncomeCase& c, std::ostream* os) { *os << c.rule; }

// The lowest price of the band that nets at least `wanted`, by trying them all
// from the bottom up; nothing when none does.
std::optional<std::int64_t> LowestByWalking(const model::CalcState& s, std::int64_t wanted) {
  for (std::int64_t p = model::BandBottom(s); p <= model::BandTop(s); ++p)
    if (IncomeAt(s, p) >= wanted) return p;
  return std::nullopt;
}

class WantedIncome : public testing::TestWithParam<IncomeCase> {};

TEST_P(WantedIncome, SellsAtTheLowestPriceThatNetsIt) {
  const auto& c = GetParam();
  const model::CalcState s = c.seller.State();
  const auto wanted = c.wanted(s);
  ASSERT_TRUE(wanted) << "the band has no such income";
  ASSERT_GT(*wanted, 0);

  auto args = c.seller.Args();
  args.insert(args.end(), {"--income", N(*wanted)});
  const auto csv = CsvOf(args);
  ASSERT_EQ(csv.rows.size(), 1u);
  // The state here is the row's: the same band.
  ASSERT_EQ(csv.Num(0, c.seller.MinColumn()), model::BandBottom(s));

  const auto lowest = LowestByWalking(s, *wanted);
  const std::int64_t price = lowest.value_or(model::BandTop(s));
  const model::Sale sale = model::SaleAt(s, price);
  EXPECT_EQ(csv.Num(0, "sale_price"), price);
  EXPECT_EQ(csv.Num(0, "sale_tax"), sale.Tax);
  EXPECT_EQ(csv.Num(0, "income"), sale.Income);
  EXPECT_EQ(csv.Num(0, "wanted_income"), *wanted);
  EXPECT_EQ(csv.Num(0, "reached"), lowest ? 1 : 0);
}

const Seller kAntivudot50{.pendant = 1, .level = 50};
const Seller kAntivudot50Gold{.pendant = 1, .level = 50, .currency = 1};
// Guild 2 under the law pays no tax: the income is the price.
const Seller kTaxFree{.pendant = 1, .level = 50, .charLevel = 20, .guild = 2};
const Seller kTaxFreeGold{.pendant = 1, .level = 50, .currency = 1, .charLevel = 20, .guild = 2};
// 15 %: a price of 99 and one of 100 both leave 84.
const Seller kAntipug50EightPlaces{.pendant = 3, .level = 50, .bag = 1};
// 22.5 %, in gold.
const Seller kOtherGuildGold{
    .pendant = 17, .level = 40, .currency = 1, .charLevel = 20, .guild = 1, .bag = 1};
// A band of 1 to 3 crystals whose bottom nets nothing.
const Seller kBeginner{.pendant = 0, .level = 1};

INSTANTIATE_TEST_SUITE_P(
    Band, WantedIncome,
    testing::Values(
        IncomeCase{"crystals_bottoms_income_is_the_bottom", kAntivudot50, kBottomsIncome},
        IncomeCase{"crystals_income_of_a_price_inside", kAntivudot50, AtAThird(0)},
        IncomeCase{"crystals_one_more_than_a_price_inside", kAntivudot50, AtAThird(1)},
        IncomeCase{"crystals_tops_income", kAntivudot50, kTopsIncome},
        IncomeCase{"crystals_above_the_top_sells_at_the_top", kAntivudot50, kAboveTheTopsIncome},
        IncomeCase{"gold_bottoms_income_is_the_bottom", kAntivudot50Gold, kBottomsIncome},
        IncomeCase{"gold_income_of_a_price_inside", kAntivudot50Gold, AtAThird(0)},
        IncomeCase{"gold_one_more_than_a_price_inside", kAntivudot50Gold, AtAThird(1)},
        IncomeCase{"gold_above_the_top_sells_at_the_top", kAntivudot50Gold, kAboveTheTopsIncome},
        IncomeCase{"tax_free_income_is_the_price", kTaxFree, AtAThird(0)},
        IncomeCase{"tax_free_above_the_top", kTaxFree, kAboveTheTopsIncome},
        IncomeCase{"tax_free_gold_income_is_the_price", kTaxFreeGold, AtAThird(1)},
        IncomeCase{"income_two_prices_share_takes_the_lower", kAntipug50EightPlaces, kFirstLevelIncome},
        IncomeCase{"other_guild_gold_income_two_prices_share", kOtherGuildGold, kFirstLevelIncome},
        IncomeCase{"other_guild_gold_inside", kOtherGuildGold, AtAThird(1)},
        IncomeCase{"one_unit_below_the_bottoms_income", kAntivudot50, kOne},
        IncomeCase{"one_unit_where_the_bottom_nets_nothing", kBeginner, kOne},
        IncomeCase{"above_the_top_where_the_bottom_nets_nothing", kBeginner, kAboveTheTopsIncome}),
    [](const auto& info) { return info.param.rule; });

// 15 % of 99 is 14.85, up to 15; of 100 a hair above 15 in the game's
// arithmetic, up to 16: either leaves 84, and 84 is netted first at 99.
TEST(WantedIncome, EightyFourAtFifteenPercentIsNinetyNine) {
  const auto csv = CsvOf({"--pendant", "3", "--level", "50", "--bag", "1", "--income", "84"});
  ASSERT_EQ(csv.rows.size(), 1u);
  ASSERT_EQ(csv.Num(0, "tax_percent"), 15);
  EXPECT_EQ(csv.Num(0, "sale_price"), 99);
  EXPECT_EQ(csv.Num(0, "income"), 84);
  EXPECT_EQ(csv.Num(0, "reached"), 1);
}

// A row of --income is the row that --price gives at the price it found, in
// every column they share, over sellers, currencies and wanted amounts.
TEST(WantedIncome, RowsAgreeWithTheTypedPriceTheyFound) {
  const std::vector<std::string> sellers{"--pendant",    "1,3,17",
                                         "--level",      "1,2,50,78",
                                         "--currency",   "all",
                                         "--guild",      "0,1,2",
                                         "--char-level", "20",
                                         "--bag",        "all",
                                         "--income",     "1,84,300,1 000,250 000,99999999"};
  const auto found = CsvOf(sellers);
  ASSERT_GT(found.rows.size(), 100u);
  for (std::size_t r = 0; r < found.rows.size(); ++r) {
    const auto priced =
        CsvOf({"--pendant", found.At(r, "pendant"), "--level", found.At(r, "level"), "--currency",
               found.At(r, "currency"), "--guild", found.At(r, "guild"), "--char-level", "20", "--bag",
               found.At(r, "bag"), "--price", found.At(r, "sale_price")});
    ASSERT_EQ(priced.rows.size(), 1u);
    for (const auto& [key, column] : priced.column)
      EXPECT_EQ(found.At(r, key), priced.At(0, key)) << key << " of row " << r;
    // Reached exactly when the sale nets what was wanted.
    EXPECT_EQ(found.Num(r, "reached"), found.Num(r, "income") >= found.Num(r, "wanted_income") ? 1 : 0)
        << "row " << r;
  }
}

// --income nests where --price would: the innermost, after the currency.
TEST(WantedIncome, NestsInnermostInTheOrderGiven) {
  const auto csv = CsvOf({"--pendant", "1", "--level", "50", "--currency", "all", "--income", "500,100-101"});
  ASSERT_EQ(csv.rows.size(), 6u);
  const std::vector<std::string> wanted{"500", "100", "101", "500", "100", "101"};
  for (std::size_t r = 0; r < csv.rows.size(); ++r) {
    EXPECT_EQ(csv.At(r, "wanted_income"), wanted[r]) << r;
    EXPECT_EQ(csv.Num(r, "currency"), r < 3 ? 0 : 1) << r;
  }
}

// The two columns come in every format, after the sale, and only with the
// option; without it every format is what it was.
struct FormatCase {
  std::string format;
  std::string withIncome;  // what the output holds with --income 500
  std::string without;     // what it holds at its end without
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format; }

class IncomeColumns : public testing::TestWithParam<FormatCase> {};

TEST_P(IncomeColumns, InEveryFormatOnlyWithTheOption) {
  const auto& c = GetParam();
  const std::vector<std::string> row{"--pendant", "1", "--level", "50", "--format", c.format};
  auto wanted = row;
  wanted.insert(wanted.end(), {"--income", "500"});
  const auto with = RunWith(wanted);
  const auto plain = RunWith(row);
  ASSERT_EQ(with.status, 0) << with.err;
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(with.out.find(c.withIncome), std::string::npos) << with.out;
  EXPECT_EQ(plain.out.find("wanted_income"), std::string::npos) << plain.out;
  EXPECT_EQ(plain.out.find("reached"), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find(c.without), std::string::npos) << plain.out;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, IncomeColumns,
    testing::Values(
        // 556 less its tax of 56 nets 500; 555 nets 499.
        FormatCase{
            "csv",
            "sale_price,sale_tax,income,wanted_income,reached\n1,Антивудот,50,10,4,4,785,0,0,1,0,10,300,"
            "1250,240644,981250,245313,25,556,56,500,500,1\n",
            "sale_price,sale_tax,income\n"},
        FormatCase{"table", "  income  wanted_income  reached\n", "  income\n"},
        FormatCase{"json",
                   "\"sale_price\":556,\"sale_tax\":56,\"income\":500,\"wanted_income\":500,\"reached\":1}",
                   "\"income\":270}"}),
    [](const auto& info) { return info.param.format; });

}  // namespace
