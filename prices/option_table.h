#pragma once

// The one table of the program's options, from which the parser, its error
// lines and --help all read, so that none of them can name an option, a range
// or a word that the others do not know.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options.h"
#include "selection.h"

namespace prices {

enum class OptionKind {
  Flag,     // takes no value
  Choice,   // takes one word of a few
  Values,   // takes values, ranges, comma lists or `all`: one row for each value
  File,     // takes the name of a file
  Columns,  // takes a comma list of column names
};

// Read before the rest of the options (RulesFileOf in parse.h), as every
// range and name in the table follows the rules in force.
inline constexpr std::string_view kRulesOption = "--rules";

// Everything the program knows of one option: how it reads, where its value
// goes, and what --help and the error lines say of it.
struct OptionDef {
  OptionKind kind = OptionKind::Flag;
  std::string_view name = {};
  std::string_view alias = {};         // a short spelling of the same option
  std::string operand = {};            // beside the name in --help
  std::vector<std::string> help = {};  // beside and below the name in --help
  std::string allowed = {};            // after "allowed: " in an error line
  bool Options::*flag = nullptr;       // of a Flag
  Format Options::*choice = nullptr;   // of a Choice, with its words
  std::vector<std::pair<std::string_view, Format>> words = {};
  std::string_view notWord = {};                              // why a Choice refuses a value
  std::string Options::*file = nullptr;                       // of a File
  std::vector<std::string_view> Options::*columns = nullptr;  // of a Columns
  Selection Options::*field = nullptr;                        // of a Values option, with its rules
  ValueRules rules = {};
};

// In the order of --help and of the option list of an error line. --help says
// that rows nest in this order, so the Values options keep the order in which
// ForEachRow nests them. It is made once, on first use, with the catalogue in
// force then: a rules file must be in force before.
const std::vector<OptionDef>& OptionTable();

// The option of that name or short spelling, or none.
const OptionDef* FindOption(std::string_view typed);

// Where an option of the table stands in it.
std::size_t IndexOf(const OptionDef& def);

}  // namespace prices
