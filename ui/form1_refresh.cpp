// Start-up and the refresh that writes the state into the window.

#include <QCheckBox>
#include <QPushButton>

#include "form1.h"
#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "model/prices.h"
#include "model/tax.h"
#include "numtext.h"
#include "texts.h"

void TForm1::FormCreate(const QString& charLevelAnswer) {
  cbLaw->setToolTip(texts::kLawOnHint);
  ApplyCharLevelAnswer(charLevelAnswer);
}

std::optional<QString> TForm1::AskNumber(const QString& caption, const QString& prompt,
                                         const QString& defaultAnswer, bool fallbackOnFailure) {
  const auto answer = prompter->InputBox(caption, prompt, defaultAnswer);
  if (!answer && !fallbackOnFailure) return std::nullopt;
  const QString typed = answer.value_or(defaultAnswer);
  s.InputText = typed.toStdU16String();
  return typed;
}

void TForm1::ReportBadNumber() {
  prompter->ErrorBox(texts::kBadNumber + u'"' + QString::fromStdU16String(s.InputText) + u'"');
}

void TForm1::SetFGData() { ApplyCharLevelAnswer(AskCharLevel()); }

QString TForm1::AskCharLevel() {
  return *AskNumber(texts::kCharLevelCaption, texts::kCharLevelPrompt, Decimal(s.CharLevel), true);
}

void TForm1::ApplyCharLevelAnswer(const QString& answer) {
  const auto level = model::StrToInt32(answer.toStdString());
  if (!level) {
    ReportBadNumber();
    return;
  }
  model::ApplyCharLevel(s, model::AcceptCharLevel(*level, s.CharLevel));
  lbFG->setCaption(texts::kFarmGroupPrefix + Decimal(s.FarmGroup) + texts::kFarmGroupDash +
                   Decimal(model::FarmGroupTop(s.FarmGroup)));
  // Below the guild farmer group the guild handler resets the guild, the tax
  // and the prices; from it on the guild stays and only the prices change.
  if (s.FarmGroup >= model::kGuildFarmGroup)
    RefreshPrices();
  else
    imGuildClick();
}

void TForm1::PP0() {
  // With no resales left the pendant cannot be sold: the sale controls go.
  const bool sellable = s.ReSellCount != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{
           imCrys, lbMinGold, lbMaxGold, lbMinCrys, lbMaxCrys, lbTax, cbLaw, lbIncome, lbSellTax,
           bCalc, leSellPrice, leSellPriceLabel, cbRestype})
    w->setVisible(sellable);
  if (sellable) {
    if (s.SaleCurrency == 0) imCryst_s->show();
    if (s.SaleCurrency == 1) imGold_S->show();
  } else {
    imGold_S->hide();
    imCryst_s->hide();
  }
}

void TForm1::RefreshPrices() {
  PP0();

  lbCrystPrice->setCaption(texts::kRatePrefix + Grouped(model::Round(s.CrystRate)));
  imG->move(lbCrystPrice->x() + lbCrystPrice->width() + 1, imG->y());

  model::UpdatePrices(s);
  const model::TPendStats& row = model::PendStats[static_cast<std::size_t>(s.PendIndex)];

  if (s.NextUpPrice == -1)
    imPend->setToolTip(texts::kShopHintPrefix + Decimal(row.BasicPrice) + texts::kHintSuffix);
  else if (s.NextUpPrice == 0)
    imPend->setToolTip(QString());
  else
    imPend->setToolTip(texts::kUpgradeHintPrefix + Decimal(s.NextUpPrice) + texts::kHintSuffix);

  const auto band = [](const QString& prefix, std::int64_t v) {
    return v == -1 ? texts::kNoPrice : prefix + Grouped(v);
  };
  lbMinGold->setCaption(band(texts::kMinPrefix, s.MinGold));
  lbMaxGold->setCaption(band(texts::kMaxPrefix, s.MaxGold));
  lbMinCrys->setCaption(band(texts::kMinPrefix, s.MinCrys));
  lbMaxCrys->setCaption(band(texts::kMaxPrefix, s.MaxCrys));

  cbRestype->setEnabled(s.MinGold != -1);

  // The sale restarts at the lower bound of the chosen currency.
  leSellPrice->setText(Decimal(s.SellPrice));
  const bool gold = s.SaleCurrency == 1;
  if (s.ReSellCount > 0) {
    imCryst_s->setVisible(!gold);
    imGold_S->setVisible(gold);
  }
  cbRestype->setCurrentIndex(gold ? 1 : 0);
  cbRestype->setEditText(cbRestype->currentText());
  RefreshSellTax();

  lbDuckPrice->setCaption(texts::kDuckPrefix + Grouped(s.DuckPrice));
}

void TForm1::RefreshTaxes() {
  if (const auto caption = model::RefreshTaxes(s)) lbTax->setCaption(FromUtf8(*caption));
}

void TForm1::RefreshSellTax() {
  lbSellTax->setCaption(texts::kSellTaxPrefix + Grouped(s.SellTax));
  lbIncome->setCaption(texts::kIncomePrefix + Grouped(s.Income));
}

QString TForm1::PendTitle(int row) const {
  const auto& name = model::PendStats[static_cast<std::size_t>(row)].PendName;
  return FromUtf8(name) + texts::kLevelOpen + Decimal(s.PendLevel) + texts::kResalesOpen +
         Decimal(s.ReSellCount);
}
