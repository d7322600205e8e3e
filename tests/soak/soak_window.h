#pragma once

// The real window under the soak: a fresh TForm1 whose number dialogs are
// answered by the event being played, events delivered through the window as
// the platform delivers them, and the window checked against the model.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

#include "form1.h"
#include "soak_events.h"

namespace soak {

// Answers every number dialog as the current event says; the window never
// blocks on a dialog. Counts what it was asked.
class EventPrompter : public Prompter {
 public:
  std::optional<Reply> InputBox(const QString& caption, const QString& prompt,
                                const QString& defaultAnswer) override;
  void ErrorBox(const QString& message) override;

  const Event* current = nullptr;
  QString startAnswer;
  long dialogs = 0;
  long errors = 0;
};

// Catches the link's address instead of handing it to the desktop.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  long opened = 0;
 public slots:
  void open(const QUrl&) { ++opened; }
};

class SoakWindow {
 public:
  explicit SoakWindow(const QString& startAnswer);
  ~SoakWindow();

  // Plays one event and closes, as the event says, whatever list or menu it
  // left open.
  void Play(const Event& e);
  // Every invariant of the window against a fresh evaluation of its state;
  // empty when all hold.
  QString Check() const;

  // Where the named controls sit, hidden and disabled ones too.
  std::vector<Spot> Spots() const;
  QSize Size() const { return form->size(); }

  const EventPrompter& Prompts() const { return *prompter; }
  long popupsClosed = 0;

 private:
  void Drain() const;
  // Closes a list or menu that is open, the first time as the event says,
  // then with Escape; false when none is open.
  bool CloseOnePopup(const Event& e);

  // Some menus run their own event loop (the standard menu of an edit field):
  // while an event plays, this closes them from inside that loop.
  QTimer closer;
  const Event* playing = nullptr;
  int closeAttempts = 0;

  EventPrompter* prompter;  // owned by the form
  std::unique_ptr<TForm1> form;
};

}  // namespace soak
