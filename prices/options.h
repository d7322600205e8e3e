#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "selection.h"

namespace prices {

// Spreadsheet: the CSV that a spreadsheet set to Russian opens right by a
// double click (csv_writer.h).
enum class Format { Csv, Table, Json, Spreadsheet };

// Everything the command line asks for, checked against the catalogue and the
// guild rule; values are model numbers (currency 0/1, law 1/0, pendant index).
struct Options {
  bool help = false;
  bool version = false;
  bool list = false;
  bool printRules = false;
  bool market = false;          // the columns of a market sale at the band's top
  bool explain = false;         // the steps of every figure of the one row, not the rows
  Format format = Format::Csv;  // Spreadsheet only through --spreadsheet
  bool spreadsheet = false;
  // The columns of the rows by their names, in the order to print them;
  // empty: every column in its usual place.
  std::vector<std::string_view> columns;
  // The rules file, already in force when the options are read: the
  // catalogue that they are checked against is its own.
  std::string rules;

  Selection pendant = Selection::All();
  Selection level = Selection::All();  // `all`: 1 to each pendant's Overlevel
  Selection resales = Selection::Of(10);
  Selection charLevel = Selection::Of(4);
  Selection rate;  // not given: the farmer group's rate
  Selection guild = Selection::Of(0);
  Selection bag = Selection::Of(0);
  Selection law = Selection::Of(1);
  Selection currency = Selection::Of(0);
  Selection price;   // not given: the sale settled at the lower bound
  Selection income;  // not given: as --price says; never given with it
};

}  // namespace prices
