#include "acting_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "label.h"
#include "picture_box.h"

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

template <class Self, class Base>
void ActingWidget<Self, Base>::activate() {
  if (Presses()) emit self().activated();
}

template <class Self, class Base>
void ActingWidget<Self, Base>::requestMenu() {
  if (offersMenu_) emit self().menuRequested();
}

template <class Self, class Base>
bool ActingWidget<Self, Base>::event(QEvent* e) {
  // The platform's own menu key arrives as a context-menu event from the
  // keyboard: it takes the keyboard's way, like Shift+F10.
  if (e->type() == QEvent::ContextMenu && offersMenu_ &&
      static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
    requestMenu();
    return true;
  }
  return Base::event(e);
}

template <class Self, class Base>
void ActingWidget<Self, Base>::keyPressEvent(QKeyEvent* e) {
  if (Presses() && space_.press(e)) return;
  if (offersMenu_ && IsMenuKey(e)) {
    requestMenu();
    return;
  }
  Base::keyPressEvent(e);
}

template <class Self, class Base>
void ActingWidget<Self, Base>::keyReleaseEvent(QKeyEvent* e) {
  if (Presses() && SpaceKey::isSpace(e)) {
    if (space_.release(e)) activate();
    return;
  }
  Base::keyReleaseEvent(e);
}

template <class Self, class Base>
void ActingWidget<Self, Base>::focusOutEvent(QFocusEvent* e) {
  space_.cancel();
  Base::focusOutEvent(e);
}

template <class Self, class Base>
void ActingWidget<Self, Base>::mouseReleaseEvent(QMouseEvent* e) {
  if (clicks_.isClick(this, e)) emit self().clicked();
  Base::mouseReleaseEvent(e);
}

template <class Self, class Base>
void ActingWidget<Self, Base>::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    clicks_.doubleClickPressed();
    emit self().doubleClicked();
  }
  Base::mouseDoubleClickEvent(e);
}

template <class Self, class Base>
void ActingWidget<Self, Base>::PaintFocusFrame(std::initializer_list<QColor> rings) {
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

// The widgets built on it.
template class ActingWidget<Label, QLabel>;
template class ActingWidget<PictureBox, QWidget>;
