#include "tax.h"

#include "farm_group.h"
#include "state.h"

namespace model {

std::optional<TaxRate> TaxRateFor(bool ZeroTaxLaw, std::uint8_t GuildKind, std::uint8_t BagKind) {
  if (BagKind > 2) return std::nullopt;
  // Under the law the tax-exempt guild pays nothing and other guilds pay half
  // as much again; without it the exempt guild pays half and others the standard.
  static constexpr TaxRate lawExempt[3] = {
      {0, "Налог    0   %"}, {0, "Налог    0   %"}, {0, "Налог    0   %"}};
  static constexpr TaxRate lawOther[3] = {
      {15, "Налог    15  %"}, {22.5, "Налог   22.5 %"}, {30, "Налог    30  %"}};
  static constexpr TaxRate noLawExempt[3] = {
      {5, "Налог    5  %"}, {7.5, "Налог   7.5 %"}, {10, "Налог    10 %"}};
  static constexpr TaxRate standard[3] = {
      {10, "Налог    10 %"}, {15, "Налог    15 %"}, {20, "Налог    20 %"}};
  switch (GuildKind) {
    case 0: return standard[BagKind];
    case 1: return ZeroTaxLaw ? lawOther[BagKind] : standard[BagKind];
    case 2: return ZeroTaxLaw ? lawExempt[BagKind] : noLawExempt[BagKind];
    default: return std::nullopt;
  }
}

std::optional<std::string_view> RefreshTaxes(CalcState& s) {
  const auto rate = TaxRateFor(s.ZeroTaxLaw, s.GuildKind, s.BagKind);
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
