#pragma once

#include <cstdint>
#include <string_view>

namespace model {

struct CalcState;

// The price brought into the band of the chosen currency. The lower bound is
// tested first; the upper one only for a price not below it.
std::int64_t ClampSellPrice(const CalcState& s, std::int64_t Price);

// Settles a sale at Price: SellPrice, SellTax (rounded up) and Income.
void CalcSellTax(CalcState& s, std::int64_t Price);

// The band's ends of the chosen currency, as the clamp of a typed price has
// them.
std::int64_t BandBottom(const CalcState& s);
std::int64_t BandTop(const CalcState& s);

// What a sale at Price would settle to, the state left as it is.
struct Sale {
  std::int64_t Price;
  std::int64_t Tax;
  std::int64_t Income;
};
Sale SaleAt(const CalcState& s, std::int64_t Price);

// The price that a typed text stands for: the text read as a whole number, or
// the current SellPrice when it does not read as one.
std::int64_t TypedPrice(const CalcState& s, std::string_view text);

// The lowest price in the band of the chosen currency whose settled income is
// at least Wanted; when even the band's top nets less, the top. Reached tells
// which of the two it is.
struct PriceForIncome {
  std::int64_t Price;
  bool Reached;
};
PriceForIncome FindPriceForIncome(const CalcState& s, std::int64_t Wanted);

// What the answer to "how much do you want to get" does: the sale settled at
// the price FindPriceForIncome gives. The result is its Reached.
bool SettleForIncome(CalcState& s, std::int64_t Wanted);

// What the calculate button does with a typed price: spaces removed (a price
// copied from a label keeps its digit-group spaces), read, clamped and settled.
void SettleTypedPrice(CalcState& s, std::string_view text);

}  // namespace model
