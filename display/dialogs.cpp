/*
 * Builds the wording of the number dialogs and their error boxes by joining fixed texts with
 * values taken from the arguments and the pendant table. Nothing is kept between calls.
 */
#include "dialogs.h"

#include "model/catalogue.h"
#include "model/numbers.h"
#include "model/state.h"
#include "texts.h"

namespace display {

DialogView DescribeDialog(const model::CalcState& s, model::Dialog d) {
  // Filled before the switch because it does not depend on the case: each branch adds only a
  // caption and a prompt.
  DialogView v{.defaultAnswer = model::Decimal(model::CurrentAnswer(s, d))};
  switch (d) {
    case model::Dialog::CharLevel:
      v.caption = texts::kCharLevelCaption;
      v.prompt = texts::kCharLevelPrompt;
      break;
    case model::Dialog::PendLevel:
      v.caption = texts::kPendLevelCaption;
      // The fixed prompt stops after "до ", and the selected pendant's Overlevel completes the
      // range. PendIndex must already be a valid row.
      v.prompt = std::string(texts::kPendLevelPrompt) +
                 model::Decimal(model::PendStats[static_cast<std::size_t>(s.PendIndex)].Overlevel);
      break;
    case model::Dialog::ReSellCount:
      v.caption = texts::kReSellCaption;
      v.prompt = texts::kReSellPrompt;
      break;
    case model::Dialog::CrystRate:
      v.caption = texts::kRateCaption;
      v.prompt = texts::kRatePrompt;
      break;
    case model::Dialog::WantedIncome:
      v.caption = texts::kIncomeCaption;
      v.prompt = texts::kIncomePrompt;
      break;
  }
  return v;
}

std::string BadNumberText(model::Dialog d, std::string_view typed) {
  return std::string(texts::kBadNumber) + '"' + model::AnswerAsRead(d, typed) + '"';
}

std::string RulesRefusedText(std::string_view error) {
  return std::string(texts::kRulesRefused) + std::string(error);
}

}  // namespace display
