#pragma once

#include <QtPlugin>

class QWidget;

// What a caption or picture does besides showing itself. It decides how the
// control takes the keyboard and what a screen reader calls it.
enum class Acts {
  Nothing,
  Press,   // a button: Space and a screen reader's press emit activated()
  Follow,  // a link: the same, announced as a link
};

// A caption or picture as a screen reader reaches it, whatever widget it is
// (qobject_cast finds it on either).
class Acting {
 public:
  virtual ~Acting() = default;

  virtual Acts acts() const = 0;
  // Whether it offers the copy menu, whatever else it does: the menu key,
  // Shift+F10 and a screen reader open it.
  virtual bool offersMenu() const = 0;
  // The control that takes the keyboard focus for this one, which does the
  // same: this one is then no tab stop of its own.
  virtual QWidget* focusStandIn() const = 0;
  // What Space and a screen reader's press do: activated() on a button or a
  // link; nothing on a control that does neither.
  virtual void activate() = 0;
  // menuRequested() on a control that offers a menu; nothing on another.
  virtual void requestMenu() = 0;
};

Q_DECLARE_INTERFACE(Acting, "mertsalin.Acting")
