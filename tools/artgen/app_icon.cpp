#include "app_icon.h"

#include <QRadialGradient>
#include <algorithm>

#include "canvas.h"
#include "marks.h"

namespace art {

namespace {

constexpr int kDesign = 48;

}  // namespace

QImage DrawAppIcon(int pixels) {
  const qreal scale = qreal(pixels) / kDesign;
  const bool detailed = pixels >= kDesign;
  // One device pixel, in design pixels: no outline may get thinner than that.
  const qreal px = 1 / scale;
  Canvas c(kDesign, kDesign, scale, Canvas::Ground::Opaque);
  QPainter& p = c.painter();
  background(c, kDesign, kDesign, QColor(120, 90, 200));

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
            {g + QPointF(-11, -2), g + QPointF(-6.16, -9), g + QPointF(6.16, -9),
             g + QPointF(11, -2), g + QPointF(0, 11)},
            QColor(110, 140, 250), std::max(1.2, px), false);
    coin(c, QPointF(37, 37), 10, std::max(1.3, px), false);
  }
  return c.take();
}

}  // namespace art
