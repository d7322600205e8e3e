#include "tax.h"

#include "farm_group.h"
#include "state.h"

namespace model {

namespace {

// Indexed by law (0 not in force, 1 in force), guild and bag. Under the law the
// tax-exempt guild pays nothing and other guilds pay half as much again; without
// it the exempt guild pays half and others the standard rate of the bag.
constexpr double kRates[2][3][3] = {
    {{10, 15, 20}, {10, 15, 20}, {5, 7.5, 10}},
    {{10, 15, 20}, {15, 22.5, 30}, {0, 0, 0}},
};

}  // namespace

std::optional<TaxCell> TaxCellOf(const CalcState& s) {
  if (s.GuildKind > 2 || s.BagKind > 2) return std::nullopt;
  return TaxCell{static_cast<std::uint8_t>(s.ZeroTaxLaw ? 1 : 0), s.GuildKind, s.BagKind};
}

bool RefreshTaxes(CalcState& s) {
  const auto cell = TaxCellOf(s);
  if (!cell) return false;
  s.TaxPercent = kRates[cell->Law][cell->Guild][cell->Bag];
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
