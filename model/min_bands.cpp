#include <algorithm>
#include <optional>

#include "numbers.h"
#include "prices.h"
#include "state.h"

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
                                    bool top, bool singleTier, std::int32_t FarmGroup) {
  // Sellers above farmer group 30 shift the gold bound the other way.
  const double S = FarmGroup > 30 ? 1.0 : -1.0;
  Addends row;
  if (!RowFor(P, top, Lvl, S, singleTier, row)) return std::nullopt;

  BandBases bases{RoundUpHalf(static_cast<Extended>(V) * kQuarter + row.a), 0};
  if (HasGoldPrice(Lvl)) {
    const Extended quarter = static_cast<Extended>(V - P) * kQuarter;
    bases.g = RoundUpHalf(static_cast<Extended>(R) * quarter + row.b + row.d);
  }
  return bases;
}

}  // namespace

std::optional<BandBases> LowerBandBases(std::int64_t V, std::int64_t R, std::uint8_t Lvl,
                                        std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl,
                                        std::uint8_t OverLvl, std::int32_t FarmGroup) {
  const bool singleTier = OverLvl == MaxLvl;
  // The levels up to the last ordinary one of a two-tier pendant follow its
  // BasicPrice; all others, and a BasicPrice outside the classes, its OverPrice.
  if (MaxLvl < OverLvl && Lvl <= MaxLvl) {
    if (auto bases = BasesOfRow(V, R, Lvl, BPrice, Lvl == MaxLvl, singleTier, FarmGroup)) return bases;
  }
  return BasesOfRow(V, R, Lvl, OPrice, Lvl == OverLvl, singleTier, FarmGroup);
}

void MinBands(CalcState& s, std::int64_t V, Extended F, std::int64_t R, std::uint8_t Lvl,
              std::uint16_t BPrice, std::uint16_t OPrice, std::uint8_t MaxLvl, std::uint8_t OverLvl) {
  const auto bases = LowerBandBases(V, R, Lvl, BPrice, OPrice, MaxLvl, OverLvl, s.FarmGroup);
  if (!bases) return;  // no price class: the bounds stay as they were
  s.MinCrys = RoundUpHalf(static_cast<Extended>(bases->c) * F);
  if (!HasGoldPrice(Lvl)) return;
  // The gold base holds a fixed amount of gold besides the value at the rate,
  // so at a typed rate of a few gold per crystal it outgrows the whole value in
  // gold. A lower end above the upper end would settle every sale above the
  // highest price: the band closes at its upper end instead.
  s.MinGold = std::min(RoundUpHalf(static_cast<Extended>(bases->g) * F), s.MaxGold);
}

}  // namespace model
