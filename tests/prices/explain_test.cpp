// --explain: for the one row the options select, each figure's name as a
// heading and its steps indented below it, the last step ending in the figure
// as the row has it; then shop or market. The sale is told from the price
// asked: a typed one the band takes in, or the one found for a wanted income.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "display/explain.h"
#include "display/texts.h"
#include "model/numbers.h"
#include "run_prices.h"

namespace {

using prices_test::CsvOf;
using prices_test::Lines;
using prices_test::RunWith;

// The column of the row that holds each figure.
const std::map<display::Figure, std::string> kColumnOf{
    {display::Figure::MinCrys, "min_crys"},     {display::Figure::MaxCrys, "max_crys"},
    {display::Figure::MinGold, "min_gold"},     {display::Figure::MaxGold, "max_gold"},
    {display::Figure::CrystRate, "rate"},       {display::Figure::TaxPercent, "tax_percent"},
    {display::Figure::SellTax, "sale_tax"},     {display::Figure::Income, "income"},
    {display::Figure::ShopPrice, "shop_price"}, {display::Figure::NextUpPrice, "next_up_price"},
};

// A number as the steps write it: digit groups as the window's labels space
// them, a decimal comma.
std::string Spelt(const std::string& field) {
  const auto point = field.find('.');
  std::string text = model::AddSep(model::Decimal(std::stoll(field.substr(0, point))), ' ');
  if (point != std::string::npos) text += "," + field.substr(point + 1);
  return text;
}

std::string Spelt(long long v) { return Spelt(std::to_string(v)); }

// The text with each {} replaced by the next argument.
std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text(pattern);
  for (const auto& arg : args) text.replace(text.find("{}"), 2, arg);
  return text;
}

// The number that a step ends with, before a unit and the full stop.
std::string LastNumber(const std::string& step) {
  static const std::regex last("([0-9]{1,3}( [0-9]{3})*|[0-9]+)(,[0-9]+)?( кри| зол| %)?\\.$");
  std::smatch m;
  if (!std::regex_search(step, m, last)) return {};
  return m[1].str() + m[3].str();
}

enum class Asked { Nothing, Below, Above, Inside, Wanted };

struct ExplainCase {
  std::string rule;
  std::vector<std::string> args;
  Asked asked;
  long long price = 0;  // of --price
};

void PrintTo(const ExplainCase& c, std::ostream* os) { *os << c.rule; }

// The output cut at its headings: each heading with the lines below it.
std::vector<std::pair<std::string, std::vector<std::string>>> Blocks(const std::string& out) {
  std::vector<std::pair<std::string, std::vector<std::string>>> blocks;
  for (const auto& line : Lines(out)) {
    if (!line.starts_with(" "))
      blocks.push_back({line, {}});
    else if (!blocks.empty())
      blocks.back().second.push_back(line);
  }
  return blocks;
}

class Explain : public testing::TestWithParam<ExplainCase> {};

TEST_P(Explain, EveryFigureUnderItsHeadingEndsInTheRowsValue) {
  const auto& c = GetParam();
  auto rowArgs = c.args;
  rowArgs.push_back("--market");
  const auto row = CsvOf(rowArgs);
  ASSERT_EQ(row.rows.size(), 1u);
  auto explainArgs = c.args;
  explainArgs.push_back("--explain");
  const auto run = RunWith(explainArgs);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const auto blocks = Blocks(run.out);
  ASSERT_EQ(blocks.size(), std::size(display::kFigures) + 1) << run.out;
  for (std::size_t i = 0; i < std::size(display::kFigures); ++i) {
    const display::Figure figure = display::kFigures[i];
    const auto& [heading, steps] = blocks[i];
    EXPECT_EQ(heading, std::string(display::FigureName(figure)) + ":");
    ASSERT_FALSE(steps.empty()) << heading;
    for (const auto& step : steps) EXPECT_TRUE(step.starts_with("  ") && step[2] != ' ') << step;
    EXPECT_EQ(LastNumber(steps.back()), Spelt(row.At(0, kColumnOf.at(figure)))) << heading << steps.back();
  }

  // Shop or market: what the shop pays, then the market at the top and at the
  // row's sale, each figure as the row has it.
  const auto& [shopHeading, shop] = blocks.back();
  EXPECT_EQ(shopHeading, std::string(display::texts::kShopOrMarket));
  ASSERT_EQ(shop.size(), 2u);
  EXPECT_NE(shop[0].find(" " + Spelt(row.Num(0, "shop_price")) + " "), std::string::npos) << shop[0];
  const std::regex market(" " + Spelt(row.Num(0, "top_price")) + ",.* " + Spelt(row.Num(0, "top_income")) +
                          " .* " + Spelt(row.Num(0, "sale_price")) + ",.* " + Spelt(row.Num(0, "income")) +
                          " ");
  EXPECT_TRUE(std::regex_search(shop[1], market)) << shop[1];

  // The sale's tax and income start from the price asked, with where the band
  // took it.
  const long long bottom = row.Num(0, row.Num(0, "currency") == 0 ? "min_crys" : "min_gold");
  const long long top = row.Num(0, "top_price");
  std::string priceStep;
  switch (c.asked) {
    case Asked::Below:
      priceStep = Fill(display::texts::kStepPriceBelow, {Spelt(c.price), Spelt(bottom)});
      break;
    case Asked::Above:
      priceStep = Fill(display::texts::kStepPriceAbove, {Spelt(c.price), Spelt(top)});
      break;
    default:
      priceStep =
          Fill(display::texts::kStepPrice, {Spelt(row.Num(0, "sale_price")), Spelt(bottom), Spelt(top)});
  }
  for (const auto figure : {display::Figure::SellTax, display::Figure::Income}) {
    const auto& steps = blocks[static_cast<std::size_t>(std::find(std::begin(display::kFigures),
                                                                  std::end(display::kFigures), figure) -
                                                        std::begin(display::kFigures))]
                            .second;
    EXPECT_NE(std::find(steps.begin(), steps.end(), "  " + priceStep), steps.end())
        << display::FigureName(figure) << ": no step " << priceStep;
  }
  if (c.asked == Asked::Wanted) {
    EXPECT_EQ(row.Num(0, "reached"), 1);
  }
}

const std::vector<std::string> kKristahap78{"--pendant", "Кристахап", "--level", "78"};

std::vector<std::string> With(std::vector<std::string> base, std::vector<std::string> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Explain,
    testing::Values(
        ExplainCase{"kristahap_78_at_the_lower_bound", kKristahap78, Asked::Nothing},
        ExplainCase{"price_below_the_band", With(kKristahap78, {"--price", "1"}), Asked::Below, 1},
        ExplainCase{"price_above_the_band", With(kKristahap78, {"--price", "12 345"}), Asked::Above, 12345},
        ExplainCase{"price_inside_the_band", With(kKristahap78, {"--price", "2000"}), Asked::Inside, 2000},
        ExplainCase{"wanted_income_at_the_price_found", With(kKristahap78, {"--income", "1 000"}),
                    Asked::Wanted},
        ExplainCase{"gold_in_another_guild",
                    {"--pendant", "17", "--level", "77", "--currency", "gold", "--char-level", "40",
                     "--guild", "1", "--bag", "1"},
                    Asked::Nothing},
        ExplainCase{"tax_free_guild_in_gold_with_a_wanted_income",
                    {"--pendant", "1", "--level", "50", "--currency", "gold", "--char-level", "20", "--guild",
                     "2", "--income", "500 000"},
                    Asked::Wanted}),
    [](const auto& info) { return info.param.rule; });

// One row is counted in rows, not in values: a range of one value, gold that
// level 1 does not have under `all`, a pendant without the level.
struct SameRow {
  std::string rule;
  std::vector<std::string> args;
  std::vector<std::string> plain;
};

class ExplainOneRow : public testing::TestWithParam<SameRow> {};

TEST_P(ExplainOneRow, IsTheRowItsPlainSpellingSelects) {
  auto args = GetParam().args, plain = GetParam().plain;
  args.push_back("--explain");
  plain.push_back("--explain");
  const auto run = RunWith(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto expected = RunWith(plain);
  ASSERT_EQ(expected.status, 0) << expected.err;
  EXPECT_EQ(run.out, expected.out);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExplainOneRow,
    testing::Values(SameRow{"range_of_one_level", {"--pendant", "17", "--level", "78-78"}, kKristahap78},
                    SameRow{"all_currencies_at_level_1",
                            {"--pendant", "1", "--level", "1", "--currency", "all"},
                            {"--pendant", "1", "--level", "1"}},
                    SameRow{"a_pendant_without_the_level",
                            {"--pendant", "0,1", "--level", "2"},
                            {"--pendant", "1", "--level", "2"}}),
    [](const auto& info) { return info.param.rule; });

}  // namespace
