// Why a figure is what it is: each figure's steps end with the figure as the
// window shows it, and the steps of a case worked out by hand read as written.

#include <gtest/gtest.h>

#include <string>

#include "display/dialogs.h"
#include "display/explain.h"
#include "display/view.h"
#include "model/actions.h"
#include "model/answers.h"
#include "model/numbers.h"
#include "model/sale.h"
#include "model/state.h"

namespace {

using display::Figure;

// Writes a number with spaces between thousands, as the steps do: 2772539 becomes 2 772 539. In
// the texts worked out below a four-digit number such as 3900 stays unbroken.
std::string Grouped(std::int64_t v) { return model::AddSep(model::Decimal(v), ' '); }

// The sizes are compared first because their difference is unsigned: for a text shorter than the
// ending it would wrap to a huge position, and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The rows below fill these fields by position, so a new or moved field means changing each row.
// Four of them share one integer type, and the compiler would not notice two that were swapped.
struct StateCase {
  const char* rule;
  std::int32_t pendant, level, resales, charLevel;
  std::int64_t typedRate;  // 0: the group's rate
  std::uint8_t currency;
};

class LastStep : public testing::TestWithParam<StateCase> {};

// Builds the state through the model's own actions instead of writing its fields, so the figures
// derived from the inputs are the model's.
model::CalcState Priced(const StateCase& c) {
  model::CalcState s;
  model::ChoosePendant(s, c.pendant);
  model::SetPendLevel(s, c.level);
  model::SetReSellCount(s, c.resales);
  model::SetCharLevel(s, c.charLevel);
  // Zero stands for no typed rate and skips the call, so a row cannot test a typed rate of zero.
  if (c.typedRate) model::SetCrystRate(s, c.typedRate);
  model::ChooseCurrency(s, c.currency);
  return s;
}

// Each price label's figure ends its steps with the amount the label copies,
// and the figures no label shows end with the state's own.
TEST_P(LastStep, EndsWithTheFigureShown) {
  const model::CalcState s = Priced(GetParam());
  const display::WindowView view = display::Describe(s);
  for (std::string_view label : display::kPriceLabels) {
    const display::ControlView* shown = view.Find(label);
    // A fatal check, since the pointer is dereferenced below.
    ASSERT_NE(shown, nullptr) << label;
    // The result is dereferenced at once, so kPriceLabels may hold only labels that FigureOfLabel
    // knows.
    const auto steps = display::ExplainFigure(s, *display::FigureOfLabel(label));
    ASSERT_FALSE(steps.empty()) << label;
    // A label without an amount to copy is accepted only if its steps end with the sentence that
    // level 1 has no price in gold. Otherwise the last step must close with the copied amount and
    // a full stop.
    if (shown->copy)
      EXPECT_TRUE(EndsWith(steps.back(), *shown->copy + ".")) << label << ": " << steps.back();
    else
      EXPECT_EQ(steps.back(), "На уровне 1 цены в золоте нет.") << label;
  }
  // The rate may have a fraction, so it is rounded before the comparison: 785.45 would be expected
  // as 785.
  EXPECT_TRUE(EndsWith(display::ExplainFigure(s, Figure::CrystRate).back(),
                       Grouped(model::Round(s.CrystRate)) + " зол."));
  EXPECT_TRUE(EndsWith(display::ExplainFigure(s, Figure::ShopPrice).back(), Grouped(s.DuckPrice) + " зол."));
  EXPECT_TRUE(EndsWith(display::ExplainFigure(s, Figure::TaxPercent).back(),
                       "налог " + model::Decimal(static_cast<std::int64_t>(s.TaxPercent)) + " %."));
}

// Level 1 comes twice, with a pendant that has a single level and with one that has more. Pendant
// 17 is taken at level 77, above it and at its top level 100.
INSTANTIATE_TEST_SUITE_P(
    Explain, LastStep,
    testing::Values(StateCase{"one_level_pendant", 0, 1, 10, 4, 0, 0},
                    StateCase{"level_1_has_no_gold", 3, 1, 10, 4, 0, 0},
                    StateCase{"two_tier_at_its_last_ordinary_level", 17, 77, 10, 50, 0, 1},
                    StateCase{"two_tier_above_it_used_resales", 17, 90, 3, 40, 0, 1},
                    StateCase{"top_level", 17, 100, 10, 79, 0, 0},
                    StateCase{"single_tier_top_level_group_below_30", 2, 96, 7, 20, 0, 1},
                    StateCase{"typed_rate_closes_the_gold_band", 17, 78, 10, 50, 3, 1},
                    StateCase{"typed_rate", 2, 50, 7, 4, 1000, 1}),
    [](const auto& info) { return std::string(info.param.rule); });

// Кристахап at level 78, ten resales, group 50, sold for gold: the bases
// worked out by hand (see the model's trace test).
TEST(Explain, StepsOfTheLowerGoldBoundAsWorkedByHand) {
  model::CalcState s;
  model::ChoosePendant(s, 17);
  model::SetPendLevel(s, 78);
  model::SetCharLevel(s, 50);
  model::SellForGold(s);
  // The whole list is compared, so an added, dropped or reordered step fails too. By hand: 70 400
  // / 22 = 3200, and 0.9 of it is 2880; 2880 × 3850 / 4 = 2 772 000, plus 538.5 gives 2 772 538.5,
  // and the half goes up to 2 772 539.
  EXPECT_EQ(display::ExplainFigure(s, Figure::MinGold),
            (std::vector<std::string>{
                "Кулон «Кристахап», уровень 78 из 100.",
                "Стоимость на уровне 78 (цена уровня 1 и всех улучшений до него): 3900 кри.",
                "Перепродаж осталось 10: множитель 1 − (10 − 10) × 0,06 = 1.",
                "Цена кристалла группы 50: 70 400 / 22 × 0,9 = 2880 зол.",
                "Цена кристалла, округлённая до целого: 2880 зол.",
                "Класс цены 50, строка уровней ниже высшего.",
                "Основа в золоте: 2880 × (3900 − 50) / 4 + 500 + 38,5 = 2 772 538,5, до целого (половина "
                "вверх): 2 772 539.",
                "Минимум в золоте: 2 772 539 × 1 = 2 772 539, до целого (половина вверх): 2 772 539."}));
  // The tax here is 10 %, rounded up before it is taken off. From 11 232 000 it takes 1 123 200
  // and leaves 10 108 800; from 2 772 539 it takes 277 253.9, rounded to 277 254, and leaves 2 495
  // 285.
  EXPECT_EQ(display::ShopOrMarket(s),
            (std::vector<std::string>{"Лавка или рынок:", "Лавка заплатит 2 808 000 зол.",
                                      "Рынок за золото: по наибольшей цене, 11 232 000, Вы получите 10 108 800 "
                                      "зол., по цене продажи, 2 772 539, — 2 495 285 зол."}));
}

// Seven resales leave 1 − 3 · 0.06 = 0.82 of the value: 3 900 · 0.82 = 3 198,
// and the crystal base 1 014 · 0.82 = 831.48, rounded 831.
TEST(Explain, UsedResalesScaleTheBounds) {
  model::CalcState s;
  model::ChoosePendant(s, 17);
  model::SetPendLevel(s, 78);
  model::SetReSellCount(s, 7);
  const auto max = display::ExplainFigure(s, Figure::MaxCrys);
  // Index 2 is the resale step, after the pendant's line and its cost, the same place it has in
  // the full list above.
  EXPECT_EQ(max[2], "Перепродаж осталось 7: множитель 1 − (10 − 7) × 0,06 = 0,82.");
  EXPECT_EQ(max.back(), "Максимум: 3900 × 0,82 = 3198, до целого (половина вверх): 3198.");
  EXPECT_EQ(display::ExplainFigure(s, Figure::MinCrys).back(),
            "Минимум: 1014 × 0,82 = 831,48, до целого (половина вверх): 831.");
}

// A tax that shows as a whole number and still rounds up says why; a price
// asked for outside the band says which end it took.
TEST(Explain, TheSalesSteps) {
  model::CalcState s;
  model::ChoosePendant(s, 2);
  model::SetPendLevel(s, 96);
  model::SetCharLevel(s, 50);
  model::AdvanceGuild(s);
  model::AdvanceBag(s);
  model::SetZeroTaxLaw(s, false);
  // Fatal, because each tax worked out below rests on 15 %.
  ASSERT_EQ(s.TaxPercent, 15);
  // 15 % of 2 600 is 390, between 1.5 · 256 and 512: it comes out as 391.
  model::SettleTypedPrice(s, "2600");
  // The steps run in the order of the sale: the tax rate, the price against the band, the tax, and
  // what is left.
  const auto tax = display::ExplainFigure(s, Figure::Income);
  EXPECT_EQ(tax[0],
            "Закон о нулевом налоге не действует, гильдия «Другая гильдия», сумка «Черносумля: 8 мест»: налог 15 %.");
  EXPECT_EQ(tax[1], "Цена продажи 2600 в пределах рынка от " + Grouped(s.MinCrys) + " до " + Grouped(s.MaxCrys) +
                        "; цена вне их берётся по ближней границе.");
  EXPECT_EQ(tax[2], "Налог: 15 % от 2600 = 390 с ничтожным избытком (доля 15 % хранится чуть больше точной), "
                    "вверх до целого: 391.");
  EXPECT_EQ(tax[3], "Вы получили: 2600 − 391 = 2209.");
  model::SettleTypedPrice(s, "2000");
  // 300 lies below 1.5 · 256 = 384, outside the range named above, so the tax stays 300 and the
  // step mentions no excess.
  EXPECT_EQ(display::ExplainFigure(s, Figure::SellTax)[2], "Налог: 15 % от 2000 = 300, вверх до целого: 300.");

  // A price outside the band is sold at the nearer end, so the price asked for is passed as the
  // third argument for the step to name it.
  model::SettleTypedPrice(s, "1");
  EXPECT_EQ(display::ExplainFigure(s, Figure::SellTax, 1)[1],
            "Цена 1 ниже минимума " + Grouped(s.MinCrys) + ": продаётся по минимуму.");
  model::SettleTypedPrice(s, "99999999");
  EXPECT_EQ(display::ExplainFigure(s, Figure::SellTax, 99999999)[1],
            "Цена 99 999 999 выше максимума " + Grouped(s.MaxCrys) + ": продаётся по максимуму.");
}

TEST(Explain, TheBoxOfAPriceLabel) {
  model::CalcState s;
  model::ChoosePendant(s, 17);
  model::SetPendLevel(s, 78);
  const auto box = display::DescribeExplanation(s, "lbIncome");
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->caption, "Как посчитано: Вы получили");
  std::string text;
  // Rebuilds the box's text from its two sources: each step ends its line, one more line break
  // leaves an empty line, and the shop and market lines follow with no break after the last.
  for (const auto& line : display::ExplainFigure(s, Figure::Income)) text += line + "\n";
  text += "\n";
  const auto market = display::ShopOrMarket(s);
  for (std::size_t i = 0; i < market.size(); ++i) text += market[i] + (i + 1 < market.size() ? "\n" : "");
  EXPECT_EQ(box->text, text);
  // No explanation means an empty optional, not a box with empty text.
  EXPECT_FALSE(display::DescribeExplanation(s, "lbTax").has_value());
  EXPECT_FALSE(display::DescribeExplanation(s, "").has_value());
}

// The wanted income's question and what follows an answer the band cannot
// give: Кристахап at 78 nets at most 3 510 of its top 3 900 at 10 %.
TEST(Explain, WantedIncomeQuestionAndItsAnswer) {
  model::CalcState s;
  model::ChoosePendant(s, 17);
  model::SetPendLevel(s, 78);
  const display::DialogView dialog = display::DescribeDialog(s, model::Dialog::WantedIncome);
  EXPECT_EQ(dialog.caption, "Доход с продажи");
  EXPECT_EQ(dialog.prompt, "Сколько Вы хотите получить?");
  // The default answer is the present income in plain digits, without grouping.
  EXPECT_EQ(dialog.defaultAnswer, model::Decimal(s.Income));
  // Spaces are dropped from the quoted answer, as they are for the rate.
  EXPECT_EQ(display::BadNumberText(model::Dialog::WantedIncome, "5 0x"),
            "Неверное либо недопустимое числовое значение: \"50x\"");

  // Each answer is given to its own copy, so both start from the same sale and s itself stays
  // unanswered for the last check.
  model::CalcState beyond = s;
  // An income out of reach still counts as a change: the sale moves to the top price, 3900, whose
  // tax of 390 leaves 3510. The text is asked for after the answer, from the state it produced.
  ASSERT_EQ(model::AnswerWantedIncome(beyond, "5 000"), model::Outcome::Changed);
  EXPECT_EQ(beyond.SellPrice, 3900);
  EXPECT_EQ(display::IncomeOutOfReachText(beyond, "5 000"),
            "Столько не получить: больше всего, 3510, Вы получите по наибольшей цене, 3900.");
  model::CalcState reached = s;
  // 3000 is within reach: a price of 3334 pays 333.4, rounded up to 334, and leaves exactly 3000.
  // So there is nothing to tell, and neither is there for an answer that is no number or for zero.
  ASSERT_EQ(model::AnswerWantedIncome(reached, "3000"), model::Outcome::Changed);
  EXPECT_EQ(display::IncomeOutOfReachText(reached, "3000"), std::nullopt);
  EXPECT_EQ(display::IncomeOutOfReachText(reached, "junk"), std::nullopt);
  EXPECT_EQ(display::IncomeOutOfReachText(s, "0"), std::nullopt);
}

}  // namespace
