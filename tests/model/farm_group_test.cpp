#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/farm_group.h"
#include "model/state.h"

namespace {

struct ZKCase {
  std::int32_t group;
  std::int32_t zk;
};

class ZKTable : public testing::TestWithParam<ZKCase> {};

TEST_P(ZKTable, LooksUpTheGroup) { EXPECT_EQ(model::ZK(GetParam().group), GetParam().zk); }

INSTANTIATE_TEST_SUITE_P(
    FarmGroup, ZKTable,
    testing::Values(ZKCase{1, 480}, ZKCase{4, 960}, ZKCase{7, 1920}, ZKCase{10, 480},
                    ZKCase{14, 480}, ZKCase{15, 5760}, ZKCase{19, 5760}, ZKCase{20, 9600},
                    ZKCase{30, 19200}, ZKCase{35, 25600}, ZKCase{49, 51200},
                    ZKCase{75, 185600}, ZKCase{79, 185600}));

struct LevelCase {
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

INSTANTIATE_TEST_SUITE_P(
    FarmGroup, CharacterLevel,
    testing::Values(LevelCase{4, 4, 6, 785.4545454545455}, LevelCase{6, 4, 6, 785.4545454545455},
                    LevelCase{7, 7, 14, 785.4545454545455}, LevelCase{14, 7, 14, 785.4545454545455},
                    LevelCase{15, 15, 19, 785.4545454545455}, LevelCase{19, 15, 19, 785.4545454545455},
                    LevelCase{20, 20, 24, 785.4545454545455}, LevelCase{25, 25, 29, 785.4545454545455},
                    LevelCase{34, 30, 34, 785.4545454545455}, LevelCase{35, 35, 39, 1047.2727272727273},
                    LevelCase{40, 40, 44, 1570.909090909091}, LevelCase{45, 45, 49, 2094.5454545454545},
                    LevelCase{50, 50, 54, 2880.0}, LevelCase{55, 55, 59, 3665.4545454545455},
                    LevelCase{60, 60, 64, 4450.909090909091}, LevelCase{65, 65, 69, 5498.181818181818},
                    LevelCase{70, 70, 74, 6545.454545454546}, LevelCase{79, 75, 79, 7592.727272727273}),
    [](const auto& info) { return "level_" + std::to_string(info.param.level); });

TEST(FarmGroup, ExtendedRateDiffersFromDoubleWhereTheTableSaysSo) {
  // Worked in double the rates of 25600 and 51200 come out one unit in the last
  // place off; the extended evaluation gives the table's values.
  EXPECT_EQ(model::CrystPrice(35, 0.9), 1047.2727272727273);
  EXPECT_NE(25600.0 / 22 * 0.9, 1047.2727272727273);
  EXPECT_EQ(model::CrystPrice(45, 0.9), 2094.5454545454545);
  EXPECT_NE(51200.0 / 22 * 0.9, 2094.5454545454545);
}

TEST(FarmGroup, StartStateRatesAtTheDefaultGroup) {
  // Not 19200 / 22 = 872.72...: a start whose level answer is rejected still
  // says farmer group 4 and must price at that group's rate.
  const model::CalcState s;
  EXPECT_EQ(s.FarmGroup, 4);
  EXPECT_EQ(s.CrystRate, 785.4545454545455);
  EXPECT_EQ(s.CrystRate, model::CrystPrice(4, 0.9));
}

}  // namespace
