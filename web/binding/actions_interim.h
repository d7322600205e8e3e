/*
 * Applies the player's actions to a CalcState: an action stores its new value, refreshes the tax
 * where guild, bag or law is involved, and ends in UpdatePrices. The tax step comes before the
 * prices. Actions returning bool give false before touching the state.
 */
#pragma once
// Stand-in for the model's player actions until they land in model/actions.h.

#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"

namespace model {

// A view owns no text, so whatever is assigned here must outlive it; all states share this one
// caption.
inline std::string_view g_taxCaption = "Налог    10 %";

inline void Taxes(CalcState& s) {
  // An empty result keeps the previous caption.
  if (auto c = RefreshTaxes(s)) g_taxCaption = *c;
}

inline void SetCharLevel(CalcState& s, std::int32_t answer) {
  ApplyCharLevel(s, AcceptCharLevel(answer, s.CharLevel));
  if (s.FarmGroup < kGuildFarmGroup) {
    s.GuildKind = NextGuild(s.FarmGroup, s.GuildKind);
    Taxes(s);
  }
  UpdatePrices(s);
}

inline bool SetPendLevel(CalcState& s, std::int32_t answer) {
  const int top = PendStats[static_cast<std::size_t>(s.PendIndex)].Overlevel;
  const int level = AcceptPendLevel(answer, top, s.PendLevel);
  if (level == s.PendLevel) return false;
  s.PendLevel = level;
  UpdatePrices(s);
  return true;
}

inline bool SetMaxLevel(CalcState& s) {
  const int top = PendStats[static_cast<std::size_t>(s.PendIndex)].Overlevel;
  // With a higher top the result is true even if the level was already there.
  if (top == 1) return false;
  s.PendLevel = top;
  UpdatePrices(s);
  return true;
}

inline void SetReSellCount(CalcState& s, std::int32_t answer) {
  s.ReSellCount = AcceptReSellCount(answer, s.ReSellCount);
  UpdatePrices(s);
}

inline void SetCrystRate(CalcState& s, std::int64_t answer) {
  s.CrystRate = ClampCrystRate(answer);
  UpdatePrices(s);
}

inline bool ChoosePendant(CalcState& s, int i) {
  if (i < 0 || i >= kPendantCount) return false;
  const auto& row = PendStats[static_cast<std::size_t>(i)];
  // Lowers a level the new pendant lacks: 7 becomes 5 where Overlevel is 5, while 3 stays 3.
  if (s.PendLevel >= row.Overlevel) s.PendLevel = row.Overlevel;
  s.PendIndex = i;
  UpdatePrices(s);
  return true;
}

inline void AdvanceGuild(CalcState& s) {
  s.GuildKind = NextGuild(s.FarmGroup, s.GuildKind);
  Taxes(s);
  UpdatePrices(s);
}
inline void AdvanceBag(CalcState& s) {
  s.BagKind = NextBag(s.BagKind);
  Taxes(s);
  UpdatePrices(s);
}
inline void SetZeroTaxLaw(CalcState& s, bool on) {
  s.ZeroTaxLaw = on;
  Taxes(s);
  UpdatePrices(s);
}
inline void ChooseCurrency(CalcState& s, int sender) {
  // A MinGold of -1 forces currency 0 whatever the sender. Otherwise a sender outside 0, 1, 3 and
  // 4, such as 2, flips the currency.
  if (s.MinGold == -1) s.SaleCurrency = 0;
  else if (sender == 0 || sender == 3) s.SaleCurrency = 0;
  else if (sender == 1 || sender == 4) s.SaleCurrency = 1;
  else s.SaleCurrency = s.SaleCurrency == 1 ? 0 : 1;
  UpdatePrices(s);
}

}  // namespace model
