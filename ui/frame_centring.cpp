/*
 * Moves a window to the middle of its screen's available area, at construction and again on each
 * move, resize or show until a real frame has been measured.
 */
#include "frame_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

FrameCentring::FrameCentring(QWidget* window) : QObject(window), window_(window) {
  Centre();
  window->installEventFilter(this);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* e) {
  if (watched == window_ && !framed_ &&
      (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
    Centre();
  return QObject::eventFilter(watched, e);
}

void FrameCentring::Centre() {
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window_->frameGeometry();
  // Set before the move below, whose Move event can come back through the filter.
  framed_ = window_->isVisible() && frame != window_->geometry();
  // A window's position is that of its frame.
  const QPoint topLeft(area.x() + (area.width() - frame.width()) / 2,
                       area.y() + (area.height() - frame.height()) / 2);
  // An area 1920 wide from 0 and a frame of 600 give x = 660.
  if (window_->pos() != topLeft) window_->move(topLeft);
}
