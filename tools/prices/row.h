#pragma once

// One row of mertsalin-prices: what the window would show for one choice of
// pendant, level, resales and seller's conditions.
//
// EvaluateRow is the only place where the program drives the model, and it
// drives it in the order the window does on its own events:
//   1. a fresh model::CalcState (the state of a new start);
//   2. model::ApplyCharLevel (the character-level dialog);
//   3. if a rate was typed, CrystRate := that whole number (the crystal-rate
//      dialog, which replaces the group's rate);
//   4. guild, bag and law, then model::RefreshTaxes;
//   5. pendant, level, resales and currency, then model::UpdatePrices, which
//      forces crystals while there is no gold price and settles the sale at the
//      lower bound of the currency;
//   6. if a price was typed, model::SettleTypedPrice (the calculate button).
// A test that drives the window through the same steps must therefore see the
// same numbers in its labels as in the PriceRow.
//
// The inputs are taken as valid (see the ranges below); the argument parser is
// what keeps the program inside them.

#include <cstdint>
#include <optional>

namespace prices {

struct RowInputs {
  std::int32_t pendant = 0;      // catalogue row, 0 to 38
  std::int32_t level = 1;        // 1 to the pendant's Overlevel
  std::int32_t resales = 10;     // 0 to 10
  std::int32_t charLevel = 4;    // 4 to 79
  std::optional<std::int64_t> rate;  // typed crystal rate, 1 to 9 999 999
  std::uint8_t guild = 0;        // 0 to 2; 1 and 2 only from farmer group 20
  std::uint8_t bag = 0;          // 0 to 2
  bool law = true;
  std::uint8_t currency = 0;     // 0 crystals, 1 gold
  std::optional<std::int64_t> price;  // typed sale price, any whole number
};

// The columns of a row, as the window shows them after the steps above.
struct PriceRow {
  std::int32_t pendant;
  std::int32_t level;
  std::int32_t resales;
  std::int32_t charLevel;
  std::int32_t farmGroup;
  std::int64_t rate;         // model::Round(CrystRate), the rate the window shows
  std::int32_t guild;
  std::int32_t bag;
  bool law;
  std::int32_t currency;     // after the forcing to crystals at level 1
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
};

PriceRow EvaluateRow(const RowInputs& in);

}  // namespace prices
