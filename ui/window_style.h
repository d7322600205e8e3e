#pragma once

// The window's own look: its controls are drawn by one style whatever the
// desktop sets (QT_STYLE_OVERRIDE, -style, the platform theme's choice), since
// its places and sizes are fixed by its design and another style's frames and
// arrows do not fit them. Only the palette stays the desktop's, so that a
// light or dark scheme is followed as before. Besides, hints appear and
// disappear on the description's timing, and the law box keeps its caption
// close.

#include <QProxyStyle>

// The gap between a check box and its caption: the substitute Tahoma runs a
// little wider than the original, and the law caption must fit its 180 px.
inline constexpr int kCheckBoxSpacing = 2;

// The style that draws the window's controls.
inline constexpr char kWindowStyleName[] = "Fusion";

class WindowStyle : public QProxyStyle {
 public:
  // `desktopStyle`: the name of the style the desktop chose, whose palette
  // the window keeps; empty or unknown for the drawing style's own.
  explicit WindowStyle(const QString& desktopStyle);
  ~WindowStyle() override;

  // The desktop's style that the palette comes from (lower case, as Qt names
  // styles).
  QString desktopStyleName() const;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  // The desktop style's palette: Qt builds the application's palette from the
  // platform theme's, fills it from here and lets the style finish it (a dark
  // style makes it dark there), and does so again on every change of theme.
  QPalette standardPalette() const override;
  void polish(QPalette& palette) override;
  using QProxyStyle::polish;

 private:
  QStyle* desktop_ = nullptr;  // owned; none where the desktop's is the drawing style
};

// Installs the style and the hint timing (HintTimer) on the application.
void InstallWindowStyle();
