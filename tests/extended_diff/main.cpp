// extended-diff: holds the software extended type against the x87.
//
//   extended-diff --compare N [--seed S]  every chosen case and N random pairs
//       per operation, software against the processor, bit for bit; prints a
//       table and the first differences, exits 1 on any (x86 only).
//   extended-diff --print N [--seed S]    every chosen case and N random pairs
//       per operation, worked in the model's Extended, one line each; the same
//       text on every platform and with either type, which is what the
//       cross-platform check compares.
//   extended-diff --type                  which Extended the model uses here.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cases.h"
#include "evaluate.h"

namespace {

using namespace extdiff;

int Print(long long n, std::uint64_t seed) {
  std::string line;
  const auto emit = [&line](const Case& c) {
    line = OpName(c.op);
    line += ' ';
    line += Hex(c.a);
    line += ' ';
    line += Hex(c.b);
    line += ' ';
    line += Hex(Evaluate<model::Extended>(c));
    line += '\n';
    std::fputs(line.c_str(), stdout);
  };
  for (const Case& c : ChosenCases()) emit(c);
  for (const Op op : kOps) {
    RandomPairs pairs(op, seed);
    for (long long i = 0; i < n; ++i) emit(pairs.Next());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

#if MERTSALIN_X87_LONG_DOUBLE
int Compare(long long n, std::uint64_t seed) {
  long long total = 0, differences = 0;
  const auto check = [&](const Case& c) {
    const Bits soft = Evaluate<model::SoftExtended>(c), x87 = Evaluate<model::X87Extended>(c);
    if (soft == x87) return true;
    if (++differences <= 20)
      std::printf("DIFFERENT %s %s %s soft %s x87 %s %s\n", OpName(c.op), Hex(c.a).c_str(), Hex(c.b).c_str(),
                  Hex(soft).c_str(), Hex(x87).c_str(), c.rule.c_str());
    return false;
  };
  std::printf("%-12s %12s %12s\n", "operation", "pairs", "differences");
  long long chosen = 0, chosenDiff = 0;
  for (const Case& c : ChosenCases()) {
    if (!Evaluates<model::SoftExtended>(c.op) || !Evaluates<model::X87Extended>(c.op)) continue;
    ++chosen;
    chosenDiff += !check(c);
  }
  std::printf("%-12s %12lld %12lld\n", "chosen", chosen, chosenDiff);
  total += chosen;
  for (const Op op : kOps) {
    if (!Evaluates<model::SoftExtended>(op) || !Evaluates<model::X87Extended>(op)) continue;
    RandomPairs pairs(op, seed);
    long long diff = 0;
    for (long long i = 0; i < n; ++i) diff += !check(pairs.Next());
    std::printf("%-12s %12lld %12lld\n", OpName(op), n, diff);
    total += n;
  }
  std::printf("%-12s %12lld %12lld\n", "total", total, differences);
  return differences == 0 ? 0 : 1;
}
#endif

int Usage() {
  std::fputs("usage: extended-diff --compare N | --print N [--seed S] | --type\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--type") {
    std::puts(MERTSALIN_SOFT_EXTENDED ? "software" : "native x87");
    return 0;
  }
  if (argc != 3 && argc != 5) return Usage();
  const std::string_view mode = argv[1];
  const long long n = std::atoll(argv[2]);
  std::uint64_t seed = 1;
  if (argc == 5) {
    if (std::string_view(argv[3]) != "--seed") return Usage();
    seed = std::strtoull(argv[4], nullptr, 10);
  }
  if (n < 0) return Usage();
  if (mode == "--print") return Print(n, seed);
  if (mode == "--compare") {
#if MERTSALIN_X87_LONG_DOUBLE
    return Compare(n, seed);
#else
    std::fputs("extended-diff: no x87 here to compare with; use --print\n", stderr);
    return 2;
#endif
  }
  return Usage();
}
