#include "window_style.h"

#include <QApplication>

#include "display/view.h"
#include "hint_timer.h"

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return display::kHintShowDelayMs;
  if (hint == SH_ToolTip_FallAsleepDelay) return display::kHintHideDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  if (metric == PM_CheckBoxLabelSpacing) return kCheckBoxSpacing;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void InstallWindowStyle() {
  if (!dynamic_cast<WindowStyle*>(QApplication::style()))
    QApplication::setStyle(new WindowStyle(QApplication::style()->name()));
  static HintTimer* timer = nullptr;
  if (!timer) {
    timer = new HintTimer(qApp);
    qApp->installEventFilter(timer);
  }
}
