#pragma once

#include <array>
#include <cstdint>

namespace model {

struct CalcState;

// Gold per crystal of the farmer groups: index i (from 3 on) serves the groups
// 5·i to 5·i + 4; indices 0 to 2 serve the groups 1, 4 and 7.
inline constexpr std::array<std::int32_t, 16> ZKTable{
    480,   960,   1920,  5760,   9600,   12800,  19200,  25600,
    38400, 51200, 70400, 89600, 108800, 134400, 160000, 185600};

// Table value of a farmer group (defined up to 79).
std::int32_t ZK(std::int32_t FGroup);

// Gold value of one crystal for a farmer group, scaled by CrZe. Every group
// below 30 is priced like group 30.
double CrystPrice(std::int32_t FGr, double CrZe);

// The factor that the character-level rule passes to CrystPrice.
inline constexpr double kCrystRateFactor = 0.9;

// Farmer group of a character level, held as the group's lowest level.
std::int32_t FarmGroupFor(std::int32_t CharLevel);

// The group's highest character level, as the caption "4 - 6" shows it.
std::int32_t FarmGroupTop(std::int32_t FarmGroup);

// Guilds can be chosen from this farmer group on; below it a seller is guildless.
inline constexpr std::int32_t kGuildFarmGroup = 20;

// Whether a seller of this farmer group may belong to a guild.
inline bool GuildsOpen(std::int32_t FarmGroup) { return FarmGroup >= kGuildFarmGroup; }

// The rule applied to an accepted character level: CharLevel, FarmGroup and the
// crystal rate of the group, replacing any typed rate.
void ApplyCharLevel(CalcState& s, std::int32_t L);

}  // namespace model
