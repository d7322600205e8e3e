#pragma once

#include <cstdint>
#include <optional>

namespace model {

struct CalcState;

// The cell of the game's tax table that a seller stands in: the law (0 not in
// force, 1 in force), the guild and the bag. A front end picks its tax caption
// by the same cell, since the game's captions follow no rule of spacing.
struct TaxCell {
  std::uint8_t Law;
  std::uint8_t Guild;
  std::uint8_t Bag;
};

// The cell of the state's law, guild and bag; nothing for a combination the
// game does not have.
std::optional<TaxCell> TaxCellOf(const CalcState& s);

// The rate of the defaults' seller (the law in force, no guild, the big bag)
// under the rules in force: 10 % with the built-in ones.
double StartTaxPercent();

// Sets TaxPercent from the state's law, guild and bag. An unknown combination
// changes nothing and gives false.
bool RefreshTaxes(CalcState& s);

// The guild after a click: it advances 0 → 1 → 2 → 0 from the guild farmer group
// on, and is always none below it.
std::uint8_t NextGuild(std::int32_t FarmGroup, std::uint8_t GuildKind);

// The bag after a click: 0 → 1 → 2 → 0.
std::uint8_t NextBag(std::uint8_t BagKind);

}  // namespace model
