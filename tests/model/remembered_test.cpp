// What is kept between runs comes back as the player left it, and a damaged
// value never gets past the rules a typed answer obeys.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "model/actions.h"
#include "model/answers.h"
#include "model/farm_group.h"
#include "model/remembered.h"
#include "model/sale.h"
#include "model/state.h"

namespace {

using model::Remembered;

// A seller of farmer group 50 in the other guild with the small bag, the law
// off, pricing Кристахап at level 78 with 3 resales in gold.
model::CalcState Seller() {
  // The order matters: the guild needs a farmer group of at least 20, the pendant must be chosen
  // before a level that not all pendants reach, and gold needs a level above 1. Level 52 falls in
  // group 50, whose own rate is 2880.
  model::CalcState s;
  model::SetCharLevel(s, 52);
  model::AdvanceGuild(s);
  model::AdvanceBag(s);
  model::AdvanceBag(s);
  model::SetZeroTaxLaw(s, false);
  model::ChoosePendant(s, 17);
  model::SetPendLevel(s, 78);
  model::SetReSellCount(s, 3);
  model::ChooseCurrency(s, 1);
  return s;
}

model::CalcState Start() {
  model::CalcState s;
  model::SetCharLevel(s, 4);
  return s;
}

TEST(Remembered, RoundTripGivesTheSameState) {
  const model::CalcState seller = Seller();
  model::CalcState s;
  EXPECT_TRUE(model::Recall(s, model::Remember(seller)));
  EXPECT_EQ(s, seller);
}

// The rate is kept only when it was typed, because the group's rate follows from the level.
// Keeping it in both cases would make a group's rate look like a typed one at the next start.
TEST(Remembered, TypedRateIsKeptAndTheGroupsIsNot) {
  model::CalcState typed = Seller();
  model::SetCrystRate(typed, 12345);
  EXPECT_EQ(model::Remember(typed).CrystRate, 12345);
  EXPECT_FALSE(model::Remember(Seller()).CrystRate.has_value());

  model::CalcState s;
  EXPECT_TRUE(model::Recall(s, model::Remember(typed)));
  EXPECT_EQ(s, typed);
}

// The start-up question answered as a player may: the answer as typed, how it
// counts, and the crystal rate after the start.
struct StartUpCase {
  const char* rule;
  const char* typed;
  // Tells FinishStartUp how the answer counts, which the text alone cannot: a cancelled dialog
  // arrives as the kept level 52, just as if 52 had been typed.
  model::StartUpAnswer how;
  std::int32_t charLevel;
  bool groupsRate;  // the farmer group's rate, or else the kept typed one
};

class StartUp : public ::testing::TestWithParam<StartUpCase> {};

// Runs the start in its order: recall, answer, finish. A level answer replaces the rate by the
// group's, and FinishStartUp then decides from the kind of answer whether the kept 2000 comes
// back. The kept level typed again counts as a number, so the typed rate is dropped although the
// level stays the same.
TEST_P(StartUp, OnlyAnAnswerWithoutANumberBringsTheTypedRateBack) {
  model::CalcState typed = Seller();
  model::SetCrystRate(typed, 2000);
  const Remembered kept = model::Remember(typed);
  model::CalcState s;
  ASSERT_TRUE(model::Recall(s, kept));
  // Cancel takes the default answer, the kept level; the start goes on from it.
  model::Answer(s, model::Dialog::CharLevel, GetParam().typed);
  EXPECT_TRUE(model::FinishStartUp(s, kept, GetParam().how));

  model::CalcState later = typed;  // the same answer later in the run
  if (GetParam().how != model::StartUpAnswer::NotANumber)
    model::Answer(later, model::Dialog::CharLevel, GetParam().typed);
  EXPECT_EQ(s.CharLevel, GetParam().charLevel);
  if (GetParam().groupsRate) {
    EXPECT_EQ(s.CrystRate, model::CrystPrice(s.FarmGroup, model::CrystRateFactor()));
    // Compares with the same answer given during the run, so that start-up and later answers agree
    // in the whole state and not just in the rate.
    EXPECT_EQ(s, later);
  } else {
    EXPECT_EQ(s.CrystRate, 2000);
    // The bounds must be worked out again at the restored rate, and not left at the group's.
    EXPECT_EQ(s.MinGold, typed.MinGold);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Remembered, StartUp,
    ::testing::Values(
        StartUpCase{"a_level_gives_its_groups_rate", "15", model::StartUpAnswer::Number, 15, true},
        StartUpCase{"the_kept_level_typed_again_too", "52", model::StartUpAnswer::Number, 52, true},
        StartUpCase{"a_number_out_of_range_keeps_the_level_and_takes_its_groups_rate", "99",
                    model::StartUpAnswer::Number, 52, true},
        StartUpCase{"cancel_brings_the_typed_rate_back", "52", model::StartUpAnswer::Cancelled, 52, false},
        StartUpCase{"no_number_brings_the_typed_rate_back", "abc", model::StartUpAnswer::NotANumber, 52,
                    false}),
    [](const auto& info) { return std::string(info.param.rule); });

// With nothing kept there is no rate to bring back: the call returns false and changes nothing.
TEST(Remembered, FirstStartFinishesAsUsual) {
  model::CalcState s;
  model::SetCharLevel(s, 4);
  const model::CalcState before = s;
  EXPECT_FALSE(model::FinishStartUp(s, {}, model::StartUpAnswer::Number));
  EXPECT_EQ(s, before);
}

TEST(Remembered, TheSalePriceIsNotKept) {
  model::CalcState s = Seller();
  // Far above the seller's band: even with all ten resales the upper end would be 3900 x 2880 =
  // 11232000. After the recall the price stands at the lower end again.
  model::SettleTypedPrice(s, "999999999");
  model::CalcState back;
  model::Recall(back, model::Remember(s));
  EXPECT_EQ(back.SellPrice, back.MinGold);
}

// Too large for 32 bits, so the range has to be judged on the kept value itself.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

struct Damaged {
  const char* rule;
  Remembered kept;
  // What Recall must return: false as soon as one kept value is refused, though valid ones beside
  // it are still taken.
  bool allTaken;
  // The fields that must hold the start's values, the others the kept ones.
  std::function<void(const model::CalcState&)> check;
};

class Damage : public testing::TestWithParam<Damaged> {};

TEST_P(Damage, BadValuesKeepTheDefaults) {
  model::CalcState s;
  EXPECT_EQ(model::Recall(s, GetParam().kept), GetParam().allTaken);
  GetParam().check(s);
  // Whatever was taken, the figures are the model's for the inputs.
  model::CalcState fresh = s;
  // Choosing the pendant that is already chosen makes the model price the same inputs again; a
  // difference would mean that Recall left stale figures behind.
  model::ChoosePendant(fresh, fresh.PendIndex);
  EXPECT_EQ(s.MinCrys, fresh.MinCrys);
  EXPECT_EQ(s.SellTax, fresh.SellTax);
}

// Several rows sit just past a limit: 80 after level 79, 11 after ten resales, 39 after pendant
// index 38. Gold at level 1 does not count as damage: Recall still returns true, and the sale ends
// up in crystals.
INSTANTIATE_TEST_SUITE_P(
    Recall, Damage,
    testing::Values(
        Damaged{"nothing_kept_is_a_first_start", {}, true, [](const auto& s) { EXPECT_EQ(s, Start()); }},
        Damaged{"char_level_80",
                {.CharLevel = 80, .BagKind = 1},
                false,
                [](const auto& s) {
                  EXPECT_EQ(s.CharLevel, 4);
                  EXPECT_EQ(s.BagKind, 1);
                }},
        Damaged{
            "char_level_huge", {.CharLevel = kHuge}, false, [](const auto& s) { EXPECT_EQ(s.CharLevel, 4); }},
        Damaged{"guild_below_group_20",
                {.CharLevel = 15, .GuildKind = 2},
                false,
                [](const auto& s) {
                  EXPECT_EQ(s.CharLevel, 15);
                  // Level 15 is taken but lies in group 15, below the group 20 that a guild needs,
                  // so only the guild is refused.
                  EXPECT_EQ(s.GuildKind, 0);
                }},
        Damaged{"guild_from_group_20",
                {.CharLevel = 20, .GuildKind = 2},
                true,
                [](const auto& s) {
                  EXPECT_EQ(s.GuildKind, 2);
                  EXPECT_EQ(s.TaxPercent, 0.0);
                }},
        Damaged{"guild_3",
                {.CharLevel = 40, .GuildKind = 3},
                false,
                [](const auto& s) { EXPECT_EQ(s.GuildKind, 0); }},
        Damaged{"bag_negative", {.BagKind = -1}, false, [](const auto& s) { EXPECT_EQ(s.BagKind, 0); }},
        Damaged{"law_2", {.ZeroTaxLaw = 2}, false, [](const auto& s) { EXPECT_TRUE(s.ZeroTaxLaw); }},
        Damaged{"pendant_39",
                {.PendIndex = 39, .PendLevel = 1},
                false,
                [](const auto& s) { EXPECT_EQ(s.PendIndex, 0); }},
        Damaged{
            "pendant_minus_1", {.PendIndex = -1}, false, [](const auto& s) { EXPECT_EQ(s.PendIndex, 0); }},
        Damaged{"level_above_the_pendants_top",
                {.PendIndex = 2, .PendLevel = 97},
                false,
                [](const auto& s) {
                  EXPECT_EQ(s.PendIndex, 2);
                  // The pendant at index 2 ends at level 96, so 97 is refused and the level stays
                  // at 1.
                  EXPECT_EQ(s.PendLevel, 1);
                }},
        Damaged{"level_of_another_pendant_taken_in_order",
                {.PendIndex = 2, .PendLevel = 96},
                true,
                [](const auto& s) { EXPECT_EQ(s.PendLevel, 96); }},
        Damaged{
            "resales_11", {.ReSellCount = 11}, false, [](const auto& s) { EXPECT_EQ(s.ReSellCount, 10); }},
        Damaged{"rate_0",
                {.CrystRate = 0},
                false,
                [](const auto& s) { EXPECT_EQ(s.CrystRate, Start().CrystRate); }},
        Damaged{"rate_above_the_highest",
                {.CrystRate = 10000000},
                false,
                [](const auto& s) { EXPECT_EQ(s.CrystRate, Start().CrystRate); }},
        Damaged{
            "currency_2", {.SaleCurrency = 2}, false, [](const auto& s) { EXPECT_EQ(s.SaleCurrency, 0); }},
        Damaged{"gold_at_level_1_sells_in_crystals",
                {.PendIndex = 1, .PendLevel = 1, .SaleCurrency = 1},
                true,
                [](const auto& s) { EXPECT_EQ(s.SaleCurrency, 0); }}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
