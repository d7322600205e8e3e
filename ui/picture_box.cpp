#include "picture_box.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, const QString& name, const QString& picture)
    : ActingWidget(parent), picture_(picture) {
  setObjectName(name);
}

void PictureBox::setPicture(const QString& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  pixmap_ = QPixmap();
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  PaintPicture();
  PaintFocusFrame({palette().color(QPalette::WindowText), palette().color(QPalette::Button)});
}

void PictureBox::PaintPicture() {
  if (picture_.isEmpty()) return;
  // QPixmap::load never looks for the "@2x" file by itself. Above 100 % take it
  // (Qt reads the ratio 2 from its name): 150 % is then the 2x picture scaled
  // down, not the 1x one blown up.
  const qreal ratio = devicePixelRatioF() > 1 ? 2 : 1;
  if (pixmap_.isNull() || pixmapRatio_ != ratio) {
    QString file = picture_;
    if (ratio > 1) file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    if (!pixmap_.load(file)) pixmap_.load(picture_);
    pixmapRatio_ = ratio;
  }
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Sizes in device-independent pixels: a 2x picture fills the same box.
  const QSize fitted = pixmap_.deviceIndependentSize().toSize().scaled(size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), fitted), pixmap_);
}
