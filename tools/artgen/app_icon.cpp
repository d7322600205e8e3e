#include "app_icon.h"

#include <QRadialGradient>
#include <algorithm>

#include "canvas.h"
#include "marks.h"

namespace art {

namespace {

constexpr int kDesign = 48;
const QColor kTint(120, 90, 200);

// Everything of the icon but its backdrop, in design pixels; `px` is one
// device pixel in design pixels.
void drawEmblem(Canvas& c, bool detailed, qreal px) {
  QPainter& p = c.painter();
  // The medallion grows into the room the chain leaves at the small sizes.
  const QPointF centre = detailed ? QPointF(20, 24) : QPointF(21, 22);
  const qreal radius = detailed ? 15 : 18;
  // The ring lies whole inside the icon, like the pendants' own.
  if (detailed) chainLink(c, QPointF(centre.x(), 6.5), 4, 3.5, 1.8);
  QRadialGradient g(centre, radius * 4 / 3, centre + QPointF(-6, -7));
  g.setColorAt(0, QColor::fromHsv(270, 60, 255));
  g.setColorAt(0.45, QColor::fromHsv(270, 150, 200));
  g.setColorAt(1, QColor::fromHsv(270, 200, 70));
  p.setBrush(g);
  p.setPen(QPen(kOutline, std::max(1.6, px)));
  p.drawEllipse(centre, radius, radius);

  if (detailed) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.drawEllipse(centre, 12, 12);
    QTransform t;
    t.translate(20, 21);
    t.scale(8.5, 9.5);
    gem(c, t, QColor(110, 140, 250), 1.2);
    coin(c, QPointF(37, 36), 9, 1.3, false);
    c.dot(34.5, 33.5, 1.8, QColor(255, 250, 220, 220));
  } else {
    const QPointF g = centre + QPointF(0, -1);
    flatGem(c,
            {g + QPointF(-11, -2), g + QPointF(-6.16, -9), g + QPointF(6.16, -9), g + QPointF(11, -2),
             g + QPointF(0, 11)},
            QColor(110, 140, 250), std::max(1.2, px), false);
    coin(c, QPointF(37, 37), 10, std::max(1.3, px), false);
  }
}

}  // namespace

QImage DrawAppIcon(int pixels) {
  const qreal scale = qreal(pixels) / kDesign;
  Canvas c(kDesign, kDesign, scale, Canvas::Ground::Opaque);
  background(c, kDesign, kDesign, kTint);
  drawEmblem(c, pixels >= kDesign, 1 / scale);
  return c.take();
}

QImage DrawMaskableAppIcon(int pixels) {
  const qreal scale = qreal(pixels) / kDesign;
  Canvas c(kDesign, kDesign, scale, Canvas::Ground::Opaque);
  // The backdrop fills the whole square, since a launcher may show any of it.
  background(c, kDesign, kDesign, kTint);
  // The emblem reaches at most 28 design pixels from the centre (the coin's
  // outer edge with its outline): shrunk to 0.68 it ends 19 pixels out, inside
  // the safe circle of 40 % of the width (19.2) that every mask leaves whole.
  constexpr qreal kShrink = 0.68;
  QPainter& p = c.painter();
  p.translate(kDesign / 2.0, kDesign / 2.0);
  p.scale(kShrink, kShrink);
  p.translate(-kDesign / 2.0, -kDesign / 2.0);
  drawEmblem(c, true, 1 / (scale * kShrink));
  return c.take();
}

}  // namespace art
