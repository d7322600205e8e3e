#pragma once

// The window's own touches on the platform style: hints appear and disappear
// on the description's timing, and the law box keeps its caption close.

#include <QProxyStyle>

// The gap between a check box and its caption: the substitute Tahoma runs a
// little wider than the original, and the law caption must fit its 180 px.
inline constexpr int kCheckBoxSpacing = 2;

class WindowStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

// Installs the style and the hint timing (HintTimer) on the application.
void InstallWindowStyle();
