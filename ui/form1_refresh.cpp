// The refresh: the whole window written from the state.

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "form1.h"
#include "model/catalogue.h"
#include "model/farm_group.h"
#include "model/tax.h"
#include "numtext.h"
#include "texts.h"

void TForm1::PP0() {
  const bool sellable = s.ReSellCount != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{
           imCrys, lbMinGold, lbMaxGold, lbMinCrys, lbMaxCrys, lbTax, cbLaw, lbIncome, lbSellTax,
           bCalc, leSellPrice, leSellPriceLabel, cbRestype})
    w->setVisible(sellable);
  // The two currency toggles lie on top of each other: the one of the sale's
  // currency shows.
  imCryst_s->setVisible(sellable && s.SaleCurrency == 0);
  imGold_S->setVisible(sellable && s.SaleCurrency == 1);
}

void TForm1::RefreshPrices() {
  PP0();
  const model::TPendStats& row = model::PendStats[static_cast<std::size_t>(s.PendIndex)];

  // The pendant, its level and its resales.
  imPend->setPicture(ilMain.name(s.PendIndex));
  lbPendName->setCaption(PendTitle());
  lbMaxLevel->setCaption(Decimal(row.Overlevel));
  lbReSell->setCaption(Decimal(s.ReSellCount));
  {
    // The selector already shows the state's level: writing it is no change
    // of the player's.
    const QSignalBlocker quiet(seLevel);
    seLevel->setMaximum(row.Overlevel);
    seLevel->setValue(s.PendLevel);
    seLevel->setEnabled(row.Overlevel != 1);
  }
  if (s.NextUpPrice == -1)
    imPend->setToolTip(texts::kShopHintPrefix + Decimal(row.BasicPrice) + texts::kHintSuffix);
  else if (s.NextUpPrice == 0)
    imPend->setToolTip(QString());
  else
    imPend->setToolTip(texts::kUpgradeHintPrefix + Decimal(s.NextUpPrice) + texts::kHintSuffix);

  // The seller: farmer group, crystal rate, guild, bag, law and tax.
  lbFG->setCaption(texts::kFarmGroupPrefix + Decimal(s.FarmGroup) + texts::kFarmGroupDash +
                   Decimal(model::FarmGroupTop(s.FarmGroup)));
  lbCrystPrice->setCaption(texts::kRatePrefix + Grouped(model::Round(s.CrystRate)));
  imG->move(lbCrystPrice->x() + lbCrystPrice->width() + 1, imG->y());
  imGuild->setPicture(ilGuild.name(s.GuildKind));
  imGuild->setToolTip(texts::kGuilds[s.GuildKind]);
  lbGuild->setCaption(texts::kGuilds[s.GuildKind]);
  imBag->setPicture(ilBags.name(s.BagKind));
  imBag->setToolTip(texts::kBags[s.BagKind]);
  cbLaw->setChecked(s.ZeroTaxLaw);
  cbLaw->setToolTip(s.ZeroTaxLaw ? texts::kLawOnHint : texts::kLawOffHint);
  if (const auto cell = model::TaxCellOf(s))
    lbTax->setCaption(texts::kTaxCaptions[cell->Law][cell->Guild][cell->Bag]);

  // The band, the shop price and the sale.
  const auto band = [](const QString& prefix, std::int64_t v) {
    return v == -1 ? texts::kNoPrice : prefix + Grouped(v);
  };
  lbMinGold->setCaption(band(texts::kMinPrefix, s.MinGold));
  lbMaxGold->setCaption(band(texts::kMaxPrefix, s.MaxGold));
  lbMinCrys->setCaption(band(texts::kMinPrefix, s.MinCrys));
  lbMaxCrys->setCaption(band(texts::kMaxPrefix, s.MaxCrys));
  lbDuckPrice->setCaption(texts::kDuckPrefix + Grouped(s.DuckPrice));

  cbRestype->setEnabled(s.MinGold != -1);
  cbRestype->setCurrentIndex(s.SaleCurrency == 1 ? 1 : 0);
  cbRestype->setEditText(cbRestype->currentText());
  RefreshSale();
}

void TForm1::RefreshSale() {
  leSellPrice->setText(Decimal(s.SellPrice));
  RefreshSellTax();
}

void TForm1::RefreshSellTax() {
  saleTyped = false;
  lbSellTax->setCaption(texts::kSellTaxPrefix + Grouped(s.SellTax));
  lbIncome->setCaption(texts::kIncomePrefix + Grouped(s.Income));
}

QString TForm1::PendTitle() const {
  const auto& name = model::PendStats[static_cast<std::size_t>(s.PendIndex)].PendName;
  return FromUtf8(name) + texts::kLevelOpen + Decimal(s.PendLevel) + texts::kResalesOpen +
         Decimal(s.ReSellCount);
}
