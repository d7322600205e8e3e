#include "prompter.h"

#include <QInputDialog>
#include <QMessageBox>

QWidget* QtPrompter::parent() const {
  // Before the window is first shown a dialog centres on the screen instead.
  return owner_ && owner_->isVisible() ? owner_ : nullptr;
}

std::optional<QString> QtPrompter::InputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultAnswer) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent(), caption, prompt, QLineEdit::Normal, defaultAnswer, &ok);
  return ok ? answer : defaultAnswer;
}

void QtPrompter::ErrorBox(const QString& message) {
  QMessageBox::critical(parent(), QString(), message);
}
