#pragma once

// The steps of every figure of one row, as the window's "Как посчитано…" box
// tells them, for a reader who checks a figure by hand or asks why a sale
// nets what it nets.

#include "out_buffer.h"
#include "row.h"

namespace prices {

// For each figure of display::kFigures a heading ("Вы получили:") and its
// steps indented by two spaces, then shop or market the same way. The sale's
// tax and income are told from the price asked: the typed one, which the band
// may clamp, or the one found for a wanted income. Under other rules than the
// built-in ones a line above names them, as above a table.
void WriteExplanation(const RowInputs& in, OutBuffer& out);

}  // namespace prices
