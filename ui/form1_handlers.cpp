// What the controls do: each hands the player's choice to a model action and
// then refreshes the window. The number dialogs are in form1_dialogs.cpp.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include "display/explain.h"
#include "display/view.h"
#include "form1.h"
#include "model/actions.h"
#include "model/sale.h"
#include "utf8.h"

namespace {

// How long the balloon that tells of a copy waits for the window to be
// active again: turns of so many milliseconds.
constexpr int kCopiedWaitMs = 10;
constexpr int kCopiedWaitTurns = 50;

// A balloon goes at once when a window is activated or a control takes the
// focus, which the copy menu's closing brings about a turn or two after the
// copy: the balloon is shown once the menu has gone and the window is active
// again (or, where the desktop gives the window no activation, after a
// while), for as long as a hint stays.
void ShowCopied(const QPointer<Label>& price, const QString& text, int turnsLeft) {
  if (!price) return;
  if (turnsLeft > 0 && (QApplication::activePopupWidget() || !price->isActiveWindow())) {
    QTimer::singleShot(kCopiedWaitMs, price, [price, text, turnsLeft] { ShowCopied(price, text, turnsLeft - 1); });
    return;
  }
  QToolTip::showText(price->mapToGlobal(QPoint(0, price->height())), text, price, QRect(),
                     display::kHintHideDelayMs);
}

}  // namespace

// --- Pendant and level ------------------------------------------------------

void TForm1::lbPendNameClick() {
  // The list opens on the current pendant, so a close without a choice keeps it.
  cbMain->setCurrentIndex(s_.PendIndex);
  cbMain->show();
  cbMain->raise();
  cbMain->showPopup();
}

void TForm1::cbMainCloseUp() {
  cbMain->hide();
  // The choice is the item that the list's text names: Qt keeps the current
  // index under typed text, so text that names no pendant must not count as it.
  const bool chosen = model::ChoosePendant(s_, cbMain->findText(cbMain->currentText()));
  // The list's text is always the last chosen name; typed text that names no
  // pendant keeps the current one and changes nothing else.
  if (chosen) {
    Changed();
  } else {
    const display::WindowView view = display::Describe(s_);
    if (const display::ControlView* list = view.Find("cbMain")) Apply(*list);
  }
}

void TForm1::seLevelChange() {
  model::SetPendLevel(s_, seLevel->value());
  Changed();
}

void TForm1::bMaxClick() {
  if (model::SetMaxLevel(s_)) Changed();
}

// --- Guild, bag and law -----------------------------------------------------

void TForm1::imGuildClick() {
  model::AdvanceGuild(s_);
  Changed();
}

void TForm1::imBagClick() {
  model::AdvanceBag(s_);
  Changed();
}

void TForm1::cbLawClick() {
  model::SetZeroTaxLaw(s_, cbLaw->isChecked());
  Changed();
}

// --- Sale -------------------------------------------------------------------

void TForm1::imGoldClick() {
  model::SellForGold(s_);
  Changed();
}

void TForm1::imCrysClick() {
  model::SellForCrystals(s_);
  Changed();
}

void TForm1::imCryst_sClick() {
  model::ToggleCurrency(s_);
  Changed();
}

void TForm1::cbRestypeCloseUp() {
  // Item i of the list is currency i.
  model::ChooseCurrency(s_, static_cast<std::uint8_t>(cbRestype->currentIndex()));
  leSellPrice->setFocus();
  Changed();
}

void TForm1::leSellPriceKeyUp() { Apply(display::DescribeTyping(s_, leSellPrice->text().toStdString())); }

void TForm1::bCalcClick() {
  model::SettleTypedPrice(s_, leSellPrice->text().toStdString());
  // Only the sale changed. Enter also reaches this button while the currency
  // list is closing, before the list's choice has reached the state, so the
  // rest of the window is left alone.
  Apply(display::DescribeSale(s_));
}

// --- Copy and link ----------------------------------------------------------

void TForm1::OpenCopyMenu(Label* price, QPoint at, bool byKeyboard) {
  // The menu key can arrive both as a key and as the platform's context-menu
  // event: the second finds the menu open.
  if (byKeyboard && pmMin->isVisible()) return;
  pmMinComponent = price;
  // A label that shows no amount has nothing to copy.
  MenuItem1->setEnabled(price->copy().has_value());
  pmMin->popup(price->mapToGlobal(at));
  // Opened from the keyboard, the item is taken at once: Enter copies.
  if (byKeyboard && MenuItem1->isEnabled()) pmMin->setActiveAction(MenuItem1);
}

void TForm1::MenuItem1Click() {
  // The amount as the label groups it, so that it pastes back as shown; a
  // label that shows none leaves the clipboard as it was.
  if (pmMinComponent && pmMinComponent->copy()) {
    QGuiApplication::clipboard()->setText(*pmMinComponent->copy());
    ReportCopied(pmMinComponent, *pmMinComponent->copy());
  }
}

void TForm1::ReportCopied(Label* price, const QString& amount) {
  const QString text = FromUtf8(display::CopiedReport(amount.toStdString()));
  QTimer::singleShot(0, price, [price = QPointer<Label>(price), text] { ShowCopied(price, text, kCopiedWaitTurns); });
}

void TForm1::MenuItem2Click() {
  if (!pmMinComponent) return;
  if (const auto box = display::DescribeExplanation(s_, pmMinComponent->objectName().toStdString()))
    prompter_->ExplanationBox(FromUtf8(box->caption), FromUtf8(box->text));
}

void TForm1::llBPLinkClick(const QString& Link) { ShellOpen(Link, QString()); }

void TForm1::FollowLink() { llBPLinkClick(linkAddress_); }

void TForm1::ShellOpen(const QString& Url, const QString& /*Params*/) {
  // Only web pages are opened: nothing that would run or open a local file.
  const QUrl url(Url, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return;
  QDesktopServices::openUrl(url);
}
