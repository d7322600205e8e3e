#pragma once

// Outlines the pictures are built from; they paint nothing.

#include <QPainterPath>
#include <initializer_list>

namespace art {

// The area a pen of `width` covers along `centre`, as a path of its own.
QPainterPath stroke(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath line(qreal x1, qreal y1, qreal x2, qreal y2);
QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry);
QPainterPath rrect(qreal x, qreal y, qreal w, qreal h, qreal r);
QPainterPath poly(std::initializer_list<QPointF> pts);
QPainterPath moved(const QPainterPath& path, qreal dx, qreal dy, qreal scale = 1, qreal angle = 0);
QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points = 5, qreal rot = -90);
// In unit coordinates, about -0.55..0.55 wide.
QPainterPath heart();
// Tip up, round bottom; unit radius.
QPainterPath drop();

}  // namespace art
