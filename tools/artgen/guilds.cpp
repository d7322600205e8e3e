/*
 * Paints one of three emblems on a 60 × 60 frame around the same shield outline. DrawGuild fills
 * the backdrop, then layers the marks of the chosen emblem over the shield. Ids other than 0 and 1
 * get the gold shield with money bag and crown.
 */
#include "guilds.h"

#include <QRadialGradient>

#include "canvas.h"
#include "marks.h"
#include "paths.h"

namespace art {

namespace {

QPainterPath shieldPath(qreal cx, qreal top, qreal w, qreal h) {
  QPainterPath s;
  s.moveTo(cx - w / 2, top);
  s.lineTo(cx + w / 2, top);
  s.cubicTo(cx + w / 2, top + h * 0.55, cx + w * 0.3, top + h * 0.8, cx, top + h);
  // Mirrors the curve above in reverse order, from the tip back to the top left; change both
  // together or the shield turns lopsided.
  s.cubicTo(cx - w * 0.3, top + h * 0.8, cx - w / 2, top + h * 0.55, cx - w / 2, top);
  s.closeSubpath();
  return s;
}

void moneyBag(Canvas& c, qreal cx, qreal cy, qreal s, qreal lw) {
  QPainterPath bag;
  bag.moveTo(cx - 0.22 * s, cy - 0.42 * s);
  bag.cubicTo(cx - 0.9 * s, cy + 0.0 * s, cx - 0.85 * s, cy + 0.62 * s, cx, cy + 0.62 * s);
  bag.cubicTo(cx + 0.85 * s, cy + 0.62 * s, cx + 0.9 * s, cy + 0.0 * s, cx + 0.22 * s, cy - 0.42 * s);
  bag.closeSubpath();
  QPainterPath neck = ellipse(cx - 0.16 * s, cy - 0.6 * s, 0.16 * s, 0.14 * s)
                          .united(ellipse(cx + 0.16 * s, cy - 0.6 * s, 0.16 * s, 0.14 * s));
  c.fill(neck, kGold, lw);
  c.fill(bag, kGold, lw);
  // The band covers the gap between neck and bag. With cy = 33 and s = 20 the neck ends at y 23.8,
  // the bag starts at 24.6 and the band spans 23.4 to 25.8.
  c.fill(rrect(cx - 0.3 * s, cy - 0.48 * s, 0.6 * s, 0.12 * s, 0.04 * s), kRed, lw * 0.8);
  c.fill(ellipse(cx, cy + 0.16 * s, 0.24 * s, 0.24 * s), ink(QColor(250, 210, 90)), lw * 0.8);
  c.fill(star(cx, cy + 0.16 * s, 0.14 * s, 0.06 * s), ink(QColor(200, 130, 20)), lw * 0.4);
  c.glint(cx - 0.3 * s, cy - 0.05 * s, 0.18 * s);
}

}  // namespace

QImage DrawGuild(int id, qreal scale) {
  Canvas c(60, 60, scale, Canvas::Ground::Opaque);
  QPainter& p = c.painter();
  background(c, 60, 60, QColor(90, 90, 110));
  const QPainterPath sh = shieldPath(30, 8, 40, 46);
  const qreal lw = 1.6;
  if (id == 0) {
    // Nothing on the shield: the player belongs to no guild.
    c.fill(sh, ink(QColor(128, 130, 138)), lw);
    p.setPen(QPen(QColor(90, 92, 100), 1.2));
    p.setBrush(Qt::NoBrush);
    // Built around the origin so that scaling shrinks it towards its own middle, then moved to
    // (30, 31), the middle of the outer shield; at 0.78 it spans x 14.4 to 45.6.
    p.drawPath(moved(shieldPath(0, -23, 40, 46), 30, 31, 0.78));
    c.glint(22, 18, 8, 90);
  } else if (id == 1) {
    c.fill(sh, ink(QColor(40, 90, 190)), lw);
    // The chevron is wider than the shield (x 8 to 52 against 10 to 50), so the clip trims its
    // ends; restore() lifts the clip for what follows.
    p.save();
    p.setClipPath(sh);
    QPainterPath chevron = poly({{8, 40}, {30, 20}, {52, 40}, {52, 50}, {30, 30}, {8, 50}});
    c.fill(chevron, ink(QColor(210, 50, 50)), 1.0);
    p.restore();
    // The chevron has painted over the inner half of the shield's outline, so the outline is drawn
    // again.
    p.setPen(QPen(kOutline, lw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sh);
    c.fill(star(30, 19, 8, 3.4), ink(QColor(250, 235, 180)), 1.0);
    c.glint(20, 16, 7, 110);
  } else {
    c.fill(sh, ink(QColor(200, 150, 40)), lw);
    p.setPen(QPen(QColor(120, 80, 10), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(moved(shieldPath(0, -23, 40, 46), 30, 31, 0.82));
    moneyBag(c, 30, 33, 20, 1.2);
    QPainterPath crown = poly({{20, 10}, {20, 2}, {25, 6}, {30, 0}, {35, 6}, {40, 2}, {40, 10}});
    c.fill(crown, ink(QColor(255, 205, 60)), 1.2);
    c.dot(30, 6.5, 1.4, QColor(220, 40, 60));
  }
  return c.take();
}

}  // namespace art
