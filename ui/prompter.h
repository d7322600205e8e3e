#pragma once

#include <QString>
#include <optional>

class QWidget;

// The window's modal number dialogs. Tests answer them through a fake, so no
// test ever blocks on a dialog.
class Prompter {
 public:
  virtual ~Prompter() = default;
  // The typed text on OK, the default answer on Cancel or close; nothing if the
  // box could not be shown.
  virtual std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                          const QString& defaultAnswer) = 0;
  // An error message box with a single OK button.
  virtual void ErrorBox(const QString& message) = 0;
};

// Qt's standard input and message boxes.
class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* owner) : owner_(owner) {}
  std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                  const QString& defaultAnswer) override;
  void ErrorBox(const QString& message) override;

 private:
  QWidget* parent() const;
  QWidget* owner_;
};
