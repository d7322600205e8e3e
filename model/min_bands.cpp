#include <algorithm>
#include <optional>

#include "numbers.h"
#include "prices.h"
#include "state.h"
#include "trace.h"

namespace model {

namespace {

// The addends of one price class: a shifts the crystal base, b and d the gold
// base; d is the level term whose sign follows the seller's farmer group.
struct Addends {
  Extended a;
  Extended b;
  Extended d;
};

// The row of price class P, top-level or lower-level variant. L is the level,
// S the group sign. The addends are each worked out on their own, in extended.
bool RowFor(std::uint16_t P, bool top, std::int32_t L, double S, bool singleTier, Addends& row) {
  const Extended l = L;
  const Extended groupTerm = static_cast<Extended>(L - 1) * S;
  const Extended tenP = 10 * P;
  switch (P) {
    case 3:
      row = top ? Addends{49, tenP, -((l * S) / 2)} : Addends{l / 4, tenP, -((l * S) / 4)};
      return true;
    case 5:
    case 25:
      row = top ? Addends{-50, tenP, groupTerm / 2} : Addends{-(l / 4), tenP, groupTerm / 4};
      return true;
    case 10:
      row = top ? Addends{99, tenP, -groupTerm} : Addends{l / 2, tenP, -(groupTerm / 2)};
      return true;
    case 15: {
      const Extended thirdOfTenP = tenP / 3;
      row = top ? Addends{50, thirdOfTenP, -((S * static_cast<Extended>(99)) / 2)}
                : Addends{l / 4, thirdOfTenP, -(groupTerm / 4)};
      return true;
    }
    case 20:
      row = top ? Addends{0, tenP, -(groupTerm / 2)} : Addends{0, tenP, -(groupTerm / 4)};
      return true;
    case 50:
      row = top ? Addends{99, tenP, groupTerm}
                : Addends{l / 2, singleTier ? Extended(5 * P) : tenP, groupTerm / 2};
      return true;
    default:
      return false;
  }
}

std::optional<BandBases> BasesOfRow(std::int64_t V, std::int64_t R, std::uint8_t Lvl, std::uint16_t P,
                                    bool top, bool singleTier, std::int32_t FarmGroup, LowerBandTrace* trace) {
  // Sellers above farmer group 30 shift the gold bound the other way.
  const double S = FarmGroup > 30 ? 1.0 : -1.0;
  Addends row;
  if (!RowFor(P, top, Lvl, S, singleTier, row)) return std::nullopt;

  const Extended crysBase = static_cast<Extended>(V) * kQuarter + row.a;
  BandBases bases{RoundUpHalf(crysBase), 0};
  Extended quarter = 0;
  Extended goldBase = 0;
  if (HasGoldPrice(Lvl)) {
    quarter = static_cast<Extended>(V - P) * kQuarter;
    goldBase = static_cast<Extended>(R) * quarter + row.b + row.d;
    bases.g = RoundUpHalf(goldBase);
  }
  if (trace) {
    *trace = LowerBandTrace{.PriceClass = P,
                            .Top = top,
                            .A = row.a,
                            .B = row.b,
                            .D = row.d,
                            .CrysBase = crysBase,
                            .C = bases.c,
                            .GoldQuarter = quarter,
                            .GoldBase = goldBase,
                            .G = bases.g,
                            .MinCrysExact = 0,
                            .MinGoldExact = 0,
                            .MinGoldRound = 0,
                            .GoldClosed = false};
  }
  return bases;
}

std::optional<BandBases> Bases(std::int64_t V, std::int64_t R, std::uint8_t Lvl, std::uint16_t BPrice,
                               std::uint16_t OPrice, std::uint8_t MaxLvl, std::uint8_t OverLvl,
                               std::int32_t FarmGroup, LowerBandTrace* trace) {
  const bool singleTier = OverLvl == MaxLvl;
  // The levels up to the last ordinary one of a two-tier pendant follow its
  // BasicPrice; all others, and a BasicPrice outside the classes, its OverPrice.
  if (MaxLvl < OverLvl && Lvl <= MaxLvl) {
    if (auto bases = BasesOfRow(V, R, Lvl, BPrice, Lvl == MaxLvl, singleTier, FarmGroup, trace)) return bases;
  }
  return BasesOfRow(V, R, Lvl, OPrice, Lvl == OverLvl, singleTier, FarmGroup, trace);
}

}  // namespace

std::optional<BandBases> LowerBandBases(std::int64_t V, std::int64_t R, std::uint8_t Lvl,
                                        std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl,
                                        std::uint8_t OverLvl, std::int32_t FarmGroup) {
  return Bases(V, R, Lvl, BPrice, OPrice, MaxLvl, OverLvl, FarmGroup, nullptr);
}

void MinBands(CalcState& s, std::int64_t V, Extended F, std::int64_t R, std::uint8_t Lvl,
              std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl, std::uint8_t OverLvl,
              std::optional<LowerBandTrace>* trace) {
  LowerBandTrace steps;
  const auto bases = Bases(V, R, Lvl, BPrice, OPrice, MaxLvl, OverLvl, s.FarmGroup, trace ? &steps : nullptr);
  if (!bases) return;  // no price class: the bounds stay as they were
  const Extended minCrys = static_cast<Extended>(bases->c) * F;
  s.MinCrys = RoundUpHalf(minCrys);
  if (trace) {
    steps.MinCrysExact = minCrys;
    *trace = steps;
  }
  if (!HasGoldPrice(Lvl)) return;
  // The gold base holds a fixed amount of gold besides the value at the rate,
  // so at a typed rate of a few gold per crystal it outgrows the whole value in
  // gold. A lower end above the upper end would settle every sale above the
  // highest price: the band closes at its upper end instead.
  const Extended minGold = static_cast<Extended>(bases->g) * F;
  const std::int64_t rounded = RoundUpHalf(minGold);
  s.MinGold = std::min(rounded, s.MaxGold);
  if (trace) {
    (*trace)->MinGoldExact = minGold;
    (*trace)->MinGoldRound = rounded;
    (*trace)->GoldClosed = rounded > s.MaxGold;
  }
}

}  // namespace model
