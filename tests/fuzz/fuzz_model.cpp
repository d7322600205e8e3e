// The model from any reachable state: the input is a list of the player's
// actions (each an action byte and an eight-byte answer, so answers out of
// range come by too), then, after a 0xFF byte, the text typed into the price
// field. Properties, after every action and after the typed price is settled:
// 1 <= MinCrys <= MaxCrys (0 is a lower bound the game gives at level 1
// with at most one resale left); the gold band is either -1 and -1 or MinGold <=
// MaxGold; the settled SellPrice lies in the band of its currency; SellTax >= 0;
// Income = SellPrice - SellTax; and the inputs stay in their ranges. Signed
// overflow anywhere is caught by UndefinedBehaviorSanitizer.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "check.h"
#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"

namespace {

void CheckState(const model::CalcState& s) {
  const auto& row = model::PendStats.at(static_cast<std::size_t>(s.PendIndex));
  FUZZ_CHECK(s.PendLevel >= 1 && s.PendLevel <= row.Overlevel);
  FUZZ_CHECK(s.ReSellCount >= 0 && s.ReSellCount <= model::kMaxReSellCount);
  FUZZ_CHECK(s.CharLevel >= model::kMinCharLevel && s.CharLevel <= model::kMaxCharLevel);
  FUZZ_CHECK(s.GuildKind <= 2 && s.BagKind <= 2 && s.SaleCurrency <= 1);
  FUZZ_CHECK(s.GuildKind == 0 || s.FarmGroup >= model::kGuildFarmGroup);
  FUZZ_CHECK(s.CrystRate > 0);

  // The game's own formulas give a lower bound of 0 to the cheapest classes at
  // level 1 with at most one resale left; everywhere else the bound is a price.
  const bool zeroBound = s.PendLevel == 1 && s.ReSellCount <= 1;
  FUZZ_CHECK((zeroBound ? 0 : 1) <= s.MinCrys && s.MinCrys <= s.MaxCrys);
  const bool noGold = s.MinGold == -1 && s.MaxGold == -1;
  FUZZ_CHECK(noGold || (s.MinGold >= 0 && s.MinGold <= s.MaxGold));
  if (s.SaleCurrency == 0) {
    FUZZ_CHECK(s.MinCrys <= s.SellPrice && s.SellPrice <= s.MaxCrys);
  } else {
    FUZZ_CHECK(!noGold);
    FUZZ_CHECK(s.MinGold <= s.SellPrice && s.SellPrice <= s.MaxGold);
  }
  FUZZ_CHECK(s.SellTax >= 0);
  std::int64_t income;
  FUZZ_CHECK(!__builtin_sub_overflow(s.SellPrice, s.SellTax, &income));
  FUZZ_CHECK(s.Income == income);
}

// The window's own steps for each action; every one ends in a refresh.
void Act(model::CalcState& s, std::uint8_t action, std::int64_t answer) {
  const auto small = static_cast<std::int32_t>(answer);  // a 32-bit dialog answer
  const auto& row = model::PendStats[static_cast<std::size_t>(s.PendIndex)];
  switch (action % 10) {
    case 0: {  // a pendant chosen from the list
      const auto i = static_cast<std::int32_t>(static_cast<std::uint64_t>(answer) % model::kPendantCount);
      const auto& chosen = model::PendStats[static_cast<std::size_t>(i)];
      if (s.PendLevel >= chosen.Overlevel) s.PendLevel = chosen.Overlevel;
      s.PendIndex = i;
      break;
    }
    case 1: s.PendLevel = model::AcceptPendLevel(small, row.Overlevel, s.PendLevel); break;
    case 2: s.ReSellCount = model::AcceptReSellCount(small, s.ReSellCount); break;
    case 3:
      model::ApplyCharLevel(s, model::AcceptCharLevel(small, s.CharLevel));
      if (s.FarmGroup < model::kGuildFarmGroup) s.GuildKind = model::NextGuild(s.FarmGroup, s.GuildKind);
      model::RefreshTaxes(s);
      break;
    case 4: s.CrystRate = model::ClampCrystRate(answer); break;
    case 5: s.GuildKind = model::NextGuild(s.FarmGroup, s.GuildKind); model::RefreshTaxes(s); break;
    case 6: s.BagKind = model::NextBag(s.BagKind); model::RefreshTaxes(s); break;
    case 7: s.ZeroTaxLaw = (answer & 1) != 0; model::RefreshTaxes(s); break;
    case 8: s.SaleCurrency = s.MinGold == -1 ? 0 : static_cast<std::uint8_t>(answer & 1); break;
    case 9: s.PendLevel = row.Overlevel; break;  // the "max" button
  }
  model::UpdatePrices(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model::CalcState s;
  model::ApplyCharLevel(s, model::kMinCharLevel);
  model::RefreshTaxes(s);
  model::UpdatePrices(s);
  CheckState(s);

  std::size_t at = 0;
  while (at < size && data[at] != 0xFF) {
    const std::uint8_t action = data[at++];
    std::int64_t answer = 0;
    const std::size_t n = std::min<std::size_t>(sizeof answer, size - at);
    std::memcpy(&answer, data + at, n);
    at += n;
    Act(s, action, answer);
    CheckState(s);
  }
  if (at < size) ++at;  // the 0xFF that ends the actions
  const std::string_view typed(reinterpret_cast<const char*>(data + at), size - at);
  model::SettleTypedPrice(s, typed);
  CheckState(s);
  return 0;
}
