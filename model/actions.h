#pragma once

// The player's actions. Each applies the game's rules in the game's order and
// ends, as every change of an input does in the game, with the prices worked
// out again and the sale restarted at the lower bound of its currency. After an
// action the state holds everything a front end shows. A front end changes the
// state only through these, SettleTypedPrice (sale.h), the dialog answers
// (answers.h) and the recall of a kept seller (remembered.h).

#include <cstdint>

namespace model {

struct CalcState;

// Picks catalogue row `index`; the level comes down to the new pendant's top
// level if it lies above it. An index outside the catalogue names no pendant:
// nothing changes and the result is false.
bool ChoosePendant(CalcState& s, std::int32_t index);

// A level from 1 to the pendant's top level is taken, any other keeps the
// current one. The result tells whether the level changed; only then are the
// prices worked out again (an answer equal to the shown level does nothing).
bool SetPendLevel(CalcState& s, std::int32_t level);

// The pendant's top level, which restarts the sale even where the level is
// already there. A pendant of one level has no level to choose: nothing
// changes and the result is false.
bool SetMaxLevel(CalcState& s);

// 0 to 10 resales are taken, any other count keeps the current one; the prices
// are worked out again either way.
void SetReSellCount(CalcState& s, std::int32_t count);

// A character level from 4 to 79 is taken, any other keeps the current one.
// Either way the farmer group and its crystal rate follow from it (replacing a
// typed rate), and below the guild farmer group the seller leaves the guild.
void SetCharLevel(CalcState& s, std::int32_t level);

// A typed gold value of one crystal, clamped to 1 to 9 999 999.
void SetCrystRate(CalcState& s, std::int64_t rate);

// The guild moves on to the next kind (from the guild farmer group on), the bag
// to the next size, the law is switched; the tax rate follows each.
void AdvanceGuild(CalcState& s);
void AdvanceBag(CalcState& s);
void SetZeroTaxLaw(CalcState& s, bool inForce);

// The sale's currency: 0 crystals, 1 gold, as the currency list numbers its
// items. Crystals while there is no gold price.
void ChooseCurrency(CalcState& s, std::uint8_t currency);
// The big pictures choose their currency; the small one beside the price
// switches to the other.
void SellForGold(CalcState& s);
void SellForCrystals(CalcState& s);
void ToggleCurrency(CalcState& s);

}  // namespace model
