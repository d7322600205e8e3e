/*
 * Turns typed text into a number and passes it to the matching action, reporting the result as an
 * Outcome. Text that can't be read returns before any action is called, so the state is untouched.
 * Answer and CurrentAnswer choose by dialog, one to apply an answer and the other to supply the
 * default.
 */
#include "answers.h"

#include "actions.h"
#include "entry.h"
#include "numbers.h"
#include "sale.h"
#include "state.h"

namespace model {

// Reports a change even for a level out of range: 80 keeps the current level, but the crystal rate
// is derived again and may replace a typed one.
Outcome AnswerCharLevel(CalcState& s, std::string_view typed) {
  const auto level = StrToInt32(typed);
  if (!level) return Outcome::NotANumber;
  SetCharLevel(s, *level);
  return Outcome::Changed;
}

bool TakesCharLevel(const CalcState& s, std::string_view typed) {
  const auto level = StrToInt32(typed);
  // A refused level comes back as the current one and so differs from what was typed: at level 30,
  // 80 yields 30 and the result is false.
  return level && AcceptCharLevel(*level, s.CharLevel) == *level;
}

Outcome AnswerPendLevel(CalcState& s, std::string_view typed) {
  const auto level = StrToInt32(typed);
  if (!level) return Outcome::NotANumber;
  return SetPendLevel(s, *level) ? Outcome::Changed : Outcome::Unchanged;
}

// A count of 11 keeps the current one but still counts as a change, since the sale is restarted.
Outcome AnswerReSellCount(CalcState& s, std::string_view typed) {
  const auto count = StrToInt32(typed);
  if (!count) return Outcome::NotANumber;
  SetReSellCount(s, *count);
  return Outcome::Changed;
}

Outcome AnswerCrystRate(CalcState& s, std::string_view typed) {
  // Reading 64 bits lets an answer such as 99 999 999 999 reach the clamp and become 9 999 999
  // instead of failing as a number.
  const auto rate = StrToInt64(AnswerAsRead(Dialog::CrystRate, typed));
  if (!rate) return Outcome::NotANumber;
  SetCrystRate(s, *rate);
  return Outcome::Changed;
}

Outcome AnswerWantedIncome(CalcState& s, std::string_view typed) {
  const auto wanted = StrToInt64(AnswerAsRead(Dialog::WantedIncome, typed));
  if (!wanted) return Outcome::NotANumber;
  // The sale already nets what is asked (the default answer, which is also
  // what a cancelled box gives): the price stays where it is.
  if (*wanted <= 0 || *wanted == s.Income) return Outcome::Unchanged;
  SettleForIncome(s, *wanted);
  return Outcome::Changed;
}

Outcome Answer(CalcState& s, Dialog d, std::string_view typed) {
  switch (d) {
    case Dialog::CharLevel:
      return AnswerCharLevel(s, typed);
    case Dialog::PendLevel:
      return AnswerPendLevel(s, typed);
    case Dialog::ReSellCount:
      return AnswerReSellCount(s, typed);
    case Dialog::CrystRate:
      return AnswerCrystRate(s, typed);
    case Dialog::WantedIncome:
      return AnswerWantedIncome(s, typed);
  }
  // Reached only by a value that is none of the listed dialogs.
  return Outcome::NotANumber;
}

std::string AnswerAsRead(Dialog d, std::string_view typed) {
  // The other dialogs keep their spaces, so the text is quoted just as typed.
  return d == Dialog::CrystRate || d == Dialog::WantedIncome ? RemoveSpaces(typed) : std::string(typed);
}

std::int64_t CurrentAnswer(const CalcState& s, Dialog d) {
  switch (d) {
    case Dialog::CharLevel:
      return s.CharLevel;
    case Dialog::PendLevel:
      return s.PendLevel;
    case Dialog::ReSellCount:
      return s.ReSellCount;
    case Dialog::CrystRate:
      return Round(s.CrystRate);
    case Dialog::WantedIncome:
      return s.Income;
  }
  return 0;
}

}  // namespace model
