#include "tax.h"

#include "farm_group.h"
#include "state.h"

namespace model {

namespace {

// Indexed by law (0 not in force, 1 in force), guild and bag. Under the law the
// tax-exempt guild pays nothing and other guilds pay half as much again; without
// it the exempt guild pays half and others the standard rate of the bag.
constexpr TaxRate kRates[2][3][3] = {
    {{{10, "Налог    10 %"}, {15, "Налог    15 %"}, {20, "Налог    20 %"}},
     {{10, "Налог    10 %"}, {15, "Налог    15 %"}, {20, "Налог    20 %"}},
     {{5, "Налог    5  %"}, {7.5, "Налог   7.5 %"}, {10, "Налог    10 %"}}},
    {{{10, "Налог    10 %"}, {15, "Налог    15 %"}, {20, "Налог    20 %"}},
     {{15, "Налог    15  %"}, {22.5, "Налог   22.5 %"}, {30, "Налог    30  %"}},
     {{0, "Налог    0   %"}, {0, "Налог    0   %"}, {0, "Налог    0   %"}}},
};

// The rate for the seller's law, guild and bag; none for a combination the game
// does not have.
const TaxRate* FindRate(bool ZeroTaxLaw, std::uint8_t GuildKind, std::uint8_t BagKind) {
  if (GuildKind > 2 || BagKind > 2) return nullptr;
  return &kRates[ZeroTaxLaw ? 1 : 0][GuildKind][BagKind];
}

}  // namespace

std::optional<std::string_view> RefreshTaxes(CalcState& s) {
  const TaxRate* rate = FindRate(s.ZeroTaxLaw, s.GuildKind, s.BagKind);
  if (!rate) return std::nullopt;
  s.TaxPercent = rate->TaxPercent;
  return rate->Caption;
}

std::uint8_t NextGuild(std::int32_t FarmGroup, std::uint8_t GuildKind) {
  if (FarmGroup < kGuildFarmGroup) return 0;
  return static_cast<std::uint8_t>(GuildKind >= 2 ? 0 : GuildKind + 1);
}

std::uint8_t NextBag(std::uint8_t BagKind) {
  return static_cast<std::uint8_t>(BagKind >= 2 ? 0 : BagKind + 1);
}

}  // namespace model
