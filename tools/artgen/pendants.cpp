#include "pendants.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <functional>

#include "marks.h"
#include "model/catalogue.h"
#include "paths.h"
#include "symbols.h"

namespace art {

namespace {

enum Shape { Circle, Hexagon, Shield, Square, Drop, Octagon, Rhomb, Flower, Oval };

QPainterPath bodyPath(Shape s, qreal r) {
  QPainterPath p;
  auto regular = [&](int n, qreal rot) {
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
      const qreal a = qDegreesToRadians(rot + 360.0 * i / n);
      poly << QPointF(r * qCos(a), r * qSin(a));
    }
    // Rounded corners come from stroking the polygon with a round join.
    QPainterPath base;
    base.addPolygon(poly);
    base.closeSubpath();
    QPainterPath inner = QTransform::fromScale(0.9, 0.9).map(base);
    return inner.united(stroke(inner, r * 0.2));
  };
  switch (s) {
    case Circle:
      p.addEllipse(QPointF(0, 0), r, r);
      break;
    case Oval:
      p.addEllipse(QPointF(0, 0), r * 0.86, r * 1.02);
      break;
    case Hexagon:
      p = regular(6, 0);
      break;
    case Octagon:
      p = regular(8, 22.5);
      break;
    case Rhomb:
      p = QTransform::fromScale(0.92, 1.08).map(regular(4, 90));
      break;
    case Square:
      p.addRoundedRect(QRectF(-r * 0.9, -r * 0.9, r * 1.8, r * 1.8), r * 0.28, r * 0.28);
      break;
    case Shield:
      p.moveTo(-r * 0.92, -r * 0.85);
      p.quadTo(0, -r * 1.08, r * 0.92, -r * 0.85);
      p.cubicTo(r * 0.95, r * 0.2, r * 0.55, r * 0.75, 0, r * 1.05);
      p.cubicTo(-r * 0.55, r * 0.75, -r * 0.95, r * 0.2, -r * 0.92, -r * 0.85);
      p.closeSubpath();
      break;
    case Drop:
      p = QTransform::fromScale(r * 1.05, -r * 1.02).map(drop()).translated(0, r * 0.02);
      break;
    case Flower:
      for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
        p = p.united(ellipse(r * 0.74 * qCos(a), r * 0.74 * qSin(a), r * 0.3, r * 0.3));
      }
      p = p.united(ellipse(0, 0, r * 0.82, r * 0.82));
      break;
  }
  return p.simplified();
}

struct Pendant {
  int hue;
  int sat;
  Shape shape;
};

// Hue and outline are chosen so neighbours in the list never look alike
// and each symbol contrasts with its body.
const std::array<Pendant, model::kPicturedPendants> kPendants{{
    {195, 150, Circle}, {28, 170, Hexagon},  {285, 150, Octagon}, {215, 120, Shield},  {165, 140, Circle},
    {95, 90, Flower},   {140, 150, Rhomb},   {20, 120, Oval},     {320, 120, Square},  {40, 80, Hexagon},
    {250, 140, Drop},   {180, 150, Octagon}, {50, 150, Flower},   {0, 190, Drop},      {225, 110, Circle},
    {30, 200, Shield},  {355, 210, Hexagon}, {275, 180, Square},  {120, 120, Circle},  {300, 100, Oval},
    {330, 130, Flower}, {205, 170, Rhomb},   {265, 150, Shield},  {100, 100, Octagon}, {235, 170, Hexagon},
    {10, 170, Rhomb},   {205, 60, Drop},     {35, 160, Circle},   {200, 110, Square},  {60, 120, Drop},
    {185, 100, Shield}, {285, 170, Oval},    {340, 150, Circle},  {15, 90, Octagon},   {225, 180, Flower},
    {190, 170, Shield}, {25, 140, Square},   {70, 150, Hexagon},  {0, 100, Circle},
}};

const QPointF kBodyCentre(84, 98);
const qreal kBodyRadius = 58;

// The medallion of design `d` on its chain, with `emblem` drawn on it in units
// of the face.
QImage DrawMedallion(const Pendant& d, qreal scale, Backdrop backdrop,
                     const std::function<void(Canvas&)>& emblem) {
  const bool alone = backdrop == Backdrop::None;
  Canvas c(180, 180, scale, alone ? Canvas::Ground::Transparent : Canvas::Ground::Opaque);
  QPainter& p = c.painter();
  if (!alone) background(c, 180, 180, QColor::fromHsv(d.hue, 100, 100));

  const QPainterPath body = bodyPath(d.shape, kBodyRadius).translated(kBodyCentre);
  const qreal top = body.boundingRect().top();

  // Chain: a whole ring to hang it by, clear of the picture's edge (a ring cut
  // by the frame reads as a broken picture, not as a chain running on).
  chainLink(c, QPointF(kBodyCentre.x(), qMax(12.0, top - 24)), 5, 7, 3.2);
  chainLink(c, QPointF(kBodyCentre.x(), top - 12), 9, 8, 3.6);

  // Soft shadow down-right also keeps the corner under the resale number dark.
  for (int k = 3; k >= 1; --k) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(body.translated(3 + k * 2, 4 + k * 2));
  }

  const QColor light = QColor::fromHsv(d.hue, qMax(0, d.sat - 90), 255);
  const QColor mid = QColor::fromHsv(d.hue, d.sat, 200);
  const QColor dark = QColor::fromHsv(d.hue, qMin(255, d.sat + 40), 70);
  const QColor rim = QColor::fromHsv(d.hue, qMin(255, d.sat + 20), 110);
  QRadialGradient g(kBodyCentre, kBodyRadius * 1.25, kBodyCentre + QPointF(-22, -26));
  g.setColorAt(0, light);
  g.setColorAt(0.45, mid);
  g.setColorAt(1, dark);
  p.setBrush(g);
  p.setPen(QPen(kOutline, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(body);

  // An inner bevel makes the body read as a raised, cast medallion.
  QTransform in;
  in.translate(kBodyCentre.x(), kBodyCentre.y());
  in.scale(0.84, 0.84);
  in.translate(-kBodyCentre.x(), -kBodyCentre.y());
  const QPainterPath face = in.map(body);
  QLinearGradient bevel(kBodyCentre - QPointF(40, 40), kBodyCentre + QPointF(40, 40));
  bevel.setColorAt(0, QColor(0, 0, 0, 90));
  bevel.setColorAt(1, QColor(255, 255, 255, 70));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(bevel), 2.4));
  p.drawPath(face);
  p.setPen(QPen(rim, 1.2));
  p.drawPath(in.map(face));

  // Bail joining the chain ring to the body.
  p.setPen(QPen(kOutline, 1.6));
  QLinearGradient bg(kBodyCentre.x() - 8, 0, kBodyCentre.x() + 8, 0);
  bg.setColorAt(0, QColor(255, 230, 150));
  bg.setColorAt(1, QColor(160, 100, 30));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(kBodyCentre.x() - 8, top - 6, 16, 13), 4, 4);

  c.inUnits(kBodyCentre, 40, 0.07, [&] { emblem(c); });

  // Gloss on the upper left, away from the resale number.
  QRadialGradient gl(kBodyCentre + QPointF(-26, -30), 30);
  gl.setColorAt(0, QColor(255, 255, 255, 90));
  gl.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gl);
  p.drawPath(body);
  return c.take();
}

// A plain disc of grey steel, on a backdrop of no pendant's hue.
const Pendant kNoPendant{210, 30, Circle};

}  // namespace

QImage DrawPendant(int id, qreal scale, Backdrop backdrop) {
  return DrawMedallion(kPendants.at(id), scale, backdrop, [id](Canvas& c) { DrawSymbol(c, id); });
}

QImage DrawNoPendant(qreal scale, Backdrop backdrop) {
  return DrawMedallion(kNoPendant, scale, backdrop, [](Canvas&) {});
}

}  // namespace art
