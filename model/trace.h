#pragma once

// The intermediate values of one pricing and of one sale, as the formulas met
// them: what the explanation of a figure shows. The formulas fill them in
// themselves while they work (CalcPrices, MinBands, CalcSellTax, CrystPrice),
// so every step of an explanation is the model's own number, never one worked
// out again beside it.

#include <cstdint>
#include <optional>

#include "extended.h"

namespace model {

struct CalcState;

// The crystal rate of a farmer group: its table value over the divisor, times
// the factor, rounded to a double.
struct RateTrace {
  std::int32_t PricedAs;    // the group whose table value counts: groups below the lowest priced one take its
  std::int32_t TableValue;  // ZK of that group
  std::int32_t Divisor;
  Extended Quotient;  // TableValue / Divisor
  double Factor;
  double Rate;
};

// The lower bounds: the price class's row and the two bases before the resale
// factor.
struct LowerBandTrace {
  std::uint16_t PriceClass;  // the price figure whose row counts
  bool Top;                  // the row of the top level
  Extended A;                // the crystal addend
  Extended B;                // the gold addends: fixed, and the level term
  Extended D;
  Extended CrysBase;  // V / 4 + A
  std::int64_t C;     // rounded, halves up
  Extended GoldQuarter;  // (V − class) / 4
  Extended GoldBase;     // R · GoldQuarter + B + D
  std::int64_t G;        // rounded, halves up; 0 without a gold price
  Extended MinCrysExact;  // C · F
  Extended MinGoldExact;      // G · F
  std::int64_t MinGoldRound;  // rounded, halves up, before the band is closed
  bool GoldClosed;            // the gold band closed at its upper end
};

struct PriceTrace {
  std::int64_t R;  // the crystal rate rounded to whole gold
  Extended F;      // the resale factor
  std::int64_t V;  // the pendant's value in crystals at its level
  std::int64_t G;  // its value in gold, V · R
  Extended MaxCrysExact;  // F · V, rounded up at level 1 and halves up above
  Extended MaxGoldExact;  // F · G
  Extended ShopGold;      // G · the shop's share
  Extended ShopExact;     // F · ShopGold, rounded up
  bool SingleLevel;       // a pendant of one level: its lower bound is 1
  std::optional<LowerBandTrace> Lower;  // nothing without a price class: the bounds stay
};

// A settlement: the tax rate as a share, and the tax before it is rounded up.
struct SaleTrace {
  Extended Share;  // TaxPercent / 100
  Extended Tax;    // Share · SellPrice
};

// The pricing of the state's pendant, as UpdatePrices works it out.
PriceTrace TracePrices(const CalcState& s);

// The settlement of the state's SellPrice, as CalcSellTax works it out.
SaleTrace TraceSale(const CalcState& s);

// The crystal rate of a farmer group, as CrystPrice works it out.
RateTrace TraceCrystRate(std::int32_t FarmGroup, double factor);

}  // namespace model
