#include "level_spin_box.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// The levels that Page Up and Page Down step.
constexpr int kPage = 10;

}  // namespace

LevelSpinBox::LevelSpinBox(QWidget* parent, const QString& name) : QSpinBox(parent), announced_(value()) {
  setObjectName(name);
  connect(this, &QSpinBox::valueChanged, this, &LevelSpinBox::announceValue);
  lineEdit()->setReadOnly(true);
  // Clicks on the number land on the line edit, not on the spin box; a click
  // there opens the level dialog.
  lineEdit()->installEventFilter(this);
  lineEdit()->setCursor(Qt::PointingHandCursor);
}

bool LevelSpinBox::eventFilter(QObject* watched, QEvent* e) {
  // Every event of the field passes here: only mouse events may be read as such.
  if (watched == lineEdit() && isEnabled() &&
      (e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseButtonRelease)) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (e->type() == QEvent::MouseButtonDblClick && me->button() == Qt::LeftButton)
      clicks_.doubleClickPressed();
    if (e->type() == QEvent::MouseButtonRelease && clicks_.isClick(lineEdit(), me)) emit fieldClicked();
  }
  return QSpinBox::eventFilter(watched, e);
}

void LevelSpinBox::announceValue() {
  if (value() == announced_) return;
  announced_ = value();
  QAccessibleValueChangeEvent event(this, announced_);
  QAccessible::updateAccessibility(&event);
}

void LevelSpinBox::keyPressEvent(QKeyEvent* e) {
  // The number cannot be typed: Space asks for it, as a click on it does.
  if (space_.press(e)) return;
  // Qt's own takes Home and End to the read-only number's cursor; the page
  // keys are ours too, so that all four read as the level's own keys.
  if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
    switch (e->key()) {
      case Qt::Key_Home:
        if (isEnabled()) setValue(minimum());
        return;
      case Qt::Key_End:
        if (isEnabled()) emit topRequested();
        return;
      case Qt::Key_PageUp:
        if (isEnabled()) stepBy(kPage);
        return;
      case Qt::Key_PageDown:
        if (isEnabled()) stepBy(-kPage);
        return;
      default:
        break;
    }
  }
  QSpinBox::keyPressEvent(e);
}

void LevelSpinBox::keyReleaseEvent(QKeyEvent* e) {
  if (SpaceKey::isSpace(e)) {
    if (space_.release(e) && isEnabled()) emit fieldClicked();
    return;
  }
  QSpinBox::keyReleaseEvent(e);
}

void LevelSpinBox::focusOutEvent(QFocusEvent* e) {
  space_.cancel();
  QSpinBox::focusOutEvent(e);
}
