/*
 * Draws the pendants' symbols as vector shapes in a small coordinate system around (0, 0),
 * reaching roughly 1 unit each way, with y growing downwards. DrawSymbol uses the pendant's id as
 * an index into a table of functions, and the chosen function paints its parts back to front.
 * Outlined fills go through Canvas, while finer strokes go straight to the QPainter behind it.
 * Pen, brush, opacity, clip and transform are therefore shared state: a drawing must set what it
 * needs before each direct call, and undo a transform, clip or opacity before drawing parts that
 * should not have it.
 */
#include "symbols.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QtMath>
#include <iterator>

#include "marks.h"
#include "model/catalogue.h"
#include "paths.h"

namespace art {

namespace {

// Builds the left half around the origin, mirrors it for the right half and places the pair as one
// path. The size goes into the path and not into the painter, so the outline keeps the width
// c.line() at every s, and small prints do not get thinner borders than large ones.
void HoofPrint(Canvas& c, qreal cx, qreal cy, qreal s, qreal angle) {
  // A cloven track: two pointed halves with the dewclaw marks behind, so it
  // cannot be mistaken for beans or a paw.
  QPainterPath half;
  half.moveTo(-0.07, -0.78);
  half.cubicTo(-0.34, -0.6, -0.56, 0.05, -0.48, 0.36);
  half.cubicTo(-0.42, 0.62, -0.12, 0.64, -0.07, 0.4);
  // The inner edge stays left of x = 0, so after mirroring a narrow gap remains between the
  // halves. Control points at or beyond 0 could let them merge into a single blob.
  half.cubicTo(-0.03, 0.1, -0.02, -0.35, -0.07, -0.78);
  half.closeSubpath();
  // The dewclaw joins the half before it is mirrored, so one ellipse at x = -0.3 also yields the
  // one at x = 0.3.
  half = half.united(ellipse(-0.3, 0.8, 0.11, 0.08));
  QTransform mirror;
  mirror.scale(-1, 1);
  QPainterPath both = half.united(mirror.map(half));
  c.fill(moved(both, cx, cy, s, angle), kPale, c.line());
}

// The trunk goes first because the crown has to hide its upper end. The crown's three ellipses are
// united before filling, so that only their common silhouette gets an outline and no lines cross
// the leaves.
void TreeRound(Canvas& c, qreal x, qreal y, qreal s) {
  c.fill(moved(rrect(-0.1, -0.1, 0.2, 0.75, 0.05), x, y, s), kWood);
  QPainterPath crown = ellipse(0, -0.45, 0.42, 0.38)
                           .united(ellipse(-0.3, -0.2, 0.3, 0.26))
                           .united(ellipse(0.3, -0.2, 0.3, 0.26));
  c.fill(moved(crown, x, y, s), kGreen);
}

// Here (x, y) is the origin of the fir's own coordinates, not its foot: the trunk ends 0.7 * s
// below y. To stand a fir on the ground, subtract that much; at s = 0.5 and y = 0.25 the foot is
// at 0.6.
void TreeFir(Canvas& c, qreal x, qreal y, qreal s) {
  c.fill(moved(rrect(-0.09, 0.3, 0.18, 0.4, 0.04), x, y, s), kWood);
  QPainterPath fir = poly({{0, -0.85},
                           {0.35, -0.35},
                           {0.2, -0.35},
                           {0.5, 0.05},
                           {0.3, 0.05},
                           {0.62, 0.45},
                           {-0.62, 0.45},
                           {-0.3, 0.05},
                           {-0.5, 0.05},
                           {-0.2, -0.35},
                           {-0.35, -0.35}});
  c.fill(moved(fir, x, y, s), ink(QColor(40, 132, 72)));
}

// Draws a unit square face through the painter's transform. Points are scaled first, then turned,
// then shifted, so the die turns about its own middle. Only 3, 5 and 6 pips have a layout; another
// count leaves the face blank.
void Die(Canvas& c, qreal x, qreal y, qreal s, qreal angle, int pips) {
  QPainter& p = c.painter();
  p.save();
  p.translate(x, y);
  p.rotate(angle);
  p.scale(s, s);
  // The painter is already scaled by s, which would scale the outline too. Dividing by s cancels
  // that: at s = 0.7 the pen is c.line() / 0.7, and comes out as c.line() again.
  c.fill(rrect(-0.5, -0.5, 1, 1, 0.18), ink(QColor(236, 232, 226)), c.line() / s);
  // Indices 0 to 3 are the corners, with 0 and 1 opposite each other, 4 is the centre, and 5 and 6
  // are the middles of the left and right sides. Three pips use 0, 4, 1, a diagonal through the
  // centre.
  static const QPointF pos[] = {{-0.26, -0.26}, {0.26, 0.26}, {0.26, -0.26}, {-0.26, 0.26},
                                {0, 0},         {-0.26, 0},   {0.26, 0}};
  QList<int> use;
  if (pips == 3) use = {0, 4, 1};
  if (pips == 5) use = {0, 1, 2, 3, 4};
  if (pips == 6) use = {0, 1, 2, 3, 5, 6};
  for (int i : use) c.dot(pos[i].x(), pos[i].y(), 0.09, pips == 5 ? QColor(40, 30, 40) : QColor(180, 30, 40));
  p.restore();
}

// A round-topped opening `halfWidth` each side of the middle, standing on y = 0.7.
QPainterPath Archway(qreal halfWidth) {
  QPainterPath arch;
  arch.moveTo(-halfWidth, 0.7);
  arch.lineTo(-halfWidth, -0.05);
  // Qt measures arc angles anticlockwise from three o'clock, so starting at 180 with a sweep of
  // -180 goes from the left side over the top to the right. The circle's centre is at y = -0.05,
  // where the left wall ends, so no extra line joins wall and arc. TunnelMouth repeats this -0.05
  // for its stone joints.
  arch.arcTo(QRectF(-halfWidth, -0.05 - halfWidth, 2 * halfWidth, 2 * halfWidth), 180, -180);
  arch.lineTo(halfWidth, 0.7);
  arch.closeSubpath();
  return arch;
}

// A sprout: the newcomer.
void Sprout(Canvas& c) {
  c.fill(ellipse(0, 0.7, 0.75, 0.2), kWood);
  c.fill(stroke(line(0, 0.65, 0, -0.05), 0.14), kGreen);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(-0.12, -0.5, -0.5, -0.62, -0.8, -0.45);
  leaf.cubicTo(-0.62, -0.1, -0.28, 0.06, 0, 0);
  leaf.closeSubpath();
  c.fill(moved(leaf, 0, -0.02), kGreen);
  // The second leaf is the first one mirrored and 15 % larger. Its points are scaled before they
  // are shifted, so the 0.12 is not enlarged: the leaf tip (-0.8, -0.45) lands at about (0.92,
  // -0.64).
  QTransform m;
  m.translate(0, -0.12);
  m.scale(-1.15, 1.15);
  c.fill(m.map(leaf), kGreen);
}

// A voodoo doll under a "no" sign.
void ForbiddenVoodooDoll(Canvas& c) {
  QPainter& p = c.painter();
  // Head, body and limbs become one path, with the arms and legs turned from lines into outlines
  // by stroke(). A single fill then gives the doll one border with no seams at the joints.
  QPainterPath doll = ellipse(0, -0.42, 0.27, 0.27)
                          .united(rrect(-0.24, -0.22, 0.48, 0.6, 0.18))
                          .united(stroke(line(-0.5, -0.08, 0.5, -0.08), 0.2))
                          .united(stroke(line(-0.08, 0.3, -0.28, 0.66), 0.2))
                          .united(stroke(line(0.08, 0.3, 0.28, 0.66), 0.2));
  c.fill(doll, ink(QColor(196, 160, 104)));
  QPen x(kOutline, 0.05, Qt::SolidLine, Qt::RoundCap);
  p.setPen(x);
  for (qreal ex : {-0.1, 0.1}) {
    p.drawLine(QPointF(ex - 0.05, -0.47), QPointF(ex + 0.05, -0.37));
    p.drawLine(QPointF(ex - 0.05, -0.37), QPointF(ex + 0.05, -0.47));
  }
  p.drawLine(QPointF(0, -0.15), QPointF(0, 0.3));
  p.setPen(QPen(QColor(60, 60, 70), 0.04));
  p.drawLine(QPointF(0.35, -0.4), QPointF(0.1, -0.05));
  c.dot(0.37, -0.43, 0.06, QColor(230, 40, 60));
  // The sign comes last so that it lies over the doll, its stitches and the pin.
  forbid(c);
}

// A magic star under a "no" sign.
void ForbiddenMagicStar(Canvas& c) {
  c.fill(star(0, 0.02, 0.62, 0.26), ink(QColor(190, 150, 250)));
  c.sparkle(-0.45, -0.45, 0.14);
  c.sparkle(0.42, 0.5, 0.11);
  forbid(c);
}

// A shield with a brave heart.
void ShieldWithHeart(Canvas& c) {
  QPainterPath sh;
  sh.moveTo(-0.62, -0.62);
  sh.quadTo(0, -0.78, 0.62, -0.62);
  sh.cubicTo(0.62, 0.15, 0.35, 0.55, 0, 0.82);
  sh.cubicTo(-0.35, 0.55, -0.62, 0.15, -0.62, -0.62);
  sh.closeSubpath();
  c.fill(sh, kSilver);
  // The same outline at 0.72 of its size leaves a silver rim. It shrinks towards the origin and
  // not towards the shield's own middle, so the rim is wider at the point (0.82 to 0.59) than at
  // the upper corners (0.62 to 0.45).
  c.fill(moved(sh, 0, 0, 0.72), ink(QColor(60, 90, 170)), c.line() * 0.6);
  c.fill(moved(heart(), 0, -0.02, 0.7), kRed);
}

// A round fellow with a big belly.
void BigBelly(Canvas& c) {
  QPainter& p = c.painter();
  const Ink skin = ink(QColor(240, 190, 150));
  c.fill(ellipse(-0.3, 0.84, 0.17, 0.1), kWood);
  c.fill(ellipse(0.3, 0.84, 0.17, 0.1), kWood);
  c.fill(ellipse(-0.66, 0.12, 0.14, 0.24), skin);
  c.fill(ellipse(0.66, 0.12, 0.14, 0.24), skin);
  QPainterPath belly = ellipse(0, 0.24, 0.64, 0.6);
  c.fill(belly, skin);
  // The belt is a plain rectangle wider than the body, cut to the belly's curve by the clip. The
  // save and restore pair confines the clip to the belt; without it the buckle, head and face
  // would be clipped as well.
  p.save();
  p.setClipPath(belly);
  c.fill(rrect(-1, 0.5, 2, 0.2, 0), kWood);
  p.restore();
  // The belt has just covered the inner half of the belly's outline, so the outline is drawn
  // again. The brush must be empty here, or this would fill the belly and hide the belt.
  p.setPen(QPen(kOutline, c.line()));
  p.setBrush(Qt::NoBrush);
  p.drawPath(belly);
  c.fill(rrect(-0.12, 0.48, 0.24, 0.24, 0.04), kGold, c.line() * 0.8);
  c.fill(ellipse(0, -0.56, 0.28, 0.26), skin);
  c.dot(-0.1, -0.6, 0.04, kOutline);
  c.dot(0.1, -0.6, 0.04, kOutline);
  p.setPen(QPen(QColor(150, 80, 60), 0.045, Qt::SolidLine, Qt::RoundCap));
  // drawArc takes sixteenths of a degree. From 200 over 140 degrees runs to 340, the lower part of
  // the ellipse, which reads as a smile; the same angles below make the navel.
  p.drawArc(QRectF(-0.1, -0.56, 0.2, 0.14), 200 * 16, 140 * 16);
  p.drawArc(QRectF(-0.07, 0.14, 0.14, 0.12), 200 * 16, 140 * 16);
  c.glint(-0.28, 0.0, 0.26, 150);
}

// A wide glade with a big tree.
void GladeWithBigTree(Canvas& c) {
  c.fill(ellipse(0, 0.62, 0.9, 0.22), ink(QColor(120, 190, 70)));
  // The small firs come before the big tree because its crown reaches over their inner branches.
  TreeFir(c, -0.55, 0.2, 0.55);
  TreeFir(c, 0.58, 0.25, 0.5);
  TreeRound(c, 0, 0.05, 1.0);
}

// A lucky horseshoe.
void Horseshoe(Canvas& c) {
  QPainterPath arc;
  const QRectF r(-0.52, -0.42, 1.04, 1.04);
  // Without arcMoveTo the empty path would start at (0, 0) and arcTo would add a line from there.
  // The arc runs anticlockwise from 155 through the bottom at 270 to 385, that is 25 degrees,
  // leaving a 130-degree opening at the top.
  arc.arcMoveTo(r, 155);
  arc.arcTo(r, 155, 230);
  c.fill(stroke(arc, 0.3, Qt::SquareCap), kSilver);
  for (int a = 180; a <= 360; a += 45) {
    const qreal rad = qDegreesToRadians(qreal(a));
    // The nail holes sit on the centre line of the shoe: radius 0.52 around (0, 0.1), the middle
    // of r. The sine is subtracted because y grows downwards, so 270 degrees gives (0, 0.62), the
    // lowest point.
    c.dot(0.52 * qCos(rad), 0.1 - 0.52 * qSin(rad), 0.05, kOutline);
  }
  c.sparkle(0, -0.45, 0.2);
  c.sparkle(-0.7, -0.55, 0.12);
}

// Two hooves.
void TwoHooves(Canvas& c) {
  HoofPrint(c, -0.36, 0.22, 0.62, -12);
  HoofPrint(c, 0.36, -0.2, 0.62, 12);
}

// A chest with a false bottom hiding a coin.
void FalseBottomChest(Canvas& c) {
  QPainter& p = c.painter();
  c.fill(rrect(-0.7, -0.62, 1.4, 1.3, 0.1), kWood);
  c.fill(rrect(-0.58, -0.5, 1.16, 0.6, 0.05), ink(QColor(232, 210, 170)), c.line() * 0.7);
  c.fill(rrect(-0.58, 0.22, 1.16, 0.34, 0.05), ink(QColor(70, 40, 30)), c.line() * 0.7);
  c.fill(ellipse(0, 0.39, 0.2, 0.12), kGold, c.line() * 0.6);
  c.fill(ellipse(0.36, 0.39, 0.15, 0.09), kGold, c.line() * 0.6);
  // The dashes lie in the middle of the strip of wood between the compartments, which ends at 0.1
  // above and 0.22 below. If either compartment moves, this line has to move with it.
  p.setPen(QPen(QColor(120, 80, 40), 0.05, Qt::DashLine));
  p.drawLine(QPointF(-0.5, 0.16), QPointF(0.5, 0.16));
}

// A golden tick.
void GoldenTick(Canvas& c) {
  QPainter& p = c.painter();
  QPen legOut(kOutline, 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen legIn(QColor(200, 140, 30), 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setBrush(Qt::NoBrush);
  // Every leg is drawn with the wide dark pen before any is drawn with the narrow one. What stays
  // visible of the dark pen is a border of (0.15 - 0.07) / 2 = 0.04 on each side. Both passes must
  // follow the same curves for that border to stay even.
  for (const QPen& pen : {legOut, legIn}) {
    p.setPen(pen);
    for (int side : {-1, 1}) {
      for (int k = 0; k < 4; ++k) {
        // The roots are spaced evenly, while the k terms below fan the feet out: the first leg
        // ends 0.1 above its root, the last 0.56 below it. All roots lie inside the body, which is
        // filled afterwards and hides them.
        const qreal y0 = -0.15 + k * 0.17;
        QPainterPath leg;
        leg.moveTo(0.2 * side, y0);
        leg.quadTo(0.62 * side, y0 - 0.3 + k * 0.12, 0.8 * side, y0 - 0.1 + k * 0.22);
        p.drawPath(leg);
      }
    }
  }
  c.fill(ellipse(0, -0.52, 0.2, 0.16), ink(QColor(160, 100, 30)));
  c.fill(ellipse(0, 0.12, 0.44, 0.56), kGold);
  p.setPen(QPen(QColor(150, 96, 20), 0.04));
  // Filling the body needed a brush, and drawEllipse would fill with whatever brush is current. It
  // is cleared again so that only the ring on the back is drawn.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0.02), 0.24, 0.3);
  c.glint(-0.15, -0.12, 0.18);
}

// A gambler's dice.
void GamblersDice(Canvas& c) {
  Die(c, -0.3, 0.25, 0.85, -14, 5);
  Die(c, 0.36, -0.3, 0.7, 18, 3);
}

// A boxing glove: "I'll hit you".
void BoxingGlove(Canvas& c) {
  c.fill(star(0.15, -0.1, 0.85, 0.5, 9, -80), kGold);
  QPainterPath glove = ellipse(0.05, -0.15, 0.52, 0.45).united(rrect(-0.4, -0.1, 0.8, 0.5, 0.2));
  // The cuff reaches up to 0.35 and the glove down to 0.4, so filling the glove second hides the
  // overlap and the two join without a gap.
  c.fill(moved(rrect(-0.35, 0.35, 0.7, 0.35, 0.08), -0.05, 0.0), kPale);
  c.fill(glove, kRed);
  c.fill(ellipse(-0.38, 0.02, 0.18, 0.26), kRed, c.line() * 0.8);
  c.glint(0.15, -0.35, 0.2);
}

// A four-leaf clover.
void FourLeafClover(Canvas& c) {
  QPainter& p = c.painter();
  c.fill(stroke(QPainterPath([] {
                  QPainterPath s;
                  s.moveTo(0, 0);
                  s.quadTo(0.2, 0.5, 0.45, 0.8);
                  return s;
                }()),
                0.1),
         kGreen);
  QPainterPath clover;
  for (int k = 0; k < 4; ++k) {
    QTransform t;
    // The calls apply to a point in reverse: the heart is shrunk, pushed 0.36 up from the centre,
    // and only then turned. Rotating last swings each leaf around the stalk; in the other order
    // the leaves would turn in place and pile up at one spot.
    t.rotate(45 + 90 * k);
    t.translate(0, -0.36);
    t.scale(0.82, 0.82);
    clover = clover.united(t.map(heart()));
  }
  c.fill(clover, ink(QColor(64, 176, 72)));
  p.setPen(QPen(QColor(30, 100, 40), 0.03));
  for (int k = 0; k < 4; ++k) {
    // The extra -90 is there because the leaves start out pointing up, while angle 0 of sine and
    // cosine points right. For k = 0 this gives -45 degrees, up and to the right, the same way as
    // the first leaf.
    const qreal a = qDegreesToRadians(45.0 + 90 * k - 90);
    p.drawLine(QPointF(0, 0), QPointF(0.5 * qCos(a), 0.5 * qSin(a)));
  }
}

// A vampire's fang with a drop of blood.
void VampireFang(Canvas& c) {
  QPainterPath fang;
  fang.moveTo(-0.38, -0.58);
  fang.lineTo(0.4, -0.58);
  fang.cubicTo(0.4, 0.0, 0.25, 0.45, -0.05, 0.78);
  fang.cubicTo(-0.08, 0.3, -0.38, 0.0, -0.38, -0.58);
  fang.closeSubpath();
  c.fill(fang, ink(QColor(240, 236, 222)));
  // The gum is filled after the fang so that it covers the flat top edge at y = -0.58, leaving the
  // tooth to grow out of it.
  c.fill(rrect(-0.6, -0.8, 1.2, 0.3, 0.14), ink(QColor(170, 50, 70)));
  c.fill(moved(drop(), 0.02, 0.7, 0.12), kRed, c.line() * 0.6);
  c.glint(-0.18, -0.3, 0.16, 230);
}

// A crystal and its copy.
void CrystalAndCopy(Canvas& c) {
  QPainter& p = c.painter();
  // Opacity belongs to the painter and lasts until it is changed. It must go back to 1 before the
  // front crystal, which would otherwise let the copy behind it show through.
  p.setOpacity(0.75);
  gemAt(c, -0.3, -0.3, 0.52, QColor(120, 150, 230));
  p.setOpacity(1);
  gemAt(c, 0.25, -0.02, 0.6, QColor(70, 110, 240));
}

// A short paw.
void ShortPaw(Canvas& c) {
  QPainterPath paw = ellipse(0, 0.28, 0.42, 0.34);
  paw = paw.united(ellipse(-0.52, -0.12, 0.15, 0.2))
            .united(ellipse(-0.2, -0.42, 0.16, 0.21))
            .united(ellipse(0.2, -0.42, 0.16, 0.21))
            .united(ellipse(0.52, -0.12, 0.15, 0.2));
  c.fill(paw, kPale);
}

// A devil's trident.
void DevilsTrident(Canvas& c) {
  c.fill(stroke(line(0, -0.35, 0, 0.85), 0.12), kWood);
  QPainterPath fork;
  fork.moveTo(-0.5, -0.7);
  fork.lineTo(-0.5, -0.3);
  fork.quadTo(-0.5, -0.12, 0, -0.12);
  fork.quadTo(0.5, -0.12, 0.5, -0.3);
  fork.lineTo(0.5, -0.7);
  // Flat caps end the prongs exactly at their last points, -0.7 outside and -0.75 in the middle.
  // The barbs below start at -0.68, so they overlap the prongs slightly and unite with them into
  // one outline.
  QPainterPath t =
      stroke(fork, 0.12, Qt::FlatCap).united(stroke(line(0, -0.12, 0, -0.75), 0.12, Qt::FlatCap));
  for (qreal x : {-0.5, 0.0, 0.5}) t = t.united(poly({{x - 0.13, -0.68}, {x, -0.9}, {x + 0.13, -0.68}}));
  c.fill(t, kGold);
}

// A magnet pulling a crystal.
void MagnetAndCrystal(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  // The turn covers the magnet alone. It swings the open end from straight down to the lower
  // right, towards the crystal, which is placed after the restore in unturned coordinates.
  p.rotate(-35);
  QPainterPath arc;
  const QRectF r(-0.42, -0.6, 0.84, 0.84);
  arc.moveTo(-0.42, 0.3);
  arc.lineTo(-0.42, -0.18);
  arc.arcTo(r, 180, -180);
  arc.lineTo(0.42, 0.3);
  c.fill(stroke(arc, 0.32, Qt::FlatCap), kRed);
  // The pole pieces match the legs: a stroke 0.32 wide around x = -0.42 covers -0.58 to -0.26,
  // just as this rectangle does. They reach to 0.32 and so hide the legs' ends at 0.3. A change to
  // the stroke's width or position must be repeated here and on the next line.
  c.fill(rrect(-0.58, 0.12, 0.32, 0.2, 0.02), kSilver);
  c.fill(rrect(0.26, 0.12, 0.32, 0.2, 0.02), kSilver);
  p.restore();
  gemAt(c, 0.3, 0.52, 0.26, QColor(80, 130, 245));
  p.setPen(QPen(QColor(255, 255, 255, 180), 0.04, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(-0.1, 0.05, 0.4, 0.4), 120 * 16, 60 * 16);
}

// A radar screen with a crystal blip.
void CrystalRadar(Canvas& c) {
  QPainter& p = c.painter();
  c.fill(ellipse(0, 0, 0.78, 0.78), ink(QColor(30, 90, 70)));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 240, 170, 180), 0.035));
  for (qreal r : {0.25, 0.5}) p.drawEllipse(QPointF(0, 0), r, r);
  p.drawLine(QPointF(-0.78, 0), QPointF(0.78, 0));
  p.drawLine(QPointF(0, -0.78), QPointF(0, 0.78));
  // A conical gradient runs anticlockwise from its start angle, so the glow is brightest at 60
  // degrees and fades out a quarter turn later, at 150. The beam drawn below uses the same 60
  // degrees to sit on the bright edge; change both together.
  QConicalGradient sweep(QPointF(0, 0), 60);
  sweep.setColorAt(0, QColor(140, 255, 180, 200));
  sweep.setColorAt(0.25, QColor(140, 255, 180, 0));
  sweep.setColorAt(1, QColor(140, 255, 180, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sweep);
  // The radius is 0.02 less than the screen's, which keeps the glow off most of the dark rim.
  p.drawEllipse(QPointF(0, 0), 0.76, 0.76);
  p.setPen(QPen(QColor(200, 255, 220), 0.05, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, 0),
             QPointF(0.76 * qCos(qDegreesToRadians(60.0)), -0.76 * qSin(qDegreesToRadians(60.0))));
  gemAt(c, -0.3, -0.28, 0.14, QColor(120, 170, 255));
  c.dot(0.4, 0.25, 0.05, QColor(200, 255, 210));
}

// A baby's dummy.
void BabysDummy(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  // The whole dummy is built upright and turned by the painter, so the parts can share x = 0 as
  // their axis. The guard is filled after the ring and the teat because it covers the ends of
  // both.
  p.rotate(-30);
  c.fill(stroke(ellipse(0, -0.48, 0.26, 0.26), 0.1), kGold);
  c.fill(ellipse(0, 0.25, 0.22, 0.32), ink(QColor(240, 200, 130)));
  QPainterPath guard = ellipse(-0.32, -0.05, 0.32, 0.22).united(ellipse(0.32, -0.05, 0.32, 0.22));
  c.fill(guard, ink(QColor(120, 200, 240)));
  c.fill(ellipse(0, -0.08, 0.16, 0.14), kPale, c.line() * 0.7);
  p.restore();
}

// A favourite's heart.
void FavouritesHeart(Canvas& c) {
  c.fill(moved(heart(), 0, 0.08, 1.45), ink(QColor(226, 50, 90)));
  c.glint(-0.3, -0.3, 0.22);
  c.sparkle(0.55, -0.6, 0.15);
}

// An oil can.
void OilCan(Canvas& c) {
  // The spout starts just inside the can's upper right corner. It has to be filled before the
  // body, which then hides that end.
  c.fill(stroke(line(0.3, -0.15, 0.85, -0.58), 0.1), kSteel);
  QPainterPath can;
  can.moveTo(-0.55, 0.6);
  can.lineTo(0.45, 0.6);
  can.lineTo(0.35, -0.15);
  can.quadTo(0, -0.35, -0.45, -0.15);
  can.closeSubpath();
  c.fill(stroke(
             [] {
               QPainterPath h;
               h.moveTo(-0.5, 0.0);
               h.cubicTo(-0.95, -0.1, -0.9, 0.5, -0.52, 0.45);
               return h;
             }(),
             0.09),
         kSteel);
  c.fill(can, kSilver);
  c.fill(rrect(-0.14, -0.42, 0.28, 0.18, 0.04), kSteel);
  c.fill(rrect(-0.5, 0.15, 0.9, 0.22, 0.02), ink(QColor(230, 180, 40)), c.line() * 0.6);
  c.fill(moved(drop(), 0.86, -0.32, 0.1), ink(QColor(220, 170, 40)), c.line() * 0.6);
}

// A voodoo hammer.
void VoodooHammer(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  p.rotate(-35);
  c.fill(rrect(-0.08, -0.25, 0.16, 1.08, 0.06), kWood);
  for (qreal y : {0.35, 0.5, 0.65})
    c.fill(rrect(-0.11, y, 0.22, 0.07, 0.02), ink(QColor(150, 60, 200)), c.line() * 0.5);
  c.fill(rrect(-0.55, -0.62, 1.1, 0.42, 0.08), kSteel);
  c.fill(rrect(-0.62, -0.66, 0.16, 0.5, 0.05), kSilver);
  c.fill(rrect(0.46, -0.66, 0.16, 0.5, 0.05), kSilver);
  p.restore();
  // This highlight is set after the restore, so it does not turn with the hammer. The head's
  // middle, (0, -0.41), ends up near (-0.24, -0.34) after the turn, which is where the dot goes;
  // it needs a new position if the angle changes.
  c.dot(-0.25, -0.35, 0.05, QColor(255, 255, 255, 170));
}

// A wise elephant in spectacles.
void WiseElephant(Canvas& c) {
  QPainter& p = c.painter();
  const Ink grey = ink(QColor(150, 154, 170));
  c.fill(ellipse(-0.55, -0.08, 0.34, 0.44), grey);
  c.fill(ellipse(0.55, -0.08, 0.34, 0.44), grey);
  QPainterPath trunk;
  trunk.moveTo(0, -0.05);
  trunk.cubicTo(0.02, 0.45, -0.05, 0.7, 0.22, 0.78);
  // Head and trunk are united before filling so that no line separates them. The ears are separate
  // and come first, leaving the head to overlap their inner edges.
  QPainterPath head = ellipse(0, -0.2, 0.4, 0.44).united(stroke(trunk, 0.24));
  c.fill(head, grey);
  c.fill(poly({{-0.2, 0.1}, {-0.3, 0.45}, {-0.12, 0.18}}), kPale, c.line() * 0.6);
  c.fill(poly({{0.2, 0.1}, {0.3, 0.45}, {0.12, 0.18}}), kPale, c.line() * 0.6);
  // The lenses are translucent, so the face shows through. The pupils follow later, or the glass
  // would tint them.
  p.setBrush(QColor(220, 240, 255, 120));
  p.setPen(QPen(kGold.base.darker(130), 0.045));
  p.drawEllipse(QPointF(-0.16, -0.25), 0.13, 0.13);
  p.drawEllipse(QPointF(0.16, -0.25), 0.13, 0.13);
  c.dot(-0.16, -0.25, 0.045, kOutline);
  c.dot(0.16, -0.25, 0.045, kOutline);
}

// Turning inside out: two chasing arrows.
void ChasingArrows(Canvas& c) {
  QPainterPath both;
  for (int k = 0; k < 2; ++k) {
    QPainterPath arc;
    const QRectF r(-0.56, -0.56, 1.12, 1.12);
    // The first arc runs from 20 to 140 degrees and the second from 200 to 320, leaving two gaps
    // of 60 degrees. An arrowhead 0.3 long takes up about 28 of these, so it does not touch the
    // tail of the other arrow.
    const qreal a0 = 20 + 180 * k;
    arc.arcMoveTo(r, a0);
    arc.arcTo(r, a0, 120);
    QPainterPath one = stroke(arc, 0.2, Qt::FlatCap);
    const qreal a = qDegreesToRadians(a0 + 120);
    const QPointF tip(0.56 * qCos(a), -0.56 * qSin(a));
    // With points at (cos a, -sin a), the derivative (-sin a, -cos a) is the direction of travel,
    // and the point itself gives the outward direction. The head's base extends 0.24 to each side
    // of the arc's end and its point lies 0.3 ahead, so it follows the arc at either angle.
    const QPointF tang(-qSin(a), -qCos(a));
    const QPointF norm(qCos(a), -qSin(a));
    one = one.united(poly({tip + norm * 0.24, tip + tang * 0.3, tip - norm * 0.24}));
    both = both.united(one);
  }
  c.fill(both, ink(QColor(250, 220, 110)));
  c.fill(ellipse(0, 0, 0.16, 0.16), kPale, c.line() * 0.7);
}

// An attacker's sword.
void AttackersSword(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  p.rotate(40);
  c.fill(poly({{-0.1, 0.38}, {-0.1, -0.6}, {0, -0.85}, {0.1, -0.6}, {0.1, 0.38}}), kSilver);
  c.fill(rrect(-0.38, 0.38, 0.76, 0.12, 0.05), kGold);
  c.fill(rrect(-0.07, 0.5, 0.14, 0.3, 0.03), kWood);
  c.fill(ellipse(0, 0.86, 0.1, 0.1), kGold, c.line() * 0.7);
  p.restore();
}

// A half-invisible ghost.
void HalfInvisibleGhost(Canvas& c) {
  QPainter& p = c.painter();
  QPainterPath g;
  g.moveTo(-0.5, 0.7);
  g.lineTo(-0.5, -0.2);
  g.cubicTo(-0.5, -0.9, 0.5, -0.9, 0.5, -0.2);
  g.lineTo(0.5, 0.7);
  for (int k = 0; k < 4; ++k) {
    // The hem is drawn from right to left, each turn adding one scallop 0.25 wide. Four of them
    // span the ghost's width from 0.5 to -0.5; a different count needs a different step.
    const qreal x0 = 0.5 - k * 0.25;
    g.quadTo(x0 - 0.06, 0.5, x0 - 0.125, 0.6);
    g.quadTo(x0 - 0.19, 0.72, x0 - 0.25, 0.6);
  }
  g.closeSubpath();
  // The painter's opacity multiplies the gradient's own alpha: the top is 70 % opaque, and the
  // bottom, with alpha 60 of 255, only about 16 %. It is reset below so that the eyes and mouth
  // stay solid.
  p.setOpacity(0.7);
  QLinearGradient gr(0, -0.7, 0, 0.7);
  gr.setColorAt(0, QColor(250, 250, 255));
  gr.setColorAt(1, QColor(250, 250, 255, 60));
  p.setBrush(gr);
  p.setPen(QPen(kOutline, c.line(), Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(g);
  p.setOpacity(1);
  c.dot(-0.17, -0.22, 0.09, kOutline);
  c.dot(0.17, -0.22, 0.09, kOutline);
  p.setBrush(kOutline);
  p.drawEllipse(QPointF(0, 0.05), 0.08, 0.12);
}

// An hourglass: rolling back time.
void Hourglass(Canvas& c) {
  QPainter& p = c.painter();
  // Six points make both bulbs one shape, with a neck 0.12 wide at y = 0. The sand has to stay
  // within these slanted sides: at y = -0.3 the glass is 0.23 wide each side of the middle and the
  // sand 0.18.
  QPainterPath glass = poly({{-0.4, -0.6}, {0.4, -0.6}, {0.06, 0}, {0.4, 0.6}, {-0.4, 0.6}, {-0.06, 0}});
  p.setBrush(QColor(230, 240, 255, 150));
  p.setPen(QPen(kOutline, c.line()));
  p.drawPath(glass);
  c.fill(poly({{-0.18, -0.3}, {0.18, -0.3}, {0, -0.05}}), kGold, c.line() * 0.4);
  c.fill(poly({{0, 0.28}, {0.3, 0.56}, {-0.3, 0.56}}), kGold, c.line() * 0.4);
  c.fill(rrect(-0.55, -0.78, 1.1, 0.18, 0.06), kWood);
  c.fill(rrect(-0.55, 0.6, 1.1, 0.18, 0.06), kWood);
}

// The mouth of a tunnel with rails.
void TunnelMouth(Canvas& c) {
  QPainter& p = c.painter();
  c.fill(Archway(0.78), ink(QColor(170, 160, 150)));
  const QPainterPath hole = Archway(0.5);
  QRadialGradient dark(QPointF(0, 0.1), 0.6);
  dark.setColorAt(0, QColor(0, 0, 0));
  dark.setColorAt(1, QColor(50, 40, 40));
  p.setBrush(dark);
  p.setPen(QPen(kOutline, c.line()));
  p.drawPath(hole);
  p.setPen(QPen(QColor(90, 80, 75), 0.035));
  for (int a = 0; a <= 180; a += 36) {
    const qreal r = qDegreesToRadians(qreal(a));
    // Each joint runs from the rim of the hole to the outer edge of the stonework, along a radius
    // of both arches. The radii 0.5 and 0.78 are the half widths given to Archway above and must
    // change with them.
    p.drawLine(QPointF(0.5 * qCos(r), -0.05 - 0.5 * qSin(r)),
               QPointF(0.78 * qCos(r), -0.05 - 0.78 * qSin(r)));
  }
  p.setPen(QPen(QColor(200, 200, 210), 0.05));
  p.drawLine(QPointF(-0.4, 0.7), QPointF(-0.06, 0.12));
  p.drawLine(QPointF(0.4, 0.7), QPointF(0.06, 0.12));
  p.setPen(QPen(QColor(140, 100, 60), 0.04));
  for (qreal y : {0.62, 0.45, 0.32, 0.22}) {
    // The sleepers shorten towards the far end to give depth: half of 0.45 at y = 0.62 becomes
    // 0.17 at 0.22. They stay wider than the rails, which are about 0.35 and 0.12 from the middle
    // at those heights.
    const qreal w = 0.1 + (y - 0.12) * 0.7;
    p.drawLine(QPointF(-w, y), QPointF(w, y));
  }
}

// A single fir on a glade.
void FirOnGlade(Canvas& c) {
  c.fill(ellipse(0, 0.68, 0.7, 0.16), ink(QColor(120, 190, 70)));
  TreeFir(c, 0, 0.0, 1.05);
}

// A builder's house.
void BuildersHouse(Canvas& c) {
  QPainter& p = c.painter();
  c.fill(rrect(-0.5, -0.1, 1.0, 0.78, 0.03), ink(QColor(210, 120, 80)));
  p.setPen(QPen(QColor(150, 70, 50), 0.03));
  for (int row = 0; row < 4; ++row) {
    const qreal y = 0.08 + row * 0.16;
    p.drawLine(QPointF(-0.48, y), QPointF(0.48, y));
  }
  // The roof comes after the wall and its mortar lines, because it overlaps the wall's top edge.
  c.fill(poly({{-0.72, -0.05}, {0, -0.72}, {0.72, -0.05}}), ink(QColor(120, 70, 150)));
  c.fill(rrect(-0.34, 0.22, 0.26, 0.46, 0.04), kWood, c.line() * 0.7);
  c.fill(rrect(0.1, 0.12, 0.26, 0.24, 0.03), ink(QColor(250, 230, 140)), c.line() * 0.7);
}

// A scary pumpkin lantern.
void PumpkinLantern(Canvas& c) {
  const Ink orange = ink(QColor(236, 128, 30));
  c.fill(rrect(-0.06, -0.8, 0.14, 0.26, 0.04), kGreen);
  c.fill(ellipse(-0.28, 0.05, 0.45, 0.6), orange);
  c.fill(ellipse(0.28, 0.05, 0.45, 0.6), orange);
  // The middle lobe is filled last, so its outline crosses the side lobes and the three ellipses
  // look like ribs. Uniting them would lose those lines.
  c.fill(ellipse(0, 0.05, 0.42, 0.64), orange);
  QPainterPath face = poly({{-0.38, -0.2}, {-0.12, -0.2}, {-0.25, -0.42}})
                          .united(poly({{0.38, -0.2}, {0.12, -0.2}, {0.25, -0.42}}));
  QPainterPath mouth;
  mouth.moveTo(-0.48, 0.12);
  // The mouth goes left to right along one deep curve, then back in a zigzag whose points
  // alternate between 0.12 and about 0.24, which makes the teeth.
  mouth.quadTo(0, 0.65, 0.48, 0.12);
  mouth.lineTo(0.3, 0.22);
  mouth.lineTo(0.18, 0.12);
  mouth.lineTo(0.05, 0.25);
  mouth.lineTo(-0.08, 0.12);
  mouth.lineTo(-0.2, 0.24);
  mouth.lineTo(-0.32, 0.12);
  mouth.closeSubpath();
  face = face.united(mouth);
  c.fill(face, ink(QColor(255, 210, 60)), c.line() * 0.7);
}

// A healing cross.
void HealingCross(Canvas& c) {
  c.fill(ellipse(0, 0, 0.72, 0.72), kPale);
  QPainterPath cross = rrect(-0.18, -0.52, 0.36, 1.04, 0.06).united(rrect(-0.52, -0.18, 1.04, 0.36, 0.06));
  c.fill(cross, kGreen);
  c.sparkle(0.62, -0.62, 0.16);
  c.sparkle(-0.66, 0.6, 0.12);
}

// A drill bit.
void DrillBit(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  p.rotate(-25);
  c.fill(rrect(-0.3, -0.85, 0.6, 0.38, 0.06), kSteel);
  QPainterPath cone = poly({{-0.26, -0.47}, {0.26, -0.47}, {0, 0.85}});
  c.fill(cone, kSilver);
  // The clip is set while the painter is turned, so it turns with the cone. The grooves run from
  // -0.3 to 0.3, wider than the cone anywhere, and the clip trims them to its sides.
  p.setClipPath(cone);
  p.setPen(QPen(QColor(70, 80, 95), 0.07, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 6; ++k) {
    const qreal y = -0.45 + k * 0.22;
    p.drawLine(QPointF(-0.3, y), QPointF(0.3, y + 0.16));
  }
  p.setClipping(false);
  p.restore();
  // The restore also brings back the earlier pen, so the one for the sparks has to be set after
  // it. They are placed in unturned coordinates, close to where the tip ends up, about (0.36,
  // 0.77).
  p.setPen(QPen(QColor(255, 240, 200, 220), 0.05, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0.35, 0.55), QPointF(0.55, 0.5));
  p.drawLine(QPointF(0.3, 0.72), QPointF(0.5, 0.78));
}

// An alarm bell.
void AlarmBell(Canvas& c) {
  QPainter& p = c.painter();
  QPainterPath bell;
  bell.moveTo(-0.62, 0.45);
  bell.cubicTo(-0.4, 0.3, -0.48, -0.1, -0.4, -0.3);
  bell.cubicTo(-0.3, -0.65, 0.3, -0.65, 0.4, -0.3);
  bell.cubicTo(0.48, -0.1, 0.4, 0.3, 0.62, 0.45);
  bell.closeSubpath();
  c.fill(ellipse(0, 0.52, 0.14, 0.14), kGold);
  c.fill(stroke(ellipse(0, -0.62, 0.1, 0.1), 0.07), kGold, c.line() * 0.7);
  c.fill(bell, kGold);
  c.fill(rrect(-0.68, 0.38, 1.36, 0.14, 0.07), kGold);
  c.glint(-0.2, -0.2, 0.2);
  p.setPen(QPen(QColor(255, 245, 200), 0.06, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int side : {-1, 1}) {
    // An angle a on the right becomes 180 - a on the left. The outer arcs cover 0 to 30 and 150 to
    // 180, the inner ones 5 to 30 and 150 to 175, so the sound waves are symmetrical.
    p.drawArc(QRectF(-0.95, -0.6, 1.9, 1.2), side < 0 ? 150 * 16 : 0, 30 * 16);
    p.drawArc(QRectF(-0.82, -0.5, 1.64, 1.0), side < 0 ? 150 * 16 : 5 * 16, 25 * 16);
  }
}

// A winged boot.
void WingedBoot(Canvas& c) {
  QPainter& p = c.painter();
  QPainterPath wing;
  wing.moveTo(-0.2, -0.35);
  wing.cubicTo(-0.5, -0.75, -0.8, -0.7, -0.92, -0.6);
  wing.cubicTo(-0.75, -0.55, -0.75, -0.5, -0.85, -0.42);
  wing.cubicTo(-0.7, -0.38, -0.7, -0.32, -0.78, -0.25);
  wing.cubicTo(-0.55, -0.2, -0.35, -0.2, -0.2, -0.1);
  wing.closeSubpath();
  // The wing's root at x = -0.2 lies inside the boot's shaft, whose back edge is near -0.3.
  // Filling the boot afterwards hides it.
  c.fill(wing, ink(QColor(245, 245, 250)));
  QPainterPath boot;
  boot.moveTo(-0.3, -0.7);
  boot.lineTo(0.12, -0.7);
  boot.lineTo(0.14, 0.12);
  boot.cubicTo(0.4, 0.2, 0.72, 0.25, 0.72, 0.5);
  boot.lineTo(0.72, 0.62);
  boot.lineTo(-0.36, 0.62);
  boot.closeSubpath();
  c.fill(boot, ink(QColor(160, 90, 50)));
  c.fill(rrect(-0.4, 0.55, 1.16, 0.14, 0.05), ink(QColor(60, 45, 40)));
  c.fill(rrect(-0.34, -0.78, 0.5, 0.16, 0.04), kGold);
  p.setPen(QPen(QColor(255, 255, 255, 190), 0.05, Qt::SolidLine, Qt::RoundCap));
  for (qreal y : {0.1, 0.3}) p.drawLine(QPointF(-0.9, y), QPointF(-0.55, y));
}

// A miner's pickaxe and a nugget.
void PickaxeAndNugget(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  p.rotate(30);
  c.fill(rrect(-0.07, -0.45, 0.14, 1.25, 0.05), kWood);
  QPainterPath head;
  head.moveTo(-0.85, -0.15);
  // Two curves share their end points but bend by different amounts, making a crescent that is
  // pointed at both ends and 0.125 thick in the middle. The socket is united with it to cover the
  // top of the handle.
  head.quadTo(0, -0.85, 0.85, -0.15);
  head.quadTo(0, -0.6, -0.85, -0.15);
  head.closeSubpath();
  c.fill(head.united(rrect(-0.13, -0.6, 0.26, 0.2, 0.04)), kSteel);
  p.restore();
  gemAt(c, -0.48, 0.5, 0.2, QColor(90, 130, 250));
}

// Three hooves.
void ThreeHooves(Canvas& c) {
  HoofPrint(c, -0.44, 0.3, 0.46, -10);
  HoofPrint(c, 0.44, 0.3, 0.46, 10);
  HoofPrint(c, 0, -0.36, 0.46, 0);
}

// Devil's horns above a flame.
void DevilsHornsAndFlame(Canvas& c) {
  // Multiplying every x by side draws one horn and its mirror image. The flame comes after both
  // because it covers their lower ends.
  for (int side : {-1, 1}) {
    QPainterPath horn;
    horn.moveTo(0.12 * side, 0.25);
    horn.cubicTo(0.5 * side, 0.2, 0.75 * side, -0.2, 0.62 * side, -0.78);
    horn.cubicTo(0.52 * side, -0.4, 0.38 * side, -0.15, 0.1 * side, -0.12);
    horn.closeSubpath();
    c.fill(horn, ink(QColor(150, 20, 30)));
  }
  QPainterPath flame;
  flame.moveTo(0, -0.5);
  flame.cubicTo(0.2, -0.2, 0.38, 0.05, 0.32, 0.4);
  flame.cubicTo(0.28, 0.7, -0.28, 0.7, -0.32, 0.4);
  flame.cubicTo(-0.36, 0.1, -0.1, 0.0, 0, -0.5);
  flame.closeSubpath();
  c.fill(moved(flame, 0, 0.18), ink(QColor(250, 150, 30)));
  // The bright core is the same flame at half size, shifted further down. It spans about 0.13 to
  // 0.69, inside the outer flame's -0.32 to 0.81.
  c.fill(moved(flame, 0, 0.38, 0.5), ink(QColor(255, 230, 90)), c.line() * 0.6);
}

// The symbol of each pendant, in the order of the catalogue.
using SymbolDrawing = void (*)(Canvas& c);
// The position in this table is the pendant's id, so a new entry in the middle shifts every symbol
// after it. The assertion below catches a wrong number of entries but not a wrong order.
constexpr SymbolDrawing kSymbols[] = {
    Sprout,               //  0 Нубайчик
    ForbiddenVoodooDoll,  //  1 Антивудот
    ForbiddenMagicStar,   //  2 Антимаг
    ShieldWithHeart,      //  3 Антипуг
    BigBelly,             //  4 Большое пузо
    GladeWithBigTree,     //  5 Большой Поляноид
    Horseshoe,            //  6 Везухай
    TwoHooves,            //  7 Два копыта
    FalseBottomChest,     //  8 Двойное дно
    GoldenTick,           //  9 Золотой клещ
    GamblersDice,         // 10 Игроман
    BoxingGlove,          // 11 Какдамс
    FourLeafClover,       // 12 Клевер
    VampireFang,          // 13 Клык вампируса
    CrystalAndCopy,       // 14 Копикрист
    ShortPaw,             // 15 Коротолап
    DevilsTrident,        // 16 Красная диаволица
    MagnetAndCrystal,     // 17 Кристахап
    CrystalRadar,         // 18 Кристрадар
    BabysDummy,           // 19 Ловкий Пупс
    FavouritesHeart,      // 20 Любимчик
    OilCan,               // 21 Маслянка
    VoodooHammer,         // 22 Молот вуду
    WiseElephant,         // 23 Мудрый слон
    ChasingArrows,        // 24 Навыворошка
    AttackersSword,       // 25 Нападайка
    HalfInvisibleGhost,   // 26 Невидимча
    Hourglass,            // 27 Откат
    TunnelMouth,          // 28 Подземка
    FirOnGlade,           // 29 Поляноид
    BuildersHouse,        // 30 Постройчик
    PumpkinLantern,       // 31 Пугайка
    HealingCross,         // 32 Регенец
    DrillBit,             // 33 Сверлячок
    AlarmBell,            // 34 Сигналка
    WingedBoot,           // 35 Скороход
    PickaxeAndNugget,     // 36 Стаханка
    ThreeHooves,          // 37 Три копыта
    DevilsHornsAndFlame,  // 38 Чертирожка
};
static_assert(std::size(kSymbols) == model::kPicturedPendants, "one symbol for each pendant");

}  // namespace

void DrawSymbol(Canvas& c, int id) {
  // Ids outside the table, negative ones included, draw nothing and leave the canvas as it was.
  // The assertion above ties this limit to the table's size, so the index below stays in range.
  if (id < 0 || id >= model::kPicturedPendants) return;
  kSymbols[id](c);
}

}  // namespace art
