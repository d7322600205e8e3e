#include "prices.h"

#include "catalogue.h"
#include "numbers.h"
#include "rules.h"
#include "sale.h"
#include "state.h"
#include "trace.h"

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
                std::uint8_t MaxLvl, std::uint8_t OverLvl, PriceTrace* trace) {
  const std::int64_t R = Round(s.CrystRate);
  const Extended F = ResaleFactor(s.ReSellCount);
  std::int64_t V;
  std::int64_t G;
  Extended maxCrys;
  Extended maxGold = 0;

  if (!HasGoldPrice(Lvl)) {
    s.MinGold = -1;
    s.MaxGold = -1;
    V = BPrice;
    maxCrys = F * BPrice;
    s.MaxCrys = Ceil64(maxCrys);
    G = BPrice * R;
    s.NextUpPrice = MaxLvl > 1 ? BPrice : -1;
  } else {
    const PendantValue value = PendValue(Lvl, BPrice, OPrice, MaxLvl, OverLvl);
    V = value.V;
    s.NextUpPrice = value.NextUpPrice;
    G = V * R;
    maxCrys = F * static_cast<Extended>(V);
    maxGold = F * static_cast<Extended>(G);
    s.MaxCrys = RoundUpHalf(maxCrys);
    s.MaxGold = RoundUpHalf(maxGold);
  }
  const Extended shopGold = static_cast<Extended>(G) * Exactly(GameRules().ShopShare);
  const Extended shop = F * shopGold;
  s.DuckPrice = Ceil64(shop);

  const bool singleLevel = OverLvl == 1 || MaxLvl == 1;
  if (trace) {
    *trace = PriceTrace{.R = R,
                        .F = F,
                        .V = V,
                        .G = G,
                        .MaxCrysExact = maxCrys,
                        .MaxGoldExact = maxGold,
                        .ShopGold = shopGold,
                        .ShopExact = shop,
                        .SingleLevel = singleLevel,
                        .Lower = std::nullopt};
  }
  if (singleLevel) {
    // A single-level pendant has no band to work out; its lower bound is the
    // smallest price, whatever was priced before.
    s.MinCrys = 1;
    return;
  }
  MinBands(s, V, F, R, Lvl, BPrice, OPrice, MaxLvl, OverLvl, trace ? &trace->Lower : nullptr);
}

namespace {

void PriceChosenPendant(CalcState& s, PriceTrace* trace) {
  const TPendStats& row = PendStats[static_cast<std::size_t>(s.PendIndex)];
  CalcPrices(s, static_cast<std::uint8_t>(s.PendLevel), row.BasicPrice, row.OverPrice, row.LastLevel,
             row.Overlevel, trace);
}

}  // namespace

PriceTrace TracePrices(const CalcState& s) {
  CalcState priced = s;
  PriceTrace trace;
  PriceChosenPendant(priced, &trace);
  return trace;
}

void UpdatePrices(CalcState& s) {
  PriceChosenPendant(s, nullptr);
  if (s.MinGold == -1) s.SaleCurrency = 0;
  if (s.SaleCurrency == 0)
    CalcSellTax(s, s.MinCrys);
  else if (s.SaleCurrency == 1)
    CalcSellTax(s, s.MinGold);
}

}  // namespace model
