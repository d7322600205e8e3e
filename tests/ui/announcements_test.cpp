// What a screen reader is told when a figure changes: the events Qt hands to
// the platform's accessibility bridge, caught before they reach it.

#include <QAccessible>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "acting_controls.h"

using namespace steps;

namespace {

// Checks which accessibility events Qt raises when something changes in the window. initTestCase
// switches accessibility on and installs Record, which turns events into entries of the shared
// list; a row of changeIsAnnounced then starts a fresh window, empties the list, performs one Act
// and looks for one expected entry. The order matters: pending events are drained before the list
// is cleared, so the start is not counted, and again after the act, so late events are.
struct Announced {
  QString object;
  QAccessible::Event type;
  QString said;  // the name for a name change, the value for a value change

  // QList::contains in changeIsAnnounced uses this: object, type and text must all match, so a
  // right event with a stale text does not count.
  friend bool operator==(const Announced&, const Announced&) = default;
};

// Global because an update handler is a plain function with no argument for a receiver. Record
// only appends, so a test has to clear it before the act it watches.
QList<Announced> announced;

// Takes the text at the moment the event is sent, not when the test ends. A control that announced
// a change before writing its new name would be recorded with the old one.
void Record(QAccessibleEvent* event) {
  QObject* object = event->object();
  // An event may carry no object, and the rows find controls by object name, so an unnamed one
  // could not be matched.
  if (!object || object->objectName().isEmpty()) return;
  QString said;
  // A name change does not carry the new name and a state change tells which flags changed, so
  // both are read back from the interface; a value change brings its value along.
  if (event->type() == QAccessible::NameChanged)
    said = QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
  else if (event->type() == QAccessible::ValueChanged)
    said = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  else if (event->type() == QAccessible::StateChanged)
    said = QAccessible::queryAccessibleInterface(object)->state().checked ? QStringLiteral("checked")
                                                                          : QStringLiteral("unchecked");
  // Other event types are kept too, with an empty text.
  announced.append({object->objectName(), event->type(), said});
}

enum class Act {
  PressGuild,
  PressBag,
  AnswerResales,
  AnswerRate,
  ClickMax,
  StepUp,
  TypePrice,
  Calculate,
  ToggleLaw
};

// Acts through the accessibility interface, as a screen reader does, without a mouse event. The
// control must offer an action interface, since the pointer is used unchecked. A check box needs
// the toggle action passed instead of the default press.
void Press(Window& w, const char* control,
           const QString& action = QAccessibleActionInterface::pressAction()) {
  QAccessible::queryAccessibleInterface(w.find(control))->actionInterface()->doAction(action);
}

}  // namespace

// Lets QtTest store an Act in a data column and fetch it again; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Act)

class AnnouncementsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void changeIsAnnounced_data();
  void changeIsAnnounced();
};

void AnnouncementsTest::initTestCase() {
  // On the offscreen platform no screen reader switches accessibility on, and
  // Qt then sends no event at all: the test switches it on as one would.
  QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
  // A failed check returns here, before the pointer is used, and QtTest then skips the rows.
  QVERIFY(accessibility);
  accessibility->setActive(true);
  QVERIFY(QAccessible::isActive());
  QAccessible::installUpdateHandler(&Record);
}

void AnnouncementsTest::changeIsAnnounced_data() {
  QTest::addColumn<Act>("act");
  QTest::addColumn<QString>("object");
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("said");
  // A row with false passes when the exact entry is absent, so its text must be what the control
  // really shows, or the row proves nothing.
  QTest::addColumn<bool>("heard");  // false: must not be announced
  // Kept as int to fit the int column; the test casts it back to an event type.
  const int name = QAccessible::NameChanged;
  QTest::newRow("next guild: the picture's name")
      << Act::PressGuild << "imGuild" << name << "Гильдия: Другая гильдия" << true;
  QTest::newRow("next guild: the caption, the picture's label, as it shows")
      << Act::PressGuild << "lbGuild" << name << "Другая гильдия" << true;
  QTest::newRow("next bag: the picture's name")
      << Act::PressBag << "imBag" << name << "Сумка: Черносумля: 8 мест" << true;
  QTest::newRow("next bag: the tax paid, a label named by its text")
      << Act::PressBag << "lbSellTax" << name << "Вы заплатили налог:  45" << true;
  // One answer changes three controls, so the same act has three rows: the count, the picture and
  // the title.
  QTest::newRow("resales: the count")
      << Act::AnswerResales << "lbReSell" << name << "Перепродаж осталось: 4" << true;
  QTest::newRow("resales: the pendant's picture")
      << Act::AnswerResales << "imPend" << name << "Кулон: Антивудот (ур.50)  ПП: 4" << true;
  QTest::newRow("resales: the pendant's title, the picture's label, as it shows")
      << Act::AnswerResales << "lbPendName" << name << "Антивудот (ур.50)  ПП: 4" << true;
  QTest::newRow("crystal rate: the rate")
      << Act::AnswerRate << "lbCrystPrice" << name << "Цена кристалла в золоте: 1000" << true;
  QTest::newRow("crystal rate: the gold bound")
      << Act::AnswerRate << "lbMinGold" << name << "Золото. Минимум:  306 512" << true;
  QTest::newRow("Max: the level selector's value")
      << Act::ClickMax << "seLevel" << int(QAccessible::ValueChanged) << "100" << true;
  QTest::newRow("Max: the pendant's picture")
      << Act::ClickMax << "imPend" << name << "Кулон: Антивудот (ур.100)  ПП: 10" << true;
  // Typing puts the placeholder 0 into the tax and the income, and that reset is itself announced.
  QTest::newRow("typing a price: the tax waits for the calculate button")
      << Act::TypePrice << "lbSellTax" << name << "Вы заплатили налог: 0" << true;
  QTest::newRow("typing a price: the income waits too")
      << Act::TypePrice << "lbIncome" << name << "Вы получили:            0" << true;
  // The price is 400: the tax of 40 leaves 360.
  QTest::newRow("calculating: the income")
      << Act::Calculate << "lbIncome" << name << "Вы получили:             360" << true;
  QTest::newRow("calculating: the tax paid")
      << Act::Calculate << "lbSellTax" << name << "Вы заплатили налог:  40" << true;
  QTest::newRow("law switched off: the box's state")
      << Act::ToggleLaw << "cbLaw" << int(QAccessible::StateChanged) << "unchecked" << true;
  QTest::newRow("a step up: the level selector's value")
      << Act::StepUp << "seLevel" << int(QAccessible::ValueChanged) << "51" << true;
  // A refresh writes every name; one that stays is not said again.
  QTest::newRow("next bag: the guild, unchanged, is not announced")
      << Act::PressBag << "imGuild" << name << "Гильдия: Безгильдийный" << false;
  QTest::newRow("Max: the bag, unchanged, is not announced")
      << Act::ClickMax << "imBag" << name << "Сумка: Рюкзачубище: 12 мест" << false;
}

void AnnouncementsTest::changeIsAnnounced() {
  QFETCH(Act, act);
  QFETCH(QString, object);
  QFETCH(int, type);
  QFETCH(QString, said);
  QFETCH(bool, heard);
  Window w = acting::startedWindow();
  STEP(acting::start(w, false));
  // Typing announces changes of its own, so the price goes in before the list is cleared and the
  // row sees just the calculation.
  if (act == Act::Calculate) typePrice(w, QStringLiteral("400"));
  drainEvents();
  announced.clear();
  switch (act) {
    case Act::PressGuild:
      Press(w, "imGuild");
      break;
    case Act::PressBag:
      Press(w, "imBag");
      break;
    case Act::AnswerResales:
      // Queued before the press, because the dialog is answered while the press is handled.
      w.prompter->answer(QStringLiteral("4"));
      Press(w, "lbReSell");
      break;
    case Act::AnswerRate:
      w.prompter->answer(QStringLiteral("1000"));
      Press(w, "lbCrystPrice");
      break;
    case Act::ClickMax:
      QTest::mouseClick(w.find("bMax"), Qt::LeftButton);
      break;
    case Act::StepUp:
      QTest::keyClick(w.find("seLevel"), Qt::Key_Up);
      break;
    case Act::TypePrice:
      typePrice(w, QStringLiteral("400"));
      break;
    case Act::Calculate:
      QTest::keyClick(w.find("leSellPrice"), Qt::Key_Return);
      break;
    case Act::ToggleLaw:
      Press(w, "cbLaw", QAccessibleActionInterface::toggleAction());
      break;
  }
  drainEvents();
  const Announced expected{object, QAccessible::Event(type), said};
  QStringList told;
  // Gathers what was recorded for this control, types in hexadecimal as Qt's enum lists them, to
  // explain a failure.
  for (const Announced& a : announced)
    if (a.object == object)
      told << QStringLiteral("%1 0x%2 %3").arg(a.object).arg(int(a.type), 0, 16).arg(a.said);
  // One comparison serves both kinds of row: found when it should be heard, absent when it should
  // not.
  QVERIFY2(announced.contains(expected) == heard, qPrintable(told.join(u'\n')));
}

QTEST_MAIN(AnnouncementsTest)
#include "announcements_test.moc"
