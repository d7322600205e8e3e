/*
 * Connects the program to its streams: the language is set first, RunPrices fills a buffer on
 * standard output, and the error text goes to standard error.
 */
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli.h"
#include "language.h"
#include "out_buffer.h"

int main(int argc, char** argv) {
  prices::UseLanguageOfEnvironment();
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  int status;
  {
    prices::OutBuffer out(stdout);
    status = prices::RunPrices(args, out, error);
    // The flush is made here so that a failed write can still change the status; a status of 2 is
    // kept.
    if (!out.Flush() && status == 0) {
      std::fputs(prices::Tr("mertsalin-prices: cannot write to standard output\n"), stderr);
      status = 1;
    }
  }
  if (!error.empty()) std::fputs(error.c_str(), stderr);
  return status;
}
