#include "row.h"

#include "model/numbers.h"
#include "model/remembered.h"
#include "model/sale.h"
#include "model/state.h"
#include "out_buffer.h"

namespace prices {

SettledRow SettleRow(const RowInputs& in) {
  SettledRow row;
  model::CalcState& s = row.state;
  // The inputs lie in their ranges, so every value is taken but a guild that
  // the seller's farmer group cannot join, which stays none as in the window.
  model::Recall(s, {.CharLevel = in.charLevel,
                    .CrystRate = in.rate,
                    .GuildKind = in.guild,
                    .BagKind = in.bag,
                    .ZeroTaxLaw = in.law ? 1 : 0,
                    .PendIndex = in.pendant,
                    .PendLevel = in.level,
                    .ReSellCount = in.resales,
                    .SaleCurrency = in.currency});
  if (in.price) {
    // The button reads text, so the price goes to it as the text one would type.
    char room[24];
    model::SettleTypedPrice(s, IntText(*in.price, room));
  } else if (in.income) {
    row.reached = model::SettleForIncome(s, *in.income);
  }
  return row;
}

PriceRow EvaluateRow(const RowInputs& in) {
  const SettledRow settled = SettleRow(in);
  const model::CalcState& s = settled.state;
  const model::Sale top = model::SaleAt(s, model::BandTop(s));
  return PriceRow{
      in.pendant,     in.level,  in.resales,   s.CharLevel,    s.FarmGroup,   model::Round(s.CrystRate),
      s.GuildKind,    s.BagKind, s.ZeroTaxLaw, s.SaleCurrency, s.TaxPercent,  s.MinCrys,
      s.MaxCrys,      s.MinGold, s.MaxGold,    s.DuckPrice,    s.NextUpPrice, s.SellPrice,
      s.SellTax,      s.Income,  top.Price,    top.Tax,        top.Income,    in.income.value_or(0),
      settled.reached};
}

}  // namespace prices
