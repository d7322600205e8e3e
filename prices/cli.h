#pragma once

#include <span>
#include <string>
#include <string_view>

#include "out_buffer.h"

namespace prices {

// The whole program but for its streams: reads the arguments (without the
// program name), writes the output into `out` and returns the exit status. On a
// bad argument nothing is written to `out`, `error` receives the line (with its
// newline) meant for standard error, and for a name that is no pendant's
// perhaps a second one with the names it may have been meant for, and the
// status is 2. So it is too when the rules file of --rules cannot be read or
// is refused.
//
// The rules of --rules stay in force for the rest of the process, and the
// option table and --help are made once, with the rules in force when they
// are first needed: a process that runs the program more than once gives
// --rules to none of its runs but the first.
int RunPrices(std::span<const std::string_view> args, OutBuffer& out, std::string& error);

}  // namespace prices
