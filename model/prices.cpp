#include "prices.h"

#include "catalogue.h"
#include "numbers.h"
#include "rules.h"
#include "sale.h"
#include "state.h"

namespace model {

namespace {

// Each level up to the last ordinary level costs BPrice, except the step onto
// it, which costs 100 · BPrice; above it each level costs OPrice, except the
// step onto the top level, which costs 100 · OPrice.
PendantValue GeneralValue(std::int32_t Lvl, std::int32_t BPrice, std::int32_t OPrice, std::int32_t MaxLvl,
                          std::int32_t OverLvl) {
  if (Lvl < MaxLvl) return {Lvl * BPrice, Lvl == MaxLvl - 1 ? 100 * BPrice : BPrice};
  std::int64_t V = (MaxLvl + 99) * BPrice + (Lvl - MaxLvl) * OPrice;
  if (Lvl == OverLvl && OverLvl > MaxLvl) V += 99 * OPrice;
  const std::int32_t next = Lvl == OverLvl ? 0 : Lvl == OverLvl - 1 ? 100 * OPrice : OPrice;
  return {V, next};
}

// Pendants whose ordinary levels end at 77 are upgraded differently: the step
// onto 77 costs 77 · BPrice, the step onto the top level OverLvl · OPrice, and
// every level above 77 carries 25 crystals more.
PendantValue Value77(std::int32_t Lvl, std::int32_t BPrice, std::int32_t OPrice, std::int32_t OverLvl) {
  if (Lvl < 77) return {Lvl * BPrice, Lvl == 76 ? 77 * BPrice : BPrice};
  std::int64_t V = 153 * BPrice + (Lvl - 77) * OPrice;
  if (Lvl == OverLvl && OverLvl > 77) V += (OverLvl - 1) * OPrice;
  if (Lvl > 77) V += 25;
  const std::int32_t next = Lvl == OverLvl ? 0 : Lvl == OverLvl - 1 ? OverLvl * OPrice : OPrice;
  return {V, next};
}

}  // namespace

PendantValue PendValue(std::uint8_t Lvl, std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl,
                       std::uint8_t OverLvl) {
  if (MaxLvl == 77) return Value77(Lvl, BPrice, OPrice, OverLvl);
  return GeneralValue(Lvl, BPrice, OPrice, MaxLvl, OverLvl);
}

Extended ResaleFactor(std::int32_t ReSellCount) {
  return 1 - static_cast<Extended>(10 - ReSellCount) * Exactly(GameRules().ResaleStep);
}

void CalcPrices(CalcState& s, std::uint8_t Lvl, std::uint16_t BPrice, std::uint16_t OPrice,
                std::uint8_t MaxLvl, std::uint8_t OverLvl) {
  const std::int64_t R = Round(s.CrystRate);
  const Extended F = ResaleFactor(s.ReSellCount);
  std::int64_t V;

  if (!HasGoldPrice(Lvl)) {
    s.MinGold = -1;
    s.MaxGold = -1;
    V = BPrice;
    s.MaxCrys = Ceil64(F * BPrice);
    const std::int64_t G = BPrice * R;
    s.DuckPrice = Ceil64(F * (static_cast<Extended>(G) * Exactly(GameRules().ShopShare)));
    s.NextUpPrice = MaxLvl > 1 ? BPrice : -1;
  } else {
    const PendantValue value = PendValue(Lvl, BPrice, OPrice, MaxLvl, OverLvl);
    V = value.V;
    s.NextUpPrice = value.NextUpPrice;
    const std::int64_t G = V * R;
    s.MaxCrys = RoundUpHalf(F * static_cast<Extended>(V));
    s.MaxGold = RoundUpHalf(F * static_cast<Extended>(G));
    s.DuckPrice = Ceil64(F * (static_cast<Extended>(G) * Exactly(GameRules().ShopShare)));
  }

  if (OverLvl == 1 || MaxLvl == 1) {
    // A single-level pendant has no band to work out; its lower bound is the
    // smallest price, whatever was priced before.
    s.MinCrys = 1;
    return;
  }
  MinBands(s, V, F, R, Lvl, BPrice, OPrice, MaxLvl, OverLvl);
}

void UpdatePrices(CalcState& s) {
  const TPendStats& row = PendStats[static_cast<std::size_t>(s.PendIndex)];
  CalcPrices(s, static_cast<std::uint8_t>(s.PendLevel), row.BasicPrice, row.OverPrice, row.LastLevel,
             row.Overlevel);
  if (s.MinGold == -1) s.SaleCurrency = 0;
  if (s.SaleCurrency == 0)
    CalcSellTax(s, s.MinCrys);
  else if (s.SaleCurrency == 1)
    CalcSellTax(s, s.MinGold);
}

}  // namespace model
