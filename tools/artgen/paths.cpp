/*
 * Builds QPainterPath outlines without touching a painter. Some take explicit positions, while
 * heart() and drop() are drawn around the origin for the caller to scale and place. Closed shapes
 * can be filled as they are; an open one such as line() goes through stroke() first to gain an
 * area.
 */
#include "paths.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <QtMath>

namespace art {

QPainterPath stroke(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap) {
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(cap);
  s.setJoinStyle(Qt::RoundJoin);
  // Simplifying removes overlapping edges inside the stroke, which an outline pen would otherwise
  // trace.
  return s.createStroke(centre).simplified();
}

QPainterPath line(qreal x1, qreal y1, qreal x2, qreal y2) {
  QPainterPath p;
  p.moveTo(x1, y1);
  p.lineTo(x2, y2);
  return p;
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

QPainterPath rrect(qreal x, qreal y, qreal w, qreal h, qreal r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(x, y, w, h), r, r);
  return p;
}

QPainterPath poly(std::initializer_list<QPointF> pts) {
  QPainterPath p;
  p.addPolygon(QPolygonF(QList<QPointF>(pts)));
  // Adds the side from the last point to the first, so callers need not repeat a point.
  p.closeSubpath();
  return p;
}

// Scales first, then rotates by `angle` degrees, then shifts, all about the path's origin: (20,
// -23) at scale 0.78 moved by (30, 31) lands on (45.6, 13.06).
QPainterPath moved(const QPainterPath& path, qreal dx, qreal dy, qreal scale, qreal angle) {
  QTransform t;
  t.translate(dx, dy);
  t.rotate(angle);
  t.scale(scale, scale);
  return t.map(path);
}

// Alternates outer and inner corners, 36 degrees apart for five points. As y grows downwards, the
// default `rot` of -90 puts the first tip at the top.
QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points, qreal rot) {
  QPolygonF poly;
  for (int i = 0; i < points * 2; ++i) {
    const qreal a = qDegreesToRadians(rot + i * 180.0 / points);
    const qreal r = (i % 2) ? inner : outer;
    poly << QPointF(cx + r * qCos(a), cy + r * qSin(a));
  }
  QPainterPath p;
  p.addPolygon(poly);
  p.closeSubpath();
  return p;
}

QPainterPath heart() {
  QPainterPath h;
  h.moveTo(0, 0.42);
  h.cubicTo(-0.08, 0.34, -0.55, 0.08, -0.55, -0.18);
  h.cubicTo(-0.55, -0.48, -0.14, -0.56, 0, -0.28);
  h.cubicTo(0.14, -0.56, 0.55, -0.48, 0.55, -0.18);
  h.cubicTo(0.55, 0.08, 0.08, 0.34, 0, 0.42);
  h.closeSubpath();
  return h;
}

// The right side runs down and the left side mirrors it back up; the widest points are at x ±0.75,
// y 0.3.
QPainterPath drop() {
  QPainterPath d;
  d.moveTo(0, -1);
  d.cubicTo(0.3, -0.5, 0.75, -0.1, 0.75, 0.3);
  d.cubicTo(0.75, 0.72, 0.42, 1, 0, 1);
  d.cubicTo(-0.42, 1, -0.75, 0.72, -0.75, 0.3);
  d.cubicTo(-0.75, -0.1, -0.3, -0.5, 0, -1);
  d.closeSubpath();
  return d;
}

}  // namespace art
