// The window above the others, for a player who keeps the calculator over the
// game's browser tab: Ctrl+T switches it and the choice is kept beside the
// seller; --on-top sets it for one run.

#include <QShortcut>

#include "form1.h"

void TForm1::SetUpOnTop(bool forThisRun) {
  setWindowFlag(Qt::WindowStaysOnTopHint, forThisRun || (settings_ && settings_->OnTop()));
  auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
  key->setContext(Qt::WindowShortcut);
  connect(key, &QShortcut::activated, this, &TForm1::ToggleOnTop);
}

bool TForm1::onTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void TForm1::ToggleOnTop() {
  const bool on = !onTop();
  // New flags take a shown window down: it comes back where it was, active.
  const bool shown = isVisible();
  const QPoint at = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) {
    move(at);
    show();
    activateWindow();
  }
  if (settings_) settings_->SetOnTop(on);
}
