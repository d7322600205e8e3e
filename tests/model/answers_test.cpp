// The answers to the number dialogs: read as the window's integer conversion
// reads them, then the range rule of each dialog.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/actions.h"
#include "model/answers.h"
#include "model/state.h"

namespace {

using model::Dialog;
using model::Outcome;

// Антимаг (96 levels) at level 50 with 7 resales, and a crystal rate typed as 1000.
model::CalcState Seller() {
  // The pendant comes before its level, which is checked against that pendant's top. The character
  // level stays at the start's 4 and the tax at 10 %. None of the values set here is the start's
  // own, so an answer that wrongly reset one of them would show.
  model::CalcState s;
  model::ChoosePendant(s, 2);
  model::SetPendLevel(s, 50);
  model::SetReSellCount(s, 7);
  model::SetCrystRate(s, 1000);
  return s;
}

struct AnswerCase {
  const char* rule;
  Dialog dialog;
  const char* typed;
  // Changed means that the action ran and worked the state out again, not that the field has a new
  // value. Character level 80 is refused and the level stays 4, yet the outcome is Changed;
  // pendant level 97 is refused without any work and is Unchanged.
  Outcome outcome;
  // Picks the one field that the case looks at, so that a single table can serve all the dialogs.
  // Every reader below returns 64 bits, whatever the width of its field.
  std::function<std::int64_t(const model::CalcState&)> field;
  std::int64_t value;
};

std::int64_t CharLevel(const model::CalcState& s) { return s.CharLevel; }
std::int64_t PendLevel(const model::CalcState& s) { return s.PendLevel; }
std::int64_t ReSellCount(const model::CalcState& s) { return s.ReSellCount; }
// The cast drops the fraction: the group's rate of 785.45 is compared as 785. The typed rates are
// whole numbers and lose nothing.
std::int64_t Rate(const model::CalcState& s) { return static_cast<std::int64_t>(s.CrystRate); }
std::int64_t SellPrice(const model::CalcState& s) { return s.SellPrice; }

class Answers : public testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, ReadAndRangeRule) {
  const AnswerCase& c = GetParam();
  model::CalcState s = Seller();
  const model::CalcState before = s;
  // Answer works on the state in place, so the copy has to be taken before this call.
  EXPECT_EQ(model::Answer(s, c.dialog, c.typed), c.outcome);
  EXPECT_EQ(c.field(s), c.value);
  // No number, or no change: the state stays exactly as it was.
  if (c.outcome != Outcome::Changed) EXPECT_EQ(s, before);
}

// Spaces are accepted in front of a level and between the digits of a rate, but "20 " is no
// number. The width read depends on the dialog: 4294967300 is too wide for a level, although its
// low 32 bits are a valid 4, while the rate takes the highest 64-bit number and clamps it. For the
// wanted income, 147 is what the current price of 164 already nets after a tax of 17 (16.4 rounded
// up), so nothing happens.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, Answers,
    testing::Values(
        AnswerCase{"char_level_taken", Dialog::CharLevel, "79", Outcome::Changed, CharLevel, 79},
        AnswerCase{"char_level_leading_spaces_and_sign", Dialog::CharLevel, "  +20", Outcome::Changed,
                   CharLevel, 20},
        AnswerCase{"char_level_out_of_range_keeps_the_level", Dialog::CharLevel, "80", Outcome::Changed,
                   CharLevel, 4},
        AnswerCase{"char_level_again_replaces_a_typed_rate", Dialog::CharLevel, "3", Outcome::Changed, Rate,
                   785},
        AnswerCase{"char_level_word", Dialog::CharLevel, "abc", Outcome::NotANumber, CharLevel, 4},
        AnswerCase{"char_level_trailing_space", Dialog::CharLevel, "20 ", Outcome::NotANumber, CharLevel, 4},
        AnswerCase{"char_level_beyond_32_bits", Dialog::CharLevel, "4294967300", Outcome::NotANumber,
                   CharLevel, 4},
        AnswerCase{"pendant_level_top", Dialog::PendLevel, "96", Outcome::Changed, PendLevel, 96},
        AnswerCase{"pendant_level_above_top_changes_nothing", Dialog::PendLevel, "97", Outcome::Unchanged,
                   PendLevel, 50},
        AnswerCase{"pendant_level_zero_changes_nothing", Dialog::PendLevel, "0", Outcome::Unchanged,
                   PendLevel, 50},
        AnswerCase{"pendant_level_same_changes_nothing", Dialog::PendLevel, "50", Outcome::Unchanged,
                   PendLevel, 50},
        AnswerCase{"pendant_level_empty", Dialog::PendLevel, "", Outcome::NotANumber, PendLevel, 50},
        AnswerCase{"resales_none_left", Dialog::ReSellCount, "0", Outcome::Changed, ReSellCount, 0},
        AnswerCase{"resales_out_of_range_still_refreshes", Dialog::ReSellCount, "11", Outcome::Changed,
                   ReSellCount, 7},
        AnswerCase{"resales_negative", Dialog::ReSellCount, "-1", Outcome::Changed, ReSellCount, 7},
        AnswerCase{"rate_with_digit_groups", Dialog::CrystRate, "12 345", Outcome::Changed, Rate, 12345},
        AnswerCase{"rate_clamped_above", Dialog::CrystRate, "10000000", Outcome::Changed, Rate, 9999999},
        AnswerCase{"rate_clamped_at_64_bits", Dialog::CrystRate, "9223372036854775807", Outcome::Changed,
                   Rate, 9999999},
        AnswerCase{"rate_clamped_below", Dialog::CrystRate, "-5", Outcome::Changed, Rate, 1},
        AnswerCase{"rate_beyond_64_bits", Dialog::CrystRate, "123 456 789 012 345 678 901",
                   Outcome::NotANumber, Rate, 1000},
        AnswerCase{"rate_spaces_only", Dialog::CrystRate, "   ", Outcome::NotANumber, Rate, 1000},
        // The band is 164 to 615 crystals at 10 %: 334 pays 34 and nets 300,
        // 333 pays 34 too and nets 299; the top nets 553.
        AnswerCase{"wanted_income_lowest_price_that_nets_it", Dialog::WantedIncome, "300", Outcome::Changed,
                   SellPrice, 334},
        AnswerCase{"wanted_income_with_digit_groups_beyond_the_top", Dialog::WantedIncome, "1 000",
                   Outcome::Changed, SellPrice, 615},
        AnswerCase{"wanted_income_below_the_bottom_settles_at_the_bottom", Dialog::WantedIncome, "1",
                   Outcome::Changed, SellPrice, 164},
        AnswerCase{"wanted_income_zero_is_no_aim", Dialog::WantedIncome, "0", Outcome::Unchanged, SellPrice,
                   164},
        AnswerCase{"wanted_income_negative_is_no_aim", Dialog::WantedIncome, "-5", Outcome::Unchanged,
                   SellPrice, 164},
        AnswerCase{"wanted_income_already_netted_keeps_the_price", Dialog::WantedIncome, "147",
                   Outcome::Unchanged, SellPrice, 164},
        AnswerCase{"wanted_income_junk", Dialog::WantedIncome, "5k", Outcome::NotANumber, SellPrice, 164}),
    [](const auto& info) { return std::string(info.param.rule); });

// A character level given before the question (on the command line) stands
// for the answer only where the question would take it as it is; otherwise
// the question is asked. Either way the level is the one answering would give.
struct GivenLevelCase {
  const char* typed;
  // Whether the given text spares the question. "30" counts as taken although the level does not
  // move, whereas "3" is refused even though answering it would count as Changed.
  bool taken;
  std::int32_t levelAfterAnswer;  // from a seller at level 30
};

class GivenCharLevel : public testing::TestWithParam<GivenLevelCase> {};

TEST_P(GivenCharLevel, StandsForTheAnswerOnlyWhenTheAnswerTakesIt) {
  model::CalcState s = Seller();
  // Level 30 differs from the seller's own 4, so a refused text that keeps the level cannot be
  // mistaken for one that fell to the lowest level.
  ASSERT_EQ(model::AnswerCharLevel(s, "30"), Outcome::Changed);
  const model::CalcState before = s;
  EXPECT_EQ(model::TakesCharLevel(s, GetParam().typed), GetParam().taken);
  // Asking must not alter the state, because the question may still follow and has to start from
  // the same seller.
  EXPECT_TRUE(s == before);
  // The outcome is left unchecked here, since only the level matters: "3" is a number out of range
  // and "abc" is no number, and both leave 30.
  model::AnswerCharLevel(s, GetParam().typed);
  EXPECT_EQ(s.CharLevel, GetParam().levelAfterAnswer);
}

// Both edges are covered: 4 and 79 are taken, 3 and 80 are not. No name generator is given, so the
// tests are numbered; texts such as "-50" or the empty one could not serve as names.
INSTANTIATE_TEST_SUITE_P(Answers, GivenCharLevel,
                         testing::Values(GivenLevelCase{"50", true, 50}, GivenLevelCase{"4", true, 4},
                                         GivenLevelCase{"79", true, 79}, GivenLevelCase{"30", true, 30},
                                         GivenLevelCase{"3", false, 30}, GivenLevelCase{"80", false, 30},
                                         GivenLevelCase{"-50", false, 30}, GivenLevelCase{"abc", false, 30},
                                         GivenLevelCase{"", false, 30}, GivenLevelCase{"5k", false, 30},
                                         GivenLevelCase{"99999999999", false, 30}));

TEST(Answers, CurrentValueIsTheDefaultAnswer) {
  model::CalcState s = Seller();
  EXPECT_EQ(model::CurrentAnswer(s, Dialog::CharLevel), 4);
  EXPECT_EQ(model::CurrentAnswer(s, Dialog::PendLevel), 50);
  EXPECT_EQ(model::CurrentAnswer(s, Dialog::ReSellCount), 7);
  EXPECT_EQ(model::CurrentAnswer(s, Dialog::CrystRate), 1000);
  // The default is the income of the current price, 147 for this seller. Sent back as the answer
  // it is already netted, so confirming it keeps the price.
  EXPECT_EQ(model::CurrentAnswer(s, Dialog::WantedIncome), s.Income);
  // Cancel on the group's rate of 785.45... types 785.
  EXPECT_EQ(model::CurrentAnswer(model::CalcState{}, Dialog::CrystRate), 785);
}

// Each dialog is asked about by name, so a dialog added later needs a line of its own here to have
// its behaviour held.
TEST(Answers, OnlyTheRateAndTheWantedIncomeStopWithoutTheirBox) {
  EXPECT_TRUE(model::GoesOnWithoutBox(Dialog::CharLevel));
  EXPECT_TRUE(model::GoesOnWithoutBox(Dialog::PendLevel));
  EXPECT_TRUE(model::GoesOnWithoutBox(Dialog::ReSellCount));
  EXPECT_FALSE(model::GoesOnWithoutBox(Dialog::CrystRate));
  EXPECT_FALSE(model::GoesOnWithoutBox(Dialog::WantedIncome));
}

}  // namespace
