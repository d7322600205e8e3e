#include "remembered.h"

#include "actions.h"
#include "catalogue.h"
#include "entry.h"
#include "farm_group.h"
#include "prices.h"
#include "state.h"
#include "tax.h"

namespace model {

Remembered Remember(const CalcState& s) {
  Remembered r{
      .CharLevel = s.CharLevel,
      .GuildKind = s.GuildKind,
      .BagKind = s.BagKind,
      .ZeroTaxLaw = s.ZeroTaxLaw ? 1 : 0,
      .PendIndex = s.PendIndex,
      .PendLevel = s.PendLevel,
      .ReSellCount = s.ReSellCount,
      .SaleCurrency = s.SaleCurrency,
  };
  // A rate other than the group's was typed; typed rates are whole numbers.
  if (s.CrystRate != CrystPrice(s.FarmGroup, CrystRateFactor()))
    r.CrystRate = static_cast<std::int64_t>(s.CrystRate);
  return r;
}

namespace {

bool Within(const std::optional<std::int64_t>& v, std::int64_t low, std::int64_t high) {
  return v && *v >= low && *v <= high;
}

}  // namespace

bool Recall(CalcState& s, const Remembered& r) {
  bool allTaken = true;
  // Takes a kept value that lies in its range; anything else leaves the state
  // as it is and counts as not taken.
  const auto take = [&](const std::optional<std::int64_t>& v, std::int64_t low, std::int64_t high,
                        auto apply) {
    if (!v) return;
    if (Within(v, low, high))
      apply(static_cast<std::int32_t>(*v));
    else
      allTaken = false;
  };

  take(r.CharLevel, kMinCharLevel, kMaxCharLevel, [&](std::int32_t v) { ApplyCharLevel(s, v); });
  // A guild only where the farmer group allows one, as the guild picture does.
  const std::int64_t topGuild = GuildsOpen(s.FarmGroup) ? 2 : 0;
  take(r.GuildKind, 0, topGuild, [&](std::int32_t v) { s.GuildKind = static_cast<std::uint8_t>(v); });
  take(r.BagKind, 0, 2, [&](std::int32_t v) { s.BagKind = static_cast<std::uint8_t>(v); });
  take(r.ZeroTaxLaw, 0, 1, [&](std::int32_t v) { s.ZeroTaxLaw = v == 1; });
  RefreshTaxes(s);

  take(r.PendIndex, 0, PendantCount() - 1, [&](std::int32_t v) { ChoosePendant(s, v); });
  const std::int32_t top = PendStats[static_cast<std::size_t>(s.PendIndex)].Overlevel;
  take(r.PendLevel, 1, top, [&](std::int32_t v) { SetPendLevel(s, v); });
  take(r.ReSellCount, 0, kMaxReSellCount, [&](std::int32_t v) { SetReSellCount(s, v); });
  take(r.CrystRate, kMinCrystRate, kMaxCrystRate, [&](std::int32_t v) { SetCrystRate(s, v); });
  // Gold is taken only where there is a gold price; at level 1 the sale is in
  // crystals, as the currency list would have it.
  take(r.SaleCurrency, 0, 1, [&](std::int32_t v) { ChooseCurrency(s, static_cast<std::uint8_t>(v)); });
  UpdatePrices(s);
  return allTaken;
}

bool FinishStartUp(CalcState& s, const Remembered& r, StartUpAnswer answer) {
  if (r == Remembered{}) return false;
  if (answer != StartUpAnswer::Number && Within(r.CrystRate, kMinCrystRate, kMaxCrystRate))
    SetCrystRate(s, *r.CrystRate);
  return true;
}

}  // namespace model
