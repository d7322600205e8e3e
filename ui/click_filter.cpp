#include "click_filter.h"

#include <QMouseEvent>
#include <QWidget>
#include <utility>

bool ClickFilter::isClick(const QWidget* widget, const QMouseEvent* release) {
  // A double click arrives as press, release, double-click press, release.
  const bool second = std::exchange(endsDoubleClick_, false);
  return !second && release->button() == Qt::LeftButton &&
         widget->rect().contains(release->position().toPoint());
}
