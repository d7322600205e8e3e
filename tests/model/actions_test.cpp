// The player's actions: each applies the game's rules in order and ends with
// the sale restarted at the lower bound of its currency. The figures are the
// game's own (the Антивудот at level 50 with ten resales sells at 300 to 1 250
// crystals and 240 644 to 981 250 gold at the start's rate of 785).

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/actions.h"
#include "model/sale.h"
#include "model/state.h"

namespace {

// Rows as ChoosePendant takes them, picked for their edges: row 0 has a single level, row 1 has
// 100, rows 2 and 32 have 96, and row 38 is the last one, so 39 is the first index above the
// catalogue.
constexpr std::int32_t kNubaichik = 0, kAntivudot = 1, kAntimag = 2, kRegenec = 32, kChertirozhka = 38;

// The start of every seller: farmer group 4 at the rate of 785.45...
constexpr double kRateOfGroup4 = 785.4545454545455;

// Catalogue row `row` at `level`, chosen at the start's character level.
model::CalcState PendantAt(std::int32_t row, std::int32_t level) {
  // The default state holds row 0, which has one level. The pendant must therefore be chosen
  // before the level: SetPendLevel(50) on the default state would be above the top and change
  // nothing. With `level` 1 the second call finds the level already there and does nothing, which
  // is fine because ChoosePendant has worked the prices out.
  model::CalcState s;
  model::ChoosePendant(s, row);
  model::SetPendLevel(s, level);
  return s;
}

// The common starting point: ten resales, no guild and a 10 % tax, selling in crystals at the
// lower bound of 300. The expected figures of many cases below rest on these values.
model::CalcState Antivudot50() { return PendantAt(kAntivudot, 50); }

// A character level of 20 or more with a guild chosen by clicks.
model::CalcState SellerWithGuild(std::int32_t charLevel, int guildClicks, int bagClicks) {
  // The character level has to come before the clicks, since AdvanceGuild leaves the guild at 0
  // below farmer group 20. A caller may pass a lower level only with no guild clicks, as the case
  // starting at level 10 does. One bag click takes the guildless tax from 10 to 15 %, a second
  // guild click reaches the exempt guild.
  model::CalcState s = Antivudot50();
  model::SetCharLevel(s, charLevel);
  for (int i = 0; i < guildClicks; ++i) model::AdvanceGuild(s);
  for (int i = 0; i < bagClicks; ++i) model::AdvanceBag(s);
  return s;
}

// Googletest wants a std::string from a name generator. The rule becomes part of the test's name,
// so it has to be unique within its suite and made of ASCII letters, digits and underscores only.
std::string Tag(const char* rule) { return rule; }

// --- The character level and the guild --------------------------------------

struct CharLevelCase {
  const char* rule;
  std::int32_t fromLevel;
  int guildClicks, bagClicks;
  // The tax that the clicks must have produced before the answer is given. It guards the setup, so
  // that a case cannot pass from a wrong starting guild or bag.
  double taxBefore;
  std::int32_t answer;
  // The group is the start of a band of levels, not the level itself: 10 falls in group 7, 19 in
  // 15, 24 in 20 and 79 in 75. The guild rule looks at the group.
  std::int32_t charLevel, farmGroup;
  // 0 is no guild, one click gives 1, which pays more than the bag rate under the law, and two
  // clicks give 2, which is exempt under it.
  std::uint8_t guild;
  double tax;
  double rate;
};

class CharLevelAndGuild : public testing::TestWithParam<CharLevelCase> {};

// The guild and its tax are lost only when the answer lands below group 20. From level 24 with
// guild 2 and no tax, the answer 19 gives group 15, guild 0 and the bag's 10 %, while the answer
// 35 keeps guild 2 and 0 %.
TEST_P(CharLevelAndGuild, GuildResetsOnlyBelowFarmGroup20) {
  const auto& c = GetParam();
  model::CalcState s = SellerWithGuild(c.fromLevel, c.guildClicks, c.bagClicks);
  // ASSERT stops the case here: with the wrong tax beforehand, the checks after the action would
  // say nothing about the rule.
  ASSERT_EQ(s.TaxPercent, c.taxBefore);
  model::SetCharLevel(s, c.answer);
  EXPECT_EQ(s.CharLevel, c.charLevel);
  EXPECT_EQ(s.FarmGroup, c.farmGroup);
  EXPECT_EQ(s.GuildKind, c.guild);
  EXPECT_EQ(s.TaxPercent, c.tax);
  // The doubles are compared exactly, without a tolerance, so a rate in the table has to be
  // written with enough digits to read back as the very same double.
  EXPECT_EQ(s.CrystRate, c.rate);
  // The sale restarts at the crystal lower bound with the tax now in force.
  EXPECT_EQ(s.SellPrice, 300);
}

// Levels 19 and 20 sit on either side of the guild's threshold, 79 is the highest level taken and
// 3 is just below the lowest. The rate of 785.45 is shared by the groups 4, 7, 15 and 20, so a
// change of rate shows only in the cases at 35 and 79.
INSTANTIATE_TEST_SUITE_P(
    Actions, CharLevelAndGuild,
    testing::Values(
        // Under the law: exempt guild 0 %, other guild with eight places 22.5 %.
        CharLevelCase{"exempt_guild_below_group_20_resets_to_guildless_and_taxes_the_bag", 24, 2, 0, 0, 10,
                      10, 7, 0, 10, kRateOfGroup4},
        CharLevelCase{"level_19_is_still_below_group_20", 24, 2, 0, 0, 19, 19, 15, 0, 10, kRateOfGroup4},
        CharLevelCase{"other_guild_below_group_20_resets_and_the_bag_rate_returns", 30, 1, 1, 22.5, 4, 4, 4,
                      0, 15, kRateOfGroup4},
        CharLevelCase{"another_level_of_group_20_or_more_keeps_the_guild", 24, 2, 0, 0, 35, 35, 35, 2, 0,
                      1047.2727272727273},
        CharLevelCase{"the_top_level_keeps_the_guild", 20, 1, 1, 22.5, 79, 79, 75, 1, 22.5,
                      7592.727272727273},
        CharLevelCase{"the_same_level_keeps_the_guild", 24, 2, 0, 0, 24, 24, 20, 2, 0, kRateOfGroup4},
        CharLevelCase{"an_answer_out_of_range_keeps_the_level_and_the_guild", 24, 2, 0, 0, 3, 24, 20, 2, 0,
                      kRateOfGroup4},
        CharLevelCase{"from_below_20_to_20_leaves_guild_and_tax", 10, 0, 1, 15, 20, 20, 20, 0, 15,
                      kRateOfGroup4}),
    [](const auto& info) { return Tag(info.param.rule); });

TEST(Actions, GuildDoesNotAdvanceBelowFarmGroup20) {
  model::CalcState s = Antivudot50();
  // Level 19 is the highest one still below group 20, and it keeps the start's bag, hence the 10 %
  // expected below.
  model::SetCharLevel(s, 19);
  // The guild is checked after every click and not once at the end: the kinds seen here are 0, 1
  // and 2, and a guild that wrongly advanced through them could be back at 0 after the third
  // click.
  for (int click = 0; click < 3; ++click) {
    model::AdvanceGuild(s);
    EXPECT_EQ(s.GuildKind, 0);
    EXPECT_EQ(s.TaxPercent, 10);
  }
}

// --- Answers out of range ------------------------------------------------------

struct OutOfRangeCase {
  const char* rule;
  // A plain function pointer, so the lambdas in the table cannot capture anything. They can still
  // use kMin32 and kMax32, which are constants at namespace scope.
  void (*action)(model::CalcState&);
  std::int32_t charLevel, reSellCount;
  // Together with the sale price this tells three outcomes apart: 2880 and 300 when the character
  // level was applied again, 12345 and 300 when only the sale restarted, 12345 and 700 when the
  // action did nothing.
  double rate;
  std::int64_t sellPrice;  // the sale after the action
};

class OutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(OutOfRange, KeepsTheCurrentValueAndStillWorksThePricesOut) {
  const auto& c = GetParam();
  // Level 50 of the character (rate 2880) with a typed rate and a settled price.
  model::CalcState s = Antivudot50();
  // The order matters. SetCharLevel replaces the rate, so the typed rate comes after it, and both
  // restart the sale, so the price is settled last. The 700 lies inside the band of 300 to 1 250
  // and away from the lower bound, which makes a restart visible.
  model::SetCharLevel(s, 50);
  model::SetCrystRate(s, 12345);
  model::SettleTypedPrice(s, "700");
  ASSERT_EQ(s.SellPrice, 700);
  c.action(s);
  // The resale count is still the start's 10 and the level the 50 set above. A refused answer must
  // leave both as they were, neither clamping them to the nearest bound nor resetting them.
  EXPECT_EQ(s.CharLevel, c.charLevel);
  EXPECT_EQ(s.ReSellCount, c.reSellCount);
  EXPECT_EQ(s.CrystRate, c.rate);
  EXPECT_EQ(s.SellPrice, c.sellPrice);
}

// The ends of the 32-bit range show up a range check that does arithmetic on the answer first,
// because a subtraction or an addition there would overflow.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// The three actions treat a refused answer differently. SetCharLevel keeps the level but takes its
// group's rate again, SetReSellCount keeps the count and the typed rate but restarts the sale, and
// SetPendLevel leaves the whole state alone. Level 101 is one above this pendant's top of 100.
INSTANTIATE_TEST_SUITE_P(
    Actions, OutOfRange,
    testing::Values(
        OutOfRangeCase{"char_level_3_keeps_the_level_and_replaces_a_typed_rate",
                       [](model::CalcState& s) { model::SetCharLevel(s, 3); }, 50, 10, 2880.0, 300},
        OutOfRangeCase{"char_level_80_keeps_the_level_and_replaces_a_typed_rate",
                       [](model::CalcState& s) { model::SetCharLevel(s, 80); }, 50, 10, 2880.0, 300},
        OutOfRangeCase{"lowest_int_char_level_keeps_the_level",
                       [](model::CalcState& s) { model::SetCharLevel(s, kMin32); }, 50, 10, 2880.0, 300},
        OutOfRangeCase{"eleven_resales_keep_the_count_and_restart_the_sale",
                       [](model::CalcState& s) { model::SetReSellCount(s, 11); }, 50, 10, 12345.0, 300},
        OutOfRangeCase{"minus_one_resale_keeps_the_count_and_restarts_the_sale",
                       [](model::CalcState& s) { model::SetReSellCount(s, -1); }, 50, 10, 12345.0, 300},
        OutOfRangeCase{"highest_int_resales_keep_the_count",
                       [](model::CalcState& s) { model::SetReSellCount(s, kMax32); }, 50, 10, 12345.0, 300},
        OutOfRangeCase{"level_0_changes_nothing_not_even_the_sale",
                       [](model::CalcState& s) { model::SetPendLevel(s, 0); }, 50, 10, 12345.0, 700},
        OutOfRangeCase{"level_above_the_top_changes_nothing_not_even_the_sale",
                       [](model::CalcState& s) { model::SetPendLevel(s, 101); }, 50, 10, 12345.0, 700}),
    [](const auto& info) { return Tag(info.param.rule); });

// --- The pendant's level ---------------------------------------------------------

struct PendLevelCase {
  const char* rule;
  std::int32_t fromLevel, answer;
  // What SetPendLevel has to return: true only if the level really became another one. Asking for
  // the level already shown gives false, just like an answer out of range.
  bool changed;
  std::int32_t level;
  // The upper bound comes first. Both fields have the same type, so swapping the two numbers in a
  // table row would still compile.
  std::int64_t maxCrys, minCrys;
};

class PendLevel : public testing::TestWithParam<PendLevelCase> {};

TEST_P(PendLevel, ChangesOnlyForAnotherLevelInRange) {
  const auto& c = GetParam();
  model::CalcState s = PendantAt(kRegenec, c.fromLevel);
  // At level 50 this is the upper bound of the band from 50 to 150, so a sale that restarted would
  // show as 50.
  model::SettleTypedPrice(s, "150");
  // Copied after the price is settled, so that the comparison at the end covers the settled sale
  // along with every other field that the state's equality looks at.
  const model::CalcState before = s;
  EXPECT_EQ(model::SetPendLevel(s, c.answer), c.changed);
  EXPECT_EQ(s.PendLevel, c.level);
  EXPECT_EQ(s.MaxCrys, c.maxCrys);
  EXPECT_EQ(s.MinCrys, c.minCrys);
  // A changed level moves the bounds and the sale together. Without a change the whole state is
  // compared, which would also catch a recalculation that altered a field not named above.
  if (c.changed)
    EXPECT_EQ(s.SellPrice, c.minCrys);  // the sale restarts at the new lower bound
  else
    EXPECT_EQ(s, before);  // not even the settled sale is touched
}

// Level 97 is one above the top and 0 one below the bottom. The shown level is asked for once in
// the middle of the range and once at the top, where being in range must not count as a change.
INSTANTIATE_TEST_SUITE_P(Actions, PendLevel,
                         testing::Values(
                             // Регенец has 96 levels: 50 to 150 crystals at level 50, 195 to 585 at 96.
                             PendLevelCase{"the_top_level_is_taken", 50, 96, true, 96, 585, 195},
                             PendLevelCase{"a_lower_level_is_taken", 96, 50, true, 50, 150, 50},
                             PendLevelCase{"the_shown_level_again_does_nothing", 50, 50, false, 50, 150, 50},
                             PendLevelCase{"the_shown_top_level_again_does_nothing", 96, 96, false, 96, 585,
                                           195},
                             PendLevelCase{"above_the_top_does_nothing", 50, 97, false, 50, 150, 50},
                             PendLevelCase{"zero_does_nothing", 96, 0, false, 96, 585, 195},
                             PendLevelCase{"a_negative_level_does_nothing", 50, -50, false, 50, 150, 50}),
                         [](const auto& info) { return Tag(info.param.rule); });

TEST(Actions, MaxSetsTheTopLevel) {
  model::CalcState s = PendantAt(kAntimag, 1);
  EXPECT_TRUE(model::SetMaxLevel(s));
  EXPECT_EQ(s.PendLevel, 96);
  EXPECT_EQ(s.MaxCrys, 2925);
  // This is 2 925 crystals times 785: the gold price uses the whole rate and not 785.4545, which
  // would give more than 2 297 000.
  EXPECT_EQ(s.MaxGold, 2296125);
  // At the top level there is no further level to pay for, and the field holds 0.
  EXPECT_EQ(s.NextUpPrice, 0);
}

TEST(Actions, MaxDoesNothingOnAPendantOfOneLevel) {
  model::CalcState s;  // Нубайчик has one level
  // Setting the level works the prices out even when it is the level already held, so the price
  // typed next is settled against bounds that belong to this state.
  model::SetCharLevel(s, 4);
  model::SettleTypedPrice(s, "2");
  const model::CalcState before = s;
  // The only level is also the top one, so this is the rule of asking for the shown level again:
  // false, and nothing worked out.
  EXPECT_FALSE(model::SetMaxLevel(s));
  EXPECT_EQ(s, before);  // the settled sale stands
}

// The small currency picture switches to the other currency; there is none
// to switch to at level 1, which has no gold price.
TEST(Actions, ToggleSwitchesToTheOtherCurrency) {
  model::CalcState s = PendantAt(kAntimag, 50);
  model::ToggleCurrency(s);
  EXPECT_EQ(s.SaleCurrency, 1);
  // Compared with the state's own bound instead of a figure: what matters here is that the price
  // follows the currency, in both directions.
  EXPECT_EQ(s.SellPrice, s.MinGold);
  model::ToggleCurrency(s);
  EXPECT_EQ(s.SaleCurrency, 0);
  EXPECT_EQ(s.SellPrice, s.MinCrys);
  // These two name their currency outright, so each is called while the other currency is in
  // force. Otherwise a call that did nothing would pass as well.
  model::SellForGold(s);
  EXPECT_EQ(s.SaleCurrency, 1);
  model::SellForCrystals(s);
  EXPECT_EQ(s.SaleCurrency, 0);
  model::CalcState first = PendantAt(kAntimag, 1);
  model::ToggleCurrency(first);
  EXPECT_EQ(first.SaleCurrency, 0);
}

// --- The pendant ---------------------------------------------------------------

struct PendantCase {
  const char* rule;
  std::int32_t fromRow, fromLevel;
  // The index asked for, which may name no row. The fields `row` and `level` are what the state
  // must hold afterwards, so for a refused index they repeat the starting values.
  std::int32_t index;
  bool chosen;
  std::int32_t row, level;
};

class Pendant : public testing::TestWithParam<PendantCase> {};

// The level after a choice is the smaller of the old level and the new pendant's top: 100 becomes
// 96 on a pendant of 96 levels, 40 becomes 1 on one of a single level, and 10 stays 10. Moving to
// a pendant with more levels never raises it.
TEST_P(Pendant, LevelComesDownOnlyAboveTheNewTop) {
  const auto& c = GetParam();
  model::CalcState s = PendantAt(c.fromRow, c.fromLevel);
  model::SettleTypedPrice(s, "2");
  const model::CalcState before = s;
  EXPECT_EQ(model::ChoosePendant(s, c.index), c.chosen);
  EXPECT_EQ(s.PendIndex, c.row);
  EXPECT_EQ(s.PendLevel, c.level);
  if (!c.chosen) EXPECT_EQ(s, before);  // nothing worked out again
}

// The valid rows run from 0 to 38, so 38 and 39 test the upper edge and -1 the lower one. Level 96
// is moved in both directions between a pendant of 96 levels and one of 100, to show that equality
// with the top is not cut down.
INSTANTIATE_TEST_SUITE_P(
    Actions, Pendant,
    testing::Values(PendantCase{"level_100_comes_down_to_the_96_of_antimag", kAntivudot, 100, kAntimag, true,
                                kAntimag, 96},
                    PendantCase{"level_equal_to_the_new_top_stays", kAntivudot, 96, kAntimag, true, kAntimag,
                                96},
                    PendantCase{"level_10_stays_on_a_pendant_of_100_levels", kAntimag, 10, kAntivudot, true,
                                kAntivudot, 10},
                    PendantCase{"level_96_stays_on_a_pendant_of_100_levels", kAntimag, 96, kAntivudot, true,
                                kAntivudot, 96},
                    PendantCase{"level_40_comes_down_to_1_on_the_single_level_pendant", kAntivudot, 40,
                                kNubaichik, true, kNubaichik, 1},
                    PendantCase{"the_last_row_of_the_catalogue_is_a_pendant", kAntivudot, 40, kChertirozhka,
                                true, kChertirozhka, 40},
                    PendantCase{"index_39_names_no_pendant", kAntivudot, 40, 39, false, kAntivudot, 40},
                    PendantCase{"index_minus_1_names_no_pendant", kAntivudot, 40, -1, false, kAntivudot, 40},
                    PendantCase{"lowest_int_names_no_pendant", kAntimag, 96, kMin32, false, kAntimag, 96}),
    [](const auto& info) { return Tag(info.param.rule); });

// --- The currency ----------------------------------------------------------------

TEST(Actions, GoldSellsAtTheLowerGoldBound) {
  model::CalcState s = Antivudot50();
  model::ChooseCurrency(s, 1);
  EXPECT_EQ(s.SaleCurrency, 1);
  // The gold bound is not the crystal bound times the rate, which would be 300 × 785 = 235 500.
  EXPECT_EQ(s.SellPrice, 240644);
  EXPECT_EQ(s.SellTax, 24065);  // 10 % of 240 644, rounded up
  EXPECT_EQ(s.Income, 216579);
  model::ChooseCurrency(s, 0);
  EXPECT_EQ(s.SaleCurrency, 0);
  EXPECT_EQ(s.SellPrice, 300);
}

TEST(Actions, WithoutGoldPriceTheSaleIsInCrystals) {
  model::CalcState s;
  // The default state is at level 1 and choosing a pendant does not raise the level, so no
  // SetPendLevel is needed.
  model::ChoosePendant(s, kAntivudot);  // level 1: no gold price
  // A bound of -1 marks a missing gold price. If this level ever gained one, the rest of the test
  // would be meaningless, hence the ASSERT.
  ASSERT_EQ(s.MinGold, -1);
  model::ChooseCurrency(s, 1);
  EXPECT_EQ(s.SaleCurrency, 0);
  EXPECT_EQ(s.SellPrice, 6);
}

TEST(Actions, CrystalsForcedByALevelWithoutGoldStayWhenGoldReturns) {
  model::CalcState s = Antivudot50();
  model::ChooseCurrency(s, 1);
  ASSERT_EQ(s.SellPrice, 240644);
  // Level 1 has no gold price, so the sale is moved to crystals. The earlier choice of gold is not
  // remembered: going back to level 50 sells at 300 crystals, not at 240 644 gold.
  model::SetPendLevel(s, 1);
  EXPECT_EQ(s.SaleCurrency, 0);
  EXPECT_EQ(s.SellPrice, 6);
  model::SetPendLevel(s, 50);
  EXPECT_EQ(s.SaleCurrency, 0);
  EXPECT_EQ(s.SellPrice, 300);
  // Choosing a pendant whose level has gold does not bring gold back either.
  model::ChoosePendant(s, kAntimag);
  EXPECT_EQ(s.SaleCurrency, 0);
}

// --- Every action restarts the sale ---------------------------------------------

struct RestartCase {
  const char* rule;
  // Chooses the currency the sale is in before the action. The action has to keep it, so the gold
  // cases use only actions that leave a gold price in place.
  bool gold;
  void (*action)(model::CalcState&);
  std::int64_t sellPrice, sellTax;
};

class RestartsTheSale : public testing::TestWithParam<RestartCase> {};

TEST_P(RestartsTheSale, AtTheLowerBoundOfItsCurrency) {
  const auto& c = GetParam();
  model::CalcState s = Antivudot50();
  // The currency goes first because choosing it restarts the sale and would throw the typed price
  // away. Both typed prices, 500 000 gold and 700 crystals, lie above the lower bound and inside
  // their band, so a missing restart shows.
  if (c.gold) model::ChooseCurrency(s, 1);
  model::SettleTypedPrice(s, c.gold ? "500000" : "700");
  ASSERT_EQ(s.SellPrice, c.gold ? 500000 : 700);
  c.action(s);
  EXPECT_EQ(s.SaleCurrency, c.gold ? 1 : 0);
  EXPECT_EQ(s.SellPrice, c.sellPrice);
  EXPECT_EQ(s.SellTax, c.sellTax);
  // The income is derived from the two expected figures, so it also catches a tax that was worked
  // out for the old price.
  EXPECT_EQ(s.Income, c.sellPrice - c.sellTax);
}

// The tax is rounded up to a whole unit: 10 % of 1 194 is 119.4 and becomes 120, 15 % of 240 644
// is 36 096.6 and becomes 36 097, and 10 % of 544 is 54.4 and becomes 55. Switching the law off
// leaves 30 on 300 because without a guild the bag's 10 % applies either way.
INSTANTIATE_TEST_SUITE_P(
    Actions, RestartsTheSale,
    testing::Values(
        RestartCase{"choosing_the_same_pendant", false,
                    [](model::CalcState& s) { model::ChoosePendant(s, kAntivudot); }, 300, 30},
        RestartCase{"another_level", false, [](model::CalcState& s) { model::SetPendLevel(s, 10); }, 60, 6},
        RestartCase{"max", false, [](model::CalcState& s) { model::SetMaxLevel(s); }, 1194, 120},
        RestartCase{"the_same_resales", false, [](model::CalcState& s) { model::SetReSellCount(s, 10); }, 300,
                    30},
        RestartCase{"no_resales", false, [](model::CalcState& s) { model::SetReSellCount(s, 0); }, 120, 12},
        RestartCase{"the_same_char_level", false, [](model::CalcState& s) { model::SetCharLevel(s, 4); }, 300,
                    30},
        RestartCase{"a_typed_rate", false, [](model::CalcState& s) { model::SetCrystRate(s, 785); }, 300, 30},
        RestartCase{"a_guild_click_below_group_20", false,
                    [](model::CalcState& s) { model::AdvanceGuild(s); }, 300, 30},
        RestartCase{"a_bag_click_at_15_percent", false, [](model::CalcState& s) { model::AdvanceBag(s); },
                    300, 45},
        RestartCase{"the_law_switched_off", false,
                    [](model::CalcState& s) { model::SetZeroTaxLaw(s, false); }, 300, 30},
        RestartCase{"crystals_chosen_again", false, [](model::CalcState& s) { model::ChooseCurrency(s, 0); },
                    300, 30},
        RestartCase{"gold_choosing_the_same_pendant", true,
                    [](model::CalcState& s) { model::ChoosePendant(s, kAntivudot); }, 240644, 24065},
        RestartCase{"gold_the_same_resales", true, [](model::CalcState& s) { model::SetReSellCount(s, 10); },
                    240644, 24065},
        RestartCase{"gold_the_same_char_level", true, [](model::CalcState& s) { model::SetCharLevel(s, 4); },
                    240644, 24065},
        RestartCase{"gold_a_typed_rate_of_1", true, [](model::CalcState& s) { model::SetCrystRate(s, 1); },
                    544, 55},
        RestartCase{"gold_a_guild_click_below_group_20", true,
                    [](model::CalcState& s) { model::AdvanceGuild(s); }, 240644, 24065},
        RestartCase{"gold_a_bag_click_at_15_percent", true, [](model::CalcState& s) { model::AdvanceBag(s); },
                    240644, 36097},
        RestartCase{"gold_the_law_switched_off", true,
                    [](model::CalcState& s) { model::SetZeroTaxLaw(s, false); }, 240644, 24065},
        RestartCase{"gold_chosen_again", true, [](model::CalcState& s) { model::ChooseCurrency(s, 1); },
                    240644, 24065}),
    [](const auto& info) { return Tag(info.param.rule); });

// --- The tax follows guild, bag and law ------------------------------------------

struct TaxStepCase {
  const char* rule;
  void (*action)(model::CalcState&);
  double tax;
};

class TaxFollows : public testing::TestWithParam<TaxStepCase> {};

// One action is applied to one fixed start, so a case shows the effect of a single condition.
// Level 20 is the lowest that allows a guild.
TEST_P(TaxFollows, EachMarketCondition) {
  // Farmer group 20, another guild, eight places, under the law: 22.5 %.
  model::CalcState s = SellerWithGuild(20, 1, 1);
  ASSERT_EQ(s.TaxPercent, 22.5);
  GetParam().action(s);
  EXPECT_EQ(s.TaxPercent, GetParam().tax);
}

// The law raises another guild's tax to one and a half times the bag rate, 15 to 22.5 %, and frees
// the exempt guild. Without the law, guild 1 is back at the plain 15 %.
INSTANTIATE_TEST_SUITE_P(
    Actions, TaxFollows,
    testing::Values(TaxStepCase{"exempt_guild_under_the_law_pays_nothing",
                                [](model::CalcState& s) { model::AdvanceGuild(s); }, 0},
                    TaxStepCase{"four_places_for_another_guild_under_the_law_are_30",
                                [](model::CalcState& s) { model::AdvanceBag(s); }, 30},
                    TaxStepCase{"another_guild_without_the_law_pays_the_bag_rate",
                                [](model::CalcState& s) { model::SetZeroTaxLaw(s, false); }, 15},
                    TaxStepCase{"the_law_again_changes_nothing",
                                [](model::CalcState& s) { model::SetZeroTaxLaw(s, true); }, 22.5}),
    [](const auto& info) { return Tag(info.param.rule); });

// --- A typed crystal rate ----------------------------------------------------------

struct RateCase {
  const char* rule;
  // 64 bits wide, so that a table row can hold numbers that would turn into a different, plausible
  // rate if they were narrowed before the clamp.
  std::int64_t typed;
  double rate;
  std::int64_t maxGold;
};

class TypedRate : public testing::TestWithParam<RateCase> {};

TEST_P(TypedRate, IsClampedOnTheWhole64BitNumber) {
  model::CalcState s = Antivudot50();
  model::SetCrystRate(s, GetParam().typed);
  EXPECT_EQ(s.CrystRate, GetParam().rate);
  // The gold bound proves that the clamped rate reached the prices and not just the field. At the
  // top rate it is 1 250 × 9 999 999 = 12 499 998 750, which does not fit in 32 bits.
  EXPECT_EQ(s.MaxGold, GetParam().maxGold);  // 1 250 crystals at the rate
}

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
// The 1 is widened before the shift, since shifting a 32-bit int by 32 places is undefined.
constexpr std::int64_t k2To32 = std::int64_t{1} << 32;

// The rate is held between 1 and 9 999 999. The two cases around 2 to the 32nd have low halves of
// 5 and 12345, both valid rates, so cutting the number down before clamping would give one of
// those instead of the bound.
INSTANTIATE_TEST_SUITE_P(
    Actions, TypedRate,
    testing::Values(RateCase{"a_rate_inside_is_taken", 12345, 12345, 15431250},
                    RateCase{"the_top_is_taken", 9999999, 9999999, 12499998750},
                    RateCase{"above_the_top_is_the_top", 10000000, 9999999, 12499998750},
                    RateCase{"the_highest_64_bit_number_is_the_top", kMax64, 9999999, 12499998750},
                    RateCase{"beyond_32_bits_is_the_top_not_its_low_bits", k2To32 + 5, 9999999, 12499998750},
                    RateCase{"one_is_taken", 1, 1, 1250}, RateCase{"zero_is_one", 0, 1, 1250},
                    RateCase{"negative_is_one", -5, 1, 1250},
                    RateCase{"the_lowest_64_bit_number_is_one", kMin64, 1, 1250},
                    RateCase{"below_minus_2_to_32_is_one_not_its_low_bits", -k2To32 + 12345, 1, 1250}),
    [](const auto& info) { return Tag(info.param.rule); });

TEST(Actions, TypedRateStandsUntilTheCharLevelIsSetAgain) {
  model::CalcState s = Antivudot50();
  model::SetCrystRate(s, 12345);
  // The actions up to the currency choice all work the prices out again, and none of them may
  // bring the group's rate back.
  model::ChoosePendant(s, kAntimag);
  model::SetPendLevel(s, 60);
  model::SetReSellCount(s, 3);
  model::AdvanceBag(s);
  model::SetZeroTaxLaw(s, false);
  model::ChooseCurrency(s, 1);
  EXPECT_EQ(s.CrystRate, 12345);
  // The level is already 4. Setting it again is still enough to drop the typed rate, because the
  // rate is taken from the group whether or not the level changed.
  model::SetCharLevel(s, 4);
  EXPECT_EQ(s.CrystRate, kRateOfGroup4);
}

}  // namespace
