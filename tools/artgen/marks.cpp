/*
 * Paints the shared pieces straight onto a Canvas's painter, mostly in layers: shaded areas first,
 * then a dark line that covers their edges. Several highlights sit to the upper left, so the
 * pieces look lit from one side. These functions leave their pen and brush set on the painter, so
 * code that draws next through it must choose its own.
 */
#include "marks.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "paths.h"

namespace art {

// Only the hue of `tint` counts. The gradient is opaque and covers the whole frame, so this has to
// be painted before anything else. For 180 × 180 its radius is 144, and the far corner, about 148
// away, gets the darkest colour.
void background(Canvas& c, int w, int h, QColor tint) {
  QRadialGradient g(QPointF(w * 0.42, h * 0.42), qMax(w, h) * 0.8);
  g.setColorAt(0, QColor::fromHsv(tint.hsvHue(), 60, 78));
  g.setColorAt(0.6, QColor::fromHsv(tint.hsvHue(), 50, 40));
  g.setColorAt(1, QColor(12, 12, 16));
  c.painter().fillRect(QRect(0, 0, w, h), g);
}

void chainLink(Canvas& c, QPointF at, qreal rx, qreal ry, qreal w) {
  QPainter& p = c.painter();
  p.setBrush(Qt::NoBrush);
  // The wider dark ring shows 1.2 on either side of the gold one drawn over it.
  p.setPen(QPen(kOutline, w + 2.4));
  p.drawEllipse(at, rx, ry);
  QLinearGradient g(at - QPointF(rx, ry), at + QPointF(rx, ry));
  g.setColorAt(0, QColor(255, 236, 160));
  g.setColorAt(1, QColor(170, 110, 30));
  p.setPen(QPen(QBrush(g), w));
  p.drawEllipse(at, rx, ry);
}

void gem(Canvas& c, const QTransform& t, const QColor& base, qreal lw) {
  QPainter& p = c.painter();
  const QPointF L(-1, 0), R(1, 0), TL(-0.55, -0.55), TR(0.55, -0.55), T(0, -0.55), B(0, 1);
  const QPointF ML(-0.35, 0), MR(0.35, 0);
  struct Facet {
    QList<QPointF> pts;
    int shade;
  };
  const Facet facets[] = {
      {{L, TL, ML}, 135}, {{TL, T, ML}, 150}, {{T, MR, ML}, 122}, {{T, TR, MR}, 142},
      {{TR, R, MR}, 110}, {{L, ML, B}, 115},  {{ML, MR, B}, 90},  {{MR, R, B}, 65},
  };
  p.setPen(QPen(base.darker(260), lw * 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Facet& f : facets) {
    // A shade of 100 would leave the base colour as it is; 135 lightens it by 35 percent, while 65
    // becomes darker(135), since darker() also takes larger numbers for a stronger effect.
    p.setBrush(f.shade >= 100 ? base.lighter(f.shade) : base.darker(200 - f.shade));
    // The points go through `t` but the pen does not, so `lw` keeps its width however large or
    // stretched the gem is.
    p.drawPolygon(t.map(QPolygonF(f.pts)));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOutline, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(t.map(QPolygonF(QList<QPointF>{L, TL, TR, R, B})));
}

void gemAt(Canvas& c, qreal cx, qreal cy, qreal s, const QColor& base, qreal angle) {
  QTransform t;
  t.translate(cx, cy);
  t.rotate(angle);
  t.scale(s, s);
  gem(c, t, base, c.line());
}

void forbid(Canvas& c) {
  QPainterPath ring = stroke(ellipse(0, 0, 0.82, 0.82), 0.15);
  // The bar ends 0.82 from the centre, on the ring's middle line. Flat caps keep it within the
  // ring, whose outer edge is at 0.895, and the union gives both parts one outline.
  ring = ring.united(stroke(line(-0.58, -0.58, 0.58, 0.58), 0.15, Qt::FlatCap));
  c.fill(ring, kRed);
}

void flatGem(Canvas& c, const FlatGem& g, const QColor& base, qreal lw, bool girdle) {
  QPainter& p = c.painter();
  const QPointF middle = (g.left + g.right) / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(base.lighter(135));
  p.drawPolygon(QPolygonF({g.left, g.topLeft, g.topRight, g.right}));
  p.setBrush(base.lighter(115));
  p.drawPolygon(QPolygonF({g.left, middle, g.bottom}));
  p.setBrush(base.darker(150));
  p.drawPolygon(QPolygonF({middle, g.right, g.bottom}));
  if (girdle) {
    p.setPen(QPen(base.darker(250), lw * 0.7));
    p.drawLine(g.left, g.right);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOutline, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(QPolygonF({g.left, g.topLeft, g.topRight, g.right, g.bottom}));
}

void coin(Canvas& c, QPointF at, qreal r, qreal lw, bool emboss) {
  QPainter& p = c.painter();
  // The focal point, up and to the left of the centre, places the highlight there.
  QRadialGradient g(at, r * 1.2, at + QPointF(-r * 0.4, -r * 0.45));
  g.setColorAt(0, QColor(255, 240, 160));
  g.setColorAt(0.5, QColor(236, 178, 40));
  g.setColorAt(1, QColor(160, 100, 10));
  p.setBrush(g);
  p.setPen(QPen(QColor(70, 40, 10), lw));
  p.drawEllipse(at, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 95, 15), lw * 0.8));
  p.drawEllipse(at, r * 0.76, r * 0.76);
  if (emboss) {
    p.setPen(QPen(QColor(130, 80, 10), lw * 0.6));
    p.setBrush(QColor(250, 210, 90));
    p.drawPath(star(at.x(), at.y(), r * 0.45, r * 0.2));
  }
}

// The face is painted last and hides the top of the side. A stack must therefore be drawn from the
// lowest coin up.
void coinEdge(Canvas& c, QPointF at, qreal rx, qreal ry, qreal depth, qreal lw) {
  QPainter& p = c.painter();
  QPainterPath side;
  side.addEllipse(at + QPointF(0, depth), rx, ry);
  side.addRect(QRectF(at.x() - rx, at.y(), 2 * rx, depth));
  side = side.simplified();
  p.setPen(QPen(QColor(70, 40, 10), lw));
  p.setBrush(QColor(180, 120, 20));
  p.drawPath(side);
  QRadialGradient g(at, rx, at + QPointF(-rx * 0.4, -ry * 0.5));
  g.setColorAt(0, QColor(255, 236, 150));
  g.setColorAt(1, QColor(220, 160, 30));
  p.setBrush(g);
  // The pen set for the side is still active and outlines the face too.
  p.drawEllipse(at, rx, ry);
}

}  // namespace art
