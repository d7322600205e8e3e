#pragma once

// The few control kinds the window needs beyond what Qt Widgets offers as is.

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "click_filter.h"
#include "drop_down.h"
#include "level_spin_box.h"
#include "popup_menu.h"
#include "price_edit.h"
#include "space_key.h"

// What a caption or picture does besides showing itself. It decides how the
// control takes the keyboard and what a screen reader calls it.
enum class Acts {
  Nothing,
  Press,      // a button: Space and a screen reader's press emit activated()
  Follow,     // a link: the same, announced as a link
  OfferMenu,  // the copy menu: the menu key, Shift+F10 and a screen reader open it
};

// A label that reports clicks, and optionally sizes itself to its caption.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& name, bool autoSize);
  // Sets the text and, for a self-sizing label, its size to fit it.
  void setCaption(const QString& text);
  // A price label's amount as its copy item puts it on the clipboard; nothing
  // while the label shows no amount.
  void setCopy(std::optional<QString> amount) { copy_ = std::move(amount); }
  const std::optional<QString>& copy() const { return copy_; }

  void setActs(Acts acts) { acts_ = acts; }
  Acts acts() const { return acts_; }
  // What Space and a screen reader's press do: activated() on a button or a
  // link, menuRequested() on a label that offers a menu.
  void activate();
  void requestMenu();
  // The control that takes the keyboard focus for this one, which does the
  // same: this one is then no tab stop of its own.
  void setFocusStandIn(QWidget* w) { standIn_ = w; }
  QWidget* focusStandIn() const { return standIn_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void clicked();
  void doubleClicked();
  void activated();
  // The keyboard or a screen reader asks for the label's menu.
  void menuRequested();

 protected:
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  // Qt 6 gives a label that takes the focus a text engine of its own, which
  // sets a plain caption a pixel higher than a label without focus and may size
  // it otherwise. Such a label of ours sizes and draws its caption as one
  // without focus does, so that the window looks as it always has.
  bool DrawsPlain() const;
  int PlainAlignment() const;

  bool autoSize_;
  Acts acts_ = Acts::Nothing;
  QPointer<QWidget> standIn_;
  ClickFilter clicks_;
  SpaceKey space_;
  std::optional<QString> copy_;
};

// A picture scaled proportionally into its box, decoded on first paint, from
// its "@2x" file on a screen above 100 %.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(QWidget* parent, const QString& name, const QString& picture);
  void setPicture(const QString& picture);
  const QString& picture() const { return picture_; }

  // A picture either shows something or is a button (Acts::Press).
  void setActs(Acts acts) { acts_ = acts; }
  Acts acts() const { return acts_; }
  // What Space and a screen reader's press do.
  void activate();
  // As for a label.
  void setFocusStandIn(QWidget* w) { standIn_ = w; }
  QWidget* focusStandIn() const { return standIn_; }

 signals:
  void clicked();
  void activated();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void PaintPicture();

  Acts acts_ = Acts::Nothing;
  QPointer<QWidget> standIn_;
  ClickFilter clicks_;
  SpaceKey space_;
  QString picture_;
  QPixmap pixmap_;  // empty until first painted
  qreal pixmapRatio_ = 0;  // the device pixel ratio pixmap_ was chosen for
};
