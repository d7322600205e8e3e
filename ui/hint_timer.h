#pragma once

#include <QObject>

// Shows a widget's hint for the hide delay when the toolkit asks for it.
class HintTimer : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};
