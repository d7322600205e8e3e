// One operation of the extended arithmetic, software type against the x87.
//   build/extended_bench
// The model's speed with either type is model_bench's, in build/ (native) and
// in a build configured with -DMERTSALIN_SOFT_EXTENDED=ON (software).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/extended.h"

namespace {

enum Kind { kAdd, kSub, kMul, kDiv, kRound };

// Operands of the size the price formulas see: prices, rates and factors.
template <class E>
std::vector<E> Operands() {
  std::vector<E> v;
  std::uint64_t z = 7;
  for (int i = 0; i < 1024; ++i) {
    z = z * 6364136223846793005ULL + 1442695040888963407ULL;
    v.push_back(E(static_cast<std::int64_t>(z >> 40)) / E(static_cast<std::int64_t>((z >> 8) % 1000 + 1)));
  }
  return v;
}

template <class E>
void BM_Operation(benchmark::State& state) {
  const auto v = Operands<E>();
  const auto kind = static_cast<Kind>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    const E a = v[i & 1023], b = v[(i + 1) & 1023];
    ++i;
    switch (kind) {
      case kAdd:
        benchmark::DoNotOptimize(a + b);
        break;
      case kSub:
        benchmark::DoNotOptimize(a - b);
        break;
      case kMul:
        benchmark::DoNotOptimize(a * b);
        break;
      case kDiv:
        benchmark::DoNotOptimize(a / b);
        break;
      case kRound:
        benchmark::DoNotOptimize(model::RoundToInt64(a));
        break;
    }
  }
}

const char* const kNames[] = {"add", "sub", "mul", "div", "round"};

void Register() {
  for (int k = kAdd; k <= kRound; ++k) {
    benchmark::RegisterBenchmark((std::string("soft/") + kNames[k]).c_str(),
                                 BM_Operation<model::SoftExtended>)
        ->Arg(k);
#if MERTSALIN_X87_LONG_DOUBLE
    benchmark::RegisterBenchmark((std::string("x87/") + kNames[k]).c_str(), BM_Operation<model::X87Extended>)
        ->Arg(k);
#endif
  }
}

const int kRegistered = (Register(), 0);

}  // namespace
