/*
 * Plays scripted events on a real form and compares what the form then shows with a description
 * worked out afresh from its state. Play hands the event to the prompter and the timer, sends the
 * input through Qt and then closes what has popped up. Check belongs between two calls of Play,
 * since it reports an open list, menu or dialog as a fault. The event is shared by raw pointer, so
 * it must live until Play returns. The timer is there for menus that hold Play up in an event loop
 * of their own.
 */
#include "soak_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "display/view.h"
#include "model/catalogue.h"
#include "model/farm_group.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"
#include "utf8.h"

namespace soak {

// Replies at once without putting a dialog on the screen. The count takes in the start-up question
// and the questions answered with NotShown.
std::optional<Reply> EventPrompter::InputBox(const QString&, const QString&, const QString& defaultAnswer) {
  ++dialogs;
  if (!current) return startAnswer;  // the start-up question
  const Event& e = *current;
  current = nullptr;  // a second dialog in the same event is cancelled
  switch (e.answer) {
    case Answer::Text:
      return e.answerText;
    case Answer::Cancel:
      return Reply::Cancelled(defaultAnswer);
    case Answer::NotShown:
      return std::nullopt;
  }
  return std::nullopt;
}

// Only the count is kept; the message is dropped and the caller goes on at once.
void EventPrompter::ErrorBox(const QString&) { ++errors; }

SoakWindow::SoakWindow(const QString& startAnswer) {
  auto owned = std::make_unique<EventPrompter>();
  // Taken before the move below, which leaves owned empty. The pointer does not own the prompter.
  prompter = owned.get();
  // Set before the form is built, so that a question asked as early as its constructor finds the
  // answer.
  prompter->startAnswer = startAnswer;
  form = std::make_unique<TForm1>(std::move(owned));
  form->show();
  form->activateWindow();
  // Keys go to the widget with the focus, which needs an active window, so the run ends here if
  // there is none.
  if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window did not become active");
  // The clipboard outlives a window; without this, text from an earlier one could be pasted into
  // the new form.
  QGuiApplication::clipboard()->clear();
  // An interval of 0 fires whenever the running event loop has nothing else to do, a menu's own
  // loop included. Only Play starts the timer.
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [this] {
    // Only a menu with an event loop of its own is closed from here; the
    // others are closed once the event has played.
    if (playing && closeAttempts < 4 && qobject_cast<QMenu*>(QApplication::activePopupWidget()) &&
        QApplication::activePopupWidget() != form->findChild<QMenu*>(QStringLiteral("pmMin")))
      CloseOnePopup(*playing);
  });
}

// The form goes first, so that deletions it queues while being destroyed are also carried out by
// the next line, without waiting for an event loop.
SoakWindow::~SoakWindow() {
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only direct children, because geometry() is relative to the parent and would not be in window
// coordinates for anything deeper. Widgets without a name and windows of their own are left out.
std::vector<Spot> SoakWindow::Spots() const {
  std::vector<Spot> spots;
  for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->objectName().isEmpty() && !w->isWindow()) spots.push_back({w->objectName(), w->geometry()});
  return spots;
}

// Several passes, since a handler may post events that only a later pass delivers. While Play has
// the timer running, it can fire in here too.
void SoakWindow::Drain() const {
  // A list's close is handled on the next turn of the event loop, and may
  // queue a report of its own.
  for (int turn = 0; turn < 3; ++turn) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void SoakWindow::Play(const Event& e) {
  QWindow* window = form->windowHandle();
  prompter->current = &e;
  playing = &e;
  closeAttempts = 0;
  // Started before the input is sent: a click that opens a menu with its own loop does not return
  // until that menu is closed.
  closer.start();
  // The name must exist and belong to a direct child of the form, as the pointer is used unchecked
  // and the result serves as a window position.
  const auto labelCentre = [&](const char* name) {
    const auto* w = form->findChild<QWidget*>(QLatin1String(name));
    return w->geometry().center();
  };
  switch (e.kind) {
    case Kind::Click:
      QTest::mouseClick(window, Qt::LeftButton, {}, e.at);
      break;
    case Kind::DoubleClick:
      QTest::mouseDClick(window, Qt::LeftButton, {}, e.at);
      break;
    case Kind::RightClick:
      QTest::mouseClick(window, Qt::RightButton, {}, e.at);
      break;
    case Kind::Wheel:
      // childAt finds only visible widgets, so the wheel does nothing where none lies under the
      // point. It may find a nested widget, hence the mapping to local coordinates.
      if (QWidget* under = form->childAt(e.at)) {
        const QPointF local = under->mapFrom(form.get(), e.at);
        QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * e.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
      }
      break;
    case Kind::Key:
      QTest::keyClick(window, static_cast<Qt::Key>(e.key), Qt::KeyboardModifiers(e.modifiers));
      break;
    case Kind::Paste:
      QTest::mouseClick(window, Qt::LeftButton, {}, labelCentre("leSellPrice"));
      // Lets the click settle, with the focus change and whatever it queues, before Ctrl+V is
      // sent.
      Drain();
      QGuiApplication::clipboard()->setText(e.text);
      QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
      break;
    case Kind::OpenPendantList:
      QTest::mouseClick(window, Qt::LeftButton, {}, labelCentre("lbPendName"));
      break;
    case Kind::OpenCopyMenu: {
      // The order gives e.target its meaning: 0 is lbMinGold and 5 is lbIncome.
      static const char* const kPrices[] = {"lbMinGold", "lbMaxGold", "lbMinCrys",
                                            "lbMaxCrys", "lbSellTax", "lbIncome"};
      QTest::mouseClick(window, Qt::RightButton, {}, labelCentre(kPrices[e.target]));
      break;
    }
    case Kind::OpenCurrencyList:
      QTest::mouseClick(window, Qt::LeftButton, {}, labelCentre("cbRestype"));
      break;
  }
  Drain();
  // Each round tries one popup and then lets the result be handled, so a popup opened by the
  // choice is met in the next round. Four rounds bound the loop if something stays open.
  for (int attempt = 0; attempt < 4 && CloseOnePopup(e); ++attempt) Drain();
  // The timer stops before the pointers are cleared, so nothing refers to the event once Play has
  // returned.
  closer.stop();
  playing = nullptr;
  prompter->current = nullptr;
}

// Called by the timer and by the loop in Play; both share closeAttempts, so the event's own way of
// closing is tried once and later attempts use Escape. True means that a popup was found, not that
// it has closed.
bool SoakWindow::CloseOnePopup(const Event& e) {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return false;
  // Counts attempts, so a popup that takes two tries adds 2.
  ++popupsClosed;
  auto* menu = qobject_cast<QMenu*>(popup);
  auto* view = popup->findChild<QAbstractItemView*>();
  // A click on a disabled item leaves its menu open, as a player would find
  // it; the player then presses Escape.
  const Close way = closeAttempts++ == 0 ? e.close : Close::Escape;
  // An empty menu or list has nothing to choose, so Choose then falls through to Escape at the
  // end.
  if (way == Close::Choose && menu && !menu->actions().isEmpty()) {
    // A menu always gets its first action; e.item counts for lists only.
    const QRect r = menu->actionGeometry(menu->actions().first());
    QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
  } else if (way == Close::Choose && view && view->model()->rowCount() > 0) {
    // Chosen with the keys: a list ignores a click that comes too soon after it
    // opened, which would make the run depend on the machine's speed.
    view->setCurrentIndex(view->model()->index(e.item % view->model()->rowCount(), 0));
    // The row set above is e.item modulo the row count: item 37 in a list of 10 rows picks row 7.
    QTest::keyClick(view, Qt::Key_Return);
  } else if (way == Close::ClickOutside) {
    // Near the lower left corner but still within the form: at a height of 400 the click lands on
    // y 398.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(2, form->height() - 2));
  } else {
    QTest::keyClick(popup, Qt::Key_Escape);
  }
  return true;
}

namespace {

// Where the widget `w` disagrees with what the description `c` says it shows:
// one line for each field that the description sets.
QStringList Disagreements(const display::ControlView& c, const QWidget* w) {
  QStringList faults;
  const QString name = FromUtf8(c.name);
  // Values are compared as text, so numbers and flags go through the same message as strings.
  const auto differs = [&](const char* field, const QString& shown, const QString& described) {
    if (shown != described)
      faults << QStringLiteral("%1 shows %2 \"%3\", the description \"%4\"")
                    .arg(name, QLatin1String(field), shown, described);
  };
  const auto flag = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
  const auto* label = qobject_cast<const Label*>(w);
  // Text is compared for labels and line edits only; on other widgets a described text is passed
  // over.
  if (c.text) {
    if (label)
      differs("the text", label->text(), FromUtf8(*c.text));
    else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
      differs("the text", edit->text(), FromUtf8(*c.text));
  }
  if (c.hint) differs("the hint", w->toolTip(), FromUtf8(*c.hint));
  if (c.accessibleName) differs("the accessible name", w->accessibleName(), FromUtf8(*c.accessibleName));
  // isVisible() is true only if the parents are shown as well, so the form itself must be on the
  // screen for this comparison.
  if (c.shown) differs("shown", flag(w->isVisible()), flag(*c.shown));
  if (c.enabled) differs("enabled", flag(w->isEnabled()), flag(*c.enabled));
  if (c.checked)
    if (const auto* box = qobject_cast<const QCheckBox*>(w))
      differs("checked", flag(box->isChecked()), flag(*c.checked));
  // The described value means the number in a spin box but the row index in a combo box.
  if (const auto* selector = qobject_cast<const QSpinBox*>(w)) {
    if (c.value) differs("the value", QString::number(selector->value()), QString::number(*c.value));
    if (c.maximum) differs("the maximum", QString::number(selector->maximum()), QString::number(*c.maximum));
  } else if (const auto* list = qobject_cast<const QComboBox*>(w); list && c.value) {
    differs("the item", QString::number(list->currentIndex()), QString::number(*c.value));
  }
  if (c.picture)
    if (const auto* picture = qobject_cast<const PictureBox*>(w))
      differs("the picture", picture->picture(), QStringLiteral(":/%1.png").arg(FromUtf8(*c.picture)));
  // A copyable label without an amount must offer none; both sides then read "(none)".
  if (label && c.copyable)
    differs("the amount to copy", label->copy().value_or(QStringLiteral("(none)")),
            c.copy ? FromUtf8(*c.copy) : QStringLiteral("(none)"));
  return faults;
}

}  // namespace

// Returns an empty string when everything agrees, otherwise all faults in one line. It works on
// copies of the state and leaves the form's own untouched.
QString SoakWindow::Check() const {
  const model::CalcState& s = form->state();
  QStringList faults;
  // The message is built even when the check holds, so its arguments must be valid in both cases.
  const auto expect = [&](bool holds, const QString& what) {
    if (!holds) faults << what;
  };
  const auto label = [&](const char* name) { return form->findChild<QLabel*>(QLatin1String(name))->text(); };

  // Returns at once, because the index is used on PendStats just below and nothing after it would
  // make sense.
  if (s.PendIndex < 0 || s.PendIndex >= model::PendantCount())
    return QStringLiteral("PendIndex %1 is outside the catalogue").arg(s.PendIndex);
  const auto& row = model::PendStats[static_cast<std::size_t>(s.PendIndex)];

  // The state's inputs, evaluated afresh.
  model::CalcState f;
  f.PendIndex = s.PendIndex;
  f.PendLevel = s.PendLevel;
  f.ReSellCount = s.ReSellCount;
  model::ApplyCharLevel(f, s.CharLevel);
  // Copied after ApplyCharLevel, so the state's own rate stands whatever that call writes there.
  f.CrystRate = s.CrystRate;  // the group's rate or a typed one
  f.GuildKind = s.GuildKind;
  f.BagKind = s.BagKind;
  f.ZeroTaxLaw = s.ZeroTaxLaw;
  model::RefreshTaxes(f);
  // Goes in before UpdatePrices and is compared afterwards, so a difference can only mean that
  // UpdatePrices changed the currency for these inputs.
  f.SaleCurrency = s.SaleCurrency;
  model::UpdatePrices(f);

  expect(s.PendLevel >= 1 && s.PendLevel <= row.Overlevel,
         QStringLiteral("PendLevel %1 is outside 1..%2").arg(s.PendLevel).arg(row.Overlevel));
  expect(s.FarmGroup == f.FarmGroup,
         QStringLiteral("FarmGroup %1 is not that of char level %2").arg(s.FarmGroup).arg(s.CharLevel));
  expect(s.TaxPercent == f.TaxPercent,
         QStringLiteral("TaxPercent %1, fresh %2").arg(s.TaxPercent).arg(f.TaxPercent));
  expect(s.SaleCurrency == f.SaleCurrency, QStringLiteral("gold sale without a gold price"));
  expect(s.MinCrys == f.MinCrys && s.MaxCrys == f.MaxCrys && s.MinGold == f.MinGold &&
             s.MaxGold == f.MaxGold && s.DuckPrice == f.DuckPrice && s.NextUpPrice == f.NextUpPrice,
         QStringLiteral("the state's prices are not those of its inputs"));

  // The sale: the last settled price or the lower bound, inside the band.
  const std::int64_t low = s.SaleCurrency == 1 ? f.MinGold : f.MinCrys;
  // Both bounds come from the fresh evaluation, so a wrong bound in the state cannot excuse a
  // wrong price.
  const std::int64_t high = s.SaleCurrency == 1 ? f.MaxGold : f.MaxCrys;
  expect(s.SellPrice >= low && s.SellPrice <= high,
         QStringLiteral("SellPrice %1 outside the band %2..%3").arg(s.SellPrice).arg(low).arg(high));
  // A copy of the fresh state settled at the state's price; it also feeds the description below.
  model::CalcState sale = f;
  model::CalcSellTax(sale, s.SellPrice);
  expect(s.SellTax == sale.SellTax && s.Income == sale.Income,
         QStringLiteral("the sale at %1 pays %2 and leaves %3, a fresh settlement %4 and %5")
             .arg(s.SellPrice)
             .arg(s.SellTax)
             .arg(s.Income)
             .arg(sale.SellTax)
             .arg(sale.Income));

  // Every control against the description of the fresh evaluation, with the
  // state's own sale: the price last settled, or, while the tax label says a
  // typed price is open, both results waiting for the calculate button.
  display::WindowView described = display::Describe(sale);
  const std::vector<display::ControlView> open = display::DescribeOpenSale();
  // Relies on the first entry of DescribeOpenSale carrying a text, the one that lbSellTax shows
  // while a price is open.
  const bool waiting = label("lbSellTax") == FromUtf8(*open.front().text);
  for (display::ControlView& c : described.controls) {
    // Only the text is dropped; the other described fields of the price field are still compared.
    if (c.name == "leSellPrice") c.text.reset();  // what the player types
    for (const display::ControlView& result : open)
      if (waiting && result.name == c.name) {
        // While waiting, the state still holds the last settled sale, so its figures give way to
        // what an open sale shows.
        c.text = result.text;
        c.accessibleName = result.accessibleName;
        c.copy = result.copy;
      }
    if (const auto* w = form->findChild<QWidget*>(FromUtf8(c.name)))
      faults << Disagreements(c, w);
    else
      faults << QStringLiteral("no control %1").arg(FromUtf8(c.name));
  }

  // Nothing left open.
  expect(!QApplication::activePopupWidget(), QStringLiteral("a list or menu is left open"));
  expect(!QApplication::activeModalWidget(), QStringLiteral("a dialog is left open"));
  // Looks at all top-level widgets of the application, which also finds a visible dialog that is
  // not modal. One dialog may thus be reported twice.
  for (QWidget* w : QApplication::topLevelWidgets())
    expect(!(w->isVisible() && (qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w))),
           QStringLiteral("%1 is left open").arg(w->metaObject()->className()));

  return faults.join(QStringLiteral("; "));
}

}  // namespace soak
