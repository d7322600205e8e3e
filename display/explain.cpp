/*
 * Retells a finished calculation as a list of sentences, filling the patterns of texts.h with the
 * numbers of the case. ExplainFigure traces the prices once, then lets the helpers append to one
 * shared list, so the order of the calls is the order in which the steps are read. Intermediate
 * numbers come from the traces, while closing prices, tax and income are read from the state,
 * which must therefore be up to date with its inputs. DescribeExplanation joins such a list with
 * the shop and market lines for a label's box.
 */
#include "explain.h"

#include "model/answers.h"
#include "model/catalogue.h"
#include "model/farm_group.h"
#include "model/numbers.h"
#include "model/prices.h"
#include "model/rules.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"
#include "model/trace.h"
#include "texts.h"

namespace display {

namespace {

using model::Extended;

// A whole amount grouped as the labels group it.
std::string Amount(std::int64_t v) { return model::AddSep(model::Decimal(v), ' '); }

// A value of the formulas to four decimals, with a decimal comma: enough to
// follow a step, and the same on every platform, since it is rounded in the
// model's own arithmetic.
std::string Number(Extended x) {
  const bool negative = x < static_cast<Extended>(0);
  // The sign is taken off first, so the division and remainder below work on a non-negative
  // number. For 2.5 this is 25000: whole part 2, remainder 5000, shown as "2,5".
  const std::int64_t scaled = model::Round((negative ? -x : x) * static_cast<Extended>(10000));
  // The rounded value decides on the sign, so -0.00001 shows as "0" and not as a negative zero.
  std::string text = negative && scaled != 0 ? "−" : "";
  text += Amount(scaled / 10000);
  std::string fraction = model::Decimal(scaled % 10000);
  // Puts back the leading zeros that the remainder loses: 0.05 leaves 500, which becomes "0500"
  // and, once trimmed, ",05". The remainder is below 10000, so the subtraction cannot wrap.
  fraction.insert(0, 4 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // A whole number has no fraction left here and gets no comma, so its text equals that of Amount.
  // Tax relies on this when it compares the two.
  if (!fraction.empty()) text += "," + fraction;
  return text;
}

std::string Number(double x) { return Number(static_cast<Extended>(x)); }

// The text with each {} replaced by the next argument.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> args) {
  std::string text;
  auto arg = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Arguments are taken strictly in order, so each call must follow its pattern's order and
    // count: a surplus {} stays in the text and a surplus argument is dropped.
    if (pattern.compare(i, 2, "{}") == 0 && arg != args.end()) {
      text += *arg++;
      // With the loop's own increment this passes both braces. The inserted argument is not
      // scanned again.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

// An addend after a plus sign: a negative one in brackets.
std::string Addend(Extended x) {
  const std::string text = Number(x);
  return x < static_cast<Extended>(0) ? "(" + text + ")" : text;
}

const model::TPendStats& Row(const model::CalcState& s) {
  return model::PendStats[static_cast<std::size_t>(s.PendIndex)];
}

using Steps = std::vector<std::string>;

// The opening steps shared by the price figures: the pendant, its value V and the resale factor F
// by which the later steps multiply.
void Value(const model::CalcState& s, const model::PriceTrace& t, Steps& steps) {
  steps.push_back(Fill(texts::kStepPendant, {Row(s).PendName, model::Decimal(s.PendLevel),
                                             model::Decimal(Row(s).Overlevel)}));
  if (!model::HasGoldPrice(s.PendLevel))
    steps.push_back(Fill(texts::kStepValueFirst, {Amount(t.V)}));
  else
    steps.push_back(Fill(texts::kStepValue, {model::Decimal(s.PendLevel), Amount(t.V)}));
  const std::string left = model::Decimal(s.ReSellCount);
  // The count fills two places of the pattern. With 8 resales left and a step of 0.05 it would
  // read 1 − (10 − 8) × 0,05 = 0,9.
  steps.push_back(Fill(texts::kStepResales,
                       {left, left, Number(model::Exactly(model::GameRules().ResaleStep)), Number(t.F)}));
}

void Rate(const model::CalcState& s, const model::PriceTrace& t, Steps& steps) {
  const model::RateTrace rate = model::TraceCrystRate(s.FarmGroup, model::CrystRateFactor());
  // Whether the rate was typed is inferred by comparing it with the table's rate for this farm
  // group. A typed rate that equals the table's exactly is therefore explained as coming from the
  // table.
  if (rate.Rate == s.CrystRate) {
    if (rate.PricedAs != s.FarmGroup)
      steps.push_back(
          Fill(texts::kStepRateGroup, {model::Decimal(s.FarmGroup), model::Decimal(rate.PricedAs)}));
    steps.push_back(Fill(texts::kStepRateTable,
                         {model::Decimal(rate.PricedAs), Amount(rate.TableValue), Amount(rate.Divisor),
                          Number(rate.Factor), Number(rate.Rate)}));
  } else {
    steps.push_back(Fill(texts::kStepRateTyped, {Number(s.CrystRate)}));
  }
  // Both branches end in the whole rate R, which is the one the gold steps multiply by.
  steps.push_back(Fill(texts::kStepRateRounded, {Amount(t.R)}));
}

void GoldValue(const model::PriceTrace& t, Steps& steps) {
  steps.push_back(Fill(texts::kStepGoldValue, {Amount(t.V), Amount(t.R), Amount(t.G)}));
}

// The price class's row, or why there is none; false when the lower bounds
// were not worked out.
bool ClassRow(const model::PriceTrace& t, std::int64_t shown, Steps& steps) {
  // In the first two cases the minimum is told as it stands and that sentence closes the
  // explanation. A false result tells the caller to stop before it reads t.Lower.
  if (t.SingleLevel) {
    steps.push_back(Fill(texts::kStepOneLevel, {Amount(shown)}));
    return false;
  }
  if (!t.Lower) {
    steps.push_back(Fill(texts::kStepNoClass, {Amount(shown)}));
    return false;
  }
  steps.push_back(Fill(t.Lower->Top ? texts::kStepClassTop : texts::kStepClassOther,
                       {model::Decimal(t.Lower->PriceClass)}));
  return true;
}

void TaxRate(const model::CalcState& s, Steps& steps) {
  const std::string rate = Number(s.TaxPercent);
  const auto cell = model::TaxCellOf(s);
  if (!cell) {
    steps.push_back(Fill(texts::kStepTaxRate, {rate}));
    return;
  }
  // The cell's three numbers index the text arrays directly, so those arrays must keep the order
  // of the model's numbering.
  steps.push_back(Fill(texts::kStepTaxCell, {std::string(texts::kStepLaw[cell->Law]),
                                             std::string(texts::kGuilds[cell->Guild]),
                                             std::string(texts::kBags[cell->Bag]), rate}));
}

void Tax(const model::CalcState& s, std::optional<std::int64_t> asked, Steps& steps) {
  TaxRate(s, steps);
  const std::int64_t bottom = model::BandBottom(s);
  const std::int64_t top = model::BandTop(s);
  // The asked price only chooses the sentence; the tax is worked out from s.SellPrice, which must
  // already be settled. In a band of 100 to 200, asking 250 names the maximum 200, while asking
  // exactly 200 counts as inside.
  if (asked && *asked < bottom)
    steps.push_back(Fill(texts::kStepPriceBelow, {Amount(*asked), Amount(bottom)}));
  else if (asked && *asked > top)
    steps.push_back(Fill(texts::kStepPriceAbove, {Amount(*asked), Amount(top)}));
  else
    steps.push_back(Fill(texts::kStepPrice, {Amount(s.SellPrice), Amount(bottom), Amount(top)}));
  const model::SaleTrace t = model::TraceSale(s);
  const std::string rate = Number(s.TaxPercent);
  const std::string exact = Number(t.Tax);
  // A tax that shows as a whole number and still goes up by one: the share
  // lies a hair above the rate, as the game keeps it.
  const bool hair = t.Tax > static_cast<Extended>(model::Round(t.Tax)) && exact == Amount(model::Round(t.Tax));
  // A tax of 5.00001 prints as "5" but is rounded up to 6. The plain wording would then seem to
  // turn 5 into 6, so this one mentions the tiny excess.
  steps.push_back(hair ? Fill(texts::kStepTaxHair, {rate, Amount(s.SellPrice), exact, rate, Amount(s.SellTax)})
                       : Fill(texts::kStepTax, {rate, Amount(s.SellPrice), exact, Amount(s.SellTax)}));
}

}  // namespace

// The enumerator's value is the index, so Figure and texts::kFigures must be kept in the same
// order.
std::string_view FigureName(Figure f) { return texts::kFigures[static_cast<std::size_t>(f)]; }

std::vector<std::string> ExplainFigure(const model::CalcState& s, Figure f, std::optional<std::int64_t> Asked) {
  const model::PriceTrace t = model::TracePrices(s);
  Steps steps;
  switch (f) {
    case Figure::MaxCrys:
      Value(s, t, steps);
      // The two patterns differ in rounding: 90.2 goes up to 91 at a level without a gold price,
      // but to 90 elsewhere, where only a half or more goes up.
      steps.push_back(Fill(model::HasGoldPrice(s.PendLevel) ? texts::kStepMaxCrys : texts::kStepMaxCrysFirst,
                           {Amount(t.V), Number(t.F), Number(t.MaxCrysExact), Amount(s.MaxCrys)}));
      break;
    case Figure::MaxGold:
      if (!model::HasGoldPrice(s.PendLevel)) {
        steps.push_back(std::string(texts::kStepNoGold));
        break;
      }
      Value(s, t, steps);
      Rate(s, t, steps);
      GoldValue(t, steps);
      steps.push_back(
          Fill(texts::kStepMaxGold, {Amount(t.G), Number(t.F), Number(t.MaxGoldExact), Amount(s.MaxGold)}));
      break;
    case Figure::MinCrys:
      Value(s, t, steps);
      // This check must stay ahead of the steps below, which read t.Lower.
      if (!ClassRow(t, s.MinCrys, steps)) break;
      // With V 1000 and A −10 the line reads 1000 / 4 + (−10) = 240. The rounded C, not the exact
      // base, goes into the next step.
      steps.push_back(Fill(texts::kStepCrysBase,
                           {Amount(t.V), Addend(t.Lower->A), Number(t.Lower->CrysBase), Amount(t.Lower->C)}));
      steps.push_back(Fill(texts::kStepMinCrys, {Amount(t.Lower->C), Number(t.F), Number(t.Lower->MinCrysExact),
                                                 Amount(s.MinCrys)}));
      break;
    case Figure::MinGold:
      if (!model::HasGoldPrice(s.PendLevel)) {
        steps.push_back(std::string(texts::kStepNoGold));
        break;
      }
      Value(s, t, steps);
      Rate(s, t, steps);
      if (!ClassRow(t, s.MinGold, steps)) break;
      // With R 100, V 1000, price class 200, B 5 and D −3 the base is 100 × (1000 − 200) / 4 + 5 +
      // (−3) = 20002.
      steps.push_back(Fill(texts::kStepGoldBase,
                           {Amount(t.R), Amount(t.V), model::Decimal(t.Lower->PriceClass), Addend(t.Lower->B),
                            Addend(t.Lower->D), Number(t.Lower->GoldBase), Amount(t.Lower->G)}));
      // When the rounded minimum came out above the maximum, the sentence shows both that rounded
      // value and the final one that replaced it.
      if (t.Lower->GoldClosed)
        steps.push_back(Fill(texts::kStepMinGoldClosed,
                             {Amount(t.Lower->G), Number(t.F), Number(t.Lower->MinGoldExact),
                              Amount(t.Lower->MinGoldRound), Amount(s.MinGold)}));
      else
        steps.push_back(Fill(texts::kStepMinGold, {Amount(t.Lower->G), Number(t.F),
                                                   Number(t.Lower->MinGoldExact), Amount(s.MinGold)}));
      break;
    case Figure::CrystRate:
      Rate(s, t, steps);
      break;
    case Figure::TaxPercent:
      TaxRate(s, steps);
      break;
    case Figure::SellTax:
      Tax(s, Asked, steps);
      break;
    case Figure::Income:
      Tax(s, Asked, steps);
      steps.push_back(Fill(texts::kStepIncome, {Amount(s.SellPrice), Amount(s.SellTax), Amount(s.Income)}));
      break;
    case Figure::ShopPrice:
      Value(s, t, steps);
      Rate(s, t, steps);
      GoldValue(t, steps);
      // One sentence holds two products: G 1000 with a share of 0.5 gives 500, and a factor of 0.9
      // then gives 450. Only the last product is rounded up.
      steps.push_back(Fill(texts::kStepShop, {Amount(t.G), Number(model::Exactly(model::GameRules().ShopShare)),
                                              Number(t.ShopGold), Number(t.F), Number(t.ShopExact),
                                              Amount(s.DuckPrice)}));
      break;
    case Figure::NextUpPrice:
      // NextUpPrice doubles as a marker: negative means a pendant with a single level, zero means
      // the top level is reached, and a positive value is a real price.
      if (s.NextUpPrice < 0)
        steps.push_back(std::string(texts::kStepNextOneLevel));
      else if (s.NextUpPrice == 0)
        steps.push_back(std::string(texts::kStepNextTop));
      else
        steps.push_back(Fill(texts::kStepNext, {model::Decimal(s.PendLevel + 1), Amount(s.NextUpPrice)}));
      break;
  }
  return steps;
}

std::vector<std::string> ShopOrMarket(const model::CalcState& s) {
  const std::int64_t top = model::BandTop(s);
  const model::Sale atTop = model::SaleAt(s, top);
  // The currency is folded to 0 or 1, so a value other than 1 takes the crystal wording and the
  // index stays inside the array.
  return {std::string(texts::kShopOrMarket), Fill(texts::kStepShopPays, {Amount(s.DuckPrice)}),
          Fill(texts::kStepMarket[s.SaleCurrency == 1 ? 1 : 0],
               {Amount(top), Amount(atTop.Income), Amount(s.SellPrice), Amount(s.Income)})};
}

std::optional<Figure> FigureOfLabel(std::string_view label) {
  // Names are matched exactly, case included. The crystal rate, tax percent, shop price and next
  // upgrade have no label here and are reached through ExplainFigure alone.
  if (label == "lbMinCrys") return Figure::MinCrys;
  if (label == "lbMaxCrys") return Figure::MaxCrys;
  if (label == "lbMinGold") return Figure::MinGold;
  if (label == "lbMaxGold") return Figure::MaxGold;
  if (label == "lbSellTax") return Figure::SellTax;
  if (label == "lbIncome") return Figure::Income;
  return std::nullopt;
}

std::optional<ExplanationView> DescribeExplanation(const model::CalcState& s, std::string_view label) {
  const auto figure = FigureOfLabel(label);
  if (!figure) return std::nullopt;
  ExplanationView box{.caption = std::string(texts::kExplainCaption) + std::string(FigureName(*figure)), .text = {}};
  std::vector<std::string> lines = ExplainFigure(s, *figure);
  // Becomes the blank line between the figure's steps and the shop and market lines once
  // everything is joined.
  lines.emplace_back();
  for (std::string& line : ShopOrMarket(s)) lines.push_back(std::move(line));
  for (std::size_t i = 0; i < lines.size(); ++i) box.text += (i ? "\n" : "") + lines[i];
  return box;
}

std::optional<std::string> IncomeOutOfReachText(const model::CalcState& s, std::string_view typed) {
  const auto wanted = model::StrToInt64(model::AnswerAsRead(model::Dialog::WantedIncome, typed));
  // Expects the state after the sale was set for the wanted income. An unreadable, zero or
  // negative answer gives no message, and neither does an exact match: with an income of 900,
  // asking 900 is silent and asking 901 is not.
  if (!wanted || *wanted <= 0 || s.Income >= *wanted) return std::nullopt;
  return Fill(texts::kIncomeOutOfReach, {Amount(s.Income), Amount(s.SellPrice)});
}

}  // namespace display
