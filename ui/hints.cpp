/*
 * Gives the application its hint timing in two halves: a proxy style answers how long the pointer
 * must rest, and an event filter shows the hint with its hide time.
 */
#include "hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return kHintShowDelayMs;
  // The time after a hint in which the next one skips the wake-up delay, not how long a hint
  // stays.
  if (hint == SH_ToolTip_FallAsleepDelay) return kHintHideDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool HintTimer::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::ToolTip && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), widget->toolTip(), widget,
                         QRect(), kHintHideDelayMs);
    }
    return true;
  }
  return QObject::eventFilter(watched, e);
}

void InstallHints() {
  // Wrapped by name, so the proxy gets a base instance of its own.
  if (!dynamic_cast<HintStyle*>(QApplication::style()))
    QApplication::setStyle(new HintStyle(QApplication::style()->name()));
  static HintTimer* timer = nullptr;
  if (!timer) {
    timer = new HintTimer(qApp);
    qApp->installEventFilter(timer);
  }
}
