#pragma once

#include <cstdint>

#include "farm_group.h"
#include "tax.h"

namespace model {

// Everything the calculator knows during one run. There is one instance, owned by
// a front end; a start begins from these defaults, and a seller kept from an
// earlier run comes back through the player's actions (remembered.h).
// The defaults are one consistent state: the beginner's pendant at level 1 with
// ten resales, character level 4, no guild, the big bag, the law in force.
struct CalcState {
  // What is being priced.
  std::int32_t PendIndex = 0;     // catalogue row, 0 to 38
  std::int32_t PendLevel = 1;     // 1 to the row's Overlevel
  std::int32_t ReSellCount = 10;  // resales left, 0 to 10

  // Who sells it.
  std::int32_t CharLevel = 4;  // 4 to 79
  std::int32_t FarmGroup = 4;  // lowest character level of the group
  std::uint8_t GuildKind = 0;  // 0 none, 1 another guild, 2 the tax-exempt guild
  std::uint8_t BagKind = 0;    // 0 twelve places, 1 eight, 2 four
  bool ZeroTaxLaw = true;

  // Derived rates. The crystal rate starts as that of the default farmer group,
  // so a start whose level answer is rejected still prices at the group it shows.
  double TaxPercent = StartTaxPercent();
  double CrystRate = CrystPrice(4, CrystRateFactor());

  // The price band and the shop and upgrade prices; -1 in the gold band means
  // that there is no gold price.
  std::int64_t MinCrys = 1;
  std::int64_t MaxCrys = 3;
  std::int64_t MinGold = -1;
  std::int64_t MaxGold = -1;
  std::int64_t DuckPrice = -1;
  std::int32_t NextUpPrice = -1;  // -1 single-level pendant, 0 top level

  // The sale being evaluated, in crystals (0) or gold (1).
  std::uint8_t SaleCurrency = 0;
  std::int64_t SellPrice = 1;
  std::int64_t SellTax = 1;
  std::int64_t Income = 0;

  friend bool operator==(const CalcState&, const CalcState&) = default;
};

}  // namespace model
