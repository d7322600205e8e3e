#include "sale.h"

#include "numbers.h"
#include "state.h"

namespace model {

std::int64_t ClampSellPrice(const CalcState& s, std::int64_t Price) {
  std::int64_t low, high;
  if (s.SaleCurrency == 0) {
    low = s.MinCrys;
    high = s.MaxCrys;
  } else if (s.SaleCurrency == 1) {
    low = s.MinGold;
    high = s.MaxGold;
  } else {
    return Price;
  }
  if (Price < low) return low;
  if (Price > high) return high;
  return Price;
}

void CalcSellTax(CalcState& s, std::int64_t Price) {
  s.SellPrice = Price;
  // The rate is divided first and the quotient kept in extended: at 15 % that
  // quotient lies just above 0.15 and a tax of 15 comes out as 16, as in the game.
  const Extended rate = static_cast<Extended>(s.TaxPercent) / 100;
  s.SellTax = Ceil64(rate * static_cast<Extended>(s.SellPrice));
  s.Income = s.SellPrice - s.SellTax;
}

std::int64_t TypedPrice(const CalcState& s, std::string_view text) {
  return StrToInt64(text).value_or(s.SellPrice);
}

void SettleTypedPrice(CalcState& s, std::string_view text) {
  CalcSellTax(s, ClampSellPrice(s, TypedPrice(s, RemoveSpaces(text))));
}

}  // namespace model
