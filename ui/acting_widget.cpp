#include "acting_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The keys that open a context menu from the keyboard. Where the platform
// also turns the menu key into a context-menu event, the second request finds
// the menu already open.
bool IsMenuKey(const QKeyEvent* e) {
  const auto modifiers = e->modifiers() & ~Qt::KeypadModifier;
  return !e->isAutoRepeat() && ((e->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                                (e->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier));
}

}  // namespace

template <class Base>
void ActingWidget<Base>::activate() {
  if (Presses()) Activated();
}

template <class Base>
void ActingWidget<Base>::requestMenu() {
  if (acts_ == Acts::OfferMenu) MenuRequested();
}

template <class Base>
bool ActingWidget<Base>::event(QEvent* e) {
  // The platform's own menu key arrives as a context-menu event from the
  // keyboard: it takes the keyboard's way, like Shift+F10.
  if (e->type() == QEvent::ContextMenu && acts_ == Acts::OfferMenu &&
      static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
    requestMenu();
    return true;
  }
  return Base::event(e);
}

template <class Base>
void ActingWidget<Base>::keyPressEvent(QKeyEvent* e) {
  if (Presses() && space_.press(e)) return;
  if (acts_ == Acts::OfferMenu && IsMenuKey(e)) {
    requestMenu();
    return;
  }
  Base::keyPressEvent(e);
}

template <class Base>
void ActingWidget<Base>::keyReleaseEvent(QKeyEvent* e) {
  if (Presses() && SpaceKey::isSpace(e)) {
    if (space_.release(e)) activate();
    return;
  }
  Base::keyReleaseEvent(e);
}

template <class Base>
void ActingWidget<Base>::focusOutEvent(QFocusEvent* e) {
  space_.cancel();
  Base::focusOutEvent(e);
}

template <class Base>
void ActingWidget<Base>::mouseReleaseEvent(QMouseEvent* e) {
  if (clicks_.isClick(this, e)) Clicked();
  Base::mouseReleaseEvent(e);
}

template <class Base>
void ActingWidget<Base>::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    clicks_.doubleClickPressed();
    DoubleClicked();
  }
  Base::mouseDoubleClickEvent(e);
}

template <class Base>
void ActingWidget<Base>::PaintFocusFrame(std::initializer_list<QColor> rings) {
  // The frame lies on the control's own edge, one pixel in each colour given
  // from the outside in: a picture's frame is dark and light, so that it shows
  // on a dark picture as on a light one.
  if (!this->hasFocus()) return;
  QPainter painter(this);
  painter.setBrush(Qt::NoBrush);
  QRectF ring = QRectF(this->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  for (const QColor& color : rings) {
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(ring);
    ring.adjust(1, 1, -1, -1);
  }
}

template class ActingWidget<QLabel>;
template class ActingWidget<QWidget>;
