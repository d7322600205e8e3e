#pragma once

// The controls a player acts on with a click, as rows shared by the tests that
// reach the same actions another way (a screen reader's press, Space), and
// what the window shows, to compare the two ways.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "window_steps.h"

namespace acting {

enum class Gesture { Click, DoubleClick };

// One row per control: the click (or, for the crystal rate and the income, the
// double click) and the answer its dialog gets. Every row starts from the many-level pendant
// at level 50, a seller of character level 50 (a guild can be chosen) and, in
// the rows that say so, a sale for gold.
inline void addRows() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<QString>("answer");  // empty: no dialog
  QTest::addColumn<bool>("gold");
  const QString none;
  QTest::newRow("pendant title opens the pendant list") << "lbPendName" << Gesture::Click << none << false;
  QTest::newRow("pendant picture opens the pendant list") << "imPend" << Gesture::Click << none << false;
  QTest::newRow("resales ask their number") << "lbReSell" << Gesture::Click << "3" << false;
  QTest::newRow("bag picture takes the next bag") << "imBag" << Gesture::Click << none << false;
  QTest::newRow("guild picture takes the next guild") << "imGuild" << Gesture::Click << none << false;
  QTest::newRow("guild name takes the next guild") << "lbGuild" << Gesture::Click << none << false;
  QTest::newRow("farmer group asks the character level") << "lbFG" << Gesture::Click << "20" << false;
  QTest::newRow("crystal rate asks the rate, as its double click does")
      << "lbCrystPrice" << Gesture::DoubleClick << "1000" << false;
  QTest::newRow("income asks the income wanted, as its double click does")
      << "lbIncome" << Gesture::DoubleClick << "1000" << false;
  QTest::newRow("gold coin sells for gold") << "imGold" << Gesture::Click << none << false;
  QTest::newRow("crystal sells for crystals again") << "imCrys" << Gesture::Click << none << true;
  QTest::newRow("small crystal switches to gold") << "imCryst_s" << Gesture::Click << none << false;
  QTest::newRow("small coin switches back to crystals") << "imGold_S" << Gesture::Click << none << true;
  QTest::newRow("law box switches the law") << "cbLaw" << Gesture::Click << none << false;
}

// Starts a window as every row does.
inline void start(Window& w, bool gold) {
  STEP(steps::startAt(w, steps::kAntivudot, 50));
  if (gold) {
    QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
    QCOMPARE(w.form->state().SaleCurrency, 1);
  }
}

inline Window startedWindow() {
  return Window([](FakePrompter& p) { p.answer(QStringLiteral("50")); });
}

// What the window shows, control by control, and whether a list or menu is
// open: two windows that show the same give the same lines.
inline QStringList shows(const TForm1& form) {
  QStringList lines;
  for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->objectName().isEmpty() || w->isWindow()) continue;
    QString line = w->objectName() + (w->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden")) +
                   (w->isEnabled() ? QString() : QStringLiteral(" disabled"));
    if (const auto* label = qobject_cast<const QLabel*>(w))
      line += QStringLiteral(" text «%1»").arg(label->text());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
      line += QStringLiteral(" text «%1»").arg(edit->text());
    if (const auto* list = qobject_cast<const QComboBox*>(w))
      line += QStringLiteral(" item %1").arg(list->currentIndex());
    if (const auto* box = qobject_cast<const QSpinBox*>(w))
      line += QStringLiteral(" value %1").arg(box->value());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
      line += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    if (const auto* picture = qobject_cast<const PictureBox*>(w))
      line += QStringLiteral(" picture ") + picture->picture();
    if (!w->accessibleName().isEmpty()) line += QStringLiteral(" name «%1»").arg(w->accessibleName());
    lines << line;
  }
  QWidget* popup = QApplication::activePopupWidget();
  lines << QStringLiteral("popup ") + (popup ? popup->metaObject()->className() : "none");
  return lines;
}

// Closes whatever list or menu the row opened.
inline void closePopups() {
  for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) {
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    steps::drainEvents();
  }
}

// The player's own way: a click or a double click on the control.
inline void clickAsAPlayer(Window& w, const QString& control, Gesture gesture) {
  QWidget* target = w.find(control.toLatin1().constData());
  if (gesture == Gesture::DoubleClick)
    QTest::mouseDClick(target, Qt::LeftButton);
  else
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
  steps::drainEvents();
}

}  // namespace acting

Q_DECLARE_METATYPE(acting::Gesture)
