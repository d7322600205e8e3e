// Runs one model evaluation inside a function of its own, so that callgrind
// can count just that call (count_instructions.sh). The case is chosen by its
// index in evaluation_cases.h; a second argument adds a typed price.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "evaluation_cases.h"
#include "model/sale.h"
#include "model/state.h"

// Kept out of line and unmangled so that --toggle-collect can name it.
extern "C" __attribute__((noinline)) void mertsalin_evaluate_once(model::CalcState* s, const char* typed) {
  bench::Evaluate(*s);
  if (typed) model::SettleTypedPrice(*s, typed);
}

int main(int argc, char** argv) {
  const std::size_t index = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1;
  if (index >= bench::kEvaluationCases.size()) return 2;
  const char* typed = argc > 2 ? argv[2] : nullptr;
  const auto& c = bench::kEvaluationCases[index];

  // A first evaluation outside the counted call warms up whatever runs once.
  model::CalcState warm = bench::StateFor(c);
  bench::Evaluate(warm);
  if (typed) model::SettleTypedPrice(warm, typed);

  model::CalcState s = bench::StateFor(c);
  mertsalin_evaluate_once(&s, typed);
  std::printf("%.*s: min %lld max %lld sale %lld tax %lld\n", static_cast<int>(c.label.size()),
              c.label.data(), static_cast<long long>(s.MinCrys), static_cast<long long>(s.MaxCrys),
              static_cast<long long>(s.SellPrice), static_cast<long long>(s.SellTax));
  return 0;
}
