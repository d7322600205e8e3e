#pragma once

#include <QImage>

namespace art {

// Bag `id` (0 the big backpack, 1 the middle satchel, 2 the small pouch) on its
// 180 × 180 picture, `scale` times as many pixels: the same frame, clearly
// different sizes.
QImage DrawBag(int id, qreal scale);

}  // namespace art
