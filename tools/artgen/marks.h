#pragma once

// Pieces that several pictures share: the palette, the dark backdrop, chain
// links, cut gems and coins.

#include <QTransform>

#include "canvas.h"

namespace art {

const Ink kPale = ink(QColor(226, 216, 196));
const Ink kGold = ink(QColor(226, 168, 44));
const Ink kRed = ink(QColor(196, 36, 44));
const Ink kGreen = ink(QColor(76, 164, 60));
const Ink kSilver = ink(QColor(176, 186, 200));
const Ink kSteel = ink(QColor(110, 122, 140));
const Ink kWood = ink(QColor(150, 96, 52));

// The dark, softly lit backdrop of the opaque pictures, tinted by `tint`'s hue.
void background(Canvas& c, int w, int h, QColor tint);
void chainLink(Canvas& c, QPointF at, qreal rx, qreal ry, qreal w);
// A faceted gem, girdle at y = 0, width 2, crown height 0.55, pavilion 1,
// placed by `t`.
void gem(Canvas& c, const QTransform& t, const QColor& base, qreal lw);
// A gem centred at (cx, cy), `s` units wide per unit, outlined with the default line.
void gemAt(Canvas& c, qreal cx, qreal cy, qreal s, const QColor& base, qreal angle = 0);
// A "no" sign drawn over a symbol, in unit coordinates.
void forbid(Canvas& c);
// A gem of three flat faces that reads as cut even at 16 px: the crown
// left-topLeft-topRight-right over two faces meeting at bottom; `girdle` draws
// the line between crown and faces.
struct FlatGem {
  QPointF left, topLeft, topRight, right, bottom;
};
void flatGem(Canvas& c, const FlatGem& g, const QColor& base, qreal lw, bool girdle);
void coin(Canvas& c, QPointF at, qreal r, qreal lw, bool emboss);
// A coin lying flat: its rim of `depth` below an elliptic face.
void coinEdge(Canvas& c, QPointF at, qreal rx, qreal ry, qreal depth, qreal lw);

}  // namespace art
