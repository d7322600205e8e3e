/*
 * Paints three bags of different sizes on equal 180 × 180 frames. DrawBag lays down the backdrop
 * and a ground shadow, then builds one bag from back to front, since each filled shape covers what
 * was painted before it. Filled parts go through Canvas, while the shadow and the stitching set
 * pen and brush on its painter directly.
 */
#include "bags.h"

#include <QRadialGradient>

#include "canvas.h"
#include "marks.h"
#include "paths.h"

namespace art {

namespace {

const Ink kLeather = ink(QColor(150, 92, 48));
const Ink kLeatherDark = ink(QColor(110, 64, 34));

void buckle(Canvas& c, qreal x, qreal y, qreal w) {
  c.fill(stroke(rrect(x - w / 2, y - w / 2, w, w, 2), 3.2), kGold, 1.4);
}

// The dash pattern counts in pen widths, so 2.5 at width 1.3 gives 3.25 pixels of dash and of gap;
// the round caps then lengthen each dash by 1.3 and narrow the gap to 1.95.
void stitches(Canvas& c, const QPainterPath& path) {
  QPainter& p = c.painter();
  QPen pen(QColor(240, 210, 150, 200), 1.3, Qt::DashLine, Qt::RoundCap);
  pen.setDashPattern({2.5, 2.5});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

}  // namespace

// `id` must be 0, 1 or 2, as it indexes the shadow widths before a branch is chosen.
QImage DrawBag(int id, qreal scale) {
  Canvas c(180, 180, scale, Canvas::Ground::Opaque);
  QPainter& p = c.painter();
  background(c, 180, 180, QColor(150, 110, 70));
  const qreal lw = 3.0;

  // Ground shadow scaled with the bag so the size difference reads at a glance.
  const qreal shadowW[] = {70, 52, 34};
  QRadialGradient sg(QPointF(90, 160), shadowW[id]);
  sg.setColorAt(0, QColor(0, 0, 0, 140));
  sg.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sg);
  p.drawEllipse(QPointF(90, 160), shadowW[id], shadowW[id] * 0.22);

  if (id == 0) {  // a big backpack
    // The handle is an open curve, so stroke() turns it into an area that fill() can shade and
    // outline; the body painted next hides its ends.
    c.fill(stroke(QPainterPath([] {
                    QPainterPath h;
                    h.moveTo(70, 30);
                    h.cubicTo(72, 6, 108, 6, 110, 30);
                    return h;
                  }()),
                  7),
           kLeatherDark, lw);
    c.fill(rrect(34, 24, 112, 138, 26), kLeather, lw);
    stitches(c, rrect(41, 31, 98, 124, 20));
    c.fill(rrect(24, 70, 16, 70, 7), kLeatherDark, lw);
    c.fill(rrect(140, 70, 16, 70, 7), kLeatherDark, lw);
    QPainterPath flap;
    flap.moveTo(38, 44);
    flap.cubicTo(40, 26, 140, 26, 142, 44);
    flap.lineTo(142, 76);
    flap.cubicTo(120, 92, 60, 92, 38, 76);
    flap.closeSubpath();
    c.fill(flap, kLeatherDark, lw);
    c.fill(rrect(54, 100, 72, 50, 12), kLeatherDark, lw);
    stitches(c, rrect(59, 105, 62, 40, 9));
    // The strap runs from y 76 to 106, bridging the flap's lower edge (88 in the middle) and the
    // pocket's top at 100, where the buckle sits.
    c.fill(rrect(84, 76, 12, 30, 3), ink(QColor(80, 46, 26)), 2);
    buckle(c, 90, 100, 14);
    c.glint(62, 48, 22, 90);
  } else if (id == 1) {  // a middle satchel
    QPainterPath handle;
    handle.moveTo(62, 80);
    handle.cubicTo(62, 34, 118, 34, 118, 80);
    c.fill(stroke(handle, 7), kLeatherDark, lw);
    c.fill(rrect(40, 72, 100, 82, 18), kLeather, lw);
    stitches(c, rrect(46, 78, 88, 70, 13));
    QPainterPath flap;
    flap.moveTo(40, 92);
    flap.cubicTo(40, 70, 140, 70, 140, 92);
    flap.lineTo(140, 108);
    flap.cubicTo(110, 124, 70, 124, 40, 108);
    flap.closeSubpath();
    c.fill(flap, kLeatherDark, lw);
    buckle(c, 90, 116, 13);
    c.glint(62, 96, 18, 90);
  } else {  // a small pouch with a drawstring
    QPainterPath pouch;
    pouch.moveTo(78, 112);
    pouch.cubicTo(50, 124, 52, 162, 90, 162);
    pouch.cubicTo(128, 162, 130, 124, 102, 112);
    pouch.closeSubpath();
    c.fill(pouch, kLeather, lw);
    QPainterPath top;
    top.moveTo(78, 112);
    top.cubicTo(70, 96, 78, 94, 84, 104);
    top.lineTo(96, 104);
    top.cubicTo(102, 94, 110, 96, 102, 112);
    top.closeSubpath();
    c.fill(top, kLeather, 2.4);
    // The band hides the seam at y 112 where the pouch and its gathered top meet.
    c.fill(rrect(76, 106, 28, 8, 4), kLeatherDark, 2.2);
    QPainterPath string;
    string.moveTo(98, 110);
    string.cubicTo(112, 118, 116, 128, 110, 136);
    c.fill(stroke(string, 3), kGold, 1.2);
    c.dot(110, 137, 3.2, QColor(200, 150, 40));
    c.glint(78, 128, 12, 90);
  }
  return c.take();
}

}  // namespace art
