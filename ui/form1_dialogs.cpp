// Start-up and the five number dialogs: ask, hand the answer to the model,
// report an answer that is no whole number, refresh after a change.

#include "display/dialogs.h"
#include "display/explain.h"
#include "form1.h"
#include "utf8.h"

std::optional<Reply> TForm1::AskTyped(model::Dialog dialog) {
  const display::DialogView texts = display::DescribeDialog(s_, dialog);
  return prompter_->InputBox(FromUtf8(texts.caption), FromUtf8(texts.prompt), FromUtf8(texts.defaultAnswer));
}

std::optional<QString> TForm1::Ask(model::Dialog dialog) {
  const auto reply = AskTyped(dialog);
  if (!reply && !model::GoesOnWithoutBox(dialog)) return std::nullopt;
  return reply ? reply->text : FromUtf8(display::DescribeDialog(s_, dialog).defaultAnswer);
}

model::Outcome TForm1::Answer(model::Dialog dialog, const QString& answer) {
  const std::string typed = answer.toStdString();
  const model::Outcome outcome = model::Answer(s_, dialog, typed);
  switch (outcome) {
    case model::Outcome::NotANumber:
      prompter_->ErrorBox(FromUtf8(display::BadNumberText(dialog, typed)));
      break;
    case model::Outcome::Unchanged:
      break;
    case model::Outcome::Changed:
      RefreshPrices();
      break;
  }
  return outcome;
}

std::optional<QString> TForm1::AskAndAnswer(model::Dialog dialog) {
  const auto answer = Ask(dialog);
  if (answer) {
    Answer(dialog, *answer);
    Keep();
  }
  return answer;
}

void TForm1::FormCreate(const std::optional<Reply>& charLevelAnswer) {
  // Cancel, or a box that could not be shown, takes the default answer, as the
  // question does later in the run.
  const bool cancelled = !charLevelAnswer || charLevelAnswer->cancelled;
  const QString typed = charLevelAnswer
                            ? charLevelAnswer->text
                            : FromUtf8(display::DescribeDialog(s_, model::Dialog::CharLevel).defaultAnswer);
  const model::Outcome outcome = Answer(model::Dialog::CharLevel, typed);
  const model::StartUpAnswer how = cancelled                               ? model::StartUpAnswer::Cancelled
                                   : outcome == model::Outcome::NotANumber ? model::StartUpAnswer::NotANumber
                                                                           : model::StartUpAnswer::Number;
  // With no answer to go by, a kept seller still shows as recalled, while a
  // first start keeps its design-time texts.
  if (model::FinishStartUp(s_, kept_, how)) RefreshPrices();
  Keep();
}

void TForm1::SetFGData() { AskAndAnswer(model::Dialog::CharLevel); }

void TForm1::lbFGClick() { SetFGData(); }

void TForm1::seLevelClick() { AskAndAnswer(model::Dialog::PendLevel); }

void TForm1::lbReSellClick() { AskAndAnswer(model::Dialog::ReSellCount); }

void TForm1::lbCrystPriceDblClick() { AskAndAnswer(model::Dialog::CrystRate); }

void TForm1::lbIncomeDblClick() {
  // Told after the window shows the settled sale, so that the box speaks of
  // the price already in the field.
  if (const auto answer = AskAndAnswer(model::Dialog::WantedIncome))
    if (const auto outOfReach = display::IncomeOutOfReachText(s_, answer->toStdString()))
      prompter_->InformationBox(FromUtf8(*outOfReach));
}
