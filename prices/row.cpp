#include "row.h"

#include "model/actions.h"
#include "model/numbers.h"
#include "model/sale.h"
#include "model/state.h"
#include "out_buffer.h"

namespace prices {

PriceRow EvaluateRow(const RowInputs& in) {
  model::CalcState s;
  model::SetCharLevel(s, in.charLevel);
  if (in.rate) model::SetCrystRate(s, *in.rate);
  // The guild and the bag are chosen by clicking through their three kinds; a
  // guild that the seller's farmer group cannot join stays none.
  for (int click = 0; click < 3 && s.GuildKind != in.guild; ++click) model::AdvanceGuild(s);
  for (int click = 0; click < 3 && s.BagKind != in.bag; ++click) model::AdvanceBag(s);
  model::SetZeroTaxLaw(s, in.law);
  model::ChoosePendant(s, in.pendant);
  model::SetPendLevel(s, in.level);
  model::SetReSellCount(s, in.resales);
  model::ChooseCurrency(s, in.currency);
  if (in.price) {
    // The button reads text, so the price goes to it as the text one would type.
    char room[24];
    model::SettleTypedPrice(s, IntText(*in.price, room));
  }
  return PriceRow{in.pendant,   in.level,       in.resales,   s.CharLevel,     s.FarmGroup,
                  model::Round(s.CrystRate),    s.GuildKind,  s.BagKind,       s.ZeroTaxLaw,
                  s.SaleCurrency, s.TaxPercent, s.MinCrys,    s.MaxCrys,       s.MinGold,
                  s.MaxGold,    s.DuckPrice,    s.NextUpPrice, s.SellPrice,    s.SellTax,
                  s.Income};
}

}  // namespace prices
