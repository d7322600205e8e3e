#include "sale.h"

#include <algorithm>
#include <limits>

#include "numbers.h"
#include "state.h"
#include "trace.h"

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

namespace {

// The tax on the state's SellPrice before it is rounded up. The rate is divided
// first and the quotient kept in extended: at 15 % that quotient lies just
// above 0.15 and a tax of 15 comes out as 16, as in the game.
SaleTrace TaxOf(const CalcState& s) {
  SaleTrace t;
  t.Share = static_cast<Extended>(s.TaxPercent) / 100;
  t.Tax = t.Share * static_cast<Extended>(s.SellPrice);
  return t;
}

}  // namespace

void CalcSellTax(CalcState& s, std::int64_t Price) {
  s.SellPrice = Price;
  s.SellTax = Ceil64(TaxOf(s).Tax);
  s.Income = s.SellPrice - s.SellTax;
}

SaleTrace TraceSale(const CalcState& s) { return TaxOf(s); }

std::int64_t BandBottom(const CalcState& s) { return ClampSellPrice(s, std::numeric_limits<std::int64_t>::min()); }

std::int64_t BandTop(const CalcState& s) {
  return std::max(BandBottom(s), ClampSellPrice(s, std::numeric_limits<std::int64_t>::max()));
}

Sale SaleAt(const CalcState& s, std::int64_t Price) {
  CalcState sale = s;
  CalcSellTax(sale, Price);
  return {sale.SellPrice, sale.SellTax, sale.Income};
}

namespace {

std::int64_t IncomeAt(const CalcState& s, std::int64_t price) { return SaleAt(s, price).Income; }

}  // namespace

PriceForIncome FindPriceForIncome(const CalcState& s, std::int64_t Wanted) {
  const std::int64_t low = BandBottom(s);
  const std::int64_t high = BandTop(s);
  if (IncomeAt(s, high) < Wanted) return {high, false};
  if (IncomeAt(s, low) >= Wanted) return {low, true};

  // The income never falls as the price rises: the tax is the price times a
  // share of at most 1, rounded once in extended and then up, so one crystal
  // or gold more adds at most one to the tax (at 15 % a price of 99 and one of
  // 100 both leave 84). The lowest price that nets Wanted is where the search
  // between a price that nets less and one that nets enough closes.
  std::int64_t below = low;   // nets less than Wanted
  std::int64_t above = high;  // nets at least Wanted
  while (above - below > 1) {
    const std::int64_t mid = below + (above - below) / 2;
    (IncomeAt(s, mid) >= Wanted ? above : below) = mid;
  }
  return {above, true};
}

bool SettleForIncome(CalcState& s, std::int64_t Wanted) {
  const PriceForIncome found = FindPriceForIncome(s, Wanted);
  CalcSellTax(s, found.Price);
  return found.Reached;
}

std::int64_t TypedPrice(const CalcState& s, std::string_view text) {
  return StrToInt64(text).value_or(s.SellPrice);
}

void SettleTypedPrice(CalcState& s, std::string_view text) {
  CalcSellTax(s, ClampSellPrice(s, TypedPrice(s, RemoveSpaces(text))));
}

}  // namespace model
