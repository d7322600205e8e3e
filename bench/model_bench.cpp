// Speed of the pricing model and of the command-line program's output.
//   build/model_bench
//   build/model_bench --benchmark_filter=Catalogue
// Goal: the whole catalogue as CSV (BM_CatalogueCsv) within 50 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli.h"
#include "evaluation_cases.h"
#include "model/actions.h"
#include "model/catalogue.h"
#include "model/entry.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"
#include "out_buffer.h"
#include "parse.h"
#include "rows.h"

namespace {

// The state of the evaluation case that the benchmark's argument picks, whose
// label the benchmark then carries.
model::CalcState CaseState(benchmark::State& state) {
  const auto& c = bench::kEvaluationCases[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(c.label));
  return bench::StateFor(c);
}

void BM_Refresh(benchmark::State& state) {
  model::CalcState s = CaseState(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(s);
    bench::Evaluate(s);
    benchmark::DoNotOptimize(s.Income);
  }
}
BENCHMARK(BM_Refresh)->DenseRange(0, bench::kEvaluationCases.size() - 1);

// A refresh followed by the calculate button with a typed price.
void BM_RefreshAndTypedPrice(benchmark::State& state) {
  model::CalcState s = CaseState(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(s);
    bench::Evaluate(s);
    model::SettleTypedPrice(s, "1 000");
    benchmark::DoNotOptimize(s.Income);
  }
}
BENCHMARK(BM_RefreshAndTypedPrice)->DenseRange(0, bench::kEvaluationCases.size() - 1);

// Every pendant at every level with every number of resales left, walked as a
// player would: choose, set the level, then step through the resales.
void BM_WholeCatalogue(benchmark::State& state) {
  std::int64_t evaluations = 0;
  for (auto _ : state) {
    model::CalcState s;
    for (std::int32_t p = 0; p < model::PendantCount(); ++p) {
      model::ChoosePendant(s, p);
      for (std::int32_t level = 1; level <= model::PendStats[static_cast<std::size_t>(p)].Overlevel;
           ++level) {
        model::SetPendLevel(s, level);
        for (std::int32_t r = 0; r <= model::kMaxReSellCount; ++r) {
          model::SetReSellCount(s, r);
          benchmark::DoNotOptimize(s.Income);
          ++evaluations;
        }
      }
    }
  }
  state.SetItemsProcessed(evaluations);
}
BENCHMARK(BM_WholeCatalogue)->Unit(benchmark::kMillisecond);

// `mertsalin-prices --resales all`: the whole catalogue with every number of
// resales left.
const std::vector<std::string_view> kCatalogueArgs{"--resales", "all"};

// The same rows as the program makes them (each from a fresh state, through
// the character level), without any output.
void BM_CatalogueRows(benchmark::State& state) {
  std::string error;
  const auto options = prices::ParseArguments(kCatalogueArgs, error);
  std::int64_t rows = 0;
  for (auto _ : state) {
    prices::ForEachRow(*options, [&](const prices::PriceRow& row) {
      benchmark::DoNotOptimize(row.income);
      ++rows;
    });
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_CatalogueRows)->Unit(benchmark::kMillisecond);

// `mertsalin-prices --resales all` into memory: parsing, the rows and CSV.
void BM_CatalogueCsv(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    prices::OutBuffer out;
    std::string error;
    prices::RunPrices(kCatalogueArgs, out, error);
    bytes = out.Text().size();
    benchmark::DoNotOptimize(out.Text().data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CatalogueCsv)->Unit(benchmark::kMillisecond);

}  // namespace
