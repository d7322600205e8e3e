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

#include "model/catalogue.h"
#include "model/farm_group.h"
#include "model/numbers.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"
#include "numtext.h"
#include "texts.h"

namespace soak {

std::optional<QString> EventPrompter::InputBox(const QString&, const QString&,
                                               const QString& defaultAnswer) {
  ++dialogs;
  if (!current) return startAnswer;  // the start-up question
  const Event& e = *current;
  current = nullptr;  // a second dialog in the same event is cancelled
  switch (e.answer) {
    case Answer::Text: return e.answerText;
    case Answer::Cancel: return defaultAnswer;
    case Answer::NotShown: return std::nullopt;
  }
  return std::nullopt;
}

void EventPrompter::ErrorBox(const QString&) { ++errors; }

SoakWindow::SoakWindow(const QString& startAnswer) {
  auto owned = std::make_unique<EventPrompter>();
  prompter = owned.get();
  prompter->startAnswer = startAnswer;
  form = std::make_unique<TForm1>(std::move(owned));
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window did not become active");
  QGuiApplication::clipboard()->clear();
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [this] {
    // Only a menu with an event loop of its own is closed from here; the
    // others are closed once the event has played.
    if (playing && closeAttempts < 4 && qobject_cast<QMenu*>(QApplication::activePopupWidget()) &&
        QApplication::activePopupWidget() != form->findChild<QMenu*>(QStringLiteral("pmMin")))
      CloseOnePopup(*playing);
  });
}

SoakWindow::~SoakWindow() {
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<Spot> SoakWindow::Spots() const {
  std::vector<Spot> spots;
  for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->objectName().isEmpty() && !w->isWindow()) spots.push_back({w->objectName(), w->geometry()});
  return spots;
}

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
  closer.start();
  const auto labelCentre = [&](const char* name) {
    const auto* w = form->findChild<QWidget*>(QLatin1String(name));
    return w->geometry().center();
  };
  switch (e.kind) {
    case Kind::Click: QTest::mouseClick(window, Qt::LeftButton, {}, e.at); break;
    case Kind::DoubleClick: QTest::mouseDClick(window, Qt::LeftButton, {}, e.at); break;
    case Kind::RightClick: QTest::mouseClick(window, Qt::RightButton, {}, e.at); break;
    case Kind::Wheel:
      if (QWidget* under = form->childAt(e.at)) {
        const QPointF local = under->mapFrom(form.get(), e.at);
        QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * e.delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
      }
      break;
    case Kind::Key:
      QTest::keyClick(window, static_cast<Qt::Key>(e.key), Qt::KeyboardModifiers(e.modifiers));
      break;
    case Kind::Paste:
      QTest::mouseClick(window, Qt::LeftButton, {}, labelCentre("leSellPrice"));
      Drain();
      QGuiApplication::clipboard()->setText(e.text);
      QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
      break;
    case Kind::OpenPendantList: QTest::mouseClick(window, Qt::LeftButton, {}, labelCentre("lbPendName")); break;
    case Kind::OpenCopyMenu: {
      static const char* const kPrices[] = {"lbMinGold", "lbMaxGold", "lbMinCrys",
                                            "lbMaxCrys", "lbSellTax", "lbIncome"};
      QTest::mouseClick(window, Qt::RightButton, {}, labelCentre(kPrices[e.target]));
      break;
    }
    case Kind::OpenCurrencyList: QTest::mouseClick(window, Qt::LeftButton, {}, labelCentre("cbRestype")); break;
  }
  Drain();
  for (int attempt = 0; attempt < 4 && CloseOnePopup(e); ++attempt) Drain();
  closer.stop();
  playing = nullptr;
  prompter->current = nullptr;
}

bool SoakWindow::CloseOnePopup(const Event& e) {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return false;
  ++popupsClosed;
  auto* menu = qobject_cast<QMenu*>(popup);
  auto* view = popup->findChild<QAbstractItemView*>();
  // A click on a disabled item leaves its menu open, as a player would find
  // it; the player then presses Escape.
  const Close way = closeAttempts++ == 0 ? e.close : Close::Escape;
  if (way == Close::Choose && menu && !menu->actions().isEmpty()) {
    const QRect r = menu->actionGeometry(menu->actions().first());
    QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
  } else if (way == Close::Choose && view && view->model()->rowCount() > 0) {
    // Chosen with the keys: a list ignores a click that comes too soon after it
    // opened, which would make the run depend on the machine's speed.
    view->setCurrentIndex(view->model()->index(e.item % view->model()->rowCount(), 0));
    QTest::keyClick(view, Qt::Key_Return);
  } else if (way == Close::ClickOutside) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(2, form->height() - 2));
  } else {
    QTest::keyClick(popup, Qt::Key_Escape);
  }
  return true;
}

namespace {

QString Band(const QString& prefix, std::int64_t v) {
  return v == -1 ? texts::kNoPrice : prefix + Grouped(v);
}

}  // namespace

QString SoakWindow::Check() const {
  const model::CalcState& s = form->state();
  QStringList faults;
  const auto expect = [&](bool holds, const QString& what) {
    if (!holds) faults << what;
  };
  const auto label = [&](const char* name) { return form->findChild<QLabel*>(QLatin1String(name))->text(); };
  const auto shows = [&](const char* name, const QString& wanted) {
    const QString text = label(name);
    expect(text == wanted, QStringLiteral("%1 shows \"%2\", a fresh evaluation gives \"%3\"")
                               .arg(QLatin1String(name), text, wanted));
  };

  if (s.PendIndex < 0 || s.PendIndex >= model::kPendantCount)
    return QStringLiteral("PendIndex %1 is outside the catalogue").arg(s.PendIndex);
  const auto& row = model::PendStats[static_cast<std::size_t>(s.PendIndex)];

  // The state's inputs, evaluated afresh.
  model::CalcState f;
  f.PendIndex = s.PendIndex;
  f.PendLevel = s.PendLevel;
  f.ReSellCount = s.ReSellCount;
  model::ApplyCharLevel(f, s.CharLevel);
  f.CrystRate = s.CrystRate;  // the group's rate or a typed one
  f.GuildKind = s.GuildKind;
  f.BagKind = s.BagKind;
  f.ZeroTaxLaw = s.ZeroTaxLaw;
  model::RefreshTaxes(f);
  f.SaleCurrency = s.SaleCurrency;
  model::UpdatePrices(f);

  expect(s.PendLevel >= 1 && s.PendLevel <= row.Overlevel,
         QStringLiteral("PendLevel %1 is outside 1..%2").arg(s.PendLevel).arg(row.Overlevel));
  expect(s.FarmGroup == f.FarmGroup, QStringLiteral("FarmGroup %1 is not that of char level %2").arg(s.FarmGroup).arg(s.CharLevel));
  expect(s.TaxPercent == f.TaxPercent, QStringLiteral("TaxPercent %1, fresh %2").arg(s.TaxPercent).arg(f.TaxPercent));
  expect(s.SaleCurrency == f.SaleCurrency, QStringLiteral("gold sale without a gold price"));
  expect(s.MinCrys == f.MinCrys && s.MaxCrys == f.MaxCrys && s.MinGold == f.MinGold &&
             s.MaxGold == f.MaxGold && s.DuckPrice == f.DuckPrice && s.NextUpPrice == f.NextUpPrice,
         QStringLiteral("the state's prices are not those of its inputs"));

  // The sale: the last settled price or the lower bound, inside the band.
  const std::int64_t low = s.SaleCurrency == 1 ? f.MinGold : f.MinCrys;
  const std::int64_t high = s.SaleCurrency == 1 ? f.MaxGold : f.MaxCrys;
  expect(s.SellPrice >= low && s.SellPrice <= high,
         QStringLiteral("SellPrice %1 outside the band %2..%3").arg(s.SellPrice).arg(low).arg(high));
  model::CalcState sale = f;
  model::CalcSellTax(sale, s.SellPrice);
  expect(s.SellTax == sale.SellTax && s.Income == sale.Income,
         QStringLiteral("the sale at %1 pays %2 and leaves %3, a fresh settlement %4 and %5")
             .arg(s.SellPrice).arg(s.SellTax).arg(s.Income).arg(sale.SellTax).arg(sale.Income));

  // Every figure the window shows.
  shows("lbMinGold", Band(texts::kMinPrefix, f.MinGold));
  shows("lbMaxGold", Band(texts::kMaxPrefix, f.MaxGold));
  shows("lbMinCrys", Band(texts::kMinPrefix, f.MinCrys));
  shows("lbMaxCrys", Band(texts::kMaxPrefix, f.MaxCrys));
  shows("lbDuckPrice", texts::kDuckPrefix + Grouped(f.DuckPrice));
  shows("lbCrystPrice", texts::kRatePrefix + Grouped(model::Round(f.CrystRate)));
  shows("lbFG", texts::kFarmGroupPrefix + Decimal(f.FarmGroup) + texts::kFarmGroupDash +
                    Decimal(model::FarmGroupTop(f.FarmGroup)));
  if (const auto cell = model::TaxCellOf(f)) shows("lbTax", texts::kTaxCaptions[cell->Law][cell->Guild][cell->Bag]);
  shows("lbGuild", texts::kGuilds[f.GuildKind]);
  shows("lbReSell", Decimal(f.ReSellCount));
  shows("lbMaxLevel", Decimal(row.Overlevel));
  shows("lbPendName", QString::fromUtf8(row.PendName.data(), static_cast<qsizetype>(row.PendName.size())) +
                          texts::kLevelOpen + Decimal(f.PendLevel) + texts::kResalesOpen +
                          Decimal(f.ReSellCount));
  const QString tax = label("lbSellTax"), income = label("lbIncome");
  const bool settled = tax == texts::kSellTaxPrefix + Grouped(s.SellTax) &&
                       income == texts::kIncomePrefix + Grouped(s.Income);
  const bool open = tax == texts::kSellTaxPlaceholder && income == texts::kIncomePlaceholder;
  expect(settled || open, QStringLiteral("the sale shows \"%1\" and \"%2\" for a tax of %3 and an income of %4")
                              .arg(tax, income).arg(s.SellTax).arg(s.Income));
  expect(form->findChild<QCheckBox*>(QStringLiteral("cbLaw"))->isChecked() == s.ZeroTaxLaw,
         QStringLiteral("the law box disagrees with the law"));

  // The level selector.
  const auto* selector = form->findChild<QSpinBox*>(QStringLiteral("seLevel"));
  expect(selector->maximum() == row.Overlevel,
         QStringLiteral("the selector's maximum %1 is not the top level %2").arg(selector->maximum()).arg(row.Overlevel));
  expect(selector->value() == s.PendLevel,
         QStringLiteral("the selector shows %1, the level is %2").arg(selector->value()).arg(s.PendLevel));
  expect(selector->isEnabled() == (row.Overlevel > 1), QStringLiteral("the selector's enabled state is wrong"));

  // The sale controls, shown exactly while the pendant can be sold.
  const bool sellable = s.ReSellCount > 0;
  for (const char* name : {"imCrys", "lbMinGold", "lbMaxGold", "lbMinCrys", "lbMaxCrys", "lbTax", "cbLaw",
                           "lbIncome", "lbSellTax", "bCalc", "leSellPrice", "leSellPriceLabel", "cbRestype"}) {
    const auto* w = form->findChild<QWidget*>(QLatin1String(name));
    expect(w->isVisible() == sellable,
           QStringLiteral("%1 is %2 with %3 resales left")
               .arg(QLatin1String(name), w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
               .arg(s.ReSellCount));
  }
  expect(form->findChild<QWidget*>(QStringLiteral("imCryst_s"))->isVisible() == (sellable && s.SaleCurrency == 0) &&
             form->findChild<QWidget*>(QStringLiteral("imGold_S"))->isVisible() == (sellable && s.SaleCurrency == 1),
         QStringLiteral("the currency toggle disagrees with the sale's currency"));
  const auto* currency = form->findChild<QComboBox*>(QStringLiteral("cbRestype"));
  expect(currency->isEnabled() == (f.MinGold != -1), QStringLiteral("the currency list's enabled state is wrong"));
  expect(currency->currentIndex() == s.SaleCurrency, QStringLiteral("the currency list shows the other currency"));

  // Nothing left open.
  expect(!QApplication::activePopupWidget(), QStringLiteral("a list or menu is left open"));
  expect(!QApplication::activeModalWidget(), QStringLiteral("a dialog is left open"));
  for (QWidget* w : QApplication::topLevelWidgets())
    expect(!(w->isVisible() && (qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w))),
           QStringLiteral("%1 is left open").arg(w->metaObject()->className()));

  return faults.join(QStringLiteral("; "));
}

}  // namespace soak
