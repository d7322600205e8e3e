// Start-up and the four number dialogs: ask, read the answer as a whole
// number, report an answer that is none, hand the number to the model.

#include <QCheckBox>

#include "form1.h"
#include "model/actions.h"
#include "model/catalogue.h"
#include "model/numbers.h"
#include "numtext.h"
#include "texts.h"

namespace {

NumberDialog CharLevelDialog() {
  return {.caption = texts::kCharLevelCaption, .prompt = texts::kCharLevelPrompt};
}

NumberDialog PendLevelDialog(int top) {
  return {.caption = texts::kPendLevelCaption, .prompt = texts::kPendLevelPrompt + Decimal(top)};
}

NumberDialog ReSellDialog() {
  return {.caption = texts::kReSellCaption, .prompt = texts::kReSellPrompt};
}

NumberDialog RateDialog() {
  return {.caption = texts::kRateCaption,
          .prompt = texts::kRatePrompt,
          .removeSpaces = true,
          .wide = true,
          .stopIfNotShown = true};
}

}  // namespace

std::optional<QString> TForm1::Ask(const NumberDialog& dialog, const QString& defaultAnswer) {
  const auto answer = prompter->InputBox(dialog.caption, dialog.prompt, defaultAnswer);
  if (!answer && dialog.stopIfNotShown) return std::nullopt;
  QString typed = answer.value_or(defaultAnswer);
  if (dialog.removeSpaces) typed.remove(u' ');
  return typed;
}

std::optional<std::int64_t> TForm1::Parse(const NumberDialog& dialog, const QString& answer) {
  const std::string text = answer.toStdString();
  const auto number = dialog.wide ? model::StrToInt64(text)
                                   : std::optional<std::int64_t>(model::StrToInt32(text));
  if (!number) prompter->ErrorBox(texts::kBadNumber + u'"' + answer + u'"');
  return number;
}

std::optional<std::int64_t> TForm1::AskNumber(const NumberDialog& dialog,
                                              const QString& defaultAnswer) {
  const auto answer = Ask(dialog, defaultAnswer);
  if (!answer) return std::nullopt;
  return Parse(dialog, *answer);
}

// --- Start-up and the character level ---------------------------------------

void TForm1::FormCreate(const QString& charLevelAnswer) {
  cbLaw->setToolTip(texts::kLawOnHint);
  ApplyCharLevelAnswer(charLevelAnswer);
}

void TForm1::SetFGData() { ApplyCharLevelAnswer(AskCharLevel()); }

QString TForm1::AskCharLevel() { return *Ask(CharLevelDialog(), Decimal(s.CharLevel)); }

void TForm1::ApplyCharLevelAnswer(const QString& answer) {
  const auto level = Parse(CharLevelDialog(), answer);
  if (!level) return;
  model::SetCharLevel(s, static_cast<std::int32_t>(*level));
  RefreshPrices();
}

void TForm1::lbFGClick() { SetFGData(); }

// --- Pendant level, resales and crystal rate --------------------------------

void TForm1::seLevelClick() {
  const int top = model::PendStats[static_cast<std::size_t>(s.PendIndex)].Overlevel;
  const auto level = AskNumber(PendLevelDialog(top), Decimal(s.PendLevel));
  // An answer that leaves the level as it is refreshes nothing.
  if (level && model::SetPendLevel(s, static_cast<std::int32_t>(*level))) RefreshPrices();
}

void TForm1::lbReSellClick() {
  const auto count = AskNumber(ReSellDialog(), Decimal(s.ReSellCount));
  if (!count) return;
  model::SetReSellCount(s, static_cast<std::int32_t>(*count));
  RefreshPrices();
}

void TForm1::lbCrystPriceDblClick() {
  const auto rate = AskNumber(RateDialog(), Decimal(model::Round(s.CrystRate)));
  if (!rate) return;
  model::SetCrystRate(s, *rate);
  RefreshPrices();
}
