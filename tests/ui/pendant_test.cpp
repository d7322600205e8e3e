// Choosing the pendant and its level: the list over the title, "Max", the
// selector's arrows and its level dialog.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>

#include "window_steps.h"

using namespace steps;

namespace {

// The spaces are part of what is compared: this text has one space fewer before its figure than a
// calculated income caption such as "Вы получили:             270". Retyping or trimming it breaks
// the checks that no calculation has run.
const QString kIncomePlaceholder = QStringLiteral("Вы получили:            0");

// "Антимаг" at level 50 with a typed price waiting for the calculate button;
// any refresh replaces it by the lower bound.
void startAtLevel50WithTypedPrice(Window& w) {
  STEP(startAt(w, kAntimag, 50));
  // The marker price works only while the lower bound of this pendant at level 50 is not 1;
  // otherwise a refresh would leave the field looking untouched.
  typePrice(w, QStringLiteral("1"));
  QCOMPARE(w.text("lbIncome"), kIncomePlaceholder);
}

// Whether the window was refreshed since the typed price.
void verifyRefreshed(Window& w, bool refreshed) {
  // Both lines compare two booleans, so each checks in both directions: with `refreshed` false the
  // typed "1" and the placeholder must still be there, with `refreshed` true both must be gone. A
  // failed QCOMPARE returns from this helper only, which is why callers make it their last step.
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text() == QStringLiteral("1"), !refreshed);
  QCOMPARE(w.text("lbIncome") == kIncomePlaceholder, !refreshed);
}

}  // namespace

// QTest runs the private slots as test functions, and a slot ending in `_data` fills the table for
// the one it is named after. Each test builds its own Window, so no pendant, level or typed price
// passes from one test or row to the next. Questions that the window asks go to its `prompter`,
// which gives prepared answers and records what was asked. Results are read both from the form's
// state and from the controls, so that a change reaching only one of them fails.
class PendantTest : public QObject {
  Q_OBJECT

 private slots:
  void changeOfPendantFitsTheLevel_data();
  void changeOfPendantFitsTheLevel();
  void listIsShownOnlyWhileOpen_data();
  void listIsShownOnlyWhileOpen();
  void listClosedWithoutChoiceKeepsThePendant_data();
  void listClosedWithoutChoiceKeepsThePendant();
  void typedLettersHighlight_data();
  void typedLettersHighlight();
  void typedName_data();
  void typedName();
  void closingOnTheSamePendantRefreshes();
  void aCloseIsReportedOnce();
  void maxSetsTheTopLevel();
  void maxAtTheTopLevelStillRefreshes();
  void maxDoesNothingForSingleLevelPendant();
  void arrowsStepTheLevel();
  void levelDialogAnswers_data();
  void levelDialogAnswers();
  void levelDialogIsClosedToSingleLevelPendant();
  void titleNamesLevelAndResales();
};

void PendantTest::changeOfPendantFitsTheLevel_data() {
  QTest::addColumn<int>("fromRow");
  QTest::addColumn<QString>("fromLevel");  // answered in the level dialog; "max" clicks Max
  QTest::addColumn<int>("toRow");
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QString>("title");
  // The start is level 100, the top of the first pendant; the second ends at 96, so 100 becomes
  // 96.
  QTest::newRow("top level above the new top is lowered to it")
      << kAntivudot << "max" << kAntimag << 96 << 96 << true << "Антимаг (ур.96)  ПП: 10";
  QTest::newRow("level below the new top is kept")
      << kAntimag << "10" << kAntivudot << 10 << 100 << true << "Антивудот (ур.10)  ПП: 10";
  // The boundary case: 96 is inside the first pendant's range of 100 and exactly the top of the
  // second, so nothing is lowered.
  QTest::newRow("level equal to the new top is kept")
      << kAntivudot << "96" << kAntimag << 96 << 96 << true << "Антимаг (ур.96)  ПП: 10";
  QTest::newRow("single-level pendant drops to 1 and locks the selector")
      << kAntivudot << "40" << kNubaichik << 1 << 1 << false << "Нубайчик (ур.1)  ПП: 10";
}

void PendantTest::changeOfPendantFitsTheLevel() {
  QFETCH(int, fromRow);
  QFETCH(QString, fromLevel);
  QFETCH(int, toRow);
  QFETCH(int, level);
  QFETCH(int, maximum);
  QFETCH(bool, enabled);
  QFETCH(QString, title);
  Window w;
  w.show();
  STEP(choosePendant(w, fromRow));
  // "max" is a marker in the table, not an answer: it takes the Max button, while other texts are
  // typed into the level dialog.
  if (fromLevel == QLatin1String("max"))
    QTest::mouseClick(w.find("bMax"), Qt::LeftButton);
  else
    answerLevel(w, fromLevel);
  auto* selector = w.find<QSpinBox>("seLevel");
  // Makes sure the starting level really took effect. Without this, the single-level row, which
  // expects level 1, could pass from a selector that had never left 1.
  QVERIFY(selector->value() > 1);

  STEP(choosePendant(w, toRow));
  QCOMPARE(w.form->state().PendLevel, level);
  QCOMPARE(selector->value(), level);
  QCOMPARE(selector->maximum(), maximum);
  QCOMPARE(selector->isEnabled(), enabled);
  QCOMPARE(w.text("lbMaxLevel"), QString::number(maximum));
  QCOMPARE(w.text("lbPendName"), title);
  // The row number is padded with zeros to two digits, so row 7 would name ":/pendants/07.png".
  QCOMPARE(w.find<PictureBox>("imPend")->picture(),
           QStringLiteral(":/pendants/%1.png").arg(toRow, 2, 10, QLatin1Char('0')));
  // The name is the title up to its first space: "Антимаг (ур.96)  ПП: 10" gives "Антимаг". This
  // holds only for one-word names, so a pendant with a space in its name can't be added to the
  // table as it stands.
  QCOMPARE(w.find<QComboBox>("cbMain")->currentText(), title.left(title.indexOf(u' ')));
}

void PendantTest::listIsShownOnlyWhileOpen_data() {
  QTest::addColumn<QString>("opener");
  QTest::newRow("title") << "lbPendName";
  QTest::newRow("picture") << "imPend";
  QTest::newRow("change button") << "bChange";
}

void PendantTest::listIsShownOnlyWhileOpen() {
  QFETCH(QString, opener);
  Window w;
  w.show();
  auto* list = w.find<QComboBox>("cbMain");
  // The repeated row matters: on the second pass the chosen item is already the current one, so
  // the list has to close although the choice changes no index. The third pass then moves to
  // another pendant.
  for (int row : {kAntimag, kAntimag, kNubaichik}) {
    QTest::mouseClick(w.find(opener.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(list->isVisible());
    QTRY_VERIFY(list->view()->isVisible());
    // The list opens on the pendant being priced.
    QCOMPARE(list->view()->currentIndex().row(), w.form->state().PendIndex);
    STEP(clickListItem(list, row));
    QTRY_VERIFY(!list->isVisible());
    QTRY_COMPARE(w.form->state().PendIndex, row);
    // Events left over from this close should be handled before the next pass opens the list
    // again.
    drainEvents();
  }
}

void PendantTest::listClosedWithoutChoiceKeepsThePendant_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<bool>("byKey");  // Space on the focused opener, else a click
  QTest::newRow("a click on the title") << "lbPendName" << false;
  QTest::newRow("a click on the picture") << "imPend" << false;
  QTest::newRow("a click on the change button") << "bChange" << false;
  QTest::newRow("Space on the change button") << "bChange" << true;
}

void PendantTest::listClosedWithoutChoiceKeepsThePendant() {
  QFETCH(QString, opener);
  QFETCH(bool, byKey);
  Window w;
  w.show();
  STEP(choosePendant(w, kAntimag));
  answerLevel(w, QStringLiteral("50"));
  auto* list = w.find<QComboBox>("cbMain");
  QWidget* const openedBy = w.find(opener.toLatin1().constData());
  if (byKey) {
    // A key press needs a focused button, so focus is given first, as if the user had reached it
    // with Tab.
    openedBy->setFocus(Qt::TabFocusReason);
    QTest::keyClick(openedBy, Qt::Key_Space);
  } else {
    QTest::mouseClick(openedBy, Qt::LeftButton);
  }
  QTRY_VERIFY(list->view()->isVisible());
  // Moving in the list is not a choice.
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Down);
  // Proves that the highlight did move two rows, so that Escape has something to discard.
  // Otherwise the unchanged pendant below would prove nothing.
  QCOMPARE(list->view()->currentIndex().row(), kAntimag + 2);
  QTest::keyClick(list->view(), Qt::Key_Escape);
  QTRY_VERIFY(!list->view()->isVisible());
  QTRY_VERIFY(!list->isVisible());
  // The checks that follow expect no change, so they would pass too early if a late event from the
  // close were still waiting.
  drainEvents();
  QCOMPARE(w.form->state().PendIndex, kAntimag);
  QCOMPARE(w.form->state().PendLevel, 50);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антимаг (ур.50)  ПП: 10"));
  QCOMPARE(list->currentText(), QStringLiteral("Антимаг"));
}

void PendantTest::typedLettersHighlight_data() {
  // Groups of letters typed into the open list, each within the toolkit's
  // typing interval, with a pause longer than it between groups; the item
  // highlighted after each group. The list opens on "Нубайчик", and Enter then
  // chooses the last item highlighted.
  QTest::addColumn<QStringList>("groups");
  // Holds one row for each group, so both lists in a table line must have the same length.
  QTest::addColumn<QList<int>>("rows");
  QTest::newRow("a prefix") << QStringList{"Криста"} << QList<int>{17};
  // Matching in the open list ignores case, unlike a name typed into the edit part, where
  // `typedName` expects "антимаг" to match nothing.
  QTest::newRow("a prefix in other case") << QStringList{"кРИСТА"} << QList<int>{17};
  // The space has to extend the prefix rather than act as a key that chooses the highlighted item.
  QTest::newRow("a name with a space") << QStringList{"Большое п"} << QList<int>{4};
  QTest::newRow("one letter after pauses goes round the names it begins")
      << QStringList{"А", "А", "А", "А"} << QList<int>{1, 2, 3, 1};
  QTest::newRow("one letter again at once stays on the first name it begins")
      << QStringList{"ККК"} << QList<int>{11};
  // "Кр" highlights row 16. After the pause "и" is searched alone and gives row 10; if it were
  // joined to the old prefix, "Кри" could not lead there.
  QTest::newRow("a letter after a pause starts a new prefix") << QStringList{"Кр", "и"} << QList<int>{16, 10};
  // "К" moves to row 11, "х" finds no "Кх" and leaves it there, and "Щ", a fresh prefix after the
  // pause, finds nothing either.
  QTest::newRow("letters that begin no name leave the highlight")
      << QStringList{"Кх", "Щ"} << QList<int>{11, 11};
}

void PendantTest::typedLettersHighlight() {
  QFETCH(QStringList, groups);
  QFETCH(QList<int>, rows);
  Window w;
  w.show();
  auto* list = w.find<QComboBox>("cbMain");
  QTest::mouseClick(w.find("lbPendName"), Qt::LeftButton);
  QTRY_VERIFY(list->view()->isVisible());
  QCOMPARE(list->view()->currentIndex().row(), kNubaichik);

  // The pause is made with the toolkit's own interval: none at all, and a few
  // milliseconds waited, start a new prefix with the group's first letter; an
  // interval of a minute keeps the rest of the group in that prefix however
  // slowly the test runs.
  const int interval = QApplication::keyboardInputInterval();
  // The interval belongs to the whole application, and a failing check returns from the test
  // early. The guard puts the old value back on that path too, so later tests are not affected.
  const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
  QList<int> seen;
  for (const QString& group : groups) {
    QApplication::setKeyboardInputInterval(0);
    QTest::qWait(2);
    for (const QChar letter : group) {
      // A Cyrillic key, as the keyboard sends it: its code is the capital letter.
      const auto key = letter == u' ' ? Qt::Key_Space : Qt::Key(letter.toUpper().unicode());
      // The key code is that of the capital, but the text keeps the letter's own case, so "кРИСТА"
      // reaches the list as written in the table.
      QTest::sendKeyEvent(QTest::Click, list->view(), key, QString(letter), {});
      // Raised only after a letter has been sent, because the first letter of a group must still
      // meet the zero interval to begin a new prefix.
      QApplication::setKeyboardInputInterval(60000);
    }
    seen << list->view()->currentIndex().row();
  }
  QCOMPARE(seen, rows);
  // Nothing is chosen before the list closes; Enter chooses the highlight.
  QCOMPARE(w.form->state().PendIndex, kNubaichik);
  QTest::keyClick(list->view(), Qt::Key_Return);
  QTRY_VERIFY(!list->isVisible());
  drainEvents();
  QCOMPARE(w.form->state().PendIndex, rows.last());
  QCOMPARE(list->currentText(), list->itemText(rows.last()));
}

void PendantTest::typedName_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("refreshed");
  QTest::newRow("letters of no name keep the pendant, no refresh")
      << "Зззз" << kAntimag << "Антимаг (ур.50)  ПП: 10" << false;
  QTest::newRow("a name with a letter more keeps the pendant, no refresh")
      << "Антимагг" << kAntimag << "Антимаг (ур.50)  ПП: 10" << false;
  QTest::newRow("a name in other case is no name, no refresh")
      << "антимаг" << kAntimag << "Антимаг (ур.50)  ПП: 10" << false;
  // The pendant changes while level 50 is kept, and the refresh replaces the typed price.
  QTest::newRow("a whole name chooses that pendant") << "Регенец" << 32 << "Регенец (ур.50)  ПП: 10" << true;
}

void PendantTest::typedName() {
  QFETCH(QString, typed);
  QFETCH(int, row);
  QFETCH(QString, title);
  QFETCH(bool, refreshed);
  Window w;
  STEP(startAtLevel50WithTypedPrice(w));

  auto* list = w.find<QComboBox>("cbMain");
  QTest::mouseClick(w.find("lbPendName"), Qt::LeftButton);
  QTRY_VERIFY(list->view()->isVisible());
  // The letters land in the list's edit part, over its text.
  QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  for (const QChar letter : typed)  // keyClicks takes Latin letters only
    QTest::sendKeyEvent(QTest::Click, list->lineEdit(), Qt::Key_unknown, QString(letter), {});
  // Catches a lost letter or an automatic completion here, before it could be mistaken for a
  // result of closing the list.
  QCOMPARE(list->lineEdit()->text(), typed);
  // Escape chooses no item, so the typed text alone decides the outcome: "Регенец" still changes
  // the pendant, while "Антимагг" is dropped.
  QTest::keyClick(list->view(), Qt::Key_Escape);
  QTRY_VERIFY(!list->isVisible());
  drainEvents();

  QCOMPARE(w.form->state().PendIndex, row);
  QCOMPARE(w.form->state().PendLevel, 50);
  QCOMPARE(w.text("lbPendName"), title);
  // The list's text is the priced pendant's name again.
  QCOMPARE(list->currentText(), title.left(title.indexOf(u' ')));
  verifyRefreshed(w, refreshed);
}

void PendantTest::closingOnTheSamePendantRefreshes() {
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));
  typePrice(w, QStringLiteral("777"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:            0"));

  STEP(choosePendant(w, kAntivudot));
  // Waits for the refresh that follows the close. The typed 777 gives way to 300, and the figures
  // below agree with it: 300 − 30 = 270.
  QTRY_COMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("300"));
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.50)  ПП: 10"));
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  30"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             270"));
}

void PendantTest::aCloseIsReportedOnce() {
  // Hiding the list after a choice must not report a second close: a report
  // still on its way would shut the list the user opens next.
  Window w;
  w.show();
  auto* list = w.find<DropDown>("cbMain");
  // The spy must exist before the list first opens, since it counts only signals sent after its
  // creation.
  QSignalSpy closes(list, &DropDown::closedUp);
  QTest::mouseClick(w.find("lbPendName"), Qt::LeftButton);
  STEP(clickListItem(list, kAntimag));
  QTRY_COMPARE(w.form->state().PendIndex, kAntimag);
  QTest::mouseClick(w.find("lbPendName"), Qt::LeftButton);
  // Gives a second report, if one was queued, the chance to arrive; the count and the still open
  // list are checked only after that.
  QCoreApplication::processEvents();
  QCOMPARE(closes.size(), 1);
  QVERIFY(list->view()->isVisible());
  list->hidePopup();
}

void PendantTest::maxSetsTheTopLevel() {
  Window w;
  w.show();
  STEP(choosePendant(w, kAntimag));
  // At level 1 there is a next upgrade, so the hint names its price. This shows that the hint
  // checked after Max was really cleared and not empty from the start.
  QCOMPARE(w.find("imPend")->toolTip(), QStringLiteral("Цена следующего улучшения: 15 кри/зел"));
  QTest::mouseClick(w.find("bMax"), Qt::LeftButton);
  QCOMPARE(w.find<QSpinBox>("seLevel")->value(), 96);
  QCOMPARE(w.form->state().PendLevel, 96);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антимаг (ур.96)  ПП: 10"));
  // At the top level there is no next upgrade to price.
  QCOMPARE(w.find("imPend")->toolTip(), QString());
  QCOMPARE(w.text("lbMaxCrys"), QStringLiteral("Максимум: 2925"));
  QCOMPARE(w.text("lbMaxGold"), QStringLiteral("Максимум: 2 296 125"));
}

void PendantTest::maxAtTheTopLevelStillRefreshes() {
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  QTest::mouseClick(w.find("bMax"), Qt::LeftButton);
  auto* edit = w.find<QLineEdit>("leSellPrice");
  QCOMPARE(edit->text(), QStringLiteral("1194"));
  typePrice(w, QStringLiteral("2000"));
  // The zero after a single space is the caption of a price not yet calculated; calculated tax
  // captions have two spaces.
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог: 0"));

  // The level is already 100, so the selector's value doesn't change and can't be what triggers
  // the refresh; the click itself has to restore 1194.
  QTest::mouseClick(w.find("bMax"), Qt::LeftButton);
  QCOMPARE(w.form->state().PendLevel, 100);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.100)  ПП: 10"));
  QCOMPARE(edit->text(), QStringLiteral("1194"));
  // A tenth of 1194 is 119.4 and the expected tax is the next whole number, 120, which leaves 1194
  // − 120 = 1074.
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  120"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             1074"));
}

void PendantTest::maxDoesNothingForSingleLevelPendant() {
  Window w;
  w.show();
  // The window starts on a single-level pendant, so none is chosen here. The typed price shows
  // whether the click refreshed anything.
  typePrice(w, QStringLiteral("2"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:            0"));
  QTest::mouseClick(w.find("bMax"), Qt::LeftButton);
  QCOMPARE(w.form->state().PendLevel, 1);
  QCOMPARE(w.find<QSpinBox>("seLevel")->value(), 1);
  // Not even a refresh: the typed price waits to be calculated.
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("2"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:            0"));
}

void PendantTest::arrowsStepTheLevel() {
  Window w;
  w.show();
  STEP(choosePendant(w, kAntimag));
  auto* selector = w.find<QSpinBox>("seLevel");
  // The level goes 1, 2, 3 and back to 2, and the title has to follow each step. The single
  // question counted at the end is expected from the window's opening, not from the arrows.
  clickLevelArrow(w, QStyle::SC_SpinBoxUp);
  QCOMPARE(selector->value(), 2);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антимаг (ур.2)  ПП: 10"));
  QCOMPARE(w.text("lbMaxCrys"), QStringLiteral("Максимум: 30"));
  clickLevelArrow(w, QStyle::SC_SpinBoxUp);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антимаг (ур.3)  ПП: 10"));
  clickLevelArrow(w, QStyle::SC_SpinBoxDown);
  QCOMPARE(w.form->state().PendLevel, 2);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антимаг (ур.2)  ПП: 10"));
  // A click on an arrow is not a click on the number.
  QVERIFY(w.prompter->asked.size() == 1);
}

void PendantTest::levelDialogAnswers_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("level");
  QTest::addColumn<bool>("refreshed");
  QTest::addColumn<bool>("error");
  QTest::newRow("top level accepted") << "96" << 96 << true << false;
  QTest::newRow("a level inside accepted") << "7" << 7 << true << false;
  // Numbers outside 1 to 96 are refused without an error box; only text that is not a number
  // brings one up.
  QTest::newRow("above the top keeps the level, no refresh") << "97" << 50 << false << false;
  QTest::newRow("zero keeps the level, no refresh") << "0" << 50 << false << false;
  QTest::newRow("the same level, no refresh") << "50" << 50 << false << false;
  // "<fail>" is a marker for the test body, not an answer. The expected result equals that of the
  // row before, since the box then yields the level it was opened with.
  QTest::newRow("a box that cannot be shown answers the level") << "<fail>" << 50 << false << false;
  QTest::newRow("text shows the error box, nothing changes") << "x" << 50 << false << true;
  QTest::newRow("an empty answer shows the error box, nothing changes") << "" << 50 << false << true;
}

void PendantTest::levelDialogAnswers() {
  QFETCH(QString, answer);
  QFETCH(int, level);
  QFETCH(bool, refreshed);
  QFETCH(bool, error);
  Window w;
  STEP(startAtLevel50WithTypedPrice(w));

  // Setting up the window has already asked questions; clearing them lets the count of one below
  // stand for this dialog alone.
  w.prompter->asked.clear();
  if (answer == QLatin1String("<fail>")) {
    // Replaces the prepared answer by a failure, so the number is clicked directly instead of
    // through `answerLevel`.
    w.prompter->fail();
    QTest::mouseClick(levelField(w), Qt::LeftButton);
  } else {
    answerLevel(w, answer);
  }
  QCOMPARE(w.prompter->asked.size(), 1);
  QCOMPARE(w.prompter->asked[0].caption, QStringLiteral("Уровень кулона"));
  QCOMPARE(w.prompter->asked[0].prompt, QStringLiteral("Укажите число от 1 до 96"));
  QCOMPARE(w.prompter->asked[0].defaultAnswer, QStringLiteral("50"));
  // The whole list is compared, so an unexpected or repeated error box fails as well. The message
  // quotes the answer as typed: "x" appears between the quotation marks, and an empty answer
  // leaves them with nothing between.
  QCOMPARE(
      w.prompter->errors,
      error ? QStringList{QStringLiteral("Неверное либо недопустимое числовое значение: \"%1\"").arg(answer)}
            : QStringList());
  QCOMPARE(w.form->state().PendLevel, level);
  QCOMPARE(w.find<QSpinBox>("seLevel")->value(), level);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антимаг (ур.%1)  ПП: 10").arg(level));
  verifyRefreshed(w, refreshed);
}

void PendantTest::levelDialogIsClosedToSingleLevelPendant() {
  Window w;
  w.show();
  // A pendant with many levels comes first, so that the dialog has to be shut off again by the
  // change and not merely be unavailable from the start.
  STEP(choosePendant(w, kAntimag));
  STEP(choosePendant(w, kNubaichik));
  w.prompter->asked.clear();
  QTest::mouseClick(levelField(w), Qt::LeftButton);
  QVERIFY(w.prompter->asked.isEmpty());
  QCOMPARE(w.form->state().PendLevel, 1);
}

void PendantTest::titleNamesLevelAndResales() {
  Window w;
  w.show();
  STEP(choosePendant(w, 17));
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Кристахап (ур.1)  ПП: 10"));
  // The answer must be prepared before the click, because the click is what opens the question.
  // Here 3 becomes the "ПП: 3" of the title, and the level set afterwards must not undo it.
  w.prompter->answer(QStringLiteral("3"));
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  answerLevel(w, QStringLiteral("77"));
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Кристахап (ур.77)  ПП: 3"));
  QCOMPARE(w.text("lbMaxLevel"), QStringLiteral("100"));
}

// Supplies `main` with the application object that widgets need. The include after it brings in
// the code generated for the Q_OBJECT class, needed here because the class is declared in a source
// file and not in a header.
QTEST_MAIN(PendantTest)
#include "pendant_test.moc"
