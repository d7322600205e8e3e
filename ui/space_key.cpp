/*
 * Pairs a Space press with its release through down_, which the release clears.
 */
#include "space_key.h"

#include <QKeyEvent>
#include <utility>

bool SpaceKey::isSpace(const QKeyEvent* e) {
  return e->key() == Qt::Key_Space && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool SpaceKey::press(const QKeyEvent* e) {
  if (!isSpace(e)) return false;
  // A repeat still counts as Space, but does not set down_.
  if (!e->isAutoRepeat()) down_ = true;
  return true;
}

bool SpaceKey::release(const QKeyEvent* e) {
  if (!isSpace(e) || e->isAutoRepeat()) return false;
  return std::exchange(down_, false);
}
