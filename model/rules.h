#pragma once

// The game's numbers: everything a patch of the game may change that is a
// table or a constant rather than the shape of a formula. The formulas that
// use them are code (prices.cpp, min_bands.cpp, farm_group.cpp, tax.cpp).
//
// The built-in rules are rules/game.toml, compiled in by the build. Other
// rules come from a file that a front end reads on request (rules/reader.h)
// and puts in force whole, before the first price is worked out.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue.h"
#include "extended.h"

namespace model {

// A constant worked out in extended precision as one division of whole
// numbers, so that it is rounded once, as the formulas need it.
struct Quotient {
  std::int64_t Numerator;
  std::int64_t Denominator;

  friend bool operator==(const Quotient&, const Quotient&) = default;
};

// One cell of the tax table: the rate in per cent and the tax label's caption,
// which follows no rule of spacing in the game.
struct TaxRule {
  double Rate;
  std::string Caption;

  friend bool operator==(const TaxRule&, const TaxRule&) = default;
};

inline constexpr std::size_t kFarmGroupEntries = 16;

struct Rules {
  std::string Name;                  // shown wherever other rules than the built-in are in force
  std::string Date;                  // of the patch they follow, as YYYY-MM-DD
  std::vector<TPendStats> Pendants;  // row i is item i of the list and picture i
  // Gold per crystal of the farmer groups (see ZK in farm_group.h), the
  // divisor and factor of the crystal rate, and the group below which every
  // group is priced like it.
  std::array<std::int32_t, kFarmGroupEntries> ZKTable;
  std::int32_t ZKDivisor;
  double CrystRateFactor;
  std::int32_t LowestPricedGroup;
  std::int32_t GuildFarmGroup;  // guilds from this farmer group on
  Quotient ResaleStep;          // share of the full value each used resale takes
  Quotient ShopShare;           // share of the value in gold that the shop pays
  // By law (0 not in force, 1 in force), guild and bag.
  std::array<std::array<std::array<TaxRule, 3>, 3>, 2> Tax;

  friend bool operator==(const Rules&, const Rules&) = default;
};

// A quotient of the rules in extended precision, rounded once.
inline Extended Exactly(Quotient q) {
  return static_cast<Extended>(q.Numerator) / static_cast<Extended>(q.Denominator);
}

// rules/game.toml as the build compiled it in.
const Rules& BuiltInRules();

// The rules in force: the built-in ones until UseRules.
const Rules& GameRules();
bool BuiltInRulesInForce();

// Puts rules in force whole. Every state priced before keeps its figures
// until it is priced again. The rules must have passed the reader's checks.
void UseRules(Rules rules);

}  // namespace model
