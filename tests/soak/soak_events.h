#pragma once

// The random events of the window soak, as data: a run is the list of events
// that its seed gives, so any part of it can be played again on a new window.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

namespace soak {

enum class Kind {
  Click,             // a left click anywhere
  DoubleClick,       // a left double click anywhere
  RightClick,        // a right click anywhere
  Wheel,             // the wheel over the level selector
  Key,               // one key to whatever has the focus
  Paste,             // a click into the price field, then Ctrl+V of `text`
  OpenPendantList,   // a click on the pendant's title
  OpenCopyMenu,      // a right click on one of the six price labels
  OpenCurrencyList,  // a click on the currency list
};

// How a number dialog asked during the event is answered.
enum class Answer { Text, Cancel, NotShown };

// How a list or menu left open by the event is closed.
enum class Close { Choose, Escape, ClickOutside };

struct Event {
  Kind kind = Kind::Click;
  QPoint at;    // window coordinates of a mouse event
  int key = 0;  // Qt::Key
  int modifiers = 0;
  int delta = 0;   // wheel steps of 120
  int target = 0;  // which price label, for OpenCopyMenu
  QString text;    // the pasted text
  Answer answer = Answer::Text;
  QString answerText;
  Close close = Close::Choose;
  int item = 0;  // the row chosen when a list closes with a choice
};

// What a run plays: the start-up answer and the events.
struct Script {
  QString startAnswer;
  std::vector<Event> events;
};

// Where the controls of the window sit, hidden and disabled ones included, so
// that most clicks land on something.
struct Spot {
  QString name;
  QRect rect;
};

Script MakeScript(std::uint64_t seed, std::size_t count, const std::vector<Spot>& spots, QSize window);

// One line for a person reading a failure.
QString Describe(const Event& e);

// A text a player might type or paste: numbers in and out of range, signs,
// spaces, huge numbers, digits of other scripts, letters, NUL, lone surrogates.
QString RandomText(std::mt19937_64& rng);

}  // namespace soak
