/*
 * Turns the arguments into one output and an exit status. The rules file goes in force before the
 * options are parsed, then the first kind of output asked for is written and the function returns.
 * Records go out through a callback that puts their fields into a sink, so the same source of rows
 * serves the full set of columns and a chosen one.
 */
#include "cli.h"

#include <algorithm>
#include <vector>

#include "explanation.h"
#include "help.h"
#include "model/catalogue.h"
#include "model/rules.h"
#include "parse.h"
#include "records.h"
#include "rows.h"
#include "rules/reader.h"
#include "rules_file.h"

#ifndef MERTSALIN_VERSION
#error "MERTSALIN_VERSION must come from the build"
#endif

namespace prices {

int RunPrices(std::span<const std::string_view> args, OutBuffer& out, std::string& error) {
  // The rules come first: the options' ranges, the pendants' names and every
  // figure follow the rules in force.
  if (const auto file = RulesFileOf(args); file && !UseRulesFile(*file, error)) {
    error += '\n';
    return 2;
  }
  const auto options = ParseArguments(args, error);
  if (!options) {
    error += '\n';
    return 2;
  }
  if (options->help) {
    out.Put(UsageText());
    return 0;
  }
  if (options->version) {
    out.Put("mertsalin-prices " MERTSALIN_VERSION "\n");
    if (const std::string line = RulesLine(); !line.empty()) out.Put(line + '\n');
    return 0;
  }
  if (options->printRules) {
    out.Put(rules::Write(model::GameRules()));
    return 0;
  }
  if (options->list) {
    WriteRecords(
        options->format, kPendantKeys,
        [](RecordSink& sink) {
          for (int i = 0; i < model::PendantCount(); ++i) PutPendant(i, sink);
        },
        out);
    return 0;
  }
  if (options->explain) {
    // The parser let through only options that select one row.
    ForEachInput(*options, [&](const RowInputs& in) {
      WriteExplanation(in, out);
      return false;
    });
    return 0;
  }
  // The keys and the rows are made from the same `columns`, so that the header and the fields
  // below it agree in number and order.
  const PriceColumns columns{.market = options->market, .income = options->income.Given()};
  const auto keys = PriceKeys(columns);
  const RecordSource rows = [&](RecordSink& sink) {
    ForEachRow(*options, [&](const PriceRow& row) { PutPriceRow(row, sink, columns); });
  };
  if (options->columns.empty()) {
    WriteRecords(options->format, keys, rows, out);
    return 0;
  }
  // The parser took only names of these keys.
  std::vector<std::size_t> chosen;
  // A name becomes its place among the keys: with keys a, b, c, the columns c,a give 2 and 0. A
  // name missing from the keys would give their count, a place past the end.
  for (const auto name : options->columns)
    chosen.push_back(static_cast<std::size_t>(std::ranges::find(keys, name) - keys.begin()));
  WriteRecords(
      options->format, options->columns,
      [&](RecordSink& sink) {
        ColumnPicker picker(sink, chosen);
        rows(picker);
      },
      out);
  return 0;
}

}  // namespace prices
