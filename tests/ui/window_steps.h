#pragma once

// What a user does in the window, step by step, shared by the handler tests:
// choose in a drop-down list, type a price, open the copy menu on a label.
// Each step is real input; a step that cannot be done fails the test.

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>

#include "window_fixture.h"

// Runs a step and stops the test where the step failed.
#define STEP(call)                          \
  do {                                      \
    call;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

namespace steps {

// Lets the window finish what a closed list reported: a close is handled on
// the next turn of the event loop, and may queue a further report of its own.
inline void drainEvents() {
  for (int turn = 0; turn < 3; ++turn) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Catalogue rows used by the tests.
inline constexpr int kNubaichik = 0;   // a single level
inline constexpr int kAntivudot = 1;   // 100 levels, price figure 25
inline constexpr int kAntimag = 2;     // 96 levels
inline constexpr int kKristahap = 17;  // 100 levels, two price tiers

// Clicks the item `row` of an open drop-down list.
inline void clickListItem(QComboBox* list, int row) {
  QAbstractItemView* view = list->view();
  QTRY_VERIFY(view->isVisible());
  const QModelIndex item = view->model()->index(row, 0);
  view->scrollTo(item);
  const QPoint at = view->visualRect(item).center();
  QTest::mouseMove(view->viewport(), at);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Opens the pendant list from its title and chooses `row`. The window must be shown.
inline void choosePendant(Window& w, int row) {
  auto* list = w.find<QComboBox>("cbMain");
  QTest::mouseClick(w.find("lbPendName"), Qt::LeftButton);
  clickListItem(list, row);
  QTRY_VERIFY(!list->isVisible());
  QTRY_COMPARE(w.form->state().PendIndex, row);
  drainEvents();
}

// The number field of the level selector, where a click opens the level dialog.
inline QLineEdit* levelField(Window& w) { return w.find<QSpinBox>("seLevel")->findChild<QLineEdit*>(); }

// Types a pendant level into its dialog.
inline void answerLevel(Window& w, const QString& answer) {
  w.prompter->answer(answer);
  QTest::mouseClick(levelField(w), Qt::LeftButton);
}

// Shows the window, chooses `row` and sets `level` through the level dialog.
inline void startAt(Window& w, int row, int level) {
  w.show();
  STEP(choosePendant(w, row));
  if (level != w.form->state().PendLevel) answerLevel(w, QString::number(level));
  QCOMPARE(w.form->state().PendLevel, level);
}

// Clicks an arrow of the level selector.
inline void clickLevelArrow(Window& w, QStyle::SubControl arrow) {
  auto* selector = w.find<QSpinBox>("seLevel");
  QStyleOptionSpinBox option;
  option.initFrom(selector);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.buttonSymbols = selector->buttonSymbols();
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect r = selector->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, selector);
  QTest::mouseClick(selector, Qt::LeftButton, {}, r.center());
}

// Replaces the text of the sale price edit by typing, as a user would.
inline void typePrice(Window& w, const QString& typed) {
  auto* edit = w.find<QLineEdit>("leSellPrice");
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, typed);
}

// A right click, through the window as the platform delivers it: the toolkit
// turns the button into a context-menu event for the widget under the mouse.
inline void rightClick(QWidget* widget) {
  QWidget* top = widget->window();
  const QPoint at = widget->mapTo(top, widget->rect().center());
  QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, at);
}

// Opens the copy menu on a price label and clicks its one item; a disabled
// item keeps the menu open, which Escape then closes.
inline void copyFrom(Window& w, const char* label) {
  auto* menu = w.find<QMenu>("pmMin");
  auto* item = w.find<QAction>("MenuItem1");
  rightClick(w.find(label));
  QTRY_VERIFY(menu->isVisible());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  if (!item->isEnabled()) QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
}

// What the window says once a copy is made: "Скопировано: " and the amount in
// a balloon at the label; nothing when there was nothing to copy (`amount`
// empty).
inline void expectCopiedBalloon(QWidget* label, const QString& amount) {
  drainEvents();
  if (amount.isEmpty()) {
    QVERIFY(!QToolTip::isVisible());
    return;
  }
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QStringLiteral("Скопировано: ") + amount);
  QWidget* balloon = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("QTipLabel")) balloon = w;
  QVERIFY(balloon);
  const QRect at(label->mapToGlobal(QPoint(0, 0)), label->size());
  QVERIFY2(balloon->geometry().intersects(at.adjusted(-24, -24, 24, 24)),
           qPrintable(QStringLiteral("the balloon is at %1,%2, the label at %3,%4")
                          .arg(balloon->x())
                          .arg(balloon->y())
                          .arg(at.x())
                          .arg(at.y())));
}

}  // namespace steps
