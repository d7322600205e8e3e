#pragma once

// Hints appear after 650 ms and disappear after 1800 ms.

#include <QObject>
#include <QProxyStyle>

inline constexpr int kHintShowDelayMs = 650;
inline constexpr int kHintHideDelayMs = 1800;

class HintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

// Shows a widget's hint for the hide delay when the toolkit asks for it.
class HintTimer : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};

// Installs the hint timing on the application.
void InstallHints();
