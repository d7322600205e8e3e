#pragma once

#include <array>
#include <cstdint>

namespace model {

struct CalcState;

// Table value of a farmer group (defined up to 79) in the rules' table of gold
// per crystal: entry i (from 3 on) serves the groups 5·i to 5·i + 4; entries 0
// to 2 serve the groups 1, 4 and 7.
std::int32_t ZK(std::int32_t FGroup);

// Gold value of one crystal for a farmer group, scaled by CrZe: its table
// value over the rules' divisor. Every group below the rules' lowest priced
// group (30) is priced like it.
double CrystPrice(std::int32_t FGr, double CrZe);

// The factor that the character-level rule passes to CrystPrice: the rules'.
double CrystRateFactor();

// Farmer group of a character level, held as the group's lowest level.
std::int32_t FarmGroupFor(std::int32_t CharLevel);

// The group's highest character level, as the caption "4 - 6" shows it.
std::int32_t FarmGroupTop(std::int32_t FarmGroup);

// Guilds can be chosen from the rules' farmer group on; below it a seller is
// guildless.
std::int32_t GuildFarmGroup();

// Whether a seller of this farmer group may belong to a guild.
inline bool GuildsOpen(std::int32_t FarmGroup) { return FarmGroup >= GuildFarmGroup(); }

// The rule applied to an accepted character level: CharLevel, FarmGroup and the
// crystal rate of the group, replacing any typed rate.
void ApplyCharLevel(CalcState& s, std::int32_t L);

}  // namespace model
