#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "model/catalogue.h"
#include "model/entry.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"

// The conversions to whole numbers give no value outside the 64-bit range (the
// x87 answers "integer indefinite", the software type the same bits), so the
// model never asks for one: the largest crystal rate, the most valuable
// pendants and the highest tax keep every figure far inside. Both types run
// this test, each in its own build.

namespace {

constexpr std::int64_t kHeadroom = std::int64_t{1} << 53;

TEST(RangeGuard, LargestInputsStayFarInsideInt64) {
  for (std::size_t row = 0; row < model::PendStats.size(); ++row) {
    const auto& p = model::PendStats[row];
    for (int level = 1; level <= p.Overlevel; ++level) {
      model::CalcState s;
      s.ReSellCount = model::kMaxReSellCount;
      s.CrystRate = static_cast<double>(model::kMaxCrystRate);
      s.FarmGroup = 79;
      s.TaxPercent = 30;
      s.SaleCurrency = 1;
      model::CalcPrices(s, static_cast<std::uint8_t>(level), p.BasicPrice, p.OverPrice, p.LastLevel,
                        p.Overlevel);
      for (const std::int64_t v : {s.MinCrys, s.MaxCrys, s.MinGold, s.MaxGold, s.DuckPrice}) {
        EXPECT_LT(v, kHeadroom) << p.PendName << " " << level;
        EXPECT_NE(v, std::numeric_limits<std::int64_t>::min()) << p.PendName << " " << level;
      }
      if (level == 1) continue;
      // The largest price that can be typed, brought into the gold band.
      model::CalcSellTax(s, model::ClampSellPrice(s, std::numeric_limits<std::int64_t>::max()));
      EXPECT_EQ(s.SellPrice, s.MaxGold);
      EXPECT_GT(s.SellTax, 0);
      EXPECT_LT(s.SellTax, s.SellPrice);
    }
  }
}

}  // namespace
