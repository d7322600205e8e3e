/*
 * Carries one set of inputs through a fresh CalcState, whose taxes are refreshed before its
 * prices, and copies the outcome into a row. No state survives between calls.
 */
#include "row.h"

#include "model/farm_group.h"
#include "model/numbers.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"
#include "out_buffer.h"

namespace prices {

PriceRow EvaluateRow(const RowInputs& in) {
  model::CalcState s;
  model::ApplyCharLevel(s, in.charLevel);
  if (in.rate) s.CrystRate = static_cast<double>(*in.rate);
  s.GuildKind = in.guild;
  s.BagKind = in.bag;
  s.ZeroTaxLaw = in.law;
  model::RefreshTaxes(s);
  s.PendIndex = in.pendant;
  s.PendLevel = in.level;
  s.ReSellCount = in.resales;
  s.SaleCurrency = in.currency;
  model::UpdatePrices(s);
  if (in.price) {
    // The button reads text, so the price goes to it as the text one would type.
    char room[24];
    model::SettleTypedPrice(s, IntText(*in.price, room));
  }
  // The values are matched to PriceRow's fields by position, so both orders must change together.
  // Pendant, level and resales come from the input; the rest is read back from the state.
  return PriceRow{in.pendant,   in.level,       in.resales,   s.CharLevel,     s.FarmGroup,
                  model::Round(s.CrystRate),    s.GuildKind,  s.BagKind,       s.ZeroTaxLaw,
                  s.SaleCurrency, s.TaxPercent, s.MinCrys,    s.MaxCrys,       s.MinGold,
                  s.MaxGold,    s.DuckPrice,    s.NextUpPrice, s.SellPrice,    s.SellTax,
                  s.Income};
}

}  // namespace prices
