#pragma once

#include <QImage>

namespace art {

// The application's icon, `pixels` wide and high, from one design 48 pixels
// wide. Below 48 pixels a scaled-down picture would blur into a purple blot, so
// the small sizes leave out the chain, the inner ring and the gem's facets and
// keep every outline at least one pixel wide.
QImage DrawAppIcon(int pixels);

// The same icon for launchers that cut it to a shape of their own (a circle,
// a rounded square): the backdrop fills the square and the emblem stays inside
// the central circle of 80 % of the width, which every such shape keeps.
QImage DrawMaskableAppIcon(int pixels);

}  // namespace art
