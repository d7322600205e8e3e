#pragma once

class QMouseEvent;
class QWidget;

// Tells a click from the release that ends a double click: the second press of
// a double click must not act again on a control whose event is a click.
class ClickFilter {
 public:
  // Whether a release of the mouse on `widget` is a click.
  bool isClick(const QWidget* widget, const QMouseEvent* release);
  void doubleClickPressed() { endsDoubleClick_ = true; }

 private:
  bool endsDoubleClick_ = false;
};
