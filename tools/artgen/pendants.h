#pragma once

#include <QImage>

namespace art {

enum class Backdrop { Drawn, None };

// Pendant `id` (catalogue order) on its 180 × 180 picture, `scale` times as
// many pixels. The lower right corner stays dark for the resale count. Without
// its backdrop the pendant is drawn alone on a transparent picture.
QImage DrawPendant(int id, qreal scale, Backdrop backdrop = Backdrop::Drawn);

// The picture of a pendant that has none of its own (one that other rules add
// beyond the built-in catalogue): the same medallion, blank.
QImage DrawNoPendant(qreal scale, Backdrop backdrop = Backdrop::Drawn);

}  // namespace art
