/*
 * Answers a close request by hiding the menu and refusing the event.
 */
#include "popup_menu.h"

#include <QCloseEvent>

void PopupMenu::closeEvent(QCloseEvent* e) {
  e->ignore();
  hide();
}
