#include "drop_down.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

DropDown::DropDown(QWidget* parent, const QString& name) : QComboBox(parent) {
  setObjectName(name);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->installEventFilter(this);
  // The arrow keys and the wheel choose on the closed control too, without
  // any list: such a choice is reported like the close of the list, or the
  // control would show an item the calculator does not use.
  connect(this, &QComboBox::activated, this, &DropDown::ReportClose);
  view()->window()->installEventFilter(this);
}

void DropDown::TellFocusBack() {
  // The toolkit may still count the hidden list as focused, or, where the
  // window is not the active one (a screen reader may work on it so), nothing
  // at all: the focus the window gives back is its own.
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !focus->isVisible() || focus->window() != window()) focus = window()->focusWidget();
  if (!focus || !focus->isVisible()) return;
  QAccessibleEvent back(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&back);
}

void DropDown::hidePopup() {
  // Hiding the control hides its list again: only a list that was open closes.
  const bool open = view()->isVisible();
  QComboBox::hidePopup();
  if (open) ReportClose();
}

void DropDown::ReportClose() {
  // The list applies the chosen item only after hiding itself: report the
  // close on the next turn of the event loop, when the choice is in place,
  // and once for a close that also activates an item.
  if (closePending_) return;
  closePending_ = true;
  QTimer::singleShot(0, this, [this] {
    closePending_ = false;
    emit closedUp();
  });
}

bool DropDown::eventFilter(QObject* watched, QEvent* e) {
  // The list's items took a screen reader's focus while it was open, and the
  // keyboard's focus comes back to the window's control without a change Qt
  // would tell of: told once the list has gone (which may be a moment after
  // the close, while the chosen item flashes), so that no hidden item stays
  // the focused one.
  if (watched == view()->window() && e->type() == QEvent::Hide)
    QTimer::singleShot(0, this, &DropDown::TellFocusBack);
  if (dropDownOnTyping_ && watched == lineEdit() && e->type() == QEvent::KeyPress) {
    const auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->text().isEmpty() && ke->text().at(0).isPrint() && !view()->isVisible()) showPopup();
  }
  return QComboBox::eventFilter(watched, e);
}
