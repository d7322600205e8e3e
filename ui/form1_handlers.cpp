// What each control does: change the state through the model, then refresh.

#include <QClipboard>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPushButton>
#include <QUrl>

#include "form1.h"
#include "model/catalogue.h"
#include "model/entry.h"
#include "model/sale.h"
#include "model/tax.h"
#include "numtext.h"
#include "texts.h"

// --- Pendant and level ------------------------------------------------------

void TForm1::lbPendNameClick() {
  // The list opens on the current pendant, so a close without a choice keeps it.
  cbMain->setCurrentIndex(s.PendIndex);
  cbMain->show();
  cbMain->raise();
  cbMain->showPopup();
}

void TForm1::cbMainCloseUp() {
  cbMain->hide();
  const int i = cbMain->currentIndex();
  if (i < 0 || i >= model::kPendantCount) {
    // Typed text that names no pendant: keep the current one.
    cbMain->setCurrentIndex(s.PendIndex);
    cbMain->setEditText(cbMain->itemText(s.PendIndex));
    return;
  }
  cbMain->setEditText(cbMain->itemText(i));
  const model::TPendStats& row = model::PendStats[static_cast<std::size_t>(i)];
  if (s.PendLevel >= row.Overlevel) {
    s.PendLevel = row.Overlevel;
    seLevel->setValue(s.PendLevel);  // runs seLevelChange if the number changes
  }
  seLevel->setMaximum(row.Overlevel);
  seLevel->setEnabled(row.Overlevel != 1);
  imPend->setPicture(ilMain.name(i));
  lbPendName->setCaption(PendTitle(i));
  lbMaxLevel->setCaption(Decimal(row.Overlevel));
  imPend->repaint();
  s.PendIndex = i;
  RefreshPrices();
}

void TForm1::seLevelChange() {
  s.PendLevel = seLevel->value();
  lbPendName->setCaption(PendTitle(s.PendIndex));
  RefreshPrices();
}

void TForm1::bMaxClick() {
  if (!seLevel->isEnabled()) return;
  seLevel->setValue(seLevel->maximum());
  RefreshPrices();
}

// --- Number dialogs ---------------------------------------------------------

void TForm1::seLevelClick() {
  const int top = model::PendStats[static_cast<std::size_t>(s.PendIndex)].Overlevel;
  const auto answer = AskNumber(texts::kPendLevelCaption, texts::kPendLevelPrompt + Decimal(top),
                                Decimal(s.PendLevel), true);
  const auto level = model::StrToInt32(answer->toStdString());
  if (!level) {
    ReportBadNumber();
    return;
  }
  // The refresh comes through the selector, and only if the number changes.
  seLevel->setValue(model::AcceptPendLevel(*level, seLevel->maximum(), s.PendLevel));
}

void TForm1::lbReSellClick() {
  const auto answer =
      AskNumber(texts::kReSellCaption, texts::kReSellPrompt, Decimal(s.ReSellCount), true);
  const auto count = model::StrToInt32(answer->toStdString());
  if (!count) {
    ReportBadNumber();
    return;
  }
  s.ReSellCount = model::AcceptReSellCount(*count, s.ReSellCount);
  lbReSell->setCaption(Decimal(s.ReSellCount));
  lbPendName->setCaption(PendTitle(s.PendIndex));
  RefreshPrices();
}

void TForm1::lbFGClick() { SetFGData(); }

void TForm1::lbCrystPriceDblClick() {
  const auto answer =
      AskNumber(texts::kRateCaption, texts::kRatePrompt, Decimal(model::Round(s.CrystRate)), false);
  if (!answer) return;
  // A rate copied with its digit-group spaces is taken as it is.
  const QString typed = QString(*answer).remove(u' ');
  s.InputText = typed.toStdU16String();
  const auto rate = model::StrToInt64(typed.toStdString());
  if (!rate) {
    ReportBadNumber();
    return;
  }
  s.CrystRate = model::ClampCrystRate(*rate);
  RefreshPrices();
}

// --- Guild, bag and law -----------------------------------------------------

void TForm1::imGuildClick() {
  s.GuildKind = model::NextGuild(s.FarmGroup, s.GuildKind);
  imGuild->setPicture(ilGuild.name(s.GuildKind));
  imGuild->repaint();
  lbGuild->setCaption(texts::kGuilds[s.GuildKind]);
  imGuild->setToolTip(texts::kGuilds[s.GuildKind]);
  RefreshTaxes();
  RefreshPrices();
}

void TForm1::imBagClick() {
  s.BagKind = model::NextBag(s.BagKind);
  imBag->setPicture(ilBags.name(s.BagKind));
  imBag->repaint();
  imBag->setToolTip(texts::kBags[s.BagKind]);
  RefreshTaxes();
  RefreshPrices();
}

void TForm1::cbLawClick() {
  s.ZeroTaxLaw = cbLaw->isChecked();
  cbLaw->setToolTip(s.ZeroTaxLaw ? texts::kLawOnHint : texts::kLawOffHint);
  RefreshTaxes();
  RefreshPrices();
}

// --- Sale -------------------------------------------------------------------

void TForm1::imCryst_sClick(QObject* Sender) {
  const QString name = Sender ? Sender->objectName() : QString();
  if (s.MinGold == -1)
    s.SaleCurrency = 0;
  else if (name == QLatin1String("imCrys"))
    s.SaleCurrency = 0;
  else if (name == QLatin1String("imGold"))
    s.SaleCurrency = 1;
  else  // the small toggle pictures
    s.SaleCurrency = s.SaleCurrency == 1 ? 0 : 1;
  RefreshPrices();
}

void TForm1::cbRestypeCloseUp() {
  if (s.MinGold == -1) {
    s.SaleCurrency = 0;
    cbRestype->setCurrentIndex(0);
  }
  s.SaleCurrency = cbRestype->currentIndex() == 0 ? 0 : 1;
  leSellPrice->setFocus();
  RefreshPrices();
}

void TForm1::leSellPriceKeyUp() {
  // A typed price that differs from the settled one leaves the results open.
  if (model::TypedPrice(s, leSellPrice->text().toStdString()) != s.SellPrice) {
    lbIncome->setCaption(texts::kIncomePlaceholder);
    lbSellTax->setCaption(texts::kSellTaxPlaceholder);
  }
}

void TForm1::bCalcClick() {
  leSellPrice->setText(leSellPrice->text().remove(u' '));
  model::SettleTypedPrice(s, leSellPrice->text().toStdString());
  leSellPrice->setText(Decimal(s.SellPrice));
  RefreshSellTax();
}

// --- Copy and link ----------------------------------------------------------

void TForm1::MenuItem1Click() {
  if (!pmMinComponent) return;
  const QString caption = pmMinComponent->text();
  s.CopyText = caption.toStdU16String();
  // The fourth character tells the prefix apart: "Вы получили", "Вы заплатили",
  // or a band label.
  const QChar key = caption.size() >= 4 ? caption.at(3) : QChar();
  const qsizetype prefix = key == u'п' ? 25 : key == u'з' ? 21 : 10;
  QGuiApplication::clipboard()->setText(caption.size() > prefix ? caption.mid(prefix) : QString());
}

void TForm1::llBPLinkClick(const QString& Link) { ShellOpen(Link, QString()); }

void TForm1::ShellOpen(const QString& Url, const QString& /*Params*/) {
  // Only web pages are opened: nothing that would run or open a local file.
  const QUrl url(Url, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return;
  QDesktopServices::openUrl(url);
}
