#pragma once

#include <functional>

#include "options.h"
#include "row.h"

namespace prices {

// Calls `emit` with every row the options select, in the nesting order pendant,
// level, resales, char level, rate, guild, bag, law, currency, price or wanted
// income, skipping the rows the window cannot show: levels above the pendant's
// highest level and guilds below the guild farmer group. The options must have
// passed ParseArguments.
void ForEachRow(const Options& options, const std::function<void(const PriceRow&)>& emit);

// The inputs of the same rows, in the same order, before they are evaluated,
// for as long as `visit` returns true; false when it stopped the walk.
bool ForEachInput(const Options& options, const std::function<bool(const RowInputs&)>& visit);

}  // namespace prices
