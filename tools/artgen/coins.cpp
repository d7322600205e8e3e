#include "coins.h"

#include <QRadialGradient>

#include "canvas.h"
#include "marks.h"
#include "paths.h"

namespace art {

QImage DrawGoldCoins(qreal scale) {
  Canvas c(65, 65, scale, Canvas::Ground::Transparent);
  // A short stack behind a standing coin says "money", not "medal".
  coinEdge(c, QPointF(44, 50), 16, 7, 6, 1.4);
  coinEdge(c, QPointF(44, 43), 16, 7, 6, 1.4);
  coinEdge(c, QPointF(45, 36), 16, 7, 6, 1.4);
  coin(c, QPointF(26, 34), 21, 1.8, true);
  c.glint(19, 26, 8, 200);
  c.sparkle(54, 19, 6);
  return c.take();
}

QImage DrawCrystal(qreal scale) {
  Canvas c(65, 65, scale, Canvas::Ground::Transparent);
  QTransform t;
  t.translate(32.5, 24);
  t.scale(28, 34 * 0.96);
  gem(c, t, QColor(96, 92, 236), 1.8);
  c.sparkle(22, 12, 6);
  c.glint(24, 14, 6, 150);
  return c.take();
}

QImage DrawGoldIcon(qreal scale) {
  Canvas c(18, 18, scale, Canvas::Ground::Transparent);
  // At this size an embossed star turns to mush; a ring and a glint read better.
  coin(c, QPointF(9, 9), 7.6, 1.0, false);
  c.dot(6.6, 6.4, 1.5, QColor(255, 250, 220, 230));
  return c.take();
}

QImage DrawCrystalIcon(qreal scale) {
  Canvas c(18, 18, scale, Canvas::Ground::Transparent);
  // Fewer, larger facets than the big crystal so the shape survives 18 px.
  flatGem(c, {{1, 6.5}, {5, 2}, {13, 2}, {17, 6.5}, {9, 17}}, QColor(96, 92, 236), 1.0, true);
  c.dot(6.5, 4.3, 1.1, QColor(255, 255, 255, 230));
  return c.take();
}

}  // namespace art
