/*
 * Proxies one fixed style for drawing and sends palette questions to a second style object when
 * one was created. InstallWindowStyle reads the current application style's name to choose that
 * second style, then hooks the hint timer into the application's events. It needs an existing
 * QApplication.
 */
#include "window_style.h"

#include <QApplication>
#include <QStyleFactory>

#include "display/view.h"
#include "hint_timer.h"

WindowStyle::WindowStyle(const QString& desktopStyle) : QProxyStyle(QLatin1String(kWindowStyleName)) {
  // The factory gives null for an unknown name, so that case and "fusion" in any letter case both
  // fall back to the base style's palette.
  if (desktopStyle.compare(QLatin1String(kWindowStyleName), Qt::CaseInsensitive) != 0)
    desktop_ = QStyleFactory::create(desktopStyle);
}

WindowStyle::~WindowStyle() { delete desktop_; }

QString WindowStyle::desktopStyleName() const { return (desktop_ ? desktop_ : baseStyle())->name(); }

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

QPalette WindowStyle::standardPalette() const {
  return desktop_ ? desktop_->standardPalette() : QProxyStyle::standardPalette();
}

void WindowStyle::polish(QPalette& palette) {
  if (desktop_)
    desktop_->polish(palette);
  else
    QProxyStyle::polish(palette);
}

void InstallWindowStyle() {
  // The name is read before setStyle, which deletes the old style and takes ownership of the new
  // one.
  if (!dynamic_cast<WindowStyle*>(QApplication::style()))
    QApplication::setStyle(new WindowStyle(QApplication::style()->name()));
  static HintTimer* timer = nullptr;
  if (!timer) {
    timer = new HintTimer(qApp);
    qApp->installEventFilter(timer);
  }
}
