#pragma once

// The few control kinds the window needs beyond what Qt Widgets offers as is.

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "acting_widget.h"
#include "drop_down.h"
#include "level_spin_box.h"
#include "popup_menu.h"
#include "price_edit.h"

// A label that reports clicks, and optionally sizes itself to its caption.
class Label : public ActingWidget<QLabel> {
  Q_OBJECT
  Q_INTERFACES(Acting)
 public:
  Label(QWidget* parent, const QString& name, bool autoSize);
  // Sets the text and, for a self-sizing label, its size to fit it.
  void setCaption(const QString& text);
  // A price label's amount as its copy item puts it on the clipboard; nothing
  // while the label shows no amount.
  void setCopy(std::optional<QString> amount) { copy_ = std::move(amount); }
  const std::optional<QString>& copy() const { return copy_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void clicked();
  void doubleClicked();
  void activated();
  // The keyboard or a screen reader asks for the label's menu.
  void menuRequested();

 protected:
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  void Clicked() override { emit clicked(); }
  void DoubleClicked() override { emit doubleClicked(); }
  void Activated() override { emit activated(); }
  void MenuRequested() override { emit menuRequested(); }

  // Qt 6 gives a label that takes the focus a text engine of its own, which
  // sets a plain caption a pixel higher than a label without focus and may size
  // it otherwise. Such a label of ours sizes and draws its caption as one
  // without focus does, so that the window looks as it always has.
  bool DrawsPlain() const;
  int PlainAlignment() const;

  bool autoSize_;
  std::optional<QString> copy_;
};

// A picture scaled proportionally into its box, decoded on first paint, from
// its "@2x" file on a screen above 100 %. A picture either shows something or
// is a button (Acts::Press).
class PictureBox : public ActingWidget<QWidget> {
  Q_OBJECT
  Q_INTERFACES(Acting)
 public:
  PictureBox(QWidget* parent, const QString& name, const QString& picture);
  void setPicture(const QString& picture);
  const QString& picture() const { return picture_; }

 signals:
  // As a label's.
  void clicked();
  void doubleClicked();
  void activated();
  void menuRequested();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Clicked() override { emit clicked(); }
  void DoubleClicked() override { emit doubleClicked(); }
  void Activated() override { emit activated(); }
  void MenuRequested() override { emit menuRequested(); }

  void PaintPicture();

  QString picture_;
  QPixmap pixmap_;  // empty until first painted
  qreal pixmapRatio_ = 0;  // the device pixel ratio pixmap_ was chosen for
};
