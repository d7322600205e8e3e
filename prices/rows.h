#pragma once

#include <functional>

#include "options.h"
#include "row.h"

namespace prices {

// Calls `emit` with every row the options select, in the nesting order pendant,
// level, resales, char level, rate, guild, bag, law, currency, price, skipping
// the rows the window cannot show: levels above the pendant's highest level and
// guilds below the guild farmer group. The options must have passed
// ParseArguments.
void ForEachRow(const Options& options, const std::function<void(const PriceRow&)>& emit);

}  // namespace prices
