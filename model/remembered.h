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
#include <string_view>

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

// The names a kept seller is stored under, the same in the window's settings
// file and the page's storage, and which kept value each holds. `always`: a
// whole record has it; the crystal rate is there only while a typed one is kept.
struct RememberedKey {
  std::string_view name;
  std::optional<std::int64_t> Remembered::*field;
  bool always;
};
inline constexpr RememberedKey kRememberedKeys[] = {
    {"charLevel", &Remembered::CharLevel, true},   {"crystRate", &Remembered::CrystRate, false},
    {"guild", &Remembered::GuildKind, true},       {"bag", &Remembered::BagKind, true},
    {"zeroTaxLaw", &Remembered::ZeroTaxLaw, true}, {"pendant", &Remembered::PendIndex, true},
    {"level", &Remembered::PendLevel, true},       {"resales", &Remembered::ReSellCount, true},
    {"currency", &Remembered::SaleCurrency, true},
};

// What the state holds that is worth keeping.
Remembered Remember(const CalcState& s);

// Applies what was kept to a state, each value as the player would have set
// it: the character level first (the farmer group follows), then the guild
// where the group allows one, bag, law, pendant, level, resales, a typed rate
// and the currency. A value out of its range is left at what the state holds.
// The result tells whether every value that was there could be taken.
bool Recall(CalcState& s, const Remembered& r);

// How the start-up question about the character level was answered.
enum class StartUpAnswer {
  Number,      // a whole number, taken as any later answer is
  Cancelled,   // the question was closed without an answer
  NotANumber,  // the error box was shown and nothing changed
};

// After the start-up question. A number there does what it does later in the
// run: the farmer group's rate replaces a typed one. Only a question closed
// without a number brings a kept typed rate back. The result tells whether
// anything was kept, and so whether the window shows the recalled seller even
// where the answer was no number (a first start then keeps its design-time
// texts).
bool FinishStartUp(CalcState& s, const Remembered& r, StartUpAnswer answer);

}  // namespace model
