#include "cli.h"

#include "help.h"
#include "model/catalogue.h"
#include "parse.h"
#include "records.h"
#include "rows.h"

#ifndef MERTSALIN_VERSION
#error "MERTSALIN_VERSION must come from the build"
#endif

namespace prices {

int RunPrices(std::span<const std::string_view> args, OutBuffer& out, std::string& error) {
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
    return 0;
  }
  if (options->list) {
    WriteRecords(options->format, kPendantKeys,
                 [](RecordSink& sink) {
                   for (int i = 0; i < model::PendantCount(); ++i) PutPendant(i, sink);
                 },
                 out);
    return 0;
  }
  WriteRecords(options->format, kPriceKeys,
               [&](RecordSink& sink) {
                 ForEachRow(*options, [&](const PriceRow& row) { PutPriceRow(row, sink); });
               },
               out);
  return 0;
}

}  // namespace prices
