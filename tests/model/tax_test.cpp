/*
 * Checks how the law flag, the guild kind and the bag kind together choose the tax rate, and how
 * the guild and the bag step to their next kind. RefreshTaxes writes the rate into the state and
 * returns whether the combination is known, while TaxCellOf gives the table cell for the same
 * three fields. A combination outside the table must leave the old rate standing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/state.h"
#include "model/tax.h"

namespace {

// The unnamed namespace keeps this type apart from the TaxCase of the sale tests, which has other
// fields.
struct TaxCase {
  const char* rule;
  bool law;
  std::uint8_t guild, bag;
  double percent;
};

class TaxTable : public testing::TestWithParam<TaxCase> {};

TEST_P(TaxTable, RateAndCell) {
  const auto& c = GetParam();
  model::CalcState s;
  s.ZeroTaxLaw = c.law;
  s.GuildKind = c.guild;
  s.BagKind = c.bag;
  // No row expects -1, so a refresh that reports success without writing a rate fails, even in the
  // rows whose rate is 0.
  s.TaxPercent = -1;
  ASSERT_TRUE(model::RefreshTaxes(s));
  EXPECT_EQ(s.TaxPercent, c.percent);
  const auto cell = model::TaxCellOf(s);
  // Has to be an ASSERT, because the lines after it dereference the optional.
  ASSERT_TRUE(cell.has_value());
  EXPECT_EQ(cell->Law, c.law ? 1 : 0);
  EXPECT_EQ(cell->Guild, c.guild);
  EXPECT_EQ(cell->Bag, c.bag);
}

// All 18 combinations of two law states, three guild kinds and three bags. The bag sets 10, 15 or
// 20 %; guild 1 under the law pays one and a half times that (15 gives 22.5), and guild 2 pays
// half without the law (15 gives 7.5) and nothing under it. A rule string recurs for each bag, so
// the bag number is appended to keep the test names unique.
INSTANTIATE_TEST_SUITE_P(
    Tax, TaxTable,
    testing::Values(TaxCase{"exempt_guild_under_law_pays_nothing", true, 2, 0, 0},
                    TaxCase{"exempt_guild_under_law_pays_nothing", true, 2, 1, 0},
                    TaxCase{"exempt_guild_under_law_pays_nothing", true, 2, 2, 0},
                    TaxCase{"other_guild_under_law_pays_half_again", true, 1, 0, 15},
                    TaxCase{"other_guild_under_law_pays_half_again", true, 1, 1, 22.5},
                    TaxCase{"other_guild_under_law_pays_half_again", true, 1, 2, 30},
                    TaxCase{"exempt_guild_without_law_pays_half", false, 2, 0, 5},
                    TaxCase{"exempt_guild_without_law_pays_half", false, 2, 1, 7.5},
                    TaxCase{"exempt_guild_without_law_pays_half", false, 2, 2, 10},
                    TaxCase{"other_guild_without_law_pays_the_bag_rate", false, 1, 0, 10},
                    TaxCase{"other_guild_without_law_pays_the_bag_rate", false, 1, 1, 15},
                    TaxCase{"other_guild_without_law_pays_the_bag_rate", false, 1, 2, 20},
                    TaxCase{"guildless_under_law_pays_the_bag_rate", true, 0, 0, 10},
                    TaxCase{"guildless_without_law_pays_the_bag_rate", false, 0, 0, 10},
                    TaxCase{"guildless_under_law_pays_the_bag_rate", true, 0, 1, 15},
                    TaxCase{"guildless_without_law_pays_the_bag_rate", false, 0, 1, 15},
                    TaxCase{"guildless_under_law_pays_the_bag_rate", true, 0, 2, 20},
                    TaxCase{"guildless_without_law_pays_the_bag_rate", false, 0, 2, 20}),
    [](const auto& info) { return std::string(info.param.rule) + "_bag" + std::to_string(info.param.bag); });

TEST(Tax, UnknownCombinationChangesNothing) {
  model::CalcState s;
  s.TaxPercent = 20;
  // Kinds run from 0 to 2, so 3 is the first value past the table.
  s.GuildKind = 3;
  EXPECT_FALSE(model::RefreshTaxes(s));
  EXPECT_FALSE(model::TaxCellOf(s).has_value());
  EXPECT_EQ(s.TaxPercent, 20);
  // The guild is made valid again so that the second refusal can come only from the bag.
  s.GuildKind = 0;
  s.BagKind = 3;
  EXPECT_FALSE(model::RefreshTaxes(s));
  EXPECT_EQ(s.TaxPercent, 20);
}

// From group 20 the guild goes 0, 1, 2 and back to 0; in a lower group the next guild is 0
// whatever the current one is.
TEST(Tax, GuildAdvancesOnlyFromFarmGroup20) {
  EXPECT_EQ(model::NextGuild(4, 0), 0);
  EXPECT_EQ(model::NextGuild(15, 2), 0);  // below 20 a seller is always guildless
  EXPECT_EQ(model::NextGuild(20, 0), 1);
  EXPECT_EQ(model::NextGuild(20, 1), 2);
  EXPECT_EQ(model::NextGuild(75, 2), 0);
}

TEST(Tax, BagCycles) {
  EXPECT_EQ(model::NextBag(0), 1);
  EXPECT_EQ(model::NextBag(1), 2);
  EXPECT_EQ(model::NextBag(2), 0);
}

}  // namespace
