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
#include "model/actions.h"
#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "model/sale.h"
#include "model/state.h"

namespace {

void CheckState(const model::CalcState& s) {
  const auto& row = model::PendStats.at(static_cast<std::size_t>(s.PendIndex));
  FUZZ_CHECK(s.PendLevel >= 1 && s.PendLevel <= row.Overlevel);
  FUZZ_CHECK(s.ReSellCount >= 0 && s.ReSellCount <= model::kMaxReSellCount);
  FUZZ_CHECK(s.CharLevel >= model::kMinCharLevel && s.CharLevel <= model::kMaxCharLevel);
  FUZZ_CHECK(s.GuildKind <= 2 && s.BagKind <= 2 && s.SaleCurrency <= 1);
  FUZZ_CHECK(s.GuildKind == 0 || model::GuildsOpen(s.FarmGroup));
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

// One of the player's actions, as the window and the price tables make them.
void Act(model::CalcState& s, std::uint8_t action, std::int64_t answer) {
  const auto small = static_cast<std::int32_t>(answer);  // a 32-bit dialog answer
  switch (action % 11) {
    case 0:
      model::ChoosePendant(s, small);
      break;  // most answers name no pendant
    case 1:
      model::ChoosePendant(
          s, static_cast<std::int32_t>(static_cast<std::uint64_t>(answer) % model::PendantCount()));
      break;
    case 2:
      model::SetPendLevel(s, small);
      break;
    case 3:
      model::SetMaxLevel(s);
      break;
    case 4:
      model::SetReSellCount(s, small);
      break;
    case 5:
      model::SetCharLevel(s, small);
      break;
    case 6:
      model::SetCrystRate(s, answer);
      break;
    case 7:
      model::AdvanceGuild(s);
      break;
    case 8:
      model::AdvanceBag(s);
      break;
    case 9:
      model::SetZeroTaxLaw(s, (answer & 1) != 0);
      break;
    case 10:
      model::ChooseCurrency(s, static_cast<std::uint8_t>(answer));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The start: the defaults, then the character level answered at start-up.
  model::CalcState s;
  model::SetCharLevel(s, model::kMinCharLevel);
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
