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

// The price that a typed text stands for: the text read as a whole number, or
// the current SellPrice when it does not read as one.
std::int64_t TypedPrice(const CalcState& s, std::string_view text);

// What the calculate button does with a typed price: spaces removed (a price
// copied from a label keeps its digit-group spaces), read, clamped and settled.
void SettleTypedPrice(CalcState& s, std::string_view text);

}  // namespace model
