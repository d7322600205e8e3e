#pragma once

#include <QSpinBox>

#include "click_filter.h"
#include "space_key.h"

// The level selector: the number can be stepped, not typed; a click on the
// number field (not on the arrows), or Space, is reported. The arrows step one
// level, Page Up and Page Down ten, Home goes to level 1 and End asks for the
// top level, as the button beside it does.
class LevelSpinBox : public QSpinBox {
  Q_OBJECT
 public:
  LevelSpinBox(QWidget* parent, const QString& name);
  // Tells a screen reader of a value it has not been told yet. Qt's spin box
  // reports a new value only as edited text, and not at all while its
  // signals are blocked.
  void announceValue();

 signals:
  void fieldClicked();
  // End: the top level, which the window sets as its button does.
  void topRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  ClickFilter clicks_;
  SpaceKey space_;
  int announced_;
};
