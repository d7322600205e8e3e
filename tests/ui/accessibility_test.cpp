// What a screen reader finds in the window: every control a player acts on,
// with its role, its name and state, its hint as the description, and an
// action that does what the player's click does.

#include <QAccessible>
#include <algorithm>
#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QUrl>

#include "acting_controls.h"

#include "opened_urls.h"

using namespace steps;

namespace {

// Looks a control up by its object name; the Latin-1 round trip is there because find takes a
// plain char string. Qt keeps the returned interface in its own cache, tied to the widget, so
// callers must not delete it or use it after the window is gone.
QAccessibleInterface* Accessible(Window& w, const QString& control) {
  return QAccessible::queryAccessibleInterface(w.find(control.toLatin1().constData()));
}

// What a screen reader's user does with a control: press it (a check box is
// toggled).
QString MainAction(QAccessibleActionInterface* actions) {
  // Press is tried before toggle, so a control offering both is pressed. The caller treats the
  // result as an action name and passes it to doAction.
  const QStringList names = actions->actionNames();
  for (const QString& name :
       {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
    if (names.contains(name)) return name;
  // Empty means the control offers neither action; pressDoesWhatAClickDoes turns that into a
  // failure that lists what was offered.
  return {};
}

// Put on the clipboard before each test, so that a copy which never happened can be told from one
// that did. The copy menu rows also use it as the expected text where the item must be disabled.
const QString kStale = QStringLiteral("stale");

// Where a screen reader presses for a click on `control`: the control itself,
// or the one a caption labels, which acts for it.
QString PressTarget(Window& w, const QString& control) {
  // The cast gives null for anything that is not a QLabel, and a label without a buddy fails the
  // second test, so both fall through to the control's own name. A caption whose buddy is imPend
  // yields "imPend".
  if (auto* label = qobject_cast<QLabel*>(w.find(control.toLatin1().constData())); label && label->buddy())
    return label->buddy()->objectName();
  return control;
}

}  // namespace

// Qt Test calls each private slot by name: a slot ending in _data fills the table, and its
// namesake then runs once for each row, with init before and cleanup after. The tests build their
// own windows, so the state shared between rows is the clipboard, the link handler and whatever
// popup is open.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void controlsSayWhatTheyAreAndHold_data();
  void controlsSayWhatTheyAreAndHold();
  void windowIsAFrame();
  void captionIsTheLabelOfWhatItNames_data();
  void captionIsTheLabelOfWhatItNames();
  void everyPictureIsNamed();
  void pressReturnsBeforeTheDialogOpens_data();
  void pressReturnsBeforeTheDialogOpens();
  void explanationItemReturnsBeforeItsBox();
  void levelStepsOneLevel_data();
  void levelStepsOneLevel();
  void pressDoesWhatAClickDoes_data();
  void pressDoesWhatAClickDoes();
  void priceLabelsOfferTheCopyMenu_data();
  void priceLabelsOfferTheCopyMenu();
  void linkPressOpensTheWikiPage();
  void namesFollowTheState_data();
  void namesFollowTheState();

 private:
  // Receives the https links while a test runs. It is a member because the handler registered in
  // init keeps pointing at it until cleanup takes the handler away.
  OpenedUrls opened;
};

// Runs before every data row, not once per function, so a link caught or a text copied by one row
// cannot satisfy the next.
void AccessibilityTest::init() {
  opened.urls.clear();
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
  QGuiApplication::clipboard()->setText(kStale);
}

// Also runs after a failed row. A failing check returns from the test at once, possibly with a
// menu or list still open, so popups are closed here and not left to the end of each test.
void AccessibilityTest::cleanup() {
  acting::closePopups();
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// The expectations hold for the window as startedWindow leaves it, before any pendant is chosen.
// An empty description is compared like any other and must be empty, while an empty action only
// means that no particular action is demanded.
void AccessibilityTest::controlsSayWhatTheyAreAndHold_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");  // the hint; empty where there is none
  QTest::addColumn<QString>("action");       // what pressing it is called
  QTest::addColumn<bool>("focusable");
  // Held as int because the role column is int: Qt Test checks the type of each streamed value
  // against its column, and a bare enum would not match. The other roles are cast in place for the
  // same reason.
  const int button = QAccessible::Button;
  const QString press = QAccessibleActionInterface::pressAction();
  const QString menu = QAccessibleActionInterface::showMenuAction();
  // The default pendant, a seller of character level 50.
  const int label = QAccessible::StaticText;  // a label, to the bridge
  // A caption gets the static text role and is not focusable, so the reader meets one button for
  // the pendant, the picture below, and not two. The test further requires that such a caption
  // offers no action of its own.
  QTest::newRow("pendant title: the picture's label, read as it shows, no second button")
      << "lbPendName" << label << "Нубайчик (ур.1)  ПП: 10"
      << "Для выбора кулона кликните по названию" << "" << false;
  QTest::newRow("pendant picture: the one button, the shop price as its hint")
      << "imPend" << button << "Кулон: Нубайчик (ур.1)  ПП: 10"
      << "Цена в лавке: 3 кри/зел" << press << true;
  QTest::newRow("resales: a button that says how many are left")
      << "lbReSell" << button << "Перепродаж осталось: 10"
      << "Количество перепродаж. Кликните, чтобы изменить..." << press << true;
  QTest::newRow("bag picture: a button naming the bag") << "imBag" << button << "Сумка: Рюкзачубище: 12 мест"
                                                        << "Рюкзачубище: 12 мест" << press << true;
  QTest::newRow("guild picture: a button naming the guild") << "imGuild" << button << "Гильдия: Безгильдийный"
                                                            << "Безгильдийный" << press << true;
  QTest::newRow("guild name: the picture's label, no second button")
      << "lbGuild" << label << "Безгильдийный"
      << "" << "" << false;
  QTest::newRow("level caption: the selector's label") << "lbLevel" << label << "Уровень кулона:"
                                                       << "" << "" << false;
  QTest::newRow("top level: named, not a bare number") << "lbMaxLevel" << int(QAccessible::StaticText)
                                                       << "Высший уровень: 1" << "" << "" << false;
  QTest::newRow("crystal sign left of the rate") << "imC" << int(QAccessible::Graphic) << "Кристалл"
                                                 << "" << "" << false;
  QTest::newRow("gold sign right of the rate, the rate's hint") << "imG" << int(QAccessible::Graphic)
                                                                << "Золото" << "Цена кристалла" << "" << false;
  QTest::newRow("farmer group: a button with the character level")
      << "lbFG" << button << "Уровень персонажа 50, ФГ: 50 - 54"
      << "Ваша фермерская группа (продавца)" << press << true;
  QTest::newRow("crystal rate: a button with the rate in gold")
      << "lbCrystPrice" << button << "Цена кристалла в золоте: 2880"
      << "Цена кристалла" << press << true;
  QTest::newRow("gold coin: a button, not chosen") << "imGold" << button << "Продажа за золото"
                                                   << "Цена золотом" << press << true;
  QTest::newRow("crystal: a button, chosen") << "imCrys" << button << "Продажа за кристаллы, выбрано"
                                             << "Цена кристаллами" << press << true;
  QTest::newRow("small crystal: a button that says what it switches to")
      << "imCryst_s" << button << "Продажа за кристаллы. Сменить на золото"
      << "Кликните, для оплаты золотом" << press << true;
  // Being hidden must not strip a control of its name, role or press: the interface is queried
  // from the widget whether or not it is on screen, and the coin has to be ready when the currency
  // switches.
  QTest::newRow("small coin, hidden while crystals are chosen: still described")
      << "imGold_S" << button << "Продажа за золото. Сменить на кристаллы"
      << "Кликните, для оплаты кристаллами" << press << true;
  // The line break inside the hint is part of the expected text, carriage return included, because
  // descriptions are compared exactly. This is the row whose action is a toggle and not a press.
  QTest::newRow("law: a check box with its two-line hint")
      << "cbLaw" << int(QAccessible::CheckBox) << "Закон о нулевом налоге"
      << "Толстосумы освобождены от налога.\r\nДругие гильдии платят на 50% больше."
      << QAccessibleActionInterface::toggleAction() << true;
  // On Linux Qt names a list by its chosen item (the AT-SPI bridge leaves the
  // rest to label relations), so a list says what it holds.
  QTest::newRow("pendant list, hidden until opened: the chosen pendant")
      << "cbMain" << int(QAccessible::ComboBox) << "Нубайчик"
      << "" << press << true;
  QTest::newRow("currency list: the chosen currency")
      << "cbRestype" << int(QAccessible::ComboBox) << "Продажа за кристаллы"
      << ""
      << "" << true;
  QTest::newRow("level selector, locked on a single-level pendant")
      << "seLevel" << int(QAccessible::SpinBox) << "Уровень кулона"
      << ""
      << "" << true;
  QTest::newRow("sale price") << "leSellPrice" << int(QAccessible::EditableText) << "Цена продажи"
                              << ""
                              << "" << true;
  QTest::newRow("link to the other programs") << "llBP" << int(QAccessible::Link) << "Другие программы..."
                                              << "" << press << true;
  QTest::newRow("calculate, said in Russian letters") << "bCalc" << button << "Рассчитать"
                                                      << "Расчитать доход с продажи по этой цене" << press << true;
  QTest::newRow("change pendant") << "bChange" << button << "Сменить кулон"
                                  << "" << press << true;
  // At the start this bound has no price, so its name says so in words. The menu action is still
  // offered, but the label is no tab stop; the upper crystal bound in the next row has a price and
  // is one.
  QTest::newRow("lower gold bound: its currency, then no price; nothing to copy, no tab stop")
      << "lbMinGold" << int(QAccessible::StaticText) << "Золото. Нет цены"
      << "" << menu << false;
  QTest::newRow("upper crystal bound: its currency, then the whole caption")
      << "lbMaxCrys" << int(QAccessible::StaticText) << "Кристаллы. Максимум: 3"
      << "" << menu << true;
  QTest::newRow("tax paid: the whole caption")
      << "lbSellTax" << int(QAccessible::StaticText) << "Вы заплатили налог:  1"
      << "" << menu << true;
  // Its press asks the income wanted; its copy menu is the price labels' own.
  QTest::newRow("income: a button with the whole caption")
      << "lbIncome" << button << "Вы получили:             0"
      << "" << press << true;
}

// Takes one row and checks it on a fresh window through the accessibility interface alone, from
// the role and texts to the focus state, the place among the window's children and the action.
void AccessibilityTest::controlsSayWhatTheyAreAndHold() {
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  QFETCH(QString, action);
  QFETCH(bool, focusable);
  Window w = acting::startedWindow();
  w.show();
  QAccessibleInterface* iface = Accessible(w, control);
  QVERIFY(iface && iface->isValid());
  QCOMPARE(int(iface->role()), role);
  QCOMPARE(iface->text(QAccessible::Name), name);
  QCOMPARE(iface->text(QAccessible::Description), description);
  // The state fields are bit-fields of an integer type, so the cast makes both sides bool, as
  // QCOMPARE needs operands of one type.
  QCOMPARE(bool(iface->state().focusable), focusable);
  // A caption that names another control acts through it, never by itself.
  if (PressTarget(w, control) != control)
    QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
  // Found where a screen reader looks: among the window's children.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
  // indexOfChild gives -1 for an interface the window does not list. A control could answer a
  // direct query correctly and still be out of reach for a reader walking the tree from the
  // window.
  QVERIFY(window->indexOfChild(iface) >= 0);
  if (!action.isEmpty()) {
    QVERIFY(iface->actionInterface());
    // Other actions may be offered beside the expected one; on failure the message lists those
    // found.
    QVERIFY2(iface->actionInterface()->actionNames().contains(action),
             qPrintable(iface->actionInterface()->actionNames().join(u',')));
  }
}

// Uses a plain Window and not startedWindow, since role, title and child lookup need no particular
// state. The spoken name is compared with the live title, so a change of title needs no change
// here.
void AccessibilityTest::windowIsAFrame() {
  Window w;
  w.show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
  QCOMPARE(int(window->role()), int(QAccessible::Window));
  QCOMPARE(window->text(QAccessible::Name), w.form->windowTitle());
  QVERIFY(window->indexOfChild(Accessible(w, QStringLiteral("imPend"))) >= 0);
}

void AccessibilityTest::captionIsTheLabelOfWhatItNames_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("control");
  QTest::newRow("the pendant's title names its picture") << "lbPendName"
                                                         << "imPend";
  QTest::newRow("the guild's name names its picture") << "lbGuild"
                                                      << "imGuild";
  QTest::newRow("the level caption names the selector") << "lbLevel"
                                                        << "seLevel";
  QTest::newRow("the price caption names the field") << "leSellPriceLabel"
                                                     << "leSellPrice";
}

// Checks the link between caption and control from both ends, then that the pair gives the reader
// a single thing to press.
void AccessibilityTest::captionIsTheLabelOfWhatItNames() {
  QFETCH(QString, caption);
  QFETCH(QString, control);
  Window w = acting::startedWindow();
  w.show();
  QAccessibleInterface* label = Accessible(w, caption);
  QAccessibleInterface* named = Accessible(w, control);
  QCOMPARE(int(label->role()), int(QAccessible::StaticText));
  QVERIFY(!label->actionInterface() || label->actionInterface()->actionNames().isEmpty());
  // The flag describes the object returned, not the one asked: asking the caption for Labelled
  // gives what it labels, and asking the control for Label, further down, gives its caption.
  const auto labels = label->relations(QAccessible::Labelled);
  // The underlying QObjects are compared, which identifies the widget itself and does not depend
  // on which interface pointer the relation returns.
  QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const auto& r) { return r.first->object() == named->object(); }));
  const auto labelledBy = named->relations(QAccessible::Label);
  QVERIFY(std::any_of(labelledBy.begin(), labelledBy.end(),
                      [&](const auto& r) { return r.first->object() == label->object(); }));
  // One object acts: no two of the window's objects offer the same press
  // under the same name.
  QStringList pressable;
  // Collects the names of the window's children that offer a press; a name found twice would mean
  // two objects a user cannot tell apart.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->actionInterface() &&
        child->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
      pressable << child->text(QAccessible::Name);
  }
  // A control that can be pressed must appear exactly once and one that cannot must not appear at
  // all, so the same check serves pictures, the level selector and the price field.
  QCOMPARE(pressable.count(named->text(QAccessible::Name)), named->actionInterface()->actionNames().contains(
                                                                QAccessibleActionInterface::pressAction())
                                                                ? 1
                                                                : 0);
  // This also requires the caption's text to differ from the name of every pressable child. For
  // the guild, the picture says "Гильдия: Безгильдийный" and its caption only "Безгильдийный", so
  // the two do not collide.
  QCOMPARE(pressable.count(label->text(QAccessible::Name)), 0);
}

// Finds the pictures by type and not by a list of names, so a picture added to the form is covered
// without touching this test.
void AccessibilityTest::everyPictureIsNamed() {
  Window w = acting::startedWindow();
  w.show();
  const auto pictures = w.form->findChildren<PictureBox*>();
  // Without this the loop would pass on an empty list. A name made only of spaces counts as no
  // name, hence the trim in the loop.
  QVERIFY(!pictures.isEmpty());
  for (PictureBox* picture : pictures)
    QVERIFY2(!QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name).trimmed().isEmpty(),
             qPrintable(picture->objectName()));
}

// Each answer must differ from the value the started window already holds, because the test ends
// by requiring that the state has changed.
void AccessibilityTest::pressReturnsBeforeTheDialogOpens_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("answer");
  QTest::newRow("resales") << "lbReSell"
                           << "3";
  QTest::newRow("farmer group") << "lbFG"
                                << "20";
  QTest::newRow("crystal rate") << "lbCrystPrice"
                                << "1000";
  QTest::newRow("income wanted") << "lbIncome"
                                 << "1000";
}

// A press that opened its dialog inside doAction would keep the screen reader's call waiting until
// the dialog closed. The test therefore looks twice: straight after the call, when nothing may
// have happened yet, and again once the event loop has turned.
void AccessibilityTest::pressReturnsBeforeTheDialogOpens() {
  QFETCH(QString, control);
  QFETCH(QString, answer);
  Window w = acting::startedWindow();
  STEP(acting::start(w, false));
  const model::CalcState before = w.form->state();
  // Counted from here and not from zero, since bringing the window to its starting state may
  // itself have asked dialogs.
  const auto asked = w.prompter->asked.size();
  w.prompter->answer(answer);
  Accessible(w, control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Back with the screen reader before any dialog was asked.
  QCOMPARE(w.prompter->asked.size(), asked);
  // The answer is already queued at this point, so a changed state would mean it was used before
  // the call returned.
  QVERIFY(w.form->state() == before);
  // The dialog comes on the next turn of the event loop, and its answer counts.
  drainEvents();
  // Exactly one dialog more, with no answer left waiting: a press that asked twice would fail
  // here, and so would one that asked nothing.
  QCOMPARE(w.prompter->asked.size(), asked + 1);
  QCOMPARE(w.prompter->pending(), 0);
  QVERIFY(!(w.form->state() == before));
}

// The same rule as for the dialogs, for a menu item: pressing it returns first, and the
// explanation box follows from the event loop.
void AccessibilityTest::explanationItemReturnsBeforeItsBox() {
  Window w = acting::startedWindow();
  STEP(acting::start(w, false));
  Accessible(w, QStringLiteral("lbMaxCrys"))->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  auto* menu = w.find<QMenu>("pmMin");
  // Polls while running the event loop, because the menu need not be up yet when doAction returns.
  QTRY_VERIFY(menu->isVisible());
  QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
  QAccessibleInterface* explain = nullptr;
  // The item is found by comparing with the action's current text, so rewording the menu does not
  // break the lookup. If nothing matches, the pointer stays null and the check after the loop
  // fails before it is used.
  for (int i = 0; i < items->childCount(); ++i)
    if (items->child(i)->text(QAccessible::Name) == w.find<QAction>("MenuItem2")->text()) explain = items->child(i);
  QVERIFY(explain && explain->actionInterface());
  explain->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The two checks belong together: zero right after the call shows the press did not wait for the
  // box, and the polling one then shows that the box does come.
  QCOMPARE(w.prompter->explained.size(), 0);
  QTRY_COMPARE(w.prompter->explained.size(), 1);
}

// The last two rows sit on the limits, 100 and 1, where a step must leave the level as it is and
// neither wrap round nor fail.
void AccessibilityTest::levelStepsOneLevel_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<QString>("action");
  QTest::addColumn<int>("to");
  const QString up = QAccessibleActionInterface::increaseAction();
  const QString down = QAccessibleActionInterface::decreaseAction();
  QTest::newRow("Increase: one level up") << 50 << up << 51;
  QTest::newRow("Decrease: one level down") << 50 << down << 49;
  QTest::newRow("Increase at the top stays") << 100 << up << 100;
  QTest::newRow("Decrease at level 1 stays") << 1 << down << 1;
}

// Steps the level in one window by the accessibility action and in a second by an arrow key, then
// compares both state and display, so the action cannot take a shortcut past the handling a
// player's key gets.
void AccessibilityTest::levelStepsOneLevel() {
  QFETCH(int, from);
  QFETCH(QString, action);
  QFETCH(int, to);
  Window pressed = acting::startedWindow();
  // The pendant must be one with several levels: the default one has a single level, and its
  // selector is locked.
  STEP(startAt(pressed, kAntivudot, from));
  QAccessibleInterface* iface = Accessible(pressed, QStringLiteral("seLevel"));
  QAccessibleValueInterface* value = iface->valueInterface();
  QVERIFY(value);
  // The step a screen reader's bridge takes when it steps by the value.
  QCOMPARE(value->minimumStepSize().toInt(), 1);
  // The range is read from the interface as a reader would announce it. It has to agree with the
  // limit rows, where 100 and 1 are the levels that do not move.
  QCOMPARE(value->minimumValue().toInt(), 1);
  QCOMPARE(value->maximumValue().toInt(), 100);
  QVERIFY2(iface->actionInterface()->actionNames().contains(action),
           qPrintable(iface->actionInterface()->actionNames().join(u',')));
  iface->actionInterface()->doAction(action);
  drainEvents();
  QCOMPARE(value->currentValue().toInt(), to);

  // As an arrow key steps it.
  Window keyed = acting::startedWindow();
  STEP(startAt(keyed, kAntivudot, from));
  // Increase pairs with the Up key and Decrease with Down. From 50, Up gives 51 in this window
  // just as the action did in the other.
  QTest::keyClick(keyed.find("seLevel"),
                  action == QAccessibleActionInterface::increaseAction() ? Qt::Key_Up : Qt::Key_Down);
  drainEvents();
  QCOMPARE(pressed.form->state().PendLevel, to);
  QVERIFY(pressed.form->state() == keyed.form->state());
  QCOMPARE(acting::shows(*pressed.form), acting::shows(*keyed.form));
}

void AccessibilityTest::pressDoesWhatAClickDoes_data() { acting::addRows(); }

// Runs one gesture twice from the same start, by an accessible press in one window and by mouse in
// another, and demands the same display, state and number of dialogs. Nothing here says what the
// gesture should do, only that both ways agree.
void AccessibilityTest::pressDoesWhatAClickDoes() {
  QFETCH(QString, control);
  QFETCH(acting::Gesture, gesture);
  QFETCH(QString, answer);
  QFETCH(bool, gold);

  Window pressed = acting::startedWindow();
  STEP(acting::start(pressed, gold));
  const QStringList before = acting::shows(*pressed.form);
  // An empty answer means the row expects no dialog, so none is queued. A queued answer that
  // nobody took would show up in the pending check at the end.
  if (!answer.isEmpty()) pressed.prompter->answer(answer);
  // A row may name a caption, which has no action of its own; the press then goes to the control
  // it labels, while the mouse still clicks the caption.
  QAccessibleActionInterface* actions = Accessible(pressed, PressTarget(pressed, control))->actionInterface();
  QVERIFY(actions);
  const QString action = MainAction(actions);
  QVERIFY2(!action.isEmpty(), qPrintable(actions->actionNames().join(u',')));
  actions->doAction(action);
  drainEvents();
  const QStringList afterPress = acting::shows(*pressed.form);
  // Display and state are both saved before the popups are closed, as closing one could alter what
  // is compared. The popups must then go before the second window is clicked, because the first
  // window stays alive beside it.
  const model::CalcState statePressed = pressed.form->state();
  acting::closePopups();

  Window clicked = acting::startedWindow();
  STEP(acting::start(clicked, gold));
  if (!answer.isEmpty()) clicked.prompter->answer(answer);
  STEP(acting::clickAsAPlayer(clicked, control, gesture));
  const QStringList afterClick = acting::shows(*clicked.form);

  // Guards the comparison below: if neither the press nor the click did anything, the two displays
  // would agree and the row would prove nothing.
  QVERIFY2(afterPress != before, "the press changed nothing");
  QCOMPARE(afterPress, afterClick);
  QVERIFY(statePressed == clicked.form->state());
  QCOMPARE(pressed.prompter->asked.size(), clicked.prompter->asked.size());
  QCOMPARE(pressed.prompter->pending(), 0);
}

// The copied column is the exact clipboard text, separators included: six digits are grouped, as
// in "240 644", while four digits are not, as in "4975".
void AccessibilityTest::priceLabelsOfferTheCopyMenu_data() {
  QTest::addColumn<QString>("level");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("copied");  // kStale: the item is disabled
  QTest::newRow("lower gold bound") << "50"
                                    << "lbMinGold"
                                    << "240 644";
  QTest::newRow("upper gold bound") << "50"
                                    << "lbMaxGold"
                                    << "981 250";
  QTest::newRow("lower crystal bound") << "50"
                                       << "lbMinCrys"
                                       << "300";
  QTest::newRow("upper crystal bound") << "100"
                                       << "lbMaxCrys"
                                       << "4975";
  QTest::newRow("income") << "100"
                          << "lbIncome"
                          << "1074";
  QTest::newRow("tax paid") << "100"
                            << "lbSellTax"
                            << "120";
  QTest::newRow("a blank gold bound has nothing to copy") << "1"
                                                          << "lbMinGold" << kStale;
}

// Opens the label's menu by right click in one window and by the accessible action in another. The
// copy item must be enabled alike in both, and only the second window goes on to copy.
void AccessibilityTest::priceLabelsOfferTheCopyMenu() {
  QFETCH(QString, level);
  QFETCH(QString, label);
  QFETCH(QString, copied);
  // Declared outside the block so that it outlives the first window, which is destroyed before the
  // second one opens.
  bool byMouseEnabled = false;
  {
    // The same label's menu by a right click, for comparison.
    Window w;
    w.show();
    STEP(choosePendant(w, kAntivudot));
    // Level 1 is taken as what choosing the pendant leaves, so only the other levels are entered.
    if (level != QLatin1String("1")) answerLevel(w, level);
    rightClick(w.find(label.toLatin1().constData()));
    auto* menu = w.find<QMenu>("pmMin");
    QTRY_VERIFY(menu->isVisible());
    byMouseEnabled = w.find<QAction>("MenuItem1")->isEnabled();
    // Leaves the menu without choosing, so the clipboard still holds the stale text when the
    // second window starts.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
  }
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  if (level != QLatin1String("1")) answerLevel(w, level);
  QAccessibleInterface* iface = Accessible(w, label);
  // With a price, the spoken name must end in the very text the label shows; with nothing to copy
  // it must not, since words such as "Нет цены" stand in for the blank.
  QCOMPARE(iface->text(QAccessible::Name).endsWith(w.text(label.toLatin1().constData())), copied != kStale);
  iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  auto* menu = w.find<QMenu>("pmMin");
  auto* item = w.find<QAction>("MenuItem1");
  QTRY_VERIFY(menu->isVisible());
  QCOMPARE(item->isEnabled(), byMouseEnabled);
  // The check against the mouse only shows that both ways agree; this one ties the item to the
  // row, so both being wrong in the same way still fails.
  QCOMPARE(item->isEnabled(), copied != kStale);
  // Opened for the keyboard: the item is taken, so that Enter copies.
  QTest::keyClick(menu, Qt::Key_Return);
  // Choosing an enabled item closes the menu, but Enter on a disabled one can leave it open, and
  // Escape then closes it so that the wait below can end.
  if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
  // For the blank bound the expected text is the stale one set in init, which shows that Enter
  // copied nothing, not even an empty string.
  QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// The address is built from the form's own host, so the row follows a change there. Comparing the
// whole list, and not just its last entry, also fails a press that opens the page twice.
void AccessibilityTest::linkPressOpensTheWikiPage() {
  Window w;
  w.show();
  Accessible(w, QStringLiteral("llBP"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  drainEvents();
  QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://") + TForm1::WikiHost() +
                                         QStringLiteral("/index.php?title=Programms"))});
}

// The control pressed and the control watched are separate columns, since one press can rename
// several objects: a new resale count shows in its own button and in the pendant's picture. An
// empty answer marks a press that asks nothing.
void AccessibilityTest::namesFollowTheState_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("watched");
  QTest::addColumn<QString>("name");
  QTest::newRow("resales: the count left") << "lbReSell"
                                           << "4"
                                           << "lbReSell"
                                           << "Перепродаж осталось: 4";
  QTest::newRow("resales: the pendant's name carries them") << "lbReSell"
                                                            << "4"
                                                            << "imPend"
                                                            << "Кулон: Антивудот (ур.50)  ПП: 4";
  QTest::newRow("bag: the next bag") << "imBag"
                                     << ""
                                     << "imBag"
                                     << "Сумка: Черносумля: 8 мест";
  QTest::newRow("guild: the picture says the next guild") << "imGuild"
                                                          << ""
                                                          << "imGuild"
                                                          << "Гильдия: Другая гильдия";
  QTest::newRow("guild: its name, the picture's label, reads as it shows") << "imGuild"
                                                                           << ""
                                                                           << "lbGuild"
                                                                           << "Другая гильдия";
  QTest::newRow("gold: the coin is chosen") << "imGold"
                                            << ""
                                            << "imGold"
                                            << "Продажа за золото, выбрано";
  QTest::newRow("gold: the crystal is not") << "imGold"
                                            << ""
                                            << "imCrys"
                                            << "Продажа за кристаллы";
  // Read with the next row, this shows the two number styles side by side: the rate is spoken as
  // "1000" and the bound as "306 512", each as its caption writes it.
  QTest::newRow("rate: the gold value, four digits ungrouped") << "lbCrystPrice"
                                                               << "1000"
                                                               << "lbCrystPrice"
                                                               << "Цена кристалла в золоте: 1000";
  QTest::newRow("rate: the gold bound follows") << "lbCrystPrice"
                                                << "1000"
                                                << "lbMinGold"
                                                << "Золото. Минимум:  306 512";
}

// Presses one control and reads the name of another before and after, with the event loop drained
// between, since dialog answers take effect only on a later turn.
void AccessibilityTest::namesFollowTheState() {
  QFETCH(QString, control);
  QFETCH(QString, answer);
  QFETCH(QString, watched);
  QFETCH(QString, name);
  Window w = acting::startedWindow();
  STEP(acting::start(w, false));
  if (!answer.isEmpty()) w.prompter->answer(answer);
  // Fetched once and kept across the press: a screen reader holds on to an object too, so the new
  // name must come through the interface it already has.
  QAccessibleInterface* iface = Accessible(w, watched);
  const QString before = iface->text(QAccessible::Name);
  Accessible(w, control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  drainEvents();
  // Makes sure the press is what produced the name. A row whose expected name was already there at
  // the start would otherwise pass without testing anything.
  QVERIFY(before != name);
  QCOMPARE(iface->text(QAccessible::Name), name);
}

// Supplies main with the application object that widgets need. The class is declared in this
// source file, so its generated meta-object code has to be included after it, or the slots could
// not be found and linked.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
