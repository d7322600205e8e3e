/*
 * Checks how a character level gives a farmer group, how the group gives a crystal rate, and the
 * ZK lookup by group. Table rows carry their rule as text and the naming lambda makes it the
 * test's name, so it must be unique in its suite and hold only letters, digits and underscores.
 * Rates are compared with EXPECT_EQ and not with a tolerance, because a difference in the last bit
 * is just what the extended evaluation decides.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/farm_group.h"
#include "model/state.h"

namespace {

struct ZKCase {
  const char* rule;
  std::int32_t group;
  std::int32_t zk;
};

class ZKTable : public testing::TestWithParam<ZKCase> {};

TEST_P(ZKTable, LooksUpTheGroup) { EXPECT_EQ(model::ZK(GetParam().group), GetParam().zk); }

// Below 15 the rows expect own entries for 1, 4 and 7 only. From 15 on the whole-number quotient
// picks the entry: 19 / 5 = 3 shares with 15 / 5 = 3, and 79 / 5 = 15 shares with 75.
INSTANTIATE_TEST_SUITE_P(FarmGroup, ZKTable,
                         testing::Values(ZKCase{"group_1_has_its_own_entry", 1, 480},
                                         ZKCase{"group_4_has_its_own_entry", 4, 960},
                                         ZKCase{"group_7_has_its_own_entry", 7, 1920},
                                         ZKCase{"other_groups_below_15_take_480", 10, 480},
                                         ZKCase{"group_14_is_still_below_15", 14, 480},
                                         ZKCase{"from_15_the_group_divided_by_5_indexes", 15, 5760},
                                         ZKCase{"group_19_shares_the_entry_of_15", 19, 5760},
                                         ZKCase{"group_20_starts_the_next_entry", 20, 9600},
                                         ZKCase{"group_30_is_the_floor_of_the_rate", 30, 19200},
                                         ZKCase{"group_35_is_the_first_above_the_floor", 35, 25600},
                                         ZKCase{"group_49_shares_the_entry_of_45", 49, 51200},
                                         ZKCase{"group_75_is_the_last_entry", 75, 185600},
                                         ZKCase{"level_79_is_still_the_last_entry", 79, 185600}),
                         [](const auto& info) { return std::string(info.param.rule); });

// A group is named by the lowest level in it, and top is the highest: level 34 gives group 30 and
// top 34.
struct LevelCase {
  const char* rule;
  std::int32_t level;
  std::int32_t group;
  std::int32_t top;
  double rate;
};

class CharacterLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(CharacterLevel, GivesGroupAndExactRate) {
  const auto& c = GetParam();
  model::CalcState s;
  s.CrystRate = 12345;  // a typed rate is always replaced
  model::ApplyCharLevel(s, c.level);
  EXPECT_EQ(s.CharLevel, c.level);
  EXPECT_EQ(s.FarmGroup, c.group);
  EXPECT_EQ(model::FarmGroupTop(s.FarmGroup), c.top);
  EXPECT_EQ(s.CrystRate, c.rate);  // bit-exact doubles
}

// 19200 / 22 x 0.9, the rate of group 30. Only the rate has this floor, the lookup has not: ZK(4)
// stays 960, which would price at about 39.27.
constexpr double kFloorRate = 785.4545454545455;  // every group below 35

INSTANTIATE_TEST_SUITE_P(
    FarmGroup, CharacterLevel,
    testing::Values(LevelCase{"level_4_is_group_4", 4, 4, 6, kFloorRate},
                    LevelCase{"level_6_is_still_group_4", 6, 4, 6, kFloorRate},
                    LevelCase{"level_7_starts_group_7", 7, 7, 14, kFloorRate},
                    LevelCase{"level_14_is_still_group_7", 14, 7, 14, kFloorRate},
                    LevelCase{"from_15_groups_go_by_fives", 15, 15, 19, kFloorRate},
                    LevelCase{"level_19_is_still_group_15", 19, 15, 19, kFloorRate},
                    LevelCase{"level_20_is_the_guild_group", 20, 20, 24, kFloorRate},
                    LevelCase{"group_25_is_priced_like_group_30", 25, 25, 29, kFloorRate},
                    LevelCase{"level_34_is_the_last_at_the_floor_rate", 34, 30, 34, kFloorRate},
                    LevelCase{"level_35_has_a_rate_of_its_own", 35, 35, 39, 1047.2727272727273},
                    LevelCase{"group_40_has_the_rate_of_its_entry", 40, 40, 44, 1570.909090909091},
                    LevelCase{"group_45_extended_rate_differs_from_double", 45, 45, 49, 2094.5454545454545},
                    LevelCase{"group_50_rate_is_whole", 50, 50, 54, 2880.0},
                    LevelCase{"group_55_has_the_rate_of_its_entry", 55, 55, 59, 3665.4545454545455},
                    LevelCase{"group_60_has_the_rate_of_its_entry", 60, 60, 64, 4450.909090909091},
                    LevelCase{"group_65_has_the_rate_of_its_entry", 65, 65, 69, 5498.181818181818},
                    LevelCase{"group_70_has_the_rate_of_its_entry", 70, 70, 74, 6545.454545454546},
                    LevelCase{"level_79_is_group_75", 79, 75, 79, 7592.727272727273}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(FarmGroup, ExtendedRateDiffersFromDoubleWhereTheTableSaysSo) {
  // Worked in double the rates of 25600 and 51200 come out one unit in the last
  // place off; the extended evaluation gives the table's values.
  EXPECT_EQ(model::CrystPrice(35, 0.9), 1047.2727272727273);
  // Pins the plain double result as different, so that moving CrystPrice to double arithmetic
  // cannot pass unnoticed. 25600 / 22 is not exact, so the precision at which it is rounded
  // decides the last bit.
  EXPECT_NE(25600.0 / 22 * 0.9, 1047.2727272727273);
  EXPECT_EQ(model::CrystPrice(45, 0.9), 2094.5454545454545);
  EXPECT_NE(51200.0 / 22 * 0.9, 2094.5454545454545);
}

TEST(FarmGroup, StartStateRatesAtTheDefaultGroup) {
  // Not 19200 / 22 = 872.72...: a start whose level answer is rejected still
  // says farmer group 4 and must price at that group's rate.
  const model::CalcState s;
  // No level is applied here, so these are the values a default-constructed state holds.
  EXPECT_EQ(s.FarmGroup, 4);
  EXPECT_EQ(s.CrystRate, 785.4545454545455);
  // Ties the default to the function as well as to the literal, so neither can change alone.
  EXPECT_EQ(s.CrystRate, model::CrystPrice(4, 0.9));
}

}  // namespace
