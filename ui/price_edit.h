#pragma once

#include <QLineEdit>

// The sale price: only digits can be typed, a paste is taken as it is, and every
// released key is reported. Taking focus selects the whole price, so that typing
// replaces it.
class PriceEdit : public QLineEdit {
  Q_OBJECT
 public:
  PriceEdit(QWidget* parent, const QString& name);

 signals:
  void keyReleased();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
};
