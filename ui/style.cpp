/*
 * Sets hint timing and check box spacing for the whole application. WindowStyle answers a few
 * style queries itself and passes the others to its base style, while HintTimer shows the hints
 * with their own display time. InstallWindowStyle puts both in place and needs the QApplication to
 * exist.
 */
#include "style.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "display/view.h"

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return display::kHintShowDelayMs;
  if (hint == SH_ToolTip_FallAsleepDelay) return display::kHintHideDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool HintTimer::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::ToolTip && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty()) {
      QToolTip::hideText();
      // An ignored hint event goes on to the parent widget, whose own hint may then show.
      e->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), widget->toolTip(), widget,
                         QRect(), display::kHintHideDelayMs);
    }
    return true;
  }
  return QObject::eventFilter(watched, e);
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  if (metric == PM_CheckBoxLabelSpacing) return kCheckBoxSpacing;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void InstallWindowStyle() {
  // A repeated call finds the style in place and does not wrap it again.
  if (!dynamic_cast<WindowStyle*>(QApplication::style()))
    QApplication::setStyle(new WindowStyle(QApplication::style()->name()));
  static HintTimer* timer = nullptr;
  if (!timer) {
    timer = new HintTimer(qApp);
    qApp->installEventFilter(timer);
  }
}
