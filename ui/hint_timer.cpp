/*
 * Answers the tooltip events of widgets itself, so that a hint stays for a set time instead of
 * Qt's own.
 */
#include "hint_timer.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "display/view.h"

bool HintTimer::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::ToolTip && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), widget->toolTip(), widget, QRect(),
                         display::kHintHideDelayMs);
    }
    // Consumed either way, or the widget would handle the request a second time.
    return true;
  }
  return QObject::eventFilter(watched, e);
}
