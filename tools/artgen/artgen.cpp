// Draws every picture of the calculator window procedurally.
//
// Usage: artgen <output-dir>   (normally <repo>/assets)
//
// The output is committed, so the drawing must stay deterministic: no random
// numbers, no fonts (their rendering differs between machines).

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// ---------------------------------------------------------------------------
// Shared palette and helpers

const QColor kOutline(28, 22, 30);

// Colours for one filled shape: fill() runs a gradient from light to base and draws the edge in
// line. A new colour needs just its base, since ink() supplies the other two.
struct Ink {
    QColor light, base, line;
};

Ink ink(QColor base)
{
    // lighter(145) multiplies the HSV value by 1.45, and Qt takes what exceeds 255 out of the
    // saturation. For kPale the value 226 becomes about 327; the excess of 72 is more than its
    // saturation of 34, so its light end is plain white.
    return {base.lighter(145), base, kOutline};
}

// These constants are built at start-up in the order they are written, and ink() reads kOutline.
// Keep kOutline above them, or the outlines would be taken from a colour that is not set yet.
const Ink kPale = ink(QColor(226, 216, 196));
const Ink kGold = ink(QColor(226, 168, 44));
const Ink kRed = ink(QColor(196, 36, 44));
const Ink kGreen = ink(QColor(76, 164, 60));
const Ink kSilver = ink(QColor(176, 186, 200));
const Ink kSteel = ink(QColor(110, 122, 140));
const Ink kWood = ink(QColor(150, 96, 52));
const Ink kBlue = ink(QColor(70, 120, 232));
const Ink kViolet = ink(QColor(140, 84, 220));

// Symbols are drawn in unit coordinates (about -1..1); the pen width is in
// the same units so outlines scale with the symbol.
qreal gLine = 0.065;

// A negative lw means "use gLine", which is read at call time. gLine is in symbol units, so code
// that draws in pixels has to pass its own width. The call leaves its pen and brush set on the
// painter; a caller that draws directly afterwards must set both again.
void fill(QPainter &p, const QPainterPath &path, const Ink &k, qreal lw = -1)
{
    // The gradient follows the box of the path as given, so a path that was moved or mirrored
    // beforehand is still lit from its upper left. Under a rotated painter the light turns with
    // the shape.
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, k.light);
    g.setColorAt(1, k.base);
    p.setPen(QPen(k.line, lw < 0 ? gLine : lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
}

// Turns a centre line into the area a pen of that width would cover, so the band can be filled,
// outlined and united like any other shape. simplified() drops the edges where the band crosses
// itself, which fill() would otherwise outline. Round caps add half the width beyond each end;
// pass a flat cap where the length must be exact.
QPainterPath stroke(const QPainterPath &centre, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(centre).simplified();
}

// An open path without area, meant as the centre line for stroke(); filling it directly would
// paint no surface.
QPainterPath line(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QPainterPath p;
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
    return p;
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// x and y are the top left corner here, unlike ellipse(), which takes a centre. For example
// rrect(-0.5, -0.5, 1, 1, 0.18) is a unit square around the origin.
QPainterPath rrect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

QPainterPath poly(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    // addPolygon() leaves the path open. Closing it makes the pen draw the last edge and join it
    // to the first corner instead of ending there in two caps.
    p.closeSubpath();
    return p;
}

QPainterPath moved(const QPainterPath &path, qreal dx, qreal dy, qreal scale = 1, qreal angle = 0)
{
    // Qt applies the last call first: a point is scaled, then rotated, then shifted, so dx and dy
    // are not scaled. Since y points down, a positive angle turns clockwise. The path itself is
    // changed, not the painter, so the outline keeps its width at any scale.
    QTransform t;
    t.translate(dx, dy);
    t.rotate(angle);
    t.scale(scale, scale);
    return t.map(path);
}

void dot(QPainter &p, qreal x, qreal y, qreal r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
}

// A small white glint keeps flat fills from looking like clip-art.
void glint(QPainter &p, qreal x, qreal y, qreal r, int alpha = 200)
{
    // The white fades to full transparency exactly at radius r, so the disc shows no edge where it
    // ends.
    QRadialGradient g(QPointF(x, y), r);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(x, y), r, r);
}

void sparkle(QPainter &p, qreal x, qreal y, qreal r)
{
    QPainterPath s;
    s.moveTo(x, y - r);
    // With the centre as control point each side bends inwards: its middle lies only r/4 across
    // and r/4 up or down from the centre, which gives four thin rays.
    s.quadTo(x, y, x + r, y);
    s.quadTo(x, y, x, y + r);
    s.quadTo(x, y, x - r, y);
    s.quadTo(x, y, x, y - r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 230, 235));
    p.drawPath(s);
}

// Corners alternate between the outer and inner radius, 180/points degrees apart. With y pointing
// down, the default rotation of -90 puts the first tip straight up; for five points the next inner
// corner is at -54 and the next tip at -18.
QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points = 5, qreal rot = -90)
{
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

// The notch is at (0, -0.28) and the tip at (0, 0.42), so the origin lies inside the heart. The
// clover relies on the tip's position to join its leaves at the stem.
QPainterPath heart()
{
    QPainterPath h;
    h.moveTo(0, 0.42);
    h.cubicTo(-0.08, 0.34, -0.55, 0.08, -0.55, -0.18);
    h.cubicTo(-0.55, -0.48, -0.14, -0.56, 0, -0.28);
    h.cubicTo(0.14, -0.56, 0.55, -0.48, 0.55, -0.18);
    h.cubicTo(0.55, 0.08, 0.08, 0.34, 0, 0.42);
    h.closeSubpath();
    return h;
}

// Tip up, round bottom; unit radius.
QPainterPath drop()
{
    QPainterPath d;
    d.moveTo(0, -1);
    d.cubicTo(0.3, -0.5, 0.75, -0.1, 0.75, 0.3);
    d.cubicTo(0.75, 0.72, 0.42, 1, 0, 1);
    d.cubicTo(-0.42, 1, -0.75, 0.72, -0.75, 0.3);
    d.cubicTo(-0.75, -0.1, -0.3, -0.5, 0, -1);
    d.closeSubpath();
    return d;
}

// Faceted gem, girdle at y = 0, width 2, crown height 0.55, pavilion 1.
void gem(QPainter &p, const QTransform &t, const QColor &base, qreal lw)
{
    // The named points are shared by neighbouring facets, so the eight polygons cover the outline
    // without gaps. Moving one point here moves it in each facet that uses it and in the outer
    // edge.
    const QPointF L(-1, 0), R(1, 0), TL(-0.55, -0.55), TR(0.55, -0.55), T(0, -0.55), B(0, 1);
    const QPointF ML(-0.35, 0), MR(0.35, 0);
    struct Facet {
        QList<QPointF> pts;
        // Brightness in percent: 100 and above goes to lighter(), below that to darker() with the
        // distance from 100 mirrored. A shade of 90 becomes darker(110), and 65 becomes
        // darker(135).
        int shade;
    };
    const Facet facets[] = {
        {{L, TL, ML}, 135},   {{TL, T, ML}, 150},  {{T, MR, ML}, 122},  {{T, TR, MR}, 142},
        {{TR, R, MR}, 110},   {{L, ML, B}, 115},   {{ML, MR, B}, 90},   {{MR, R, B}, 65},
    };
    p.setPen(QPen(base.darker(260), lw * 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Facet &f : facets) {
        QColor c = base;
        c = f.shade >= 100 ? c.lighter(f.shade) : c.darker(200 - f.shade);
        p.setBrush(c);
        // The points are mapped before drawing, so the transform shapes the gem but not its pen:
        // lw stays in the painter's own units even when t stretches x and y differently.
        p.drawPolygon(t.map(QPolygonF(f.pts)));
    }
    // The outer edge comes last because the facets' thin pens run along the same border and would
    // cover part of it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(t.map(QPolygonF(QList<QPointF>{L, TL, TR, R, B})));
}

void gemAt(QPainter &p, qreal cx, qreal cy, qreal s, const QColor &base, qreal angle = 0)
{
    QTransform t;
    t.translate(cx, cy);
    t.rotate(angle);
    t.scale(s, s);
    // The outline stays gLine wide whatever s is, so a small gem in a symbol has as heavy an edge
    // as a large one.
    gem(p, t, base, gLine);
}

// A "no" sign drawn over a symbol.
void forbid(QPainter &p)
{
    // Call this after the symbol is drawn, since the sign has to lie on top. The bar's ends at
    // 0.58 are 0.82 from the centre (0.58 times the root of 2), on the middle line of the ring, so
    // its flat ends vanish inside the ring. Uniting the two avoids an outline across the joint.
    QPainterPath ring = stroke(ellipse(0, 0, 0.82, 0.82), 0.15);
    ring = ring.united(stroke(line(-0.58, -0.58, 0.58, 0.58), 0.15, Qt::FlatCap));
    fill(p, ring, kRed);
}

// ---------------------------------------------------------------------------
// Pendant symbols, one per pendant, in unit coordinates

void hoofPrint(QPainter &p, qreal cx, qreal cy, qreal s, qreal angle)
{
    // A cloven track: two pointed halves with the dewclaw marks behind, so it
    // cannot be mistaken for beans or a paw.
    QPainterPath half;
    // Only the left half is described; the right one is its mirror image. All its points stay at x
    // = -0.02 or less, so the two halves never touch and the cleft remains open after the union.
    half.moveTo(-0.07, -0.78);
    half.cubicTo(-0.34, -0.6, -0.56, 0.05, -0.48, 0.36);
    half.cubicTo(-0.42, 0.62, -0.12, 0.64, -0.07, 0.4);
    half.cubicTo(-0.03, 0.1, -0.02, -0.35, -0.07, -0.78);
    half.closeSubpath();
    half = half.united(ellipse(-0.3, 0.8, 0.11, 0.08));
    QTransform mirror;
    mirror.scale(-1, 1);
    QPainterPath both = half.united(mirror.map(half));
    // Both halves go to fill() as one path, so a single gradient runs across the whole print. The
    // scale is applied to the path alone, which gives the prints of the two-hoof and three-hoof
    // symbols the same outline width.
    fill(p, moved(both, cx, cy, s, angle), kPale, gLine);
}

void treeRound(QPainter &p, qreal x, qreal y, qreal s)
{
    // The trunk reaches up to -0.1 and is painted first, so the crown, whose lower edge is at
    // about 0.06, hides its top end.
    fill(p, moved(rrect(-0.1, -0.1, 0.2, 0.75, 0.05), x, y, s), kWood);
    QPainterPath crown = ellipse(0, -0.45, 0.42, 0.38)
                             .united(ellipse(-0.3, -0.2, 0.3, 0.26))
                             .united(ellipse(0.3, -0.2, 0.3, 0.26));
    fill(p, moved(crown, x, y, s), kGreen);
}

void treeFir(QPainter &p, qreal x, qreal y, qreal s)
{
    // The trunk runs from 0.3 to 0.7 and the lowest branches end at 0.45, so 0.25 of it stays
    // visible before scaling.
    fill(p, moved(rrect(-0.09, 0.3, 0.18, 0.4, 0.04), x, y, s), kWood);
    QPainterPath fir = poly({{0, -0.85}, {0.35, -0.35}, {0.2, -0.35}, {0.5, 0.05}, {0.3, 0.05},
                             {0.62, 0.45}, {-0.62, 0.45}, {-0.3, 0.05}, {-0.5, 0.05}, {-0.2, -0.35},
                             {-0.35, -0.35}});
    fill(p, moved(fir, x, y, s), ink(QColor(40, 132, 72)));
}

void die(QPainter &p, qreal x, qreal y, qreal s, qreal angle, int pips)
{
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    p.scale(s, s);
    // The painter is scaled by s here, which would scale the pen too. Dividing by s cancels that:
    // with gLine at 0.07 and s = 0.85 the pen is about 0.082, which comes out as 0.07 again.
    fill(p, rrect(-0.5, -0.5, 1, 1, 0.18), ink(QColor(236, 232, 226)), gLine / s);
    static const QPointF pos[] = {{-0.26, -0.26}, {0.26, 0.26}, {0.26, -0.26}, {-0.26, 0.26},
                                  {0, 0},         {-0.26, 0},   {0.26, 0}};
    // Indexes into pos, whose order matters: 0 and 1 are opposite corners, 2 and 3 the other two,
    // 4 the centre, 5 and 6 the middles of the sides. Only 3, 5 and 6 pips have a layout; another
    // number leaves the face blank.
    QList<int> use;
    if (pips == 3) use = {0, 4, 1};
    if (pips == 5) use = {0, 1, 2, 3, 4};
    if (pips == 6) use = {0, 1, 2, 3, 5, 6};
    for (int i : use) dot(p, pos[i].x(), pos[i].y(), 0.09, pips == 5 ? QColor(40, 30, 40) : QColor(180, 30, 40));
    p.restore();
}

// Paints one symbol around the origin, y pointing down, back to front: later shapes hide the ends
// of earlier ones. The id must match the row of kPendants; an id without a case paints nothing.
// pendant() sets the scale and gLine beforehand and restores the painter afterwards, but a case
// that turns, clips or fades part of its picture has to undo that before drawing the rest.
void sym(QPainter &p, int id)
{
    switch (id) {
    case 0: { // a sprout: the newcomer
        fill(p, ellipse(0, 0.7, 0.75, 0.2), kWood);
        fill(p, stroke(line(0, 0.65, 0, -0.05), 0.14), kGreen);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(-0.12, -0.5, -0.5, -0.62, -0.8, -0.45);
        leaf.cubicTo(-0.62, -0.1, -0.28, 0.06, 0, 0);
        leaf.closeSubpath();
        fill(p, moved(leaf, 0, -0.02), kGreen);
        // The second leaf is the first one mirrored, 15 % larger and attached 0.12 higher. Mapping
        // the path rather than flipping the painter keeps its light at the upper left and its
        // outline at the normal width.
        QTransform m;
        m.translate(0, -0.12);
        m.scale(-1.15, 1.15);
        fill(p, m.map(leaf), kGreen);
        break;
    }
    case 1: { // a voodoo doll under a "no" sign
        QPainterPath doll = ellipse(0, -0.42, 0.27, 0.27)
                                .united(rrect(-0.24, -0.22, 0.48, 0.6, 0.18))
                                .united(stroke(line(-0.5, -0.08, 0.5, -0.08), 0.2))
                                .united(stroke(line(-0.08, 0.3, -0.28, 0.66), 0.2))
                                .united(stroke(line(0.08, 0.3, 0.28, 0.66), 0.2));
        fill(p, doll, ink(QColor(196, 160, 104)));
        QPen x(kOutline, 0.05, Qt::SolidLine, Qt::RoundCap);
        p.setPen(x);
        for (qreal ex : {-0.1, 0.1}) {
            p.drawLine(QPointF(ex - 0.05, -0.47), QPointF(ex + 0.05, -0.37));
            p.drawLine(QPointF(ex - 0.05, -0.37), QPointF(ex + 0.05, -0.47));
        }
        p.drawLine(QPointF(0, -0.15), QPointF(0, 0.3));
        p.setPen(QPen(QColor(60, 60, 70), 0.04));
        p.drawLine(QPointF(0.35, -0.4), QPointF(0.1, -0.05));
        dot(p, 0.37, -0.43, 0.06, QColor(230, 40, 60));
        // The sign goes over the finished doll, pin included.
        forbid(p);
        break;
    }
    case 2: { // a magic star under a "no" sign
        fill(p, star(0, 0.02, 0.62, 0.26), ink(QColor(190, 150, 250)));
        sparkle(p, -0.45, -0.45, 0.14);
        sparkle(p, 0.42, 0.5, 0.11);
        forbid(p);
        break;
    }
    case 3: { // a shield with a brave heart
        QPainterPath sh;
        sh.moveTo(-0.62, -0.62);
        sh.quadTo(0, -0.78, 0.62, -0.62);
        sh.cubicTo(0.62, 0.15, 0.35, 0.55, 0, 0.82);
        sh.cubicTo(-0.35, 0.55, -0.62, 0.15, -0.62, -0.62);
        sh.closeSubpath();
        fill(p, sh, kSilver);
        // The blue field is the shield's own path shrunk to 0.72 around the origin, which leaves
        // an even silver border without a second set of coordinates.
        fill(p, moved(sh, 0, 0, 0.72), ink(QColor(60, 90, 170)), gLine * 0.6);
        fill(p, moved(heart(), 0, -0.02, 0.7), kRed);
        break;
    }
    case 4: { // a round fellow with a big belly
        const Ink skin = ink(QColor(240, 190, 150));
        fill(p, ellipse(-0.3, 0.84, 0.17, 0.1), kWood);
        fill(p, ellipse(0.3, 0.84, 0.17, 0.1), kWood);
        fill(p, ellipse(-0.66, 0.12, 0.14, 0.24), skin);
        fill(p, ellipse(0.66, 0.12, 0.14, 0.24), skin);
        QPainterPath belly = ellipse(0, 0.24, 0.64, 0.6);
        fill(p, belly, skin);
        p.save();
        // The belt is a plain bar from -1 to 1, wider than the belly; the clip trims its ends to
        // the belly's curve.
        p.setClipPath(belly);
        fill(p, rrect(-1, 0.5, 2, 0.2, 0), kWood);
        p.restore();
        p.setPen(QPen(kOutline, gLine));
        p.setBrush(Qt::NoBrush);
        // The belt has painted over the inner half of the belly's outline, so the outline is drawn
        // again once the clip is gone.
        p.drawPath(belly);
        fill(p, rrect(-0.12, 0.48, 0.24, 0.24, 0.04), kGold, gLine * 0.8);
        fill(p, ellipse(0, -0.56, 0.28, 0.26), skin);
        dot(p, -0.1, -0.6, 0.04, kOutline);
        dot(p, 0.1, -0.6, 0.04, kOutline);
        p.setPen(QPen(QColor(150, 80, 60), 0.045, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. From
        // 200 over 140 degrees runs to 340 through the bottom, which makes a smile; the same arc
        // lower down marks the navel.
        p.drawArc(QRectF(-0.1, -0.56, 0.2, 0.14), 200 * 16, 140 * 16);
        p.drawArc(QRectF(-0.07, 0.14, 0.14, 0.12), 200 * 16, 140 * 16);
        glint(p, -0.28, 0.0, 0.26, 150);
        break;
    }
    case 5: { // a wide glade with a big tree
        fill(p, ellipse(0, 0.62, 0.9, 0.22), ink(QColor(120, 190, 70)));
        // The firs are painted before the round tree so that it stands in front of them.
        treeFir(p, -0.55, 0.2, 0.55);
        treeFir(p, 0.58, 0.25, 0.5);
        treeRound(p, 0, 0.05, 1.0);
        break;
    }
    case 6: { // a lucky horseshoe
        QPainterPath arc;
        const QRectF r(-0.52, -0.42, 1.04, 1.04);
        // Without arcMoveTo() the arc would be joined to the origin by a straight line. From 155
        // the arc runs 230 degrees counter-clockwise through the bottom to 25, leaving the 130
        // degrees at the top open.
        arc.arcMoveTo(r, 155);
        arc.arcTo(r, 155, 230);
        fill(p, stroke(arc, 0.3, Qt::SquareCap), kSilver);
        for (int a = 180; a <= 360; a += 45) {
            const qreal rad = qDegreesToRadians(qreal(a));
            // The nail holes follow the centre line of the band: 0.1 is the middle of the arc's
            // box (-0.42 + 0.52). The sine is subtracted because Qt's angles run counter-clockwise
            // while y points down, so 270 degrees lands at y = 0.62, the bottom.
            dot(p, 0.52 * qCos(rad), 0.1 - 0.52 * qSin(rad), 0.05, kOutline);
        }
        sparkle(p, 0, -0.45, 0.2);
        sparkle(p, -0.7, -0.55, 0.12);
        break;
    }
    case 7: // two hooves
        hoofPrint(p, -0.36, 0.22, 0.62, -12);
        hoofPrint(p, 0.36, -0.2, 0.62, 12);
        break;
    case 8: { // a chest with a false bottom hiding a coin
        fill(p, rrect(-0.7, -0.62, 1.4, 1.3, 0.1), kWood);
        fill(p, rrect(-0.58, -0.5, 1.16, 0.6, 0.05), ink(QColor(232, 210, 170)), gLine * 0.7);
        fill(p, rrect(-0.58, 0.22, 1.16, 0.34, 0.05), ink(QColor(70, 40, 30)), gLine * 0.7);
        fill(p, ellipse(0, 0.39, 0.2, 0.12), kGold, gLine * 0.6);
        fill(p, ellipse(0.36, 0.39, 0.15, 0.09), kGold, gLine * 0.6);
        p.setPen(QPen(QColor(120, 80, 40), 0.05, Qt::DashLine));
        p.drawLine(QPointF(-0.5, 0.16), QPointF(0.5, 0.16));
        break;
    }
    case 9: { // a golden tick
        QPen legOut(kOutline, 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        QPen legIn(QColor(200, 140, 30), 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setBrush(Qt::NoBrush);
        // All legs are drawn with the wide dark pen before any with the narrow gold one, so no
        // leg's outline cuts across another leg's gold. The widths 0.15 and 0.07 leave a dark edge
        // of 0.04 on each side.
        for (const QPen &pen : {legOut, legIn}) {
            p.setPen(pen);
            for (int side : {-1, 1}) {
                for (int k = 0; k < 4; ++k) {
                    // The four legs of a side start 0.17 apart, while their feet are 0.39 apart
                    // (0.17 + 0.22), so they fan out from -0.25 to 0.92. The body painted
                    // afterwards hides the ends at x = 0.2.
                    const qreal y0 = -0.15 + k * 0.17;
                    QPainterPath leg;
                    leg.moveTo(0.2 * side, y0);
                    leg.quadTo(0.62 * side, y0 - 0.3 + k * 0.12, 0.8 * side, y0 - 0.1 + k * 0.22);
                    p.drawPath(leg);
                }
            }
        }
        fill(p, ellipse(0, -0.52, 0.2, 0.16), ink(QColor(160, 100, 30)));
        fill(p, ellipse(0, 0.12, 0.44, 0.56), kGold);
        p.setPen(QPen(QColor(150, 96, 20), 0.04));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0.02), 0.24, 0.3);
        glint(p, -0.15, -0.12, 0.18);
        break;
    }
    case 10: // a gambler's dice
        die(p, -0.3, 0.25, 0.85, -14, 5);
        die(p, 0.36, -0.3, 0.7, 18, 3);
        break;
    case 11: { // a boxing glove: "I'll hit you"
        fill(p, star(0.15, -0.1, 0.85, 0.5, 9, -80), kGold);
        QPainterPath glove = ellipse(0.05, -0.15, 0.52, 0.45)
                                 .united(rrect(-0.4, -0.1, 0.8, 0.5, 0.2));
        // The cuff is painted before the glove, whose lower edge then overlaps it.
        fill(p, moved(rrect(-0.35, 0.35, 0.7, 0.35, 0.08), -0.05, 0.0), kPale);
        fill(p, glove, kRed);
        fill(p, ellipse(-0.38, 0.02, 0.18, 0.26), kRed, gLine * 0.8);
        glint(p, 0.15, -0.35, 0.2);
        break;
    }
    case 12: { // a four-leaf clover
        fill(p, stroke(QPainterPath([] { QPainterPath s; s.moveTo(0, 0); s.quadTo(0.2, 0.5, 0.45, 0.8); return s; }()), 0.1), kGreen);
        QPainterPath clover;
        for (int k = 0; k < 4; ++k) {
            // Each heart is shrunk, pushed outwards and then turned. Its tip ends at 0.42 * 0.82 -
            // 0.36, about -0.016, next to the centre, so the four leaves meet at the stem.
            QTransform t;
            t.rotate(45 + 90 * k);
            t.translate(0, -0.36);
            t.scale(0.82, 0.82);
            clover = clover.united(t.map(heart()));
        }
        fill(p, clover, ink(QColor(64, 176, 72)));
        p.setPen(QPen(QColor(30, 100, 40), 0.03));
        for (int k = 0; k < 4; ++k) {
            // The veins need 90 degrees less than the leaves: a leaf points up before it is
            // turned, whereas angle 0 of the cosine and sine points right.
            const qreal a = qDegreesToRadians(45.0 + 90 * k - 90);
            p.drawLine(QPointF(0, 0), QPointF(0.5 * qCos(a), 0.5 * qSin(a)));
        }
        break;
    }
    case 13: { // a vampire's fang with a drop of blood
        QPainterPath fang;
        fang.moveTo(-0.38, -0.58);
        fang.lineTo(0.4, -0.58);
        fang.cubicTo(0.4, 0.0, 0.25, 0.45, -0.05, 0.78);
        fang.cubicTo(-0.08, 0.3, -0.38, 0.0, -0.38, -0.58);
        fang.closeSubpath();
        fill(p, fang, ink(QColor(240, 236, 222)));
        // The gum reaches from -0.8 to -0.5 and hides the straight top edge of the fang at -0.58.
        fill(p, rrect(-0.6, -0.8, 1.2, 0.3, 0.14), ink(QColor(170, 50, 70)));
        fill(p, moved(drop(), 0.02, 0.7, 0.12), kRed, gLine * 0.6);
        glint(p, -0.18, -0.3, 0.16, 230);
        break;
    }
    case 14: // a crystal and its copy
        p.setOpacity(0.75);
        gemAt(p, -0.3, -0.3, 0.52, QColor(120, 150, 230));
        // Opacity stays set on the painter, so it must return to 1 or the front crystal would be
        // see-through as well.
        p.setOpacity(1);
        gemAt(p, 0.25, -0.02, 0.6, QColor(70, 110, 240));
        break;
    case 15: { // a short paw
        QPainterPath paw = ellipse(0, 0.28, 0.42, 0.34);
        paw = paw.united(ellipse(-0.52, -0.12, 0.15, 0.2))
                  .united(ellipse(-0.2, -0.42, 0.16, 0.21))
                  .united(ellipse(0.2, -0.42, 0.16, 0.21))
                  .united(ellipse(0.52, -0.12, 0.15, 0.2));
        fill(p, paw, kPale);
        break;
    }
    case 16: { // a devil's trident
        fill(p, stroke(line(0, -0.35, 0, 0.85), 0.12), kWood);
        QPainterPath fork;
        fork.moveTo(-0.5, -0.7);
        fork.lineTo(-0.5, -0.3);
        fork.quadTo(-0.5, -0.12, 0, -0.12);
        fork.quadTo(0.5, -0.12, 0.5, -0.3);
        fork.lineTo(0.5, -0.7);
        QPainterPath t = stroke(fork, 0.12, Qt::FlatCap).united(stroke(line(0, -0.12, 0, -0.75), 0.12, Qt::FlatCap));
        // The barbs start at -0.68, just inside the prongs that end at -0.7 or above, so the union
        // has no gap. At 0.26 they are about twice as wide as the 0.12 prongs.
        for (qreal x : {-0.5, 0.0, 0.5}) t = t.united(poly({{x - 0.13, -0.68}, {x, -0.9}, {x + 0.13, -0.68}}));
        fill(p, t, kGold);
        break;
    }
    case 17: { // a magnet pulling a crystal
        p.save();
        p.rotate(-35);
        QPainterPath arc;
        const QRectF r(-0.42, -0.6, 0.84, 0.84);
        arc.moveTo(-0.42, 0.3);
        arc.lineTo(-0.42, -0.18);
        // A negative sweep runs clockwise, here from the left over the top to the right. The box
        // is centred at y = -0.18, the height where the left leg ends, so leg and bow meet without
        // a step.
        arc.arcTo(r, 180, -180);
        arc.lineTo(0.42, 0.3);
        fill(p, stroke(arc, 0.32, Qt::FlatCap), kRed);
        // The pole caps match the band exactly: it is 0.32 wide around x = -0.42 and 0.42, hence
        // -0.58 to -0.26 and 0.26 to 0.58. They reach y = 0.32, past the flat ends at 0.3.
        fill(p, rrect(-0.58, 0.12, 0.32, 0.2, 0.02), kSilver);
        fill(p, rrect(0.26, 0.12, 0.32, 0.2, 0.02), kSilver);
        p.restore();
        gemAt(p, 0.3, 0.52, 0.26, QColor(80, 130, 245));
        p.setPen(QPen(QColor(255, 255, 255, 180), 0.04, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(-0.1, 0.05, 0.4, 0.4), 120 * 16, 60 * 16);
        break;
    }
    case 18: { // a radar screen with a crystal blip
        fill(p, ellipse(0, 0, 0.78, 0.78), ink(QColor(30, 90, 70)));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 240, 170, 180), 0.035));
        for (qreal r : {0.25, 0.5}) p.drawEllipse(QPointF(0, 0), r, r);
        p.drawLine(QPointF(-0.78, 0), QPointF(0.78, 0));
        p.drawLine(QPointF(0, -0.78), QPointF(0, 0.78));
        // A conical gradient runs counter-clockwise from its start angle. It is brightest at 60
        // degrees and clear after a quarter turn, at 150; the beam line drawn below uses the same
        // 60 degrees, so change both together.
        QConicalGradient sweep(QPointF(0, 0), 60);
        sweep.setColorAt(0, QColor(140, 255, 180, 200));
        sweep.setColorAt(0.25, QColor(140, 255, 180, 0));
        sweep.setColorAt(1, QColor(140, 255, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sweep);
        p.drawEllipse(QPointF(0, 0), 0.76, 0.76);
        p.setPen(QPen(QColor(200, 255, 220), 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(0.76 * qCos(qDegreesToRadians(60.0)), -0.76 * qSin(qDegreesToRadians(60.0))));
        gemAt(p, -0.3, -0.28, 0.14, QColor(120, 170, 255));
        dot(p, 0.4, 0.25, 0.05, QColor(200, 255, 210));
        break;
    }
    case 19: { // a baby's dummy
        p.save();
        p.rotate(-30);
        fill(p, stroke(ellipse(0, -0.48, 0.26, 0.26), 0.1), kGold);
        fill(p, ellipse(0, 0.25, 0.22, 0.32), ink(QColor(240, 200, 130)));
        QPainterPath guard = ellipse(-0.32, -0.05, 0.32, 0.22).united(ellipse(0.32, -0.05, 0.32, 0.22));
        fill(p, guard, ink(QColor(120, 200, 240)));
        fill(p, ellipse(0, -0.08, 0.16, 0.14), kPale, gLine * 0.7);
        p.restore();
        break;
    }
    case 20: // a favourite's heart
        fill(p, moved(heart(), 0, 0.08, 1.45), ink(QColor(226, 50, 90)));
        glint(p, -0.3, -0.3, 0.22);
        sparkle(p, 0.55, -0.6, 0.15);
        break;
    case 21: { // an oil can
        fill(p, stroke(line(0.3, -0.15, 0.85, -0.58), 0.1), kSteel);
        QPainterPath can;
        can.moveTo(-0.55, 0.6);
        can.lineTo(0.45, 0.6);
        can.lineTo(0.35, -0.15);
        can.quadTo(0, -0.35, -0.45, -0.15);
        can.closeSubpath();
        // Handle and spout are painted before the can, which covers the ends where they join it.
        fill(p, stroke([] { QPainterPath h; h.moveTo(-0.5, 0.0); h.cubicTo(-0.95, -0.1, -0.9, 0.5, -0.52, 0.45); return h; }(), 0.09), kSteel);
        fill(p, can, kSilver);
        fill(p, rrect(-0.14, -0.42, 0.28, 0.18, 0.04), kSteel);
        fill(p, rrect(-0.5, 0.15, 0.9, 0.22, 0.02), ink(QColor(230, 180, 40)), gLine * 0.6);
        fill(p, moved(drop(), 0.86, -0.32, 0.1), ink(QColor(220, 170, 40)), gLine * 0.6);
        break;
    }
    case 22: { // a voodoo hammer
        p.save();
        p.rotate(-35);
        fill(p, rrect(-0.08, -0.25, 0.16, 1.08, 0.06), kWood);
        for (qreal y : {0.35, 0.5, 0.65}) fill(p, rrect(-0.11, y, 0.22, 0.07, 0.02), ink(QColor(150, 60, 200)), gLine * 0.5);
        fill(p, rrect(-0.55, -0.62, 1.1, 0.42, 0.08), kSteel);
        fill(p, rrect(-0.62, -0.66, 0.16, 0.5, 0.05), kSilver);
        fill(p, rrect(0.46, -0.66, 0.16, 0.5, 0.05), kSilver);
        p.restore();
        dot(p, -0.25, -0.35, 0.05, QColor(255, 255, 255, 170));
        break;
    }
    case 23: { // a wise elephant in spectacles
        const Ink grey = ink(QColor(150, 154, 170));
        fill(p, ellipse(-0.55, -0.08, 0.34, 0.44), grey);
        fill(p, ellipse(0.55, -0.08, 0.34, 0.44), grey);
        QPainterPath trunk;
        trunk.moveTo(0, -0.05);
        trunk.cubicTo(0.02, 0.45, -0.05, 0.7, 0.22, 0.78);
        // Uniting the trunk with the head lets both share one outline and one gradient; filled
        // separately, a line would run across the face.
        QPainterPath head = ellipse(0, -0.2, 0.4, 0.44).united(stroke(trunk, 0.24));
        fill(p, head, grey);
        fill(p, poly({{-0.2, 0.1}, {-0.3, 0.45}, {-0.12, 0.18}}), kPale, gLine * 0.6);
        fill(p, poly({{0.2, 0.1}, {0.3, 0.45}, {0.12, 0.18}}), kPale, gLine * 0.6);
        p.setBrush(QColor(220, 240, 255, 120));
        p.setPen(QPen(kGold.base.darker(130), 0.045));
        p.drawEllipse(QPointF(-0.16, -0.25), 0.13, 0.13);
        p.drawEllipse(QPointF(0.16, -0.25), 0.13, 0.13);
        dot(p, -0.16, -0.25, 0.045, kOutline);
        dot(p, 0.16, -0.25, 0.045, kOutline);
        break;
    }
    case 24: { // turning inside out: two chasing arrows
        QPainterPath both;
        for (int k = 0; k < 2; ++k) {
            QPainterPath arc;
            const QRectF r(-0.56, -0.56, 1.12, 1.12);
            // The two arrows start at 20 and 200 degrees and cover 120 each, which leaves gaps of
            // 60 degrees for the arrowheads.
            const qreal a0 = 20 + 180 * k;
            arc.arcMoveTo(r, a0);
            arc.arcTo(r, a0, 120);
            QPainterPath one = stroke(arc, 0.2, Qt::FlatCap);
            const qreal a = qDegreesToRadians(a0 + 120);
            const QPointF tip(0.56 * qCos(a), -0.56 * qSin(a));
            // Directions at the end of the arc in coordinates with y down: tang points along the
            // counter-clockwise travel, norm away from the centre. The head is 0.48 wide on a band
            // of 0.2 and sticks out 0.3 beyond the arc's end.
            const QPointF tang(-qSin(a), -qCos(a));
            const QPointF norm(qCos(a), -qSin(a));
            one = one.united(poly({tip + norm * 0.24, tip + tang * 0.3, tip - norm * 0.24}));
            both = both.united(one);
        }
        fill(p, both, ink(QColor(250, 220, 110)));
        fill(p, ellipse(0, 0, 0.16, 0.16), kPale, gLine * 0.7);
        break;
    }
    case 25: { // an attacker's sword
        p.save();
        p.rotate(40);
        fill(p, poly({{-0.1, 0.38}, {-0.1, -0.6}, {0, -0.85}, {0.1, -0.6}, {0.1, 0.38}}), kSilver);
        fill(p, rrect(-0.38, 0.38, 0.76, 0.12, 0.05), kGold);
        fill(p, rrect(-0.07, 0.5, 0.14, 0.3, 0.03), kWood);
        fill(p, ellipse(0, 0.86, 0.1, 0.1), kGold, gLine * 0.7);
        p.restore();
        break;
    }
    case 26: { // a half-invisible ghost
        QPainterPath g;
        g.moveTo(-0.5, 0.7);
        g.lineTo(-0.5, -0.2);
        g.cubicTo(-0.5, -0.9, 0.5, -0.9, 0.5, -0.2);
        g.lineTo(0.5, 0.7);
        for (int k = 0; k < 4; ++k) {
            // Each round adds one wave of the hem, 0.25 wide, going left from x = 0.5. Four waves
            // end at x = -0.5, right above or below the starting point, so closing the path adds
            // just a short vertical edge.
            const qreal x0 = 0.5 - k * 0.25;
            g.quadTo(x0 - 0.06, 0.5, x0 - 0.125, 0.6);
            g.quadTo(x0 - 0.19, 0.72, x0 - 0.25, 0.6);
        }
        g.closeSubpath();
        p.setOpacity(0.7);
        QLinearGradient gr(0, -0.7, 0, 0.7);
        gr.setColorAt(0, QColor(250, 250, 255));
        gr.setColorAt(1, QColor(250, 250, 255, 60));
        p.setBrush(gr);
        p.setPen(QPen(kOutline, gLine, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(g);
        // The eyes and mouth are meant to be solid, so the body's opacity has to be undone first.
        p.setOpacity(1);
        dot(p, -0.17, -0.22, 0.09, kOutline);
        dot(p, 0.17, -0.22, 0.09, kOutline);
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(0, 0.05), 0.08, 0.12);
        break;
    }
    case 27: { // an hourglass: rolling back time
        QPainterPath glass = poly({{-0.4, -0.6}, {0.4, -0.6}, {0.06, 0}, {0.4, 0.6}, {-0.4, 0.6}, {-0.06, 0}});
        p.setBrush(QColor(230, 240, 255, 150));
        p.setPen(QPen(kOutline, gLine));
        p.drawPath(glass);
        fill(p, poly({{-0.18, -0.3}, {0.18, -0.3}, {0, -0.05}}), kGold, gLine * 0.4);
        fill(p, poly({{0, 0.28}, {0.3, 0.56}, {-0.3, 0.56}}), kGold, gLine * 0.4);
        // The wooden plates come last and cover the flat ends of the glass at -0.6 and 0.6.
        fill(p, rrect(-0.55, -0.78, 1.1, 0.18, 0.06), kWood);
        fill(p, rrect(-0.55, 0.6, 1.1, 0.18, 0.06), kWood);
        break;
    }
    case 28: { // the mouth of a tunnel with rails
        QPainterPath arch;
        arch.moveTo(-0.78, 0.7);
        arch.lineTo(-0.78, -0.05);
        // The box is centred at y = -0.83 + 0.78 = -0.05, where the left wall ends, so the vault
        // continues the wall smoothly. The hole's box is centred at the same height, which keeps
        // the stone ring equally thick all round.
        arch.arcTo(QRectF(-0.78, -0.83, 1.56, 1.56), 180, -180);
        arch.lineTo(0.78, 0.7);
        arch.closeSubpath();
        fill(p, arch, ink(QColor(170, 160, 150)));
        QPainterPath hole;
        hole.moveTo(-0.5, 0.7);
        hole.lineTo(-0.5, -0.05);
        hole.arcTo(QRectF(-0.5, -0.55, 1.0, 1.0), 180, -180);
        hole.lineTo(0.5, 0.7);
        hole.closeSubpath();
        QRadialGradient dark(QPointF(0, 0.1), 0.6);
        dark.setColorAt(0, QColor(0, 0, 0));
        dark.setColorAt(1, QColor(50, 40, 40));
        p.setBrush(dark);
        p.setPen(QPen(kOutline, gLine));
        p.drawPath(hole);
        p.setPen(QPen(QColor(90, 80, 75), 0.035));
        // Six joints, 36 degrees apart, run from the hole's radius of 0.5 to the arch's radius of
        // 0.78. If either radius changes, these numbers must follow.
        for (int a = 0; a <= 180; a += 36) {
            const qreal r = qDegreesToRadians(qreal(a));
            p.drawLine(QPointF(0.5 * qCos(r), -0.05 - 0.5 * qSin(r)), QPointF(0.78 * qCos(r), -0.05 - 0.78 * qSin(r)));
        }
        p.setPen(QPen(QColor(200, 200, 210), 0.05));
        p.drawLine(QPointF(-0.4, 0.7), QPointF(-0.06, 0.12));
        p.drawLine(QPointF(0.4, 0.7), QPointF(0.06, 0.12));
        p.setPen(QPen(QColor(140, 100, 60), 0.04));
        for (qreal y : {0.62, 0.45, 0.32, 0.22}) {
            // The sleepers narrow with the rails towards the vanishing point: half the width is
            // 0.45 at y = 0.62 but 0.17 at y = 0.22, each time a little more than the distance of
            // the rail from the middle.
            const qreal w = 0.1 + (y - 0.12) * 0.7;
            p.drawLine(QPointF(-w, y), QPointF(w, y));
        }
        break;
    }
    case 29: // a single fir on a glade
        fill(p, ellipse(0, 0.68, 0.7, 0.16), ink(QColor(120, 190, 70)));
        treeFir(p, 0, 0.0, 1.05);
        break;
    case 30: { // a builder's house
        fill(p, rrect(-0.5, -0.1, 1.0, 0.78, 0.03), ink(QColor(210, 120, 80)));
        p.setPen(QPen(QColor(150, 70, 50), 0.03));
        for (int row = 0; row < 4; ++row) {
            const qreal y = 0.08 + row * 0.16;
            p.drawLine(QPointF(-0.48, y), QPointF(0.48, y));
        }
        // The roof is painted over the wall's top edge, so the wall needs no exact fit.
        fill(p, poly({{-0.72, -0.05}, {0, -0.72}, {0.72, -0.05}}), ink(QColor(120, 70, 150)));
        fill(p, rrect(-0.34, 0.22, 0.26, 0.46, 0.04), kWood, gLine * 0.7);
        fill(p, rrect(0.1, 0.12, 0.26, 0.24, 0.03), ink(QColor(250, 230, 140)), gLine * 0.7);
        break;
    }
    case 31: { // a scary pumpkin lantern
        const Ink orange = ink(QColor(236, 128, 30));
        fill(p, rrect(-0.06, -0.8, 0.14, 0.26, 0.04), kGreen);
        fill(p, ellipse(-0.28, 0.05, 0.45, 0.6), orange);
        fill(p, ellipse(0.28, 0.05, 0.45, 0.6), orange);
        fill(p, ellipse(0, 0.05, 0.42, 0.64), orange);
        QPainterPath face = poly({{-0.38, -0.2}, {-0.12, -0.2}, {-0.25, -0.42}})
                                .united(poly({{0.38, -0.2}, {0.12, -0.2}, {0.25, -0.42}}));
        QPainterPath mouth;
        mouth.moveTo(-0.48, 0.12);
        mouth.quadTo(0, 0.65, 0.48, 0.12);
        mouth.lineTo(0.3, 0.22);
        mouth.lineTo(0.18, 0.12);
        mouth.lineTo(0.05, 0.25);
        mouth.lineTo(-0.08, 0.12);
        mouth.lineTo(-0.2, 0.24);
        mouth.lineTo(-0.32, 0.12);
        mouth.closeSubpath();
        // Eyes and mouth become one path, so one gradient runs over the whole face as if lit by a
        // single flame.
        face = face.united(mouth);
        fill(p, face, ink(QColor(255, 210, 60)), gLine * 0.7);
        break;
    }
    case 32: { // a healing cross
        fill(p, ellipse(0, 0, 0.72, 0.72), kPale);
        QPainterPath cross = rrect(-0.18, -0.52, 0.36, 1.04, 0.06).united(rrect(-0.52, -0.18, 1.04, 0.36, 0.06));
        fill(p, cross, kGreen);
        sparkle(p, 0.62, -0.62, 0.16);
        sparkle(p, -0.66, 0.6, 0.12);
        break;
    }
    case 33: { // a drill bit
        p.save();
        p.rotate(-25);
        fill(p, rrect(-0.3, -0.85, 0.6, 0.38, 0.06), kSteel);
        QPainterPath cone = poly({{-0.26, -0.47}, {0.26, -0.47}, {0, 0.85}});
        fill(p, cone, kSilver);
        // The grooves are slanted lines from -0.3 to 0.3, wider than the cone at any height; the
        // clip cuts them to its sides. It is set inside the rotation and switched off before the
        // sparks, which lie outside the cone.
        p.setClipPath(cone);
        p.setPen(QPen(QColor(70, 80, 95), 0.07, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 6; ++k) {
            const qreal y = -0.45 + k * 0.22;
            p.drawLine(QPointF(-0.3, y), QPointF(0.3, y + 0.16));
        }
        p.setClipping(false);
        p.restore();
        p.setPen(QPen(QColor(255, 240, 200, 220), 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.35, 0.55), QPointF(0.55, 0.5));
        p.drawLine(QPointF(0.3, 0.72), QPointF(0.5, 0.78));
        break;
    }
    case 34: { // an alarm bell
        QPainterPath bell;
        bell.moveTo(-0.62, 0.45);
        bell.cubicTo(-0.4, 0.3, -0.48, -0.1, -0.4, -0.3);
        bell.cubicTo(-0.3, -0.65, 0.3, -0.65, 0.4, -0.3);
        bell.cubicTo(0.48, -0.1, 0.4, 0.3, 0.62, 0.45);
        bell.closeSubpath();
        fill(p, ellipse(0, 0.52, 0.14, 0.14), kGold);
        fill(p, stroke(ellipse(0, -0.62, 0.1, 0.1), 0.07), kGold, gLine * 0.7);
        // The clapper and the ring at the top are painted earlier so that the bell covers their
        // inner parts.
        fill(p, bell, kGold);
        fill(p, rrect(-0.68, 0.38, 1.36, 0.14, 0.07), kGold);
        glint(p, -0.2, -0.2, 0.2);
        p.setPen(QPen(QColor(255, 245, 200), 0.06, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int side : {-1, 1}) {
            p.drawArc(QRectF(-0.95, -0.6, 1.9, 1.2), side < 0 ? 150 * 16 : 0, 30 * 16);
            // The arcs on the left mirror those on the right. An angle a becomes 180 - a, so 5 to
            // 30 on the right turns into 150 to 175 on the left, which is why the left arc starts
            // at 150 and not at 175.
            p.drawArc(QRectF(-0.82, -0.5, 1.64, 1.0), side < 0 ? 150 * 16 : 5 * 16, 25 * 16);
        }
        break;
    }
    case 35: { // a winged boot
        QPainterPath wing;
        wing.moveTo(-0.2, -0.35);
        wing.cubicTo(-0.5, -0.75, -0.8, -0.7, -0.92, -0.6);
        wing.cubicTo(-0.75, -0.55, -0.75, -0.5, -0.85, -0.42);
        wing.cubicTo(-0.7, -0.38, -0.7, -0.32, -0.78, -0.25);
        wing.cubicTo(-0.55, -0.2, -0.35, -0.2, -0.2, -0.1);
        wing.closeSubpath();
        // The wing goes first; its root at x = -0.2 disappears behind the boot.
        fill(p, wing, ink(QColor(245, 245, 250)));
        QPainterPath boot;
        boot.moveTo(-0.3, -0.7);
        boot.lineTo(0.12, -0.7);
        boot.lineTo(0.14, 0.12);
        boot.cubicTo(0.4, 0.2, 0.72, 0.25, 0.72, 0.5);
        boot.lineTo(0.72, 0.62);
        boot.lineTo(-0.36, 0.62);
        boot.closeSubpath();
        fill(p, boot, ink(QColor(160, 90, 50)));
        fill(p, rrect(-0.4, 0.55, 1.16, 0.14, 0.05), ink(QColor(60, 45, 40)));
        fill(p, rrect(-0.34, -0.78, 0.5, 0.16, 0.04), kGold);
        p.setPen(QPen(QColor(255, 255, 255, 190), 0.05, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {0.1, 0.3}) p.drawLine(QPointF(-0.9, y), QPointF(-0.55, y));
        break;
    }
    case 36: { // a miner's pickaxe and a nugget
        p.save();
        p.rotate(30);
        fill(p, rrect(-0.07, -0.45, 0.14, 1.25, 0.05), kWood);
        QPainterPath head;
        head.moveTo(-0.85, -0.15);
        head.quadTo(0, -0.85, 0.85, -0.15);
        // The way back uses a flatter curve through the same end points, which gives a crescent:
        // the upper edge passes the middle at y = -0.5, the lower one at -0.375, and both ends run
        // out to a point.
        head.quadTo(0, -0.6, -0.85, -0.15);
        head.closeSubpath();
        fill(p, head.united(rrect(-0.13, -0.6, 0.26, 0.2, 0.04)), kSteel);
        p.restore();
        gemAt(p, -0.48, 0.5, 0.2, QColor(90, 130, 250));
        break;
    }
    case 37: // three hooves
        hoofPrint(p, -0.44, 0.3, 0.46, -10);
        hoofPrint(p, 0.44, 0.3, 0.46, 10);
        hoofPrint(p, 0, -0.36, 0.46, 0);
        break;
    case 38: { // devil's horns above a flame
        for (int side : {-1, 1}) {
            QPainterPath horn;
            // side flips the sign of each x, so one description yields both horns. They are
            // painted before the flame, which covers their roots.
            horn.moveTo(0.12 * side, 0.25);
            horn.cubicTo(0.5 * side, 0.2, 0.75 * side, -0.2, 0.62 * side, -0.78);
            horn.cubicTo(0.52 * side, -0.4, 0.38 * side, -0.15, 0.1 * side, -0.12);
            horn.closeSubpath();
            fill(p, horn, ink(QColor(150, 20, 30)));
        }
        QPainterPath flame;
        flame.moveTo(0, -0.5);
        flame.cubicTo(0.2, -0.2, 0.38, 0.05, 0.32, 0.4);
        flame.cubicTo(0.28, 0.7, -0.28, 0.7, -0.32, 0.4);
        flame.cubicTo(-0.36, 0.1, -0.1, 0.0, 0, -0.5);
        flame.closeSubpath();
        fill(p, moved(flame, 0, 0.18), ink(QColor(250, 150, 30)));
        fill(p, moved(flame, 0, 0.38, 0.5), ink(QColor(255, 230, 90)), gLine * 0.6);
        break;
    }
    }
}

// ---------------------------------------------------------------------------
// Pendant body

enum Shape { Circle, Hexagon, Shield, Square, Drop, Octagon, Rhomb, Flower, Oval };

// Returns the outline around the origin, with r as the nominal radius; some shapes go slightly
// beyond it, such as the shield, whose point is at 1.05 r. The caller moves the path into place
// and reads its top edge to attach the chain.
QPainterPath bodyPath(Shape s, qreal r)
{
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
        // The polygon is shrunk to 0.9 and then grown by a band of half-width 0.1 r, so its
        // rounded corners reach exactly r again: 0.9 r + 0.1 r.
        return inner.united(stroke(inner, r * 0.2));
    };
    switch (s) {
    case Circle: p.addEllipse(QPointF(0, 0), r, r); break;
    case Oval: p.addEllipse(QPointF(0, 0), r * 0.86, r * 1.02); break;
    // Starting at angle 0 puts corners at the left and right and a flat side on top, where the
    // chain is attached. The octagon gets its flat top from 22.5 degrees, while the rhomb's 90
    // puts a corner at the top.
    case Hexagon: p = regular(6, 0); break;
    case Octagon: p = regular(8, 22.5); break;
    case Rhomb: p = QTransform::fromScale(0.92, 1.08).map(regular(4, 90)); break;
    case Square: p.addRoundedRect(QRectF(-r * 0.9, -r * 0.9, r * 1.8, r * 1.8), r * 0.28, r * 0.28); break;
    case Shield:
        p.moveTo(-r * 0.92, -r * 0.85);
        p.quadTo(0, -r * 1.08, r * 0.92, -r * 0.85);
        p.cubicTo(r * 0.95, r * 0.2, r * 0.55, r * 0.75, 0, r * 1.05);
        p.cubicTo(-r * 0.55, r * 0.75, -r * 0.95, r * 0.2, -r * 0.92, -r * 0.85);
        p.closeSubpath();
        break;
    // drop() has its tip up; the negative y scale turns it over, so the chain holds the round end
    // and the tip hangs down.
    case Drop: p = QTransform::fromScale(r * 1.05, -r * 1.02).map(drop()).translated(0, r * 0.02); break;
    case Flower:
        for (int i = 0; i < 8; ++i) {
            // Petal centres lie 0.74 r out with a radius of 0.3 r, so they reach 1.04 r. The disc
            // of 0.82 r added afterwards closes the holes between them. The offset of 22.5 degrees
            // leaves a notch rather than a petal at the top.
            const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
            p = p.united(ellipse(r * 0.74 * qCos(a), r * 0.74 * qSin(a), r * 0.3, r * 0.3));
        }
        p = p.united(ellipse(0, 0, r * 0.82, r * 0.82));
        break;
    }
    // Removes leftover inner edges, so the outline pen follows just the outer border.
    return p.simplified();
}

// Look of one medallion. The position in kPendants is the id that sym() and the file name use, so
// the table, the cases in sym() and the count of 39 in main() must be extended together and in the
// same order.
struct Pendant {
    // HSV hue in degrees, 0 to 359; it colours both the body and the backdrop.
    int hue;
    // HSV saturation of the middle tone, 0 to 255. pendant() derives the lighter and darker tones
    // from it by adding and subtracting.
    int sat;
    Shape shape;
};

// Hue and outline are chosen so neighbours in the list never look alike
// and each symbol contrasts with its body.
const Pendant kPendants[39] = {
    {195, 150, Circle},  {28, 170, Hexagon}, {285, 150, Octagon}, {215, 120, Shield},  {165, 140, Circle},
    {95, 90, Flower},    {140, 150, Rhomb},  {20, 120, Oval},     {320, 120, Square},  {40, 80, Hexagon},
    {250, 140, Drop},    {180, 150, Octagon}, {50, 150, Flower},  {0, 190, Drop},     {225, 110, Circle},
    {30, 200, Shield},   {355, 210, Hexagon}, {275, 180, Square}, {120, 120, Circle},  {300, 100, Oval},
    {330, 130, Flower},  {205, 170, Rhomb},  {265, 150, Shield},  {100, 100, Octagon}, {235, 170, Hexagon},
    {10, 170, Rhomb},    {205, 60, Drop},    {35, 160, Circle},   {200, 110, Square},  {60, 120, Drop},
    {185, 100, Shield},  {285, 170, Oval},   {340, 150, Circle},  {15, 90, Octagon},   {225, 180, Flower},
    {190, 170, Shield},  {25, 140, Square},  {70, 150, Hexagon},  {0, 100, Circle},
};

// In pixels of the 180 by 180 picture. The body sits left of and below the middle, which leaves
// room for the chain above and for the number at the right.
const QPointF kBodyCentre(84, 98);
const qreal kBodyRadius = 58;

// Covers the whole picture, which the RGB32 images need: QImage does not clear its memory on
// creation. Draw it first. Only the hue of tint counts; its saturation and brightness are ignored.
void background(QPainter &p, int w, int h, QColor tint)
{
    // The glow sits up and left of the middle. In a square picture the bottom right corner is 0.82
    // of the width away, just beyond the radius of 0.8, so it gets the darkest colour in full.
    QRadialGradient g(QPointF(w * 0.42, h * 0.42), qMax(w, h) * 0.8);
    g.setColorAt(0, QColor::fromHsv(tint.hsvHue(), 60, 78));
    g.setColorAt(0.6, QColor::fromHsv(tint.hsvHue(), 50, 40));
    g.setColorAt(1, QColor(12, 12, 16));
    p.fillRect(QRect(0, 0, w, h), g);
}

void chainLink(QPainter &p, QPointF c, qreal rx, qreal ry, qreal w)
{
    p.setBrush(Qt::NoBrush);
    // The dark ring is drawn 2.4 wider than the gold one that follows on the same ellipse, which
    // leaves an edge of 1.2 on both the outer and the inner side.
    p.setPen(QPen(kOutline, w + 2.4));
    p.drawEllipse(c, rx, ry);
    QLinearGradient g(c - QPointF(rx, ry), c + QPointF(rx, ry));
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(1, QColor(170, 110, 30));
    p.setPen(QPen(QBrush(g), w));
    p.drawEllipse(c, rx, ry);
}

// Builds the picture in layers, each partly covering the one before: backdrop, chain, shadow,
// body, bevel, bail, symbol, gloss. The id indexes the table directly and must be from 0 to 38.
QImage pendant(int id)
{
    const Pendant &d = kPendants[id];
    QImage img(180, 180, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    background(p, 180, 180, QColor::fromHsv(d.hue, 100, 100));

    const QPainterPath body = bodyPath(d.shape, kBodyRadius).translated(kBodyCentre);
    // The shapes differ in height, so ring and bail are placed from the real top edge instead of
    // the radius. For the circle it is 98 - 58 = 40, which puts the ring's centre at y = 28 and
    // the bail from 34 to 47, across the joint.
    const qreal top = body.boundingRect().top();

    // Chain: the links run off the top edge so the pendant looks hung.
    chainLink(p, QPointF(kBodyCentre.x(), -2), 5, 9, 3.2);
    chainLink(p, QPointF(kBodyCentre.x(), top - 12), 9, 8, 3.6);

    // Soft shadow down-right also keeps the corner under the resale number dark.
    for (int k = 3; k >= 1; --k) {
        // Three translucent copies, shifted by (9, 10), (7, 8) and (5, 6), darken each other where
        // they overlap. The shadow is therefore deepest near the body and fades outwards in steps.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawPath(body.translated(3 + k * 2, 4 + k * 2));
    }

    // The clamps keep the saturation in the range fromHsv() accepts. The row with 80 would
    // otherwise give -10 for the light tone.
    const QColor light = QColor::fromHsv(d.hue, qMax(0, d.sat - 90), 255);
    const QColor mid = QColor::fromHsv(d.hue, d.sat, 200);
    const QColor dark = QColor::fromHsv(d.hue, qMin(255, d.sat + 40), 70);
    const QColor rim = QColor::fromHsv(d.hue, qMin(255, d.sat + 20), 110);
    // The third argument is the focal point: the lightest spot lies up and left of the centre
    // while the dark rim stays centred on the body. It is about 34 pixels off, well inside the
    // gradient's radius of 72.5.
    QRadialGradient g(kBodyCentre, kBodyRadius * 1.25, kBodyCentre + QPointF(-22, -26));
    g.setColorAt(0, light);
    g.setColorAt(0.45, mid);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(kOutline, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);

    // An inner bevel makes the body read as a raised, cast medallion.
    QTransform in;
    // Shifts the centre to the origin, scales and shifts back, so the outline shrinks around the
    // body's centre and not around the picture's corner.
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
    // Applying the same transform to the face again gives an inner line at 0.84 * 0.84, about 0.71
    // of the body's size.
    p.drawPath(in.map(face));

    // Bail joining the chain ring to the body.
    p.setPen(QPen(kOutline, 1.6));
    QLinearGradient bg(kBodyCentre.x() - 8, 0, kBodyCentre.x() + 8, 0);
    bg.setColorAt(0, QColor(255, 230, 150));
    bg.setColorAt(1, QColor(160, 100, 30));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(kBodyCentre.x() - 8, top - 6, 16, 13), 4, 4);

    p.save();
    p.translate(kBodyCentre);
    // One symbol unit becomes 40 pixels, so a symbol reaching from -1 to 1 is 80 pixels wide on a
    // body of about 116.
    p.scale(40, 40);
    // gLine is shared, so it is set before each symbol; at this scale 0.07 gives outlines of 2.8
    // pixels. The value stays set afterwards, which does not affect guilds, bags, coins or icons,
    // since they pass their own widths.
    gLine = 0.07;
    sym(p, id);
    p.restore();

    // Gloss on the upper left, away from the resale number.
    QRadialGradient gl(kBodyCentre + QPointF(-26, -30), 30);
    gl.setColorAt(0, QColor(255, 255, 255, 90));
    gl.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    // Drawn after the symbol so that the shine lies over it too. Filling the body's path keeps the
    // light from spilling onto the backdrop.
    p.drawPath(body);
    return img;
}

// ---------------------------------------------------------------------------
// Guild emblems

QPainterPath shieldPath(qreal cx, qreal top, qreal w, qreal h)
{
    QPainterPath s;
    // cx is the middle, top the upper edge, and the point is at top + h. shieldPath(30, 8, 40, 46)
    // covers x from 10 to 50 and y from 8 to 54.
    s.moveTo(cx - w / 2, top);
    s.lineTo(cx + w / 2, top);
    s.cubicTo(cx + w / 2, top + h * 0.55, cx + w * 0.3, top + h * 0.8, cx, top + h);
    s.cubicTo(cx - w * 0.3, top + h * 0.8, cx - w / 2, top + h * 0.55, cx - w / 2, top);
    s.closeSubpath();
    return s;
}

// The coordinates grow with s, but lw is a pixel width and does not. The neck goes first, the sack
// covers its lower part, and the red tie then hides the joint.
void moneyBag(QPainter &p, qreal cx, qreal cy, qreal s, qreal lw)
{
    QPainterPath bag;
    bag.moveTo(cx - 0.22 * s, cy - 0.42 * s);
    bag.cubicTo(cx - 0.9 * s, cy + 0.0 * s, cx - 0.85 * s, cy + 0.62 * s, cx, cy + 0.62 * s);
    bag.cubicTo(cx + 0.85 * s, cy + 0.62 * s, cx + 0.9 * s, cy + 0.0 * s, cx + 0.22 * s, cy - 0.42 * s);
    bag.closeSubpath();
    QPainterPath neck = ellipse(cx - 0.16 * s, cy - 0.6 * s, 0.16 * s, 0.14 * s).united(ellipse(cx + 0.16 * s, cy - 0.6 * s, 0.16 * s, 0.14 * s));
    fill(p, neck, kGold, lw);
    fill(p, bag, kGold, lw);
    fill(p, rrect(cx - 0.3 * s, cy - 0.48 * s, 0.6 * s, 0.12 * s, 0.04 * s), kRed, lw * 0.8);
    fill(p, ellipse(cx, cy + 0.16 * s, 0.24 * s, 0.24 * s), ink(QColor(250, 210, 90)), lw * 0.8);
    fill(p, star(cx, cy + 0.16 * s, 0.14 * s, 0.06 * s), ink(QColor(200, 130, 20)), lw * 0.4);
    glint(p, cx - 0.3 * s, cy - 0.05 * s, 0.18 * s);
}

// Ids 0 and 1 have emblems of their own; any other id gets the third one.
QImage guild(int id)
{
    QImage img(60, 60, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    background(p, 60, 60, QColor(90, 90, 110));
    const QPainterPath sh = shieldPath(30, 8, 40, 46);
    const qreal lw = 1.6;
    if (id == 0) {
        // Nothing on the shield: the player belongs to no guild.
        fill(p, sh, ink(QColor(128, 130, 138)), lw);
        p.setPen(QPen(QColor(90, 92, 100), 1.2));
        p.setBrush(Qt::NoBrush);
        // The inner line is a shield centred on the origin, since moved() scales around it. Shrunk
        // to 0.78 and shifted to (30, 31), the middle of the large shield, it runs from about y =
        // 13 to 49 and keeps clear of the border.
        p.drawPath(moved(shieldPath(0, -23, 40, 46), 30, 31, 0.78));
        glint(p, 22, 18, 8, 90);
    } else if (id == 1) {
        fill(p, sh, ink(QColor(40, 90, 190)), lw);
        p.save();
        // The chevron reaches from x = 8 to 52, beyond the shield's 10 to 50, and the clip trims
        // it. It also covers the inner half of the border, so the border is drawn again after the
        // restore.
        p.setClipPath(sh);
        QPainterPath chevron = poly({{8, 40}, {30, 20}, {52, 40}, {52, 50}, {30, 30}, {8, 50}});
        fill(p, chevron, ink(QColor(210, 50, 50)), 1.0);
        p.restore();
        p.setPen(QPen(kOutline, lw));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sh);
        fill(p, star(30, 19, 8, 3.4), ink(QColor(250, 235, 180)), 1.0);
        glint(p, 20, 16, 7, 110);
    } else {
        fill(p, sh, ink(QColor(200, 150, 40)), lw);
        p.setPen(QPen(QColor(120, 80, 10), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(moved(shieldPath(0, -23, 40, 46), 30, 31, 0.82));
        moneyBag(p, 30, 33, 20, 1.2);
        // The crown ends at y = 10, two pixels below the shield's upper edge, so it seems to sit
        // on it; it must be painted after the shield.
        QPainterPath crown = poly({{20, 10}, {20, 2}, {25, 6}, {30, 0}, {35, 6}, {40, 2}, {40, 10}});
        fill(p, crown, ink(QColor(255, 205, 60)), 1.2);
        dot(p, 30, 6.5, 1.4, QColor(220, 40, 60));
    }
    return img;
}

// ---------------------------------------------------------------------------
// Bags: the same frame, clearly different sizes

const Ink kLeather = ink(QColor(150, 92, 48));
const Ink kLeatherDark = ink(QColor(110, 64, 34));

void buckle(QPainter &p, qreal x, qreal y, qreal w)
{
    p.setPen(QPen(kOutline, 1.6));
    p.setBrush(Qt::NoBrush);
    // The frame is a stroked square, so its middle stays open and shows the strap behind. w is
    // measured along the middle of the band: with 14 the buckle is 17.2 wide outside, with an
    // opening of 10.8.
    fill(p, stroke(rrect(x - w / 2, y - w / 2, w, w, 2), 3.2), kGold, 1.4);
}

void stitches(QPainter &p, const QPainterPath &path)
{
    QPen pen(QColor(240, 210, 150, 200), 1.3, Qt::DashLine, Qt::RoundCap);
    // Dash lengths count in pen widths, so 2.5 at a pen of 1.3 means 3.25 pixels of thread
    // followed by an equal step. Changing the pen width changes the stitch length as well.
    pen.setDashPattern({2.5, 2.5});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The id must be 0, 1 or 2, because it indexes shadowW before the branches are reached.
QImage bag(int id)
{
    QImage img(180, 180, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    background(p, 180, 180, QColor(150, 110, 70));
    const qreal lw = 3.0;

    // Ground shadow scaled with the bag so the size difference reads at a glance.
    const qreal shadowW[] = {70, 52, 34};
    QRadialGradient sg(QPointF(90, 160), shadowW[id]);
    sg.setColorAt(0, QColor(0, 0, 0, 140));
    sg.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    // The ellipse is as wide as the gradient but flattened to 22 %: for the backpack 140 pixels
    // wide and about 31 high.
    p.drawEllipse(QPointF(90, 160), shadowW[id], shadowW[id] * 0.22);

    if (id == 0) { // a big backpack
        fill(p, stroke(QPainterPath([] { QPainterPath h; h.moveTo(70, 30); h.cubicTo(72, 6, 108, 6, 110, 30); return h; }()), 7), kLeatherDark, lw);
        fill(p, rrect(34, 24, 112, 138, 26), kLeather, lw);
        // The seam is the body's rectangle moved in by 7 pixels on each side, with the corner
        // radius reduced to match. The flap drawn later covers its upper part.
        stitches(p, rrect(41, 31, 98, 124, 20));
        fill(p, rrect(24, 70, 16, 70, 7), kLeatherDark, lw);
        fill(p, rrect(140, 70, 16, 70, 7), kLeatherDark, lw);
        QPainterPath flap;
        flap.moveTo(38, 44);
        flap.cubicTo(40, 26, 140, 26, 142, 44);
        flap.lineTo(142, 76);
        flap.cubicTo(120, 92, 60, 92, 38, 76);
        flap.closeSubpath();
        fill(p, flap, kLeatherDark, lw);
        fill(p, rrect(54, 100, 72, 50, 12), kLeatherDark, lw);
        stitches(p, rrect(59, 105, 62, 40, 9));
        // The strap goes over both flap and pocket, and the buckle after it, so the parts look
        // fastened together.
        fill(p, rrect(84, 76, 12, 30, 3), ink(QColor(80, 46, 26)), 2);
        buckle(p, 90, 100, 14);
        glint(p, 62, 48, 22, 90);
    } else if (id == 1) { // a middle satchel
        QPainterPath handle;
        handle.moveTo(62, 80);
        handle.cubicTo(62, 34, 118, 34, 118, 80);
        fill(p, stroke(handle, 7), kLeatherDark, lw);
        // The handle ends at y = 80, while the body starts at 72 and is painted over it, so the
        // ends look sewn in.
        fill(p, rrect(40, 72, 100, 82, 18), kLeather, lw);
        stitches(p, rrect(46, 78, 88, 70, 13));
        QPainterPath flap;
        flap.moveTo(40, 92);
        flap.cubicTo(40, 70, 140, 70, 140, 92);
        flap.lineTo(140, 108);
        flap.cubicTo(110, 124, 70, 124, 40, 108);
        flap.closeSubpath();
        fill(p, flap, kLeatherDark, lw);
        buckle(p, 90, 116, 13);
        glint(p, 62, 96, 18, 90);
    } else { // a small pouch with a drawstring
        QPainterPath pouch;
        pouch.moveTo(78, 112);
        pouch.cubicTo(50, 124, 52, 162, 90, 162);
        pouch.cubicTo(128, 162, 130, 124, 102, 112);
        pouch.closeSubpath();
        fill(p, pouch, kLeather, lw);
        QPainterPath top;
        top.moveTo(78, 112);
        top.cubicTo(70, 96, 78, 94, 84, 104);
        top.lineTo(96, 104);
        top.cubicTo(102, 94, 110, 96, 102, 112);
        top.closeSubpath();
        fill(p, top, kLeather, 2.4);
        // The band lies from y = 106 to 114 and covers the line at 112 where the pouch and its
        // gathered top meet.
        fill(p, rrect(76, 106, 28, 8, 4), kLeatherDark, 2.2);
        QPainterPath string;
        string.moveTo(98, 110);
        string.cubicTo(112, 118, 116, 128, 110, 136);
        fill(p, stroke(string, 3), kGold, 1.2);
        dot(p, 110, 137, 3.2, QColor(200, 150, 40));
        glint(p, 78, 128, 12, 90);
    }
    return img;
}

// ---------------------------------------------------------------------------
// Coins and crystals

void coin(QPainter &p, QPointF c, qreal r, qreal lw, bool emboss)
{
    // The gradient is a fifth larger than the coin, so the edge does not reach the darkest colour;
    // the focal point puts the shine at the upper left. Sizes derive from r, but lw is absolute
    // and should be chosen for the size of the picture.
    QRadialGradient g(c, r * 1.2, c + QPointF(-r * 0.4, -r * 0.45));
    g.setColorAt(0, QColor(255, 240, 160));
    g.setColorAt(0.5, QColor(236, 178, 40));
    g.setColorAt(1, QColor(160, 100, 10));
    p.setBrush(g);
    p.setPen(QPen(QColor(70, 40, 10), lw));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 95, 15), lw * 0.8));
    p.drawEllipse(c, r * 0.76, r * 0.76);
    if (emboss) {
        p.setPen(QPen(QColor(130, 80, 10), lw * 0.6));
        p.setBrush(QColor(250, 210, 90));
        p.drawPath(star(c.x(), c.y(), r * 0.45, r * 0.2));
    }
}

// A lying coin: c is the centre of the upper face, and the side reaches depth pixels further down.
// The side is painted first, so the face covers its upper part.
void coinEdge(QPainter &p, QPointF c, qreal rx, qreal ry, qreal depth, qreal lw)
{
    QPainterPath side;
    side.addEllipse(c + QPointF(0, depth), rx, ry);
    side.addRect(QRectF(c.x() - rx, c.y(), 2 * rx, depth));
    side = side.simplified();
    p.setPen(QPen(QColor(70, 40, 10), lw));
    p.setBrush(QColor(180, 120, 20));
    p.drawPath(side);
    QRadialGradient g(c, rx, c + QPointF(-rx * 0.4, -ry * 0.5));
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(1, QColor(220, 160, 30));
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
}

QImage goldCoins()
{
    QImage img(65, 65, QImage::Format_ARGB32);
    // A new image holds arbitrary memory, and nothing here paints the whole area. Without this
    // step the space around the coins would not be transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A short stack behind a standing coin says "money", not "medal".
    coinEdge(p, QPointF(44, 50), 16, 7, 6, 1.4);
    // The stack is built from the bottom up, 7 pixels per coin, so each face is partly covered by
    // the next side. The lowest coin ends at 50 + 6 + 7 = 63, still inside the 65 pixels apart
    // from a little outline.
    coinEdge(p, QPointF(44, 43), 16, 7, 6, 1.4);
    coinEdge(p, QPointF(45, 36), 16, 7, 6, 1.4);
    coin(p, QPointF(26, 34), 21, 1.8, true);
    glint(p, 19, 26, 8, 200);
    sparkle(p, 54, 19, 6);
    return img;
}

QImage crystal()
{
    QImage img(65, 65, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QTransform t;
    t.translate(32.5, 24);
    // The gem fills the picture with a small margin: x runs from 4.5 to 60.5, y from about 6 (24 -
    // 0.55 * 32.64) to 56.6.
    t.scale(28, 34 * 0.96);
    gem(p, t, QColor(96, 92, 236), 1.8);
    sparkle(p, 22, 12, 6);
    glint(p, 24, 14, 6, 150);
    return img;
}

QImage goldSmall()
{
    QImage img(18, 18, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At this size an embossed star turns to mush; a ring and a glint read better.
    coin(p, QPointF(9, 9), 7.6, 1.0, false);
    dot(p, 6.6, 6.4, 1.5, QColor(255, 250, 220, 230));
    return img;
}

QImage crystalSmall()
{
    QImage img(18, 18, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base(96, 92, 236);
    // Fewer, larger facets than the big crystal so the shape survives 18 px.
    const QPointF L(1, 6.5), TL(5, 2), TR(13, 2), R(17, 6.5), B(9, 17), M(9, 6.5);
    // The facets are filled without a pen, as their edges would eat up most of the area at this
    // size. One girdle line and the outer edge are drawn afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(base.lighter(135));
    p.drawPolygon(QPolygonF({L, TL, TR, R}));
    p.setBrush(base.lighter(115));
    p.drawPolygon(QPolygonF({L, M, B}));
    p.setBrush(base.darker(150));
    p.drawPolygon(QPolygonF({M, R, B}));
    p.setPen(QPen(base.darker(250), 0.7));
    p.drawLine(L, R);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({L, TL, TR, R, B}));
    dot(p, 6.5, 4.3, 1.1, QColor(255, 255, 255, 230));
    return img;
}

QImage appIcon()
{
    QImage img(48, 48, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    background(p, 48, 48, QColor(120, 90, 200));
    const QPointF c(20, 24);
    // The link's centre is so close to the top that its upper edge is cut off by the picture, as
    // if the chain went on above.
    chainLink(p, QPointF(c.x(), 3), 4, 3.5, 1.8);
    QRadialGradient g(c, 20, c + QPointF(-6, -7));
    g.setColorAt(0, QColor::fromHsv(270, 60, 255));
    g.setColorAt(0.45, QColor::fromHsv(270, 150, 200));
    g.setColorAt(1, QColor::fromHsv(270, 200, 70));
    p.setBrush(g);
    p.setPen(QPen(kOutline, 1.6));
    p.drawEllipse(c, 15, 15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.drawEllipse(c, 12, 12);
    QTransform t;
    t.translate(20, 21);
    t.scale(8.5, 9.5);
    gem(p, t, QColor(110, 140, 250), 1.2);
    // The coin comes after the medallion because it overlaps its lower right edge; it ends at x =
    // 46, within the 48 pixels.
    coin(p, QPointF(37, 36), 9, 1.3, false);
    dot(p, 34.5, 33.5, 1.8, QColor(255, 250, 220, 220));
    return img;
}

// ---------------------------------------------------------------------------

bool save(const QImage &img, const QString &dir, const QString &name)
{
    const QString path = dir + "/" + name;
    // name may contain a folder, such as pendants/00.png, and the writer does not create folders
    // itself. An existing folder is fine, and one that cannot be made shows up as a failed write
    // below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Pictures with a full backdrop are stored as 24-bit RGB without an alpha channel; coins and
    // small icons keep their transparency.
    const QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                             : img.convertToFormat(QImage::Format_RGB888);
    QImageWriter w(path, "png");
    w.setQuality(0); // for PNG this means strongest compression, not lossy
    if (!w.write(out)) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // No QGuiApplication: painting on a QImage needs none, so the tool runs
    // on a machine without a display.
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <assets-dir>\n");
        // Exit codes: 2 for a wrong call, 1 if at least one picture could not be written, 0 if
        // everything was saved.
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // With &= the call on the right still runs after an earlier failure, so one run reports each
    // file that cannot be written. The number is padded to two digits, so id 7 becomes
    // pendants/07.png.
    for (int i = 0; i < 39; ++i) ok &= save(pendant(i), dir, QString("pendants/%1.png").arg(i, 2, 10, QChar('0')));
    for (int i = 0; i < 3; ++i) ok &= save(guild(i), dir, QString("guilds/%1.png").arg(i));
    for (int i = 0; i < 3; ++i) ok &= save(bag(i), dir, QString("bags/%1.png").arg(i));
    ok &= save(goldCoins(), dir, "coins/gold.png");
    ok &= save(crystal(), dir, "coins/crystal.png");
    ok &= save(goldSmall(), dir, "icons/gold_s.png");
    ok &= save(crystalSmall(), dir, "icons/crystal_s.png");
    ok &= save(appIcon(), dir, "app/icon.png");
    return ok ? 0 : 1;
}
