/*
 * Each action writes its input into the state, brings what depends on it up to date and finishes
 * with UpdatePrices. Where the guild, the bag or the law changes, RefreshTaxes runs first. An
 * action that refuses its input returns false before it has touched the state.
 */
#include "actions.h"

#include "catalogue.h"
#include "entry.h"
#include "farm_group.h"
#include "prices.h"
#include "state.h"
#include "tax.h"

namespace model {

namespace {

// The index is not checked here: ChoosePendant lets in only rows of the catalogue.
const TPendStats& Row(const CalcState& s) { return PendStats[static_cast<std::size_t>(s.PendIndex)]; }

}  // namespace

bool ChoosePendant(CalcState& s, std::int32_t index) {
  if (index < 0 || index >= PendantCount()) return false;
  const TPendStats& row = PendStats[static_cast<std::size_t>(index)];
  // The level is only ever lowered: with a top level of 10, 12 becomes 10 and 7 stays.
  if (s.PendLevel >= row.Overlevel) s.PendLevel = row.Overlevel;
  s.PendIndex = index;
  UpdatePrices(s);
  return true;
}

bool SetPendLevel(CalcState& s, std::int32_t level) {
  // A refused level comes back as the current one, so one comparison covers both cases: at level 5
  // of 10, answers 11 and 5 both return false.
  const std::int32_t accepted = AcceptPendLevel(level, Row(s).Overlevel, s.PendLevel);
  if (accepted == s.PendLevel) return false;
  s.PendLevel = accepted;
  UpdatePrices(s);
  return true;
}

bool SetMaxLevel(CalcState& s) {
  if (Row(s).Overlevel == 1) return false;
  s.PendLevel = Row(s).Overlevel;
  UpdatePrices(s);
  return true;
}

void SetReSellCount(CalcState& s, std::int32_t count) {
  s.ReSellCount = AcceptReSellCount(count, s.ReSellCount);
  UpdatePrices(s);
}

void SetCharLevel(CalcState& s, std::int32_t level) {
  // This comes first because the guild check below needs the farmer group of the new level.
  ApplyCharLevel(s, AcceptCharLevel(level, s.CharLevel));
  if (!GuildsOpen(s.FarmGroup)) {
    s.GuildKind = NextGuild(s.FarmGroup, s.GuildKind);
    RefreshTaxes(s);
  }
  UpdatePrices(s);
}

void SetCrystRate(CalcState& s, std::int64_t rate) {
  s.CrystRate = ClampCrystRate(rate);
  UpdatePrices(s);
}

void AdvanceGuild(CalcState& s) {
  s.GuildKind = NextGuild(s.FarmGroup, s.GuildKind);
  RefreshTaxes(s);
  UpdatePrices(s);
}

void AdvanceBag(CalcState& s) {
  s.BagKind = NextBag(s.BagKind);
  RefreshTaxes(s);
  UpdatePrices(s);
}

void SetZeroTaxLaw(CalcState& s, bool inForce) {
  s.ZeroTaxLaw = inForce;
  RefreshTaxes(s);
  UpdatePrices(s);
}

void ChooseCurrency(CalcState& s, std::uint8_t currency) {
  // Gold needs both a gold price and exactly 1; any other number means crystals.
  s.SaleCurrency = s.MinGold == -1 || currency != 1 ? 0 : 1;
  UpdatePrices(s);
}

void SellForGold(CalcState& s) { ChooseCurrency(s, 1); }

void SellForCrystals(CalcState& s) { ChooseCurrency(s, 0); }

// Without a gold price, switching from crystals stays at crystals.
void ToggleCurrency(CalcState& s) { ChooseCurrency(s, s.SaleCurrency == 1 ? 0 : 1); }

}  // namespace model
