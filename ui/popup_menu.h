#pragma once

#include <QMenu>

// A popup menu that is kept for the whole run and only hidden when it goes.
// Qt 6.4 keeps about 150 bytes for good each time a kept menu is closed (by a
// choice, Escape or a click outside), which a long session of copying adds up;
// hiding it instead keeps nothing.
class PopupMenu : public QMenu {
  Q_OBJECT
 public:
  using QMenu::QMenu;

 protected:
  void closeEvent(QCloseEvent* e) override;
};
