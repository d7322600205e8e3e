#pragma once

// What the calculator keeps of a player between runs: who sells (character
// level, a typed crystal rate, guild, bag, law) and what they were pricing
// (pendant, level, resales, currency). The typed sale price is not kept.
//
// Kept values come from a file or a browser's storage that anything may have
// changed, so they are never trusted: Recall hands each to the player's
// actions, through the same acceptors as a typed answer.

#include <cstdint>
#include <optional>

namespace model {

struct CalcState;

struct Remembered {
  std::optional<std::int64_t> CharLevel;
  std::optional<std::int64_t> CrystRate;  // only a typed rate: the group's follows from the level
  std::optional<std::int64_t> GuildKind;
  std::optional<std::int64_t> BagKind;
  std::optional<std::int64_t> ZeroTaxLaw;  // 0 or 1
  std::optional<std::int64_t> PendIndex;
  std::optional<std::int64_t> PendLevel;
  std::optional<std::int64_t> ReSellCount;
  std::optional<std::int64_t> SaleCurrency;

  friend bool operator==(const Remembered&, const Remembered&) = default;
};

// What the state holds that is worth keeping.
Remembered Remember(const CalcState& s);

// Applies what was kept to a state, each value as the player would have set
// it: the character level first (the farmer group follows), then the guild
// where the group allows one, bag, law, pendant, level, resales, a typed rate
// and the currency. A value out of its range is left at what the state holds.
// The result tells whether every value that was there could be taken.
bool Recall(CalcState& s, const Remembered& r);

// After the start-up question, which derives the group's rate again: a kept
// typed rate comes back. The result tells whether anything was kept, and so
// whether the window shows the recalled seller even where the answer was no
// number (a first start then keeps its design-time texts).
bool FinishStartUp(CalcState& s, const Remembered& r);

}  // namespace model
