#pragma once

// The one way a picture is drawn: a Canvas owns the image and its painter, and
// every picture is written in its design's pixels, once for all scales.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace art {

const QColor kOutline(28, 22, 30);

// A fill colour with its lighter highlight and the outline drawn around it.
struct Ink {
  QColor light, base, line;
};

inline Ink ink(QColor base) { return {base.lighter(145), base, kOutline}; }

class Canvas {
 public:
  enum class Ground { Opaque, Transparent };

  // An image `scale` times `width` × `height`; drawing stays in design pixels.
  Canvas(int width, int height, qreal scale, Ground ground);

  QPainter& painter() { return p_; }
  // Ends the drawing and hands the picture over.
  QImage take();

  // Runs `draw` in a frame of its own: origin at `centre`, `unit` design pixels
  // per unit, and `line` (in those units) as the outline that fill() uses by
  // default. The frame and the painter's settings end with `draw`, so nothing
  // drawn later depends on what was drawn before.
  void inUnits(QPointF centre, qreal unit, qreal line, const std::function<void()>& draw);

  // The default outline width in the current units.
  qreal line() const { return line_; }

  // A path filled with a diagonal gradient of `k` and outlined; `lw` < 0 takes
  // the default outline.
  void fill(const QPainterPath& path, const Ink& k, qreal lw = -1);
  void dot(qreal x, qreal y, qreal r, const QColor& c);
  // A small white glint keeps flat fills from looking like clip-art.
  void glint(qreal x, qreal y, qreal r, int alpha = 200);
  // A four-pointed twinkle.
  void sparkle(qreal x, qreal y, qreal r);

 private:
  QImage image_;
  QPainter p_;
  qreal line_ = 1;
};

}  // namespace art
