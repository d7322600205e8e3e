#include "explanation.h"

#include <optional>
#include <string>
#include <vector>

#include "display/explain.h"
#include "model/state.h"
#include "rules_file.h"

namespace prices {

namespace {

void PutSteps(const std::vector<std::string>& steps, OutBuffer& out) {
  for (const auto& step : steps) {
    out.PutSpaces(2);
    out.Put(step);
    out.Put('\n');
  }
}

}  // namespace

void WriteExplanation(const RowInputs& in, OutBuffer& out) {
  if (const std::string line = RulesLine(); !line.empty()) out.Put(line + '\n');
  const model::CalcState s = SettleRow(in).state;
  // The found price lies in the band, so for a wanted income the steps tell
  // the sale at it; a typed one may lie outside, and the steps say so.
  const std::optional<std::int64_t> asked = in.income ? std::optional(s.SellPrice) : in.price;
  for (const auto figure : display::kFigures) {
    out.Put(display::FigureName(figure));
    out.Put(":\n");
    PutSteps(display::ExplainFigure(s, figure, asked), out);
  }
  // Its first line is a heading of its own, like the figures' names.
  const std::vector<std::string> shop = display::ShopOrMarket(s);
  if (shop.empty()) return;
  out.Put(shop.front());
  out.Put('\n');
  PutSteps({shop.begin() + 1, shop.end()}, out);
}

}  // namespace prices
