// Start-up and the four number dialogs: ask, hand the answer to the model,
// report an answer that is no whole number, refresh after a change.

#include "display/dialogs.h"
#include "form1.h"
#include "utf8.h"

std::optional<QString> TForm1::Ask(model::Dialog dialog) {
  const display::DialogView texts = display::DescribeDialog(s, dialog);
  const QString defaultAnswer = FromUtf8(texts.defaultAnswer);
  const auto answer = prompter->InputBox(FromUtf8(texts.caption), FromUtf8(texts.prompt), defaultAnswer);
  if (!answer && !model::GoesOnWithoutBox(dialog)) return std::nullopt;
  return answer.value_or(defaultAnswer);
}

void TForm1::Answer(model::Dialog dialog, const QString& answer) {
  const std::string typed = answer.toStdString();
  switch (model::Answer(s, dialog, typed)) {
    case model::Outcome::NotANumber:
      prompter->ErrorBox(FromUtf8(display::BadNumberText(dialog, typed)));
      break;
    case model::Outcome::Unchanged: break;
    case model::Outcome::Changed: RefreshPrices(); break;
  }
}

void TForm1::AskAndAnswer(model::Dialog dialog) {
  if (const auto answer = Ask(dialog)) Answer(dialog, *answer);
}

void TForm1::FormCreate(const QString& charLevelAnswer) {
  Answer(model::Dialog::CharLevel, charLevelAnswer);
  // The answer derives the group's rate again: a kept typed rate comes back.
  // With no answer to go by, a kept seller still shows as recalled, while a
  // first start keeps its design-time texts.
  if (model::FinishStartUp(s, kept)) RefreshPrices();
}

void TForm1::SetFGData() { AskAndAnswer(model::Dialog::CharLevel); }

void TForm1::lbFGClick() { SetFGData(); }

void TForm1::seLevelClick() { AskAndAnswer(model::Dialog::PendLevel); }

void TForm1::lbReSellClick() { AskAndAnswer(model::Dialog::ReSellCount); }

void TForm1::lbCrystPriceDblClick() { AskAndAnswer(model::Dialog::CrystRate); }
