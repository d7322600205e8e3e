#include "tax.h"

#include "farm_group.h"
#include "rules.h"
#include "state.h"

namespace model {

std::optional<TaxCell> TaxCellOf(const CalcState& s) {
  if (s.GuildKind > 2 || s.BagKind > 2) return std::nullopt;
  return TaxCell{static_cast<std::uint8_t>(s.ZeroTaxLaw ? 1 : 0), s.GuildKind, s.BagKind};
}

double StartTaxPercent() { return GameRules().Tax[1][0][0].Rate; }

bool RefreshTaxes(CalcState& s) {
  const auto cell = TaxCellOf(s);
  if (!cell) return false;
  // The rules' table: under the law the tax-exempt guild pays nothing and other
  // guilds pay half as much again; without it the exempt guild pays half and
  // others the standard rate of the bag.
  s.TaxPercent = GameRules().Tax[cell->Law][cell->Guild][cell->Bag].Rate;
  return true;
}

std::uint8_t NextGuild(std::int32_t FarmGroup, std::uint8_t GuildKind) {
  if (!GuildsOpen(FarmGroup)) return 0;
  return static_cast<std::uint8_t>(GuildKind >= 2 ? 0 : GuildKind + 1);
}

std::uint8_t NextBag(std::uint8_t BagKind) {
  return static_cast<std::uint8_t>(BagKind >= 2 ? 0 : BagKind + 1);
}

}  // namespace model
