// The intermediate values the formulas leave in a trace: worked out by hand
// for a few pendants, and always ending in the figures the state holds.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/actions.h"
#include "model/numbers.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/trace.h"

namespace {

using model::Extended;

Extended Ext(double x) { return static_cast<Extended>(x); }

// Кристахап (BasicPrice 25, OverPrice 50, ordinary levels to 77, top 100) at
// level 78, ten resales, farmer group 50:
//   value 153 · 25 + 50 + 25 = 3 900; rate 70 400 / 22 · 0.9 = 2 880;
//   class 50, not the top level: a = 78 / 2 = 39, b = 10 · 50 = 500,
//   d = (78 − 1) · 1 / 2 = 38.5 (group above 30);
//   crystal base 3 900 / 4 + 39 = 1 014; gold base 2 880 · 3 850 / 4 + 500 +
//   38.5 = 2 772 538.5, rounded 2 772 539; shop 11 232 000 / 4 = 2 808 000.
TEST(Trace, KristakhapAtLevel78InGroup50) {
  model::CalcState s;
  model::ChoosePendant(s, 17);
  model::SetPendLevel(s, 78);
  model::SetCharLevel(s, 50);
  const model::PriceTrace t = model::TracePrices(s);
  EXPECT_EQ(t.V, 3900);
  EXPECT_EQ(t.R, 2880);
  EXPECT_EQ(t.F, Ext(1));
  EXPECT_EQ(t.G, 11232000);
  EXPECT_EQ(t.MaxCrysExact, Ext(3900));
  EXPECT_EQ(t.MaxGoldExact, Ext(11232000));
  EXPECT_EQ(t.ShopGold, Ext(2808000));
  EXPECT_FALSE(t.SingleLevel);
  ASSERT_TRUE(t.Lower.has_value());
  EXPECT_EQ(t.Lower->PriceClass, 50);
  EXPECT_FALSE(t.Lower->Top);
  EXPECT_EQ(t.Lower->A, Ext(39));
  EXPECT_EQ(t.Lower->B, Ext(500));
  EXPECT_EQ(t.Lower->D, Ext(38.5));
  EXPECT_EQ(t.Lower->CrysBase, Ext(1014));
  EXPECT_EQ(t.Lower->C, 1014);
  EXPECT_EQ(t.Lower->GoldQuarter, Ext(962.5));
  EXPECT_EQ(t.Lower->GoldBase, Ext(2772538.5));
  EXPECT_EQ(t.Lower->G, 2772539);
  EXPECT_FALSE(t.Lower->GoldClosed);
  EXPECT_EQ(s.MinCrys, 1014);
  EXPECT_EQ(s.MinGold, 2772539);
  EXPECT_EQ(s.DuckPrice, 2808000);

  const model::RateTrace rate = model::TraceCrystRate(50, 0.9);
  EXPECT_EQ(rate.PricedAs, 50);
  EXPECT_EQ(rate.TableValue, 70400);
  EXPECT_EQ(rate.Divisor, 22);
  EXPECT_EQ(rate.Quotient, Ext(3200));
  EXPECT_EQ(rate.Rate, s.CrystRate);
}

// Антипуг (price figure 5) at level 1 in group 4, priced as group 30:
// 19 200 / 22 · 0.9 = 785.45…, rounded 785; the value is the figure, 5, and
// its gold value 3 925; the shop pays 3 925 / 4 = 981.25, rounded up 982;
// class 5 below the top: a = −1 / 4, so the crystal base is 1.25 − 0.25 = 1.
TEST(Trace, AntipugAtLevel1) {
  model::CalcState s;
  model::ChoosePendant(s, 3);
  const model::PriceTrace t = model::TracePrices(s);
  EXPECT_EQ(t.V, 5);
  EXPECT_EQ(t.R, 785);
  EXPECT_EQ(t.G, 3925);
  EXPECT_EQ(t.MaxCrysExact, Ext(5));
  EXPECT_EQ(t.ShopGold, Ext(981.25));
  EXPECT_EQ(t.ShopExact, Ext(981.25));
  EXPECT_EQ(s.DuckPrice, 982);
  ASSERT_TRUE(t.Lower.has_value());
  EXPECT_EQ(t.Lower->A, Ext(-0.25));
  EXPECT_EQ(t.Lower->CrysBase, Ext(1));
  EXPECT_EQ(t.Lower->G, 0);  // no gold price at level 1
  const model::RateTrace rate = model::TraceCrystRate(s.FarmGroup, 0.9);
  EXPECT_EQ(rate.PricedAs, 30);
  EXPECT_EQ(rate.TableValue, 19200);
}

// A trace is what the state was priced with, for every pendant and level,
// with and without used resales, at a typed rate that closes the gold band.
TEST(Trace, EndsInTheStatesFigures) {
  for (std::int32_t pendant = 0; pendant < 39; ++pendant) {
    for (std::int32_t level : {1, 2, 50, 77, 78, 100}) {
      for (std::int32_t resales : {10, 3}) {
        for (std::int64_t rate : {0, 3}) {
          model::CalcState s;
          model::ChoosePendant(s, pendant);
          model::SetPendLevel(s, level);
          model::SetReSellCount(s, resales);
          if (rate) model::SetCrystRate(s, rate);
          const model::PriceTrace t = model::TracePrices(s);
          SCOPED_TRACE(std::to_string(pendant) + " level " + std::to_string(s.PendLevel));
          EXPECT_EQ(t.R, model::Round(s.CrystRate));
          EXPECT_EQ(model::Ceil64(t.ShopExact), s.DuckPrice);
          if (s.PendLevel == 1) {
            EXPECT_EQ(model::Ceil64(t.MaxCrysExact), s.MaxCrys);
          } else {
            EXPECT_EQ(model::RoundUpHalf(t.MaxCrysExact), s.MaxCrys);
            EXPECT_EQ(model::RoundUpHalf(t.MaxGoldExact), s.MaxGold);
          }
          if (t.SingleLevel) {
            EXPECT_EQ(s.MinCrys, 1);
            continue;
          }
          ASSERT_TRUE(t.Lower.has_value());
          EXPECT_EQ(model::RoundUpHalf(t.Lower->MinCrysExact), s.MinCrys);
          if (s.PendLevel > 1)
            EXPECT_EQ(t.Lower->GoldClosed ? s.MaxGold : model::RoundUpHalf(t.Lower->MinGoldExact), s.MinGold);
        }
      }
    }
  }
}

// At 15 % the share lies a hair above 0.15: a price of 100 is taxed a hair
// over 15, which rounds up to 16.
TEST(Trace, SaleTaxBeforeRoundingUp) {
  model::CalcState s;
  s.TaxPercent = 15;
  model::CalcSellTax(s, 100);
  const model::SaleTrace t = model::TraceSale(s);
  EXPECT_GT(t.Share, Ext(0.15L));
  EXPECT_GT(t.Tax, Ext(15));
  EXPECT_EQ(model::Round(t.Tax), 15);
  EXPECT_EQ(s.SellTax, 16);
  s.TaxPercent = 22.5;
  model::CalcSellTax(s, 1000);
  EXPECT_EQ(model::TraceSale(s).Tax, Ext(225));
}

}  // namespace
