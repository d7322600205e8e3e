#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "options.h"

namespace prices {

// Reads the arguments (without the program name). On any problem returns
// nothing and sets `error` to one line (no newline) naming the option, the
// value and what is allowed; a name that is no pendant's may get a second
// line, after a newline, with the names it may have been meant for.
std::optional<Options> ParseArguments(std::span<const std::string_view> args, std::string& error);

// The file that --rules names, found before the options are read, since the
// option table, its ranges and the pendants' names follow the rules in force.
// Nothing when --rules is not given once with a value that names a file: then
// there is no file to read, and ParseArguments says what is wrong.
std::optional<std::string_view> RulesFileOf(std::span<const std::string_view> args);

}  // namespace prices
