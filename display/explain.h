#pragma once

// Why a figure is what it is: the steps that made it, in Russian, with the
// numbers of this case, each the model's own intermediate value (model/trace.h).
// The last step of each figure ends with the figure as the window shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {
struct CalcState;
}

namespace display {

enum class Figure : std::uint8_t {
  MinCrys,
  MaxCrys,
  MinGold,
  MaxGold,
  CrystRate,
  TaxPercent,
  SellTax,
  Income,
  ShopPrice,
  NextUpPrice,
};
inline constexpr Figure kFigures[] = {Figure::MinCrys,  Figure::MaxCrys,     Figure::MinGold,
                                      Figure::MaxGold,  Figure::CrystRate,   Figure::TaxPercent,
                                      Figure::SellTax,  Figure::Income,      Figure::ShopPrice,
                                      Figure::NextUpPrice};

// The figure's name, as a heading.
std::string_view FigureName(Figure f);

// The steps of one figure. For the sale's tax and income, Asked is the price
// asked for before the band's clamp, when it is known (the price tables);
// without it the sale is told at its settled price.
std::vector<std::string> ExplainFigure(const model::CalcState& s, Figure f,
                                       std::optional<std::int64_t> Asked = std::nullopt);

// Shop or market: what the shop pays beside what a market sale nets at the
// band's top and at the sale's price.
std::vector<std::string> ShopOrMarket(const model::CalcState& s);

// The box that "Как посчитано…" opens on a price label: the steps of its
// figure, then shop or market. Nothing for a control that is no price label.
struct ExplanationView {
  std::string caption;
  std::string text;  // lines joined by line breaks

  friend bool operator==(const ExplanationView&, const ExplanationView&) = default;
};
std::optional<ExplanationView> DescribeExplanation(const model::CalcState& s, std::string_view label);

// The figure a price label shows.
std::optional<Figure> FigureOfLabel(std::string_view label);

// What is said after the wanted income's answer when even the band's top nets
// less than was asked: nothing when it was reached, or the answer asked for
// nothing.
std::optional<std::string> IncomeOutOfReachText(const model::CalcState& s, std::string_view typed);

}  // namespace display
