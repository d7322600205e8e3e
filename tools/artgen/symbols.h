#pragma once

#include "canvas.h"

namespace art {

// The symbol on pendant `id`, one per pendant, in unit coordinates (about
// -1..1), outlined with the canvas's default line; nothing for an id outside
// the catalogue.
void DrawSymbol(Canvas& c, int id);

}  // namespace art
