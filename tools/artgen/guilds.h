#pragma once

#include <QImage>

namespace art {

// Guild emblem `id` (0 no guild, 1 another guild, 2 the tax-exempt guild) on its
// 60 × 60 picture, `scale` times as many pixels.
QImage DrawGuild(int id, qreal scale);

}  // namespace art
