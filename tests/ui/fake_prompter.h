#pragma once

// Answers the window's number dialogs from a queue set by the test and records
// what was asked and what the message boxes said, so that no test blocks on a
// modal dialog.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "prompter.h"

struct Asked {
  QString caption, prompt, defaultAnswer;
};

struct Explained {
  QString caption, text;
};

class FakePrompter : public Prompter {
 public:
  // What the next dialog answers: a text as if typed and confirmed with OK.
  void answer(const QString& text) { answers_.append(Answer{Kind::Text, text}); }
  // The next dialog is cancelled: it answers its default.
  void cancel() { answers_.append(Answer{Kind::Cancel, {}}); }
  // The next dialog cannot be shown.
  void fail() { answers_.append(Answer{Kind::Fail, {}}); }

  std::optional<Reply> InputBox(const QString& caption, const QString& prompt,
                                const QString& defaultAnswer) override {
    asked.append(Asked{caption, prompt, defaultAnswer});
    // An unexpected dialog is answered like a cancel, and shows in `asked`.
    const Answer a = answers_.isEmpty() ? Answer{Kind::Cancel, {}} : answers_.takeFirst();
    switch (a.kind) {
      case Kind::Text:
        return a.text;
      case Kind::Cancel:
        return Reply::Cancelled(defaultAnswer);
      case Kind::Fail:
        return std::nullopt;
    }
    return std::nullopt;
  }

  void ErrorBox(const QString& message) override { errors.append(message); }
  void InformationBox(const QString& message) override { told.append(message); }
  void ExplanationBox(const QString& caption, const QString& text) override {
    explained.append(Explained{caption, text});
  }

  QList<Asked> asked;
  QStringList errors;
  QStringList told;  // the information boxes
  QList<Explained> explained;
  qsizetype pending() const { return answers_.size(); }

 private:
  enum class Kind { Text, Cancel, Fail };
  struct Answer {
    Kind kind;
    QString text;
  };
  QList<Answer> answers_;
};
