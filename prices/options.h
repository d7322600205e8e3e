#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "selection.h"

namespace prices {

enum class Format { Csv, Table, Json };

// Everything the command line asks for, checked against the catalogue and the
// guild rule; values are model numbers (currency 0/1, law 1/0, pendant index).
struct Options {
  bool help = false;
  bool version = false;
  bool list = false;
  Format format = Format::Csv;

  Selection pendant = Selection::All();
  Selection level = Selection::All();  // `all`: 1 to each pendant's Overlevel
  Selection resales = Selection::Of(10);
  Selection charLevel = Selection::Of(4);
  Selection rate;  // not given: the farmer group's rate
  Selection guild = Selection::Of(0);
  Selection bag = Selection::Of(0);
  Selection law = Selection::Of(1);
  Selection currency = Selection::Of(0);
  Selection price;  // not given: the sale settled at the lower bound
};

// Reads the arguments (without the program name). On any problem returns
// nothing and sets `error` to one line (no newline) naming the option, the
// value and what is allowed; a name that is no pendant's may get a second
// line, after a newline, with the names it may have been meant for.
std::optional<Options> ParseArguments(std::span<const std::string_view> args, std::string& error);

// The text of --help.
std::string_view UsageText();

}  // namespace prices
