#pragma once

// The answers to the number dialogs. Each takes the text as typed, reads
// it as a whole number and hands it to the player's action: an answer that is
// no whole number changes nothing, one out of range falls back to the current
// value (or, for the crystal rate, is clamped). The front ends only show the
// box and, for an answer that is no number, the error box.

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

struct CalcState;

enum class Dialog : std::uint8_t { CharLevel, PendLevel, ReSellCount, CrystRate, WantedIncome };

// What an answer did: nothing, since it is no whole number (the error box
// follows); nothing, since it leaves the state as it was; or a change, after
// which the whole window is shown again.
enum class Outcome : std::uint8_t { NotANumber, Unchanged, Changed };

// The character level: a level out of range keeps the current one, and either
// way the farmer group and its crystal rate are derived again.
Outcome AnswerCharLevel(CalcState& s, std::string_view typed);
// Whether AnswerCharLevel takes `typed` as the level itself, rather than
// refusing it (no whole number) or keeping the current level (out of range):
// an answer given before the question is asked stands for it only then.
bool TakesCharLevel(const CalcState& s, std::string_view typed);
// The pendant level: unchanged when the answer leaves the level as it is.
Outcome AnswerPendLevel(CalcState& s, std::string_view typed);
// The resales left: a count out of range keeps the current one, and the
// prices are worked out again all the same.
Outcome AnswerReSellCount(CalcState& s, std::string_view typed);
// The crystal rate: its digit-group spaces go first (a rate copied from the
// window keeps them), and the number read as 64 bits is clamped.
Outcome AnswerCrystRate(CalcState& s, std::string_view typed);

// The income wanted from the sale: digit-group spaces go first, as for the
// rate; an amount above 0 settles the sale at the lowest price that nets at
// least that much (sale.h); 0 or less is no income to aim at, and the income
// the sale already nets keeps its price: neither changes anything.
Outcome AnswerWantedIncome(CalcState& s, std::string_view typed);

Outcome Answer(CalcState& s, Dialog d, std::string_view typed);

// The answer as the dialog reads it, which is what the error box quotes.
std::string AnswerAsRead(Dialog d, std::string_view typed);

// The dialog's default answer: the current value.
std::int64_t CurrentAnswer(const CalcState& s, Dialog d);

// Whether a dialog whose box could not be shown goes on with its default
// answer; the crystal rate's and the wanted income's stop instead.
constexpr bool GoesOnWithoutBox(Dialog d) { return d != Dialog::CrystRate && d != Dialog::WantedIncome; }

}  // namespace model
