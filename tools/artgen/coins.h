#pragma once

#include <QImage>

namespace art {

// The currencies, on transparent pictures `scale` times their design size:
// gold coins and a crystal at 65 × 65, and their small icons at 18 × 18.
QImage DrawGoldCoins(qreal scale);
QImage DrawCrystal(qreal scale);
QImage DrawGoldIcon(qreal scale);
QImage DrawCrystalIcon(qreal scale);

}  // namespace art
