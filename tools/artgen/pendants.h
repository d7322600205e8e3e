#pragma once

#include <QImage>

namespace art {

// Pendant `id` (catalogue order) on its 180 × 180 picture, `scale` times as
// many pixels. The lower right corner stays dark for the resale count.
QImage DrawPendant(int id, qreal scale);

}  // namespace art
