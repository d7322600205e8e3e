// The real dialogs behind the window's prompter: Qt's input box and message
// boxes, each answered by a timer as a user would answer it, so that no test
// blocks.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "display/explain.h"
#include "form1.h"
#include "prompter.h"
#include "utf8.h"

namespace {

// Acts on the modal dialog of kind T as soon as it is open. The dialog's own
// event loop runs the timer; a dialog that never opens stops the watch after
// five seconds, so a test that expects one fails instead of hanging.
template <typename T>
void WhenOpen(std::function<void(T*)> act) {
  // The timer outlives this call, so it has no owner and frees itself: after acting, or when the
  // watch gives up.
  auto* timer = new QTimer;
  timer->setInterval(10);
  // The count is shared because the lambda's own captures are const and could not be incremented
  // from one tick to the next.
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, ticks, act] {
    // The cast gives null for a modal dialog of another kind, so a watch for a message box can be
    // set while the input box is still open and simply waits past it.
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
      // At 10 ms a tick, the 500 ticks let through make the five seconds; the next one ends the
      // watch.
      if (++*ticks > 500) timer->deleteLater();
      return;
    }
    // Deletion is only queued here and happens once control is back in the event loop, so the
    // lambda and its captures stay valid while `act` runs.
    timer->deleteLater();
    act(dialog);
  });
  timer->start();
}

// How the user leaves the input box.
enum class Leave { Ok, Cancel, Escape, Close };

// Types `text` over the field's text and leaves the box.
void Answer(QInputDialog* dialog, const QString& text, Leave leave) {
  // The default answer stands in the field already, so it is selected and erased first. With an
  // empty `text` no key follows and the field stays empty, which is what the row with the emptied
  // field needs.
  auto* field = dialog->findChild<QLineEdit*>();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  switch (leave) {
    case Leave::Ok:
      // The buttons are clicked instead of calling accept() or reject(), so the way from the
      // button to the answer is tested too.
      QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
      break;
    case Leave::Cancel:
      QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
      break;
    case Leave::Escape:
      QTest::keyClick(dialog, Qt::Key_Escape);
      break;
    case Leave::Close:
      dialog->close();
      break;
  }
}

// What the input box showed when it opened.
struct Opened {
  // Stays false when no box opened, which tells that case from a box with empty texts.
  bool seen = false;
  QString title, label, text;
  QWidget* parent = nullptr;
  // Main windows that existed when the box opened, and how many of those were visible.
  int formsBuilt = 0, formsShown = 0;
};

// Call this before Answer, which overwrites the field's text and closes the box.
void Note(QInputDialog* dialog, Opened& opened) {
  opened.seen = true;
  opened.title = dialog->windowTitle();
  opened.label = dialog->labelText();
  opened.text = dialog->findChild<QLineEdit*>()->text();
  opened.parent = dialog->parentWidget();
  // The list holds hidden top-level windows too, so a form that exists but is not on the screen
  // counts as built and not as shown.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!qobject_cast<TForm1*>(top)) continue;
    ++opened.formsBuilt;
    if (top->isVisible()) ++opened.formsShown;
  }
}

const QString kBadNumber = QStringLiteral("Неверное либо недопустимое числовое значение: \"%1\"");

// The message boxes that the prompter shows.
enum class Box { Error, Information };

// What a screen reader finds in the box: its name, its description, and the
// texts of the static texts inside it.
struct Read {
  QString name, description;
  QStringList texts;
};

// Without an accessible interface all parts stay empty, and the caller's comparisons then fail.
// Only direct children of the box are looked at, and of those only the static texts.
Read ReadAloud(QWidget* box) {
  Read read;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
  if (!iface) return read;
  read.name = iface->text(QAccessible::Name);
  read.description = iface->text(QAccessible::Description);
  for (int i = 0; i < iface->childCount(); ++i)
    if (QAccessibleInterface* child = iface->child(i); child && child->role() == QAccessible::StaticText)
      read.texts << child->text(QAccessible::Name);
  return read;
}

}  // namespace

// QFETCH and addColumn carry the enums in a QVariant, which needs them declared as metatypes. The
// macro must stand at global scope, so it comes after the unnamed namespace.
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Box)

class PrompterTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs a slot once for each row that its partner ending in _data has added.
  void inputBoxAnswers_data();
  void inputBoxAnswers();
  void messageBoxShowsTheMessage_data();
  void messageBoxShowsTheMessage();
  void explanationIsReadAndOffersItsText();
  void startUpAsksInARealBoxBeforeTheWindow_data();
  void startUpAsksInARealBoxBeforeTheWindow();
  void questionFromTheShownWindowBelongsToIt();
};

// `answer` is what the prompter returns: the typed text after OK, and the default "4" after the
// three ways of cancelling, even though "42" was typed by then.
void PrompterTest::inputBoxAnswers_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Leave>("leave");
  QTest::addColumn<bool>("ownerShown");
  QTest::addColumn<QString>("answer");
  QTest::newRow("OK returns the typed text") << "42" << Leave::Ok << true << "42";
  QTest::newRow("OK returns the text as typed, spaces and all")
      << " 12 345 " << Leave::Ok << true << " 12 345 ";
  QTest::newRow("OK on an emptied field returns the empty text") << "" << Leave::Ok << true << "";
  QTest::newRow("Cancel returns the default answer, not the typed text")
      << "42" << Leave::Cancel << true << "4";
  QTest::newRow("Escape cancels") << "42" << Leave::Escape << true << "4";
  QTest::newRow("closing the box cancels") << "42" << Leave::Close << true << "4";
  QTest::newRow("before its owner shows the box centres on the screen") << "42" << Leave::Ok << false << "42";
}

void PrompterTest::inputBoxAnswers() {
  QFETCH(QString, typed);
  QFETCH(Leave, leave);
  QFETCH(bool, ownerShown);
  QFETCH(QString, answer);
  QWidget owner;
  if (ownerShown) {
    owner.show();
    // The box takes the owner as its parent only if the owner is on the screen, so the rows with a
    // shown owner wait for that before asking.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
  }
  QtPrompter prompter(&owner);
  Opened opened;
  // The watch must be set before InputBox is called: that call returns only after the box has been
  // answered.
  WhenOpen<QInputDialog>([&](QInputDialog* dialog) {
    Note(dialog, opened);
    Answer(dialog, typed, leave);
  });
  const auto result = prompter.InputBox(QStringLiteral("Уровень кулона"),
                                        QStringLiteral("Укажите число от 1 до 96"), QStringLiteral("4"));
  QVERIFY(opened.seen);
  QCOMPARE(opened.title, QStringLiteral("Уровень кулона"));
  QCOMPARE(opened.label, QStringLiteral("Укажите число от 1 до 96"));
  QCOMPARE(opened.text, QStringLiteral("4"));  // the default answer stands in the field
  QCOMPARE(opened.parent, ownerShown ? &owner : nullptr);
  // The result is optional, so it is checked before the lines below dereference it.
  QVERIFY(result.has_value());
  QCOMPARE(result->text, answer);
  // Only OK is the player's own answer.
  QCOMPARE(result->cancelled, leave != Leave::Ok);
  QVERIFY(!QApplication::activeModalWidget());
}

void PrompterTest::messageBoxShowsTheMessage_data() {
  QTest::addColumn<Box>("box");
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("error box closed with its one button") << Box::Error << false;
  QTest::newRow("error box closed with Escape") << Box::Error << true;
  QTest::newRow("information box closed with its one button") << Box::Information << false;
  QTest::newRow("information box closed with Escape") << Box::Information << true;
}

// Both kinds of box go through the same steps. The callback copies what it needs while the box is
// open, and the comparisons follow after the blocking call has returned.
void PrompterTest::messageBoxShowsTheMessage() {
  QFETCH(Box, box);
  QFETCH(bool, byEscape);
  QWidget owner;
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  QtPrompter prompter(&owner);
  bool seen = false;
  QString text;
  // Starts as an icon that neither kind of box is expected to have, so an unread icon cannot pass.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  QWidget* parent = nullptr;
  WhenOpen<QMessageBox>([&](QMessageBox* shown) {
    seen = true;
    text = shown->text();
    icon = shown->icon();
    // With a single button, QMessageBox lets Escape stand for it, which is why the Escape rows can
    // close the box at all.
    buttons = shown->buttons().size();
    parent = shown->parentWidget();
    if (byEscape)
      QTest::keyClick(shown, Qt::Key_Escape);
    else
      QTest::mouseClick(shown->button(QMessageBox::Ok), Qt::LeftButton);
  });
  const QString message = box == Box::Error ? kBadNumber.arg(QStringLiteral("abc"))
                                            : QStringLiteral(
                                                  "Столько не получить: больше всего, 8955, "
                                                  "Вы получите по наибольшей цене, 9950.");
  if (box == Box::Error)
    prompter.ErrorBox(message);
  else
    prompter.InformationBox(message);
  QVERIFY(seen);
  QCOMPARE(text, message);
  QCOMPARE(icon, box == Box::Error ? QMessageBox::Critical : QMessageBox::Information);
  QCOMPARE(buttons, 1);
  QCOMPARE(parent, &owner);
  QVERIFY(!QApplication::activeModalWidget());
}

// Level 79 gives the group 75 - 79. Cancelling drops the typed 79 for the default 4, whose group
// is 4 - 6, and "abc" ends at the same 4 - 6, but only after an error box that quotes it.
void PrompterTest::startUpAsksInARealBoxBeforeTheWindow_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Leave>("leave");
  QTest::addColumn<QString>("farmGroup");
  QTest::addColumn<QString>("error");  // the error box's text, if one opens
  QTest::newRow("a level typed and confirmed") << "79" << Leave::Ok << "ФГ: 75 - 79"
                                               << "";
  QTest::newRow("cancelled: the default level 4") << "79" << Leave::Cancel << "ФГ: 4 - 6"
                                                  << "";
  QTest::newRow("no number: the real error box, then the design-time texts")
      << "abc" << Leave::Ok << "ФГ: 4 - 6" << kBadNumber.arg(QStringLiteral("abc"));
}

void PrompterTest::startUpAsksInARealBoxBeforeTheWindow() {
  QFETCH(QString, typed);
  QFETCH(Leave, leave);
  QFETCH(QString, farmGroup);
  QFETCH(QString, error);
  Opened opened;
  QString shownError;
  WhenOpen<QInputDialog>([&](QInputDialog* dialog) {
    Note(dialog, opened);
    // The error box opens only after this callback has returned and the input box has closed, so
    // its watch is set now, before the answer. The inner callback writes to a local of the test,
    // which still exists by then.
    if (!error.isEmpty()) {
      WhenOpen<QMessageBox>([&](QMessageBox* box) {
        shownError = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      });
    }
    Answer(dialog, typed, leave);
  });
  // The constructor asks for the level and blocks on the box, so the watch above has to be in
  // place already.
  TForm1 form;  // Qt's own dialogs
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QVERIFY(opened.seen);
  QCOMPARE(opened.title, QStringLiteral("Уровень Вашего персонажа"));
  QCOMPARE(opened.label, QStringLiteral("Укажите число от 4 до 79"));
  QCOMPARE(opened.text, QStringLiteral("4"));
  // Asked while the window was being built and before it showed, centred on
  // the screen rather than over a window that is not there yet.
  QCOMPARE(opened.formsBuilt, 1);
  QCOMPARE(opened.formsShown, 0);
  QCOMPARE(opened.parent, nullptr);
  // Rows that expect no error box compare two empty strings here.
  QCOMPARE(shownError, error);
  QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbFG"))->text(), farmGroup);
}

// Two questions are asked in turn: the start's, answered with 20, and one opened by a click on the
// label, answered with 35. The second shows 20 in its field, the level in force, and its answer
// moves the group to 35 - 39.
void PrompterTest::questionFromTheShownWindowBelongsToIt() {
  WhenOpen<QInputDialog>([](QInputDialog* dialog) { Answer(dialog, QStringLiteral("20"), Leave::Ok); });
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  Opened opened;
  // Set only after the first question is over, so this watch cannot catch the start's box.
  WhenOpen<QInputDialog>([&](QInputDialog* dialog) {
    Note(dialog, opened);
    Answer(dialog, QStringLiteral("35"), Leave::Ok);
  });
  QTest::mouseClick(form.findChild<QLabel*>(QStringLiteral("lbFG")), Qt::LeftButton);
  QVERIFY(opened.seen);
  QCOMPARE(opened.parent, &form);
  QCOMPARE(opened.text, QStringLiteral("20"));
  QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbFG"))->text(), QStringLiteral("ФГ: 35 - 39"));
}

void PrompterTest::explanationIsReadAndOffersItsText() {
  // A marker: if showing the explanation wrote to the clipboard, the comparison at the end would
  // no longer find it.
  QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
  WhenOpen<QInputDialog>([](QInputDialog* dialog) { Answer(dialog, QStringLiteral("50"), Leave::Ok); });
  TForm1 form;
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // The expected texts are derived from the form's own state at level 50, so the test follows
  // changes of wording and numbers without being edited.
  const auto expected = display::DescribeExplanation(form.state(), "lbMaxCrys");
  QVERIFY(expected);
  const QString caption = FromUtf8(expected->caption), text = FromUtf8(expected->text);

  // What the box offers a player who wants the steps elsewhere: the text
  // selectable by mouse and keyboard and a Tab stop, OK taking both Enter
  // and Escape wherever the focus is.
  bool seen = false, selectable = false, tabStop = false, okCloses = false;
  QString title, shownText;
  Read read;
  WhenOpen<QMessageBox>([&](QMessageBox* box) {
    seen = true;
    title = box->windowTitle();
    // The box has to be read while it is open; the click on OK comes last because it closes the
    // box.
    read = ReadAloud(box);
    // The name that QMessageBox gives its inner text label. If no such label is found, the text
    // stays empty and both flags stay false, so the test fails.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      shownText = label->text();
      // Both flags are required, hence the comparison with the whole mask and not with zero.
      const Qt::TextInteractionFlags wanted = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
      selectable = (label->textInteractionFlags() & wanted) == wanted;
      tabStop = (label->focusPolicy() & Qt::TabFocus) != 0;
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    okCloses = ok && box->defaultButton() == ok && box->escapeButton() == ok;
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  QWidget* maxCrys = form.findChild<QWidget*>(QStringLiteral("lbMaxCrys"));
  const QPoint at = maxCrys->mapTo(&form, maxCrys->rect().center());
  // The click goes to the native window and not to the label, so that Qt finds the widget under
  // the point and raises the context menu event itself. This is why the label's centre is mapped
  // to the form's coordinates first.
  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);
  auto* menu = form.findChild<QMenu*>(QStringLiteral("pmMin"));
  QTRY_VERIFY(menu->isVisible());
  // A menu item is no widget of its own, so the click goes to the menu at the centre of the item's
  // rectangle.
  QTest::mouseClick(menu, Qt::LeftButton, {},
                    menu->actionGeometry(form.findChild<QAction*>(QStringLiteral("MenuItem2"))).center());

  QTRY_VERIFY(seen);
  QCOMPARE(title, caption);
  QCOMPARE(shownText, text);
  QCOMPARE(read.name, caption);
  QCOMPARE(read.description, text);
  // The description alone is not enough: the text must also be found as a static text inside the
  // box. On failure the message lists the texts that were found.
  QVERIFY2(read.texts.contains(text), qPrintable(read.texts.join(u'|')));
  QVERIFY(selectable);
  QVERIFY(tabStop);
  QVERIFY(okCloses);
  // Reading the steps copies nothing.
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("stale"));
  QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(PrompterTest)
#include "prompter_test.moc"
