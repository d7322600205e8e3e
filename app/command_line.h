#pragma once

// What the arguments of `mertsalin` ask for. They are read twice, the first
// time before there is an application object: QApplication cannot be made
// without a display, and --help, --version and a bad argument must not need
// one. At that point Qt's own options (-platform offscreen, -style fusion,
// -display :1 ...) are still among the arguments and are passed over with
// their values. The second reading is of what QApplication left once it took
// the options it knows on its platform: only the program's own may be left.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

struct CommandLine {
  enum class Action {
    Start,    // open the window
    Help,     // print `text` on standard output and end
    Version,  // likewise
    Refuse,   // print `text`, one line, on standard error and end
  };
  Action action = Action::Start;
  bool forget = false;  // of a start: remove what was kept first
  QString rules;        // of a start: the rules file named, or empty for none
  // Of a start: the answer given to the start-up question, as typed (the
  // last one where given more than once).
  std::optional<QString> charLevel;
  bool onTop = false;  // of a start: the window kept above others for this run
  std::string text;    // UTF-8, ending in a newline; empty for a start
  int exitStatus = 0;  // 0, or 2 for a refused argument
};

// The arguments as main got them, the program's name first.
CommandLine ReadCommandLine(const QStringList& arguments);

// What QApplication left of them (QApplication::arguments()) on the Qt
// platform `platform`, which took the Qt options it knows.
CommandLine ReadCommandLineLeft(const QStringList& arguments, const QString& platform);
