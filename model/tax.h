#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

struct CalcState;

// A sales-tax rate and the caption of the tax label that goes with it. The
// captions follow no rule of spacing; each row of the game has its own.
struct TaxRate {
  double TaxPercent;
  std::string_view Caption;  // UTF-8
};

// Sets TaxPercent from the state's law, guild and bag and returns the caption of
// the tax label; an unknown combination changes nothing and returns nothing.
std::optional<std::string_view> RefreshTaxes(CalcState& s);

// The guild after a click: it advances 0 → 1 → 2 → 0 from the guild farmer group
// on, and is always none below it.
std::uint8_t NextGuild(std::int32_t FarmGroup, std::uint8_t GuildKind);

// The bag after a click: 0 → 1 → 2 → 0.
std::uint8_t NextBag(std::uint8_t BagKind);

}  // namespace model
