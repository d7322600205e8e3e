#pragma once

#include <cstdint>
#include <optional>

#include "extended.h"

namespace model {

struct CalcState;
struct LowerBandTrace;
struct PriceTrace;

// Works out, for one pendant at level Lvl with the resales it has left, its upper
// crystal and gold bounds, the shop price and the next upgrade's price, then the
// lower bounds. Reads ReSellCount, CrystRate and FarmGroup; writes NextUpPrice,
// MaxCrys, MaxGold, DuckPrice, MinGold and MinCrys, and, when given a trace,
// the intermediate values on the way (trace.h).
void CalcPrices(CalcState& s, std::uint8_t Lvl, std::uint16_t BPrice, std::uint16_t OPrice,
                std::uint8_t MaxLvl, std::uint8_t OverLvl, PriceTrace* trace = nullptr);

// 1 - (10 - ReSellCount) · the rules' resale step (0.06): each used resale
// takes that share of the full value.
Extended ResaleFactor(std::int32_t ReSellCount);

// The pendant's value in crystals at level Lvl (its level-1 price plus every
// upgrade up to Lvl) and the price of its next upgrade, for levels above 1.
struct PendantValue {
  std::int64_t V;
  std::int32_t NextUpPrice;  // 0 at the top level
};
PendantValue PendValue(std::uint8_t Lvl, std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl,
                       std::uint8_t OverLvl);

// Level 1 has no gold price: its gold band holds -1 and its sale is in
// crystals. For levels from 1 on.
inline bool HasGoldPrice(std::int32_t level) { return level > 1; }

// The rounded bases of the lower bounds, before the resale factor: c in crystals
// and, above level 1, g in gold (0 at level 1). Nothing for a price figure that is
// not one of the price classes 3, 5, 10, 15, 20, 25 and 50.
struct BandBases {
  std::int64_t c;
  std::int64_t g;
};
std::optional<BandBases> LowerBandBases(std::int64_t V, std::int64_t R, std::uint8_t Lvl,
                                        std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl,
                                        std::uint8_t OverLvl, std::int32_t FarmGroup);

// The lower bounds: the last step of CalcPrices, for pendants with more than one
// level. V is the pendant's value, F its resale factor, R the rounded crystal rate.
// A trace given is set to the steps, and left empty without a price class.
void MinBands(CalcState& s, std::int64_t V, Extended F, std::int64_t R, std::uint8_t Lvl,
              std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl, std::uint8_t OverLvl,
              std::optional<LowerBandTrace>* trace = nullptr);

// The model's half of a display refresh: prices of the chosen pendant, crystals
// forced while there is no gold price, and the sale restarted at the lower bound
// of the chosen currency.
void UpdatePrices(CalcState& s);

}  // namespace model
