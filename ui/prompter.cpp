#include "prompter.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace {

// Room that a title bar takes besides the title: the icon and the buttons.
constexpr int kTitleBarExtras = 160;

}  // namespace

QWidget* QtPrompter::parent() const {
  // Before the window is first shown a dialog centres on the screen instead.
  return owner_ && owner_->isVisible() ? owner_ : nullptr;
}

std::optional<Reply> QtPrompter::InputBox(const QString& caption, const QString& prompt,
                                          const QString& defaultAnswer) {
  QInputDialog dialog(parent());
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultAnswer);
  // The box sizes itself to its prompt and field (its layout overrides a
  // minimum width of its own), and a window manager cuts a title that does not
  // fit its title bar: the prompt is given the title's width.
  if (auto* label = dialog.findChild<QLabel*>())
    label->setMinimumWidth(QFontMetrics(dialog.font()).horizontalAdvance(caption) + kTitleBarExtras);
  const bool ok = dialog.exec() == QDialog::Accepted;
  return ok ? Reply(dialog.textValue()) : Reply::Cancelled(defaultAnswer);
}

void QtPrompter::ErrorBox(const QString& message) { QMessageBox::critical(parent(), QString(), message); }

void QtPrompter::InformationBox(const QString& message) {
  QMessageBox::information(parent(), QString(), message);
}

void QtPrompter::ExplanationBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent());
  // The steps hold the game's figures, which a player may want to paste
  // elsewhere: the text is selected by mouse or keyboard, and Tab reaches it.
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    label->setFocusPolicy(Qt::StrongFocus);
  // Enter and Escape close it wherever the focus is, the text included.
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  // Qt 6.4 names a message box by its title alone: a screen reader reads the
  // steps as its description.
  box.setAccessibleName(caption);
  box.setAccessibleDescription(text);
  box.exec();
}
