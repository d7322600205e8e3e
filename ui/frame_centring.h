#pragma once

#include <QObject>

class QWidget;

// Keeps a window centred on its screen's work area by its frame, title bar
// included. The frame's size is known only once a window manager has framed
// the window, so the window is placed by its client area first and put right
// when the frame arrives.
class FrameCentring : public QObject {
 public:
  explicit FrameCentring(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Centre();
  QWidget* window_;
  bool framed_ = false;  // centred by a known frame: nothing left to do
};
