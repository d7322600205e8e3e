#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/state.h"
#include "model/tax.h"

namespace {

struct TaxCase {
  bool law;
  std::uint8_t guild, bag;
  double percent;
  const char* caption;
};

class TaxTable : public testing::TestWithParam<TaxCase> {};

TEST_P(TaxTable, RateAndCaption) {
  const auto& c = GetParam();
  model::CalcState s;
  s.ZeroTaxLaw = c.law;
  s.GuildKind = c.guild;
  s.BagKind = c.bag;
  s.TaxPercent = -1;
  const auto caption = model::RefreshTaxes(s);
  ASSERT_TRUE(caption.has_value());
  EXPECT_EQ(s.TaxPercent, c.percent);
  EXPECT_EQ(*caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Tax, TaxTable,
    testing::Values(
        // The exempt guild under the law pays nothing with every bag.
        TaxCase{true, 2, 0, 0, "Налог    0   %"}, TaxCase{true, 2, 1, 0, "Налог    0   %"},
        TaxCase{true, 2, 2, 0, "Налог    0   %"},
        // Other guilds under the law pay half as much again.
        TaxCase{true, 1, 0, 15, "Налог    15  %"}, TaxCase{true, 1, 1, 22.5, "Налог   22.5 %"},
        TaxCase{true, 1, 2, 30, "Налог    30  %"},
        // Without the law the exempt guild pays half.
        TaxCase{false, 2, 0, 5, "Налог    5  %"}, TaxCase{false, 2, 1, 7.5, "Налог   7.5 %"},
        TaxCase{false, 2, 2, 10, "Налог    10 %"},
        // Without the law other guilds pay the standard rate of the bag.
        TaxCase{false, 1, 0, 10, "Налог    10 %"}, TaxCase{false, 1, 1, 15, "Налог    15 %"},
        TaxCase{false, 1, 2, 20, "Налог    20 %"},
        // Guildless sellers pay the standard rate whatever the law.
        TaxCase{true, 0, 0, 10, "Налог    10 %"}, TaxCase{false, 0, 0, 10, "Налог    10 %"},
        TaxCase{true, 0, 1, 15, "Налог    15 %"}, TaxCase{false, 0, 1, 15, "Налог    15 %"},
        TaxCase{true, 0, 2, 20, "Налог    20 %"}, TaxCase{false, 0, 2, 20, "Налог    20 %"}),
    [](const auto& info) {
      const auto& c = info.param;
      return std::string(c.law ? "law" : "nolaw") + "_guild" + std::to_string(c.guild) + "_bag" +
             std::to_string(c.bag);
    });

TEST(Tax, UnknownCombinationChangesNothing) {
  model::CalcState s;
  s.TaxPercent = 20;
  s.GuildKind = 3;
  EXPECT_FALSE(model::RefreshTaxes(s).has_value());
  EXPECT_EQ(s.TaxPercent, 20);
  s.GuildKind = 0;
  s.BagKind = 3;
  EXPECT_FALSE(model::RefreshTaxes(s).has_value());
  EXPECT_EQ(s.TaxPercent, 20);
}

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
