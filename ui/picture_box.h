#pragma once

#include <QPixmap>
#include <QWidget>

#include "acting_widget.h"

// A picture scaled proportionally into its box, decoded on first paint, from
// its "@2x" file on a screen above 100 %. A picture either shows something or
// is a button (Acts::Press).
class PictureBox : public ActingWidget<PictureBox, QWidget> {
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
  void PaintPicture();

  QString picture_;
  QPixmap pixmap_;         // empty until first painted
  qreal pixmapRatio_ = 0;  // the device pixel ratio pixmap_ was chosen for
};

// The shared piece is compiled once for it, in acting_widget.cpp.
extern template class ActingWidget<PictureBox, QWidget>;
