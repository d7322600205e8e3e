#pragma once

// One row of mertsalin-prices: what the window would show for one choice of
// pendant, level, resales and seller's conditions.
//
// EvaluateRow sets the choices up as the window recalls a kept seller
// (model::Recall), each through the model action a player would use: the
// character level first, then guild, bag and law, pendant, level, resales,
// the typed rate and the currency; last comes the typed price on the calculate
// button, or the answer to the wanted income's dialog. The window's start-up
// and handlers go through the same functions, so the two cannot disagree on
// the order of events.
//
// The inputs are taken as valid (see the ranges below); the argument parser is
// what keeps the program inside them.

#include <cstdint>
#include <optional>

#include "model/state.h"

namespace prices {

struct RowInputs {
  std::int32_t pendant = 0;          // catalogue row, 0 to 38
  std::int32_t level = 1;            // 1 to the pendant's Overlevel
  std::int32_t resales = 10;         // 0 to 10
  std::int32_t charLevel = 4;        // 4 to 79
  std::optional<std::int64_t> rate;  // typed crystal rate, 1 to 9 999 999
  std::uint8_t guild = 0;            // 0 to 2; 1 and 2 only from farmer group 20
  std::uint8_t bag = 0;              // 0 to 2
  bool law = true;
  std::uint8_t currency = 0;           // 0 crystals, 1 gold
  std::optional<std::int64_t> price;   // typed sale price, any whole number
  std::optional<std::int64_t> income;  // wanted income, 1 or more; never with a price
};

// The columns of a row, as the window shows them after the steps above.
struct PriceRow {
  std::int32_t pendant;
  std::int32_t level;
  std::int32_t resales;
  std::int32_t charLevel;
  std::int32_t farmGroup;
  std::int64_t rate;  // model::Round(CrystRate), the rate the window shows
  std::int32_t guild;
  std::int32_t bag;
  bool law;
  std::int32_t currency;  // after the forcing to crystals at level 1
  double taxPercent;
  std::int64_t minCrys;
  std::int64_t maxCrys;
  std::int64_t minGold;      // -1: no gold price
  std::int64_t maxGold;      // -1: no gold price
  std::int64_t shopPrice;    // DuckPrice
  std::int64_t nextUpPrice;  // -1 single-level pendant, 0 top level
  std::int64_t salePrice;
  std::int64_t saleTax;
  std::int64_t income;
  // A market sale at the top of the band of the sale's currency.
  std::int64_t topPrice = 0;
  std::int64_t topTax = 0;
  std::int64_t topIncome = 0;
  // The income asked for and whether the sale nets it; only of a wanted income.
  std::int64_t wantedIncome = 0;
  bool reached = false;
};

// The state the window would be in after the steps above, and, for a wanted
// income, whether the sale nets it (else true).
struct SettledRow {
  model::CalcState state;
  bool reached = true;
};
SettledRow SettleRow(const RowInputs& in);

PriceRow EvaluateRow(const RowInputs& in);

}  // namespace prices
