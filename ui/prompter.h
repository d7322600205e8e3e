#pragma once

#include <QString>
#include <optional>

class QWidget;

// What a number dialog gave: the typed text on OK; on Cancel or close the
// default answer, which stands for the answer but was not the player's.
struct Reply {
  Reply(QString typed) : text(std::move(typed)) {}  // NOLINT: OK with this text
  static Reply Cancelled(QString defaultAnswer) {
    Reply r(std::move(defaultAnswer));
    r.cancelled = true;
    return r;
  }
  QString text;
  bool cancelled = false;
};

// The window's modal number dialogs and message boxes. Tests answer them
// through a fake, so no test ever blocks on a dialog.
class Prompter {
 public:
  virtual ~Prompter() = default;
  // Nothing if the box could not be shown.
  virtual std::optional<Reply> InputBox(const QString& caption, const QString& prompt,
                                        const QString& defaultAnswer) = 0;
  // An error message box with a single OK button.
  virtual void ErrorBox(const QString& message) = 0;
  // The boxes that only tell something: the window goes on alike whatever is
  // done with them, so a prompter for a window that no one reads (one that
  // only answers the questions) may leave them unshown.
  //
  // An information message box with a single OK button.
  virtual void InformationBox(const QString& /*message*/) {}
  // Text to read and to copy from, under its caption, with a single OK button.
  virtual void ExplanationBox(const QString& /*caption*/, const QString& /*text*/) {}
};

// Qt's standard input and message boxes.
class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* owner) : owner_(owner) {}
  std::optional<Reply> InputBox(const QString& caption, const QString& prompt,
                                const QString& defaultAnswer) override;
  void ErrorBox(const QString& message) override;
  void InformationBox(const QString& message) override;
  void ExplanationBox(const QString& caption, const QString& text) override;

 private:
  QWidget* parent() const;
  QWidget* owner_;
};
