/*
 * Wraps one QImage and the painter working on it. The constructor scales the painter, so callers
 * give design pixels whatever the output size. The shape methods set their own pen and brush, and
 * take() closes the painter, after which the canvas must not be drawn on.
 */
#include "canvas.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

Canvas::Canvas(int width, int height, qreal scale, Ground ground)
    : image_(qRound(width * scale), qRound(height * scale),
             ground == Ground::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32) {
  image_.fill(ground == Ground::Opaque ? Qt::black : Qt::transparent);
  p_.begin(&image_);
  p_.setRenderHint(QPainter::Antialiasing);
  p_.scale(scale, scale);
}

QImage Canvas::take() {
  // The painter must end before the image it paints on is moved away.
  p_.end();
  return std::move(image_);
}

void Canvas::inUnits(QPointF centre, qreal unit, qreal line, const std::function<void()>& draw) {
  const qreal outer = line_;
  p_.save();
  p_.translate(centre);
  p_.scale(unit, unit);
  // save() does not cover line_, so it is kept by hand, which also lets calls nest.
  line_ = line;
  draw();
  line_ = outer;
  p_.restore();
}

void Canvas::fill(const QPainterPath& path, const Ink& k, qreal lw) {
  const QRectF r = path.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, k.light);
  g.setColorAt(1, k.base);
  p_.setPen(QPen(k.line, lw < 0 ? line_ : lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p_.setBrush(g);
  p_.drawPath(path);
}

void Canvas::dot(qreal x, qreal y, qreal r, const QColor& c) {
  p_.setPen(Qt::NoPen);
  p_.setBrush(c);
  p_.drawEllipse(QPointF(x, y), r, r);
}

void Canvas::glint(qreal x, qreal y, qreal r, int alpha) {
  QRadialGradient g(QPointF(x, y), r);
  g.setColorAt(0, QColor(255, 255, 255, alpha));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p_.setPen(Qt::NoPen);
  p_.setBrush(g);
  p_.drawEllipse(QPointF(x, y), r, r);
}

void Canvas::sparkle(qreal x, qreal y, qreal r) {
  QPainterPath s;
  s.moveTo(x, y - r);
  s.quadTo(x, y, x + r, y);
  s.quadTo(x, y, x, y + r);
  s.quadTo(x, y, x - r, y);
  s.quadTo(x, y, x, y - r);
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor(255, 252, 230, 235));
  p_.drawPath(s);
}

}  // namespace art
