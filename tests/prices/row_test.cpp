/*
 * Checks the figures of single price rows, first through the program's CSV output and then by
 * calling EvaluateRow directly. Each table case gives arguments that must yield exactly one row
 * and names only the columns it cares about. The direct calls show what default inputs produce and
 * that one evaluation leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "row.h"
#include "run_prices.h"

namespace {

using prices_test::CsvOf;

// The figures come from the model's documented examples (tests/model) and, for
// the sale, from the tax rate applied by hand: 10 % of 300 is 30, 22.5 % of 300
// is 67.5 and is rounded up, 15 % of 100 is 16 in the game's arithmetic.
struct RowCase {
  const char* rule;
  std::vector<std::string> args;
  // Column name and value. Columns left out are not checked, so a case can stay on one rule; long
  // long holds the gold amounts with room to spare.
  std::vector<std::pair<std::string, long long>> expected;
};

class OneRow : public testing::TestWithParam<RowCase> {};

// Looks columns up by name, so adding or moving a column does not disturb these cases. The row
// count is asserted first because the values are read from row 0.
TEST_P(OneRow, ShowsWhatTheWindowShows) {
  const auto csv = CsvOf(GetParam().args);
  ASSERT_EQ(csv.rows.size(), 1u);
  for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(csv.Num(0, key), value) << key;
}

// Base arguments for the cases below, which append options to show what a single change does to
// known figures.
const std::vector<std::string> kAntivudot50{"--pendant", "1", "--level", "50"};
const std::vector<std::string> kAntipug50{"--pendant", "3", "--level", "50"};

// Takes both lists by value and appends to its own copy, so the shared base arguments stay as they
// are for the next case.
std::vector<std::string> With(std::vector<std::string> base, std::vector<std::string> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// The figures can be followed by hand. For pendant 1 at level 50, 1250 crystals at rate 785 make
// 981250 gold, and a quarter of that, 245312.5, rounds up to a shop price of 245313. Each resale
// used takes 6 % of 1250, which is 75, so with 5 left the top is 1250 - 375 = 875 and with none
// left it is 500. A bound of -1 means there is no gold price, and a gold sale then falls back to
// crystals. A typed price is clamped to the band of the currency in use, and tax is taken from the
// clamped price.
INSTANTIATE_TEST_SUITE_P(
    Prices, OneRow,
    testing::Values(
        RowCase{"documented_example_antivudot_50",
                kAntivudot50,
                {{"char_level", 4},
                 {"farm_group", 4},
                 {"rate", 785},
                 {"tax_percent", 10},
                 {"min_crys", 300},
                 {"max_crys", 1250},
                 {"min_gold", 240644},
                 {"max_gold", 981250},
                 {"shop_price", 245313},
                 {"next_up_price", 25},
                 {"currency", 0},
                 {"sale_price", 300},
                 {"sale_tax", 30},
                 {"income", 270}}},
        RowCase{"no_resales_scale_every_bound",
                With(kAntivudot50, {"--resales", "0"}),
                {{"resales", 0},
                 {"max_crys", 500},
                 {"max_gold", 392500},
                 {"shop_price", 98126},
                 {"min_crys", 120},
                 {"min_gold", 96258}}},
        RowCase{"each_used_resale_takes_six_percent",
                With(kAntivudot50, {"--resales", "5"}),
                {{"max_crys", 875}, {"max_gold", 686875}, {"shop_price", 171719}}},
        RowCase{"two_tier_above_77_carries_25",
                {"--pendant", "Кристахап", "--level", "78"},
                {{"pendant", 17},
                 {"max_crys", 3900},
                 {"max_gold", 3061500},
                 {"shop_price", 765375},
                 {"next_up_price", 50},
                 {"min_crys", 1014},
                 {"min_gold", 756024}}},
        RowCase{"two_tier_top_has_no_upgrade",
                {"--pendant", "Кристахап", "--level", "100"},
                {{"max_crys", 9950},
                 {"max_gold", 7810750},
                 {"shop_price", 1952688},
                 {"next_up_price", 0},
                 {"min_crys", 2587},
                 {"min_gold", 1943276}}},
        RowCase{"single_level_pendant_is_the_start_state",
                {"--pendant", "0"},
                {{"level", 1},
                 {"min_crys", 1},
                 {"max_crys", 3},
                 {"min_gold", -1},
                 {"max_gold", -1},
                 {"shop_price", 589},
                 {"next_up_price", -1},
                 {"sale_price", 1},
                 {"sale_tax", 1},
                 {"income", 0}}},
        RowCase{"level_1_has_no_gold_price",
                {"--pendant", "1", "--level", "1"},
                {{"min_crys", 6},
                 {"max_crys", 25},
                 {"min_gold", -1},
                 {"max_gold", -1},
                 {"shop_price", 4907},
                 {"next_up_price", 25}}},
        RowCase{"char_level_sets_group_35_and_its_rate",
                With(kAntivudot50, {"--char-level", "35"}),
                {{"char_level", 35},
                 {"farm_group", 35},
                 {"rate", 1047},
                 {"max_gold", 1308750},
                 {"shop_price", 327188}}},
        RowCase{
            "char_level_52_is_in_group_50",
            With(kAntivudot50, {"--char-level", "52"}),
            {{"farm_group", 50}, {"rate", 2880}, {"max_gold", 1250 * 2880}, {"shop_price", 1250 * 2880 / 4}}},
        RowCase{"typed_rate_replaces_the_group_rate",
                With(kAntivudot50, {"--char-level", "52", "--rate", "1000"}),
                {{"farm_group", 50}, {"rate", 1000}, {"max_gold", 1250000}, {"shop_price", 312500}}},
        RowCase{
            "other_guild_under_law_with_eight_places_pays_22_5",
            With(kAntivudot50, {"--char-level", "20", "--guild", "1", "--bag", "1"}),
            {{"guild", 1}, {"bag", 1}, {"law", 1}, {"sale_price", 300}, {"sale_tax", 68}, {"income", 232}}},
        RowCase{"exempt_guild_under_law_pays_nothing",
                With(kAntivudot50, {"--char-level", "20", "--guild", "2"}),
                {{"tax_percent", 0}, {"sale_tax", 0}, {"income", 300}}},
        RowCase{"four_places_pay_20_percent",
                With(kAntivudot50, {"--bag", "2"}),
                {{"tax_percent", 20}, {"sale_tax", 60}, {"income", 240}}},
        RowCase{"without_law_exempt_guild_pays_half",
                With(kAntivudot50, {"--char-level", "20", "--guild", "2", "--law", "off"}),
                {{"law", 0}, {"tax_percent", 5}, {"sale_tax", 15}, {"income", 285}}},
        RowCase{"gold_sale_starts_at_the_lower_gold_bound",
                With(kAntivudot50, {"--currency", "gold"}),
                {{"currency", 1}, {"sale_price", 240644}, {"sale_tax", 24065}, {"income", 216579}}},
        RowCase{"gold_at_level_1_sells_in_crystals",
                {"--pendant", "1", "--level", "1", "--currency", "gold"},
                {{"currency", 0}, {"sale_price", 6}, {"sale_tax", 1}, {"income", 5}}},
        RowCase{"typed_price_inside_the_band_stands",
                With(kAntipug50, {"--bag", "1", "--price", "100"}),
                {{"min_crys", 50}, {"max_crys", 250}, {"sale_price", 100}, {"sale_tax", 16}, {"income", 84}}},
        RowCase{"typed_price_below_the_band_takes_the_lower_bound",
                With(kAntipug50, {"--price", "3"}),
                {{"sale_price", 50}, {"sale_tax", 5}, {"income", 45}}},
        RowCase{"typed_negative_price_takes_the_lower_bound",
                With(kAntipug50, {"--price", "-5"}),
                {{"sale_price", 50}}},
        RowCase{"typed_price_above_the_band_takes_the_upper_bound",
                With(kAntipug50, {"--price", "99999"}),
                {{"sale_price", 250}, {"sale_tax", 25}, {"income", 225}}},
        RowCase{"typed_gold_price_inside_the_gold_band_stands",
                With(kAntivudot50, {"--currency", "gold", "--price", "500000"}),
                {{"sale_price", 500000}, {"sale_tax", 50000}, {"income", 450000}}},
        RowCase{"typed_gold_price_above_the_gold_band_takes_its_top",
                With(kAntivudot50, {"--currency", "gold", "--price", "9999999"}),
                {{"sale_price", 981250}, {"sale_tax", 98125}, {"income", 883125}}},
        RowCase{"largest_typed_price_is_clamped_not_wrapped",
                With(kAntipug50, {"--price", "9223372036854775807"}),
                {{"sale_price", 250}}}),
    [](const auto& info) { return std::string(info.param.rule); });

// The same figures as the case for pendant 0 above, but without the argument parser, so the
// defaults of RowInputs themselves are tested.
TEST(EvaluateRow, DefaultInputsGiveTheStartState) {
  // A new start shows the beginner's pendant at level 1 selling at 1 crystal.
  const auto row = prices::EvaluateRow(prices::RowInputs{});
  EXPECT_EQ(row.pendant, 0);
  EXPECT_EQ(row.level, 1);
  EXPECT_EQ(row.maxCrys, 3);
  // A quarter of 3 crystals at rate 785 is 588.75, rounded up.
  EXPECT_EQ(row.shopPrice, 589);
  EXPECT_EQ(row.salePrice, 1);
  // Ten percent of 1 crystal is rounded up to a whole one, so the tax takes the entire price and
  // the income is 0.
  EXPECT_EQ(row.saleTax, 1);
  EXPECT_EQ(row.income, 0);
}

// Evaluates an expensive pendant and then the default one in the same process, the order in which
// a value left over in shared state would show.
TEST(EvaluateRow, EachRowStartsFromAFreshState) {
  // The beginner's pendant after a dear one must not keep the dear lower bound.
  prices::RowInputs dear;
  dear.pendant = 10;
  dear.level = 100;
  // Makes the next check meaningful: the beginner's band is 1 to 3, so a lower bound above 3 could
  // not be mistaken for a correct one if it were carried over.
  ASSERT_GT(prices::EvaluateRow(dear).minCrys, 3);
  // A fresh RowInputs is passed rather than the changed one, so only state kept between calls
  // could move the result away from 1.
  EXPECT_EQ(prices::EvaluateRow(prices::RowInputs{}).minCrys, 1);
}

}  // namespace
