// The window without a mouse: Tab reaches every control a player acts on, in
// reading order; Space does what a click does; the menu keys open the copy
// menu; Enter still calculates; the focus shows where it is.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <algorithm>

#include "acting_controls.h"
#include "display/view.h"

using namespace steps;

namespace {

const QString kStale = QStringLiteral("stale");

// Tab (or Shift+Tab) on whatever has the focus, until `target` has it; no
// more presses than a round of the window takes.
void TabTo(Window& w, const char* target, bool back = false) {
  QWidget* goal = w.find(target);
  for (int press = 0; press < 40 && QApplication::focusWidget() != goal; ++press) {
    QWidget* at = QApplication::focusWidget();
    QVERIFY2(at, "nothing has the focus");
    QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
  }
  QCOMPARE(QApplication::focusWidget(), goal);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* at = QApplication::focusWidget();
  QVERIFY2(at, "nothing has the focus");
  QTest::keyClick(at, key, modifiers);
  drainEvents();
}

// Where the keyboard does what a click on `control` does: the control itself,
// or the one that takes the focus for it.
QWidget* KeyTarget(QWidget* control) {
  if (auto* label = qobject_cast<Label*>(control); label && label->focusStandIn())
    return label->focusStandIn();
  if (auto* picture = qobject_cast<PictureBox*>(control); picture && picture->focusStandIn())
    return picture->focusStandIn();
  return control;
}

// The stops a round of Tab (or Shift+Tab) visits from `first`, in order, back
// to `first`.
QStringList Round(Window& w, const char* first, bool back) {
  QWidget* start = w.find(first);
  start->setFocus(Qt::TabFocusReason);
  QStringList visited{start->objectName()};
  for (int press = 0; press < 60; ++press) {
    QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* at = QApplication::focusWidget();
    if (!at) break;
    // Every press moves on: a control that kept the focus (a link stopping
    // once more on its link) shows twice.
    visited << at->objectName();
    if (at == start) break;
  }
  return visited;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void tabGoesRoundInReadingOrder_data();
  void tabGoesRoundInReadingOrder();
  void priceLabelIsAStopWhileItHasAnAmount_data();
  void priceLabelIsAStopWhileItHasAnAmount();
  void levelKeys_data();
  void levelKeys();
  void spaceDoesWhatAClickDoes_data();
  void spaceDoesWhatAClickDoes();
  void spaceOnTheLevelAsksTheLevel();
  void menuKeysOpenTheCopyMenu_data();
  void menuKeysOpenTheCopyMenu();
  void enterCalculatesFromEveryNewStop_data();
  void enterCalculatesFromEveryNewStop();
  void focusFrameShowsOnlyWhileFocused_data();
  void focusFrameShowsOnlyWhileFocused();
  void everyActionWithoutTheMouse();
};

void KeyboardTest::init() {
  QGuiApplication::clipboard()->setText(kStale);
  QToolTip::hideText();
}

void KeyboardTest::cleanup() { acting::closePopups(); }

void KeyboardTest::tabGoesRoundInReadingOrder_data() {
  QTest::addColumn<bool>("levels");  // the many-level pendant at level 50, else the start
  QTest::addColumn<bool>("sold");    // no resales left: the sale's controls are gone
  QTest::addColumn<bool>("back");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QStringList>("round");
  const QStringList all{"bCalc",    "seLevel",   "cbLaw",     "bMax",      "leSellPrice", "bChange",
                        "llBP",     "lbReSell",  "imBag",     "imGuild",   "lbFG",        "lbCrystPrice",
                        "imGold",   "imCrys",    "lbMinGold", "lbMaxGold", "lbMinCrys",   "lbMaxCrys",
                        "lbIncome", "lbSellTax", "bCalc"};
  QStringList reversed(all.rbegin(), all.rend());
  QStringList locked = all;
  // At level 1 there is no gold price: the gold bounds have nothing to copy.
  for (const char* passed : {"seLevel", "lbMinGold", "lbMaxGold"}) locked.removeOne(QString::fromLatin1(passed));
  QTest::newRow("the first stops, then the controls only the mouse reached, top to bottom")
      << true << false << false << "bCalc" << all;
  QTest::newRow("Shift+Tab goes the same round backwards") << true << false << true << "bCalc" << reversed;
  QTest::newRow("a locked level selector and the blank gold bounds are passed over")
      << false << false << false << "bCalc" << locked;
  QTest::newRow("no resales: the hidden sale controls are passed over")
      << true << true << false << "bMax"
      << QStringList{"bMax", "bChange",      "llBP",   "lbReSell", "imBag", "imGuild",
                     "lbFG", "lbCrystPrice", "imGold", "seLevel",  "bMax"};
}

void KeyboardTest::tabGoesRoundInReadingOrder() {
  QFETCH(bool, levels);
  QFETCH(bool, sold);
  QFETCH(bool, back);
  QFETCH(QString, from);
  QFETCH(QStringList, round);
  Window w = acting::startedWindow();
  w.show();
  if (levels) STEP(startAt(w, kAntivudot, 50));
  if (sold) {
    w.prompter->answer(QStringLiteral("0"));
    QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
    QVERIFY(!w.find("bCalc")->isVisible());
  }
  QCOMPARE(Round(w, from.toLatin1().constData(), back), round);
}

void KeyboardTest::priceLabelIsAStopWhileItHasAnAmount_data() {
  QTest::addColumn<int>("level");       // of the many-level pendant
  QTest::addColumn<QString>("typed");   // a price typed and not calculated
  QTest::addColumn<bool>("stepUp");     // then the level one up by its arrow key
  QTest::addColumn<QStringList>("stops");  // the price labels Tab reaches
  const QStringList crystals{"lbMinCrys", "lbMaxCrys", "lbIncome", "lbSellTax"};
  const QStringList every = QStringList{"lbMinGold", "lbMaxGold"} + crystals;
  QTest::newRow("level 1: no gold price, the gold bounds are no stops") << 1 << "" << false << crystals;
  QTest::newRow("level 2: every bound has an amount") << 2 << "" << false << every;
  QTest::newRow("level 1, then a step up: the gold bounds are stops again") << 1 << "" << true << every;
  QTest::newRow("a typed price: the tax waits for the calculate button, the income still asks")
      << 50 << "400" << false << QStringList{"lbMinGold", "lbMaxGold", "lbMinCrys", "lbMaxCrys", "lbIncome"};
}

void KeyboardTest::priceLabelIsAStopWhileItHasAnAmount() {
  QFETCH(int, level);
  QFETCH(QString, typed);
  QFETCH(bool, stepUp);
  QFETCH(QStringList, stops);
  Window w = acting::startedWindow();
  STEP(startAt(w, kAntivudot, level));
  if (stepUp) {
    STEP(TabTo(w, "seLevel"));
    STEP(Press(Qt::Key_Up));
    QCOMPARE(w.form->state().PendLevel, level + 1);
  }
  if (!typed.isEmpty()) typePrice(w, typed);
  QStringList reached;
  for (const QString& stop : Round(w, "bCalc", false))
    if (std::find(std::begin(display::kPriceLabels), std::end(display::kPriceLabels), stop.toStdString()) !=
        std::end(display::kPriceLabels))
      reached << stop;
  QCOMPARE(reached, stops);
}

void KeyboardTest::levelKeys_data() {
  QTest::addColumn<int>("pendant");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("to");  // 0: wherever the Max button takes it
  const int home = Qt::Key_Home, end = Qt::Key_End, up = Qt::Key_Up, down = Qt::Key_Down,
            pageUp = Qt::Key_PageUp, pageDown = Qt::Key_PageDown;
  QTest::newRow("Home: level 1") << kAntivudot << 50 << home << 1;
  QTest::newRow("Home at level 1 stays") << kAntivudot << 1 << home << 1;
  QTest::newRow("End: the top level, as Max") << kAntivudot << 50 << end << 0;
  QTest::newRow("End on a pendant of 96 levels, as Max") << kAntimag << 3 << end << 0;
  QTest::newRow("Page Up: ten levels up") << kAntivudot << 50 << pageUp << 60;
  QTest::newRow("Page Down: ten levels down") << kAntivudot << 50 << pageDown << 40;
  QTest::newRow("Page Up near the top stops at it") << kAntivudot << 95 << pageUp << 100;
  QTest::newRow("Page Down near level 1 stops at it") << kAntivudot << 5 << pageDown << 1;
  QTest::newRow("the up arrow: one level") << kAntivudot << 50 << up << 51;
  QTest::newRow("the down arrow: one level") << kAntivudot << 50 << down << 49;
}

void KeyboardTest::levelKeys() {
  QFETCH(int, pendant);
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, to);
  Window keyed = acting::startedWindow();
  STEP(startAt(keyed, pendant, from));
  const auto asked = keyed.prompter->asked.size();
  STEP(TabTo(keyed, "seLevel"));
  STEP(Press(Qt::Key(key)));
  // The keys ask nothing, and the focus stays on the selector.
  QCOMPARE(keyed.prompter->asked.size(), asked);
  QCOMPARE(QApplication::focusWidget(), keyed.find("seLevel"));

  // The same level reached the mouse's way: the Max button, or the dialog.
  Window clicked = acting::startedWindow();
  STEP(startAt(clicked, pendant, from));
  if (to == 0)
    QTest::mouseClick(clicked.find("bMax"), Qt::LeftButton);
  else if (to != from)
    answerLevel(clicked, QString::number(to));
  drainEvents();

  if (to != 0) QCOMPARE(keyed.form->state().PendLevel, to);
  QVERIFY(keyed.form->state() == clicked.form->state());
  QCOMPARE(acting::shows(*keyed.form), acting::shows(*clicked.form));
}

void KeyboardTest::spaceDoesWhatAClickDoes_data() { acting::addRows(); }

void KeyboardTest::spaceDoesWhatAClickDoes() {
  QFETCH(QString, control);
  QFETCH(acting::Gesture, gesture);
  QFETCH(QString, answer);
  QFETCH(bool, gold);

  Window keyed = acting::startedWindow();
  STEP(acting::start(keyed, gold));
  const QStringList before = acting::shows(*keyed.form);
  QWidget* target = KeyTarget(keyed.find(control.toLatin1().constData()));
  QVERIFY(target->focusPolicy() & Qt::TabFocus);
  keyed.find("bCalc")->setFocus(Qt::TabFocusReason);
  STEP(TabTo(keyed, target->objectName().toLatin1().constData()));
  if (!answer.isEmpty()) keyed.prompter->answer(answer);
  STEP(Press(Qt::Key_Space));
  const QStringList afterSpace = acting::shows(*keyed.form);
  const model::CalcState stateKeyed = keyed.form->state();
  acting::closePopups();

  Window clicked = acting::startedWindow();
  STEP(acting::start(clicked, gold));
  if (!answer.isEmpty()) clicked.prompter->answer(answer);
  STEP(acting::clickAsAPlayer(clicked, control, gesture));

  QVERIFY2(afterSpace != before, "Space changed nothing");
  QCOMPARE(afterSpace, acting::shows(*clicked.form));
  QVERIFY(stateKeyed == clicked.form->state());
  QCOMPARE(keyed.prompter->pending(), 0);
}

void KeyboardTest::spaceOnTheLevelAsksTheLevel() {
  Window keyed = acting::startedWindow();
  STEP(acting::start(keyed, false));
  STEP(TabTo(keyed, "seLevel"));
  keyed.prompter->answer(QStringLiteral("70"));
  STEP(Press(Qt::Key_Space));

  Window clicked = acting::startedWindow();
  STEP(acting::start(clicked, false));
  STEP(answerLevel(clicked, QStringLiteral("70")));

  QCOMPARE(keyed.form->state().PendLevel, 70);
  QCOMPARE(acting::shows(*keyed.form), acting::shows(*clicked.form));
  QVERIFY(keyed.form->state() == clicked.form->state());
  QCOMPARE(keyed.prompter->asked.size(), clicked.prompter->asked.size());
}

void KeyboardTest::menuKeysOpenTheCopyMenu_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("level");
  QTest::addColumn<QString>("copied");  // kStale: nothing to copy
  const int f10 = Qt::Key_F10, menu = Qt::Key_Menu, shift = Qt::ShiftModifier, none = Qt::NoModifier;
  QTest::newRow("Shift+F10 on the lower gold bound") << "lbMinGold" << f10 << shift << "50"
                                                     << "240 644";
  QTest::newRow("menu key on the upper gold bound") << "lbMaxGold" << menu << none << "50"
                                                    << "981 250";
  QTest::newRow("Shift+F10 on the lower crystal bound") << "lbMinCrys" << f10 << shift << "50"
                                                        << "300";
  QTest::newRow("menu key on the upper crystal bound") << "lbMaxCrys" << menu << none << "100"
                                                       << "4975";
  QTest::newRow("Shift+F10 on the income") << "lbIncome" << f10 << shift << "100"
                                           << "1074";
  QTest::newRow("menu key on the tax paid") << "lbSellTax" << menu << none << "100"
                                            << "120";
  // A blank bound, with nothing to copy, is no stop for these keys to reach
  // (priceLabelIsAStopWhileItHasAnAmount).
}

void KeyboardTest::menuKeysOpenTheCopyMenu() {
  QFETCH(QString, label);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, level);
  QFETCH(QString, copied);
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  if (level != QLatin1String("1")) answerLevel(w, level);
  STEP(TabTo(w, label.toLatin1().constData()));
  auto* menu = w.find<QMenu>("pmMin");
  auto* item = w.find<QAction>("MenuItem1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_VERIFY(menu->isVisible());
  // The platform's news of the menu's window, as a player's next key would
  // find it told.
  drainEvents();
  QCOMPARE(item->isEnabled(), copied != kStale);
  // The menu opens under the label (moved sideways where the screen ends).
  const QWidget* shown = w.find(label.toLatin1().constData());
  QCOMPARE(menu->pos().y(), shown->mapToGlobal(QPoint(0, shown->height())).y());
  QTest::keyClick(menu, Qt::Key_Return);
  if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
  QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  // The focus is back where it was, and the balloon says what was copied.
  QCOMPARE(QApplication::focusWidget(), shown);
  STEP(expectCopiedBalloon(w.find(label.toLatin1().constData()), copied != kStale ? copied : QString()));
}

void KeyboardTest::enterCalculatesFromEveryNewStop_data() {
  QTest::addColumn<QString>("control");
  // Not the tax paid: while the typed price waits for the button it has
  // nothing to copy and is no stop.
  for (const char* stop : {"llBP", "lbReSell", "imBag", "imGuild", "lbFG", "lbCrystPrice", "imGold", "imCrys",
                           "lbMinGold", "lbMaxGold", "lbMinCrys", "lbMaxCrys", "lbIncome"})
    QTest::newRow(stop) << stop;
}

void KeyboardTest::enterCalculatesFromEveryNewStop() {
  QFETCH(QString, control);
  Window w = acting::startedWindow();
  STEP(acting::start(w, false));
  typePrice(w, QStringLiteral("400"));
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог: 0"));
  const model::CalcState typed = w.form->state();
  const auto asked = w.prompter->asked.size();
  STEP(TabTo(w, control.toLatin1().constData()));
  STEP(Press(Qt::Key_Return));
  QCOMPARE(w.form->state().SellPrice, 400);
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  40"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             360"));
  // Enter calculated and did nothing else: no dialog, no other change.
  QCOMPARE(w.prompter->asked.size(), asked);
  model::CalcState expected = typed;
  expected.SellPrice = 400;
  expected.SellTax = 40;
  expected.Income = 360;
  QVERIFY(w.form->state() == expected);
}

void KeyboardTest::focusFrameShowsOnlyWhileFocused_data() {
  QTest::addColumn<QString>("control");
  for (const char* stop : {"lbReSell", "lbFG", "lbCrystPrice", "lbMinGold", "lbMaxGold", "lbMinCrys",
                           "lbMaxCrys", "lbIncome", "lbSellTax", "imBag", "imGuild", "imGold", "imCrys"})
    QTest::newRow(stop) << stop;
}

void KeyboardTest::focusFrameShowsOnlyWhileFocused() {
  QFETCH(QString, control);
  Window w = acting::startedWindow();
  STEP(acting::start(w, false));
  QWidget* stop = w.find(control.toLatin1().constData());
  const QRect place = stop->geometry();
  const qreal ratio = w.form->devicePixelRatioF();
  const QImage unfocused = w.form->grab(place).toImage();
  STEP(TabTo(w, control.toLatin1().constData()));
  const QImage focused = w.form->grab(place).toImage();
  QCOMPARE(stop->geometry(), place);
  // A caption's frame is its own text colour; a picture's is the window's
  // text colour outside and its face inside. Inside the frame nothing changed.
  QList<QColor> rings;
  if (qobject_cast<QLabel*>(stop))
    rings = {stop->palette().color(stop->foregroundRole())};
  else
    rings = {stop->palette().color(QPalette::WindowText), stop->palette().color(QPalette::Button)};
  const int pixel = qRound(ratio);
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      // Where another control lies over this one, the frame is under it.
      if (w.form->childAt(place.topLeft() + QPoint(x, y) / ratio) != stop) continue;
      const int fromEdge = std::min({x, y, focused.width() - 1 - x, focused.height() - 1 - y}) / pixel;
      if (fromEdge < rings.size())
        QVERIFY2(
            focused.pixelColor(x, y) == rings[fromEdge],
            qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(focused.pixelColor(x, y).name())));
      else
        QVERIFY2(focused.pixel(x, y) == unfocused.pixel(x, y),
                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
  // Gone with the focus (the next stop may lie over this one).
  STEP(Press(Qt::Key_Tab));
  QVERIFY(!stop->hasFocus());
  const QImage left = w.form->grab(place).toImage();
  for (int y = 0; y < left.height(); ++y)
    for (int x = 0; x < left.width(); ++x)
      if (w.form->childAt(place.topLeft() + QPoint(x, y) / ratio) == stop)
        QVERIFY2(left.pixel(x, y) == unfocused.pixel(x, y),
                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void KeyboardTest::everyActionWithoutTheMouse() {
  Window w;  // the start-up question answered with its default, level 4
  w.show();
  QCOMPARE(QApplication::focusWidget(), w.find("bCalc"));

  // The pendant: the change button's list, an arrow key and Enter.
  STEP(TabTo(w, "bChange"));
  STEP(Press(Qt::Key_Space));
  auto* list = w.find<QComboBox>("cbMain");
  QTRY_VERIFY(list->view()->isVisible());
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Return);
  drainEvents();
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.1)  ПП: 10"));

  // The level: an arrow steps it, Space asks it.
  STEP(TabTo(w, "seLevel"));
  STEP(Press(Qt::Key_Up));
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.2)  ПП: 10"));
  w.prompter->answer(QStringLiteral("50"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.50)  ПП: 10"));

  // Max.
  STEP(TabTo(w, "bMax"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.100)  ПП: 10"));

  // The resales.
  STEP(TabTo(w, "lbReSell"));
  w.prompter->answer(QStringLiteral("5"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.text("lbReSell"), QStringLiteral("5"));

  // The bag.
  STEP(TabTo(w, "imBag"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.find("imBag")->toolTip(), QStringLiteral("Черносумля: 8 мест"));
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    15 %"));

  // The character level, which opens the guilds.
  STEP(TabTo(w, "lbFG"));
  w.prompter->answer(QStringLiteral("50"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.text("lbFG"), QStringLiteral("ФГ: 50 - 54"));

  // The guild.
  STEP(TabTo(w, "imGuild"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.text("lbGuild"), QStringLiteral("Другая гильдия"));
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог   22.5 %"));

  // The crystal rate, the double click's dialog.
  STEP(TabTo(w, "lbCrystPrice"));
  w.prompter->answer(QStringLiteral("1000"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.text("lbCrystPrice"), QStringLiteral(" = 1000"));

  // The law, backwards round the window.
  STEP(TabTo(w, "cbLaw", true));
  STEP(Press(Qt::Key_Space));
  QVERIFY(!w.find<QCheckBox>("cbLaw")->isChecked());
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    15 %"));

  // The currency.
  STEP(TabTo(w, "imGold"));
  STEP(Press(Qt::Key_Space));
  QCOMPARE(w.form->state().SaleCurrency, 1);
  QVERIFY(w.find("imGold_S")->isVisible());
  QCOMPARE(w.text("lbMinGold"), QStringLiteral("Минимум:  866 460"));
  QCOMPARE(w.text("lbMaxGold"), QStringLiteral("Максимум: 3 482 500"));

  // The price: the field takes the focus with its text selected, so typing
  // replaces it; the results wait for the calculate button.
  STEP(TabTo(w, "leSellPrice"));
  drainEvents();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3000000"));
  drainEvents();
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("3000000"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:            0"));

  // Calculate: Enter.
  STEP(Press(Qt::Key_Return));
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  450 001"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             2 549 999"));

  // Copy a figure: Shift+F10 on it, then Enter.
  STEP(TabTo(w, "lbIncome"));
  STEP(Press(Qt::Key_F10, Qt::ShiftModifier));
  auto* menu = w.find<QMenu>("pmMin");
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_Return);
  QTRY_VERIFY(!menu->isVisible());
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2 549 999"));

  // Every answer was asked for, and nothing else.
  QCOMPARE(w.prompter->pending(), 0);
  QVERIFY(w.prompter->errors.isEmpty());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
