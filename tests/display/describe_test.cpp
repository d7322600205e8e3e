// What the window shows, as the description gives it: the game's captions
// with their exact runs of spaces, blanks where there is no price, the sale
// controls gone with the last resale, and what each price label copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "display/view.h"
#include "model/actions.h"
#include "model/numbers.h"
#include "model/rules.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"

namespace {

using display::ControlView;

// Rows of the pendant list, counted from 0, so row 0 is the pendant a fresh state starts with. The
// catalogue test below checks two of them against the names at those positions. They also match
// the picture names, as in "pendants/01" for row 1.
constexpr std::int32_t kAntivudot = 1, kAntimag = 2, kKristahap = 17;

// The base state of nearly every case: model defaults with the character at level 4. The literals
// expected for the start, such as the rate 785, the group 4 - 6 and the 10 % tax, belong to this
// level, so changing it means changing them all.
model::CalcState Start() {
  model::CalcState s;
  model::SetCharLevel(s, 4);
  return s;
}

// Goes through the model's own setters, as a user's choices would. The pendant is chosen before
// the level because the starting pendant has a single level, and a level such as 50 only makes
// sense on the chosen one. The default of 10 resales is the count the start shows, so a case
// passes a third argument only when resales are its subject.
model::CalcState PendantAt(std::int32_t row, std::int32_t level, std::int32_t resales = 10) {
  model::CalcState s = Start();
  model::ChoosePendant(s, row);
  model::SetPendLevel(s, level);
  model::SetReSellCount(s, resales);
  return s;
}

// Compares the fields that `wanted` sets; a price label's copy always.
void ExpectShows(const display::WindowView& view, const ControlView& wanted) {
  // A failed ASSERT returns from this helper, not from the test that called it, so a caller
  // looping over controls goes on to the next one. The check must stay first, as everything below
  // dereferences c.
  const ControlView* c = view.Find(wanted.name);
  ASSERT_NE(c, nullptr) << wanted.name;
  // Adds the control's name to each failure reported below it, which would otherwise show two
  // values without saying whose they are.
  SCOPED_TRACE(std::string(wanted.name));
  // The condition asks whether the field was set, not whether its value is truthy. An expected
  // empty hint or `.shown = false` is therefore still compared, while a field the case leaves out
  // is ignored. Both sides of the comparison are optionals, so a control that says nothing about a
  // wanted field fails too.
  if (wanted.text) EXPECT_EQ(c->text, wanted.text);
  if (wanted.hint) EXPECT_EQ(c->hint, wanted.hint);
  if (wanted.accessibleName) EXPECT_EQ(c->accessibleName, wanted.accessibleName);
  if (wanted.shown) EXPECT_EQ(c->shown, wanted.shown);
  if (wanted.enabled) EXPECT_EQ(c->enabled, wanted.enabled);
  if (wanted.checked) EXPECT_EQ(c->checked, wanted.checked);
  if (wanted.value) EXPECT_EQ(c->value, wanted.value);
  if (wanted.minimum) EXPECT_EQ(c->minimum, wanted.minimum);
  if (wanted.maximum) EXPECT_EQ(c->maximum, wanted.maximum);
  if (wanted.picture) EXPECT_EQ(c->picture, wanted.picture);
  if (wanted.items) EXPECT_EQ(c->items, wanted.items);
  if (wanted.link) EXPECT_EQ(c->link, wanted.link);
  if (wanted.blank) EXPECT_EQ(c->blank, wanted.blank);
  if (wanted.maxLength) EXPECT_EQ(c->maxLength, wanted.maxLength);
  if (wanted.showDelay) EXPECT_EQ(c->showDelay, wanted.showDelay);
  if (wanted.hideDelay) EXPECT_EQ(c->hideDelay, wanted.hideDelay);
  // Here the copy is compared even if the case left it out, which makes leaving it out a demand:
  // the blank gold band at level 1 is copyable but must carry no amount. A case that does not ask
  // for copyable checks neither field, so it does not prove that a label has no copy menu; that
  // needs its own EXPECT_FALSE, as for lbDuckPrice further down.
  if (wanted.copyable) {
    EXPECT_TRUE(c->copyable);
    EXPECT_EQ(c->copy, wanted.copy);
  }
}

// One expectation about one control in one state.
struct ShowCase {
  // Becomes the last part of the test's name through the lambda that ends the list, so it has to
  // be unique within the list and made of letters, digits and underscores.
  const char* rule;
  // A function rather than a ready state, so the model is run inside the test body and not while
  // the cases are being registered.
  std::function<model::CalcState()> state;
  // Holds the control's name and the fields under test; ExpectShows skips the others.
  ControlView wanted;
};

// Carries nothing but the parameter. Each case builds its own state, so cases share none and may
// run in any order.
class Shows : public testing::TestWithParam<ShowCase> {};

TEST_P(Shows, WhatTheGameShows) { ExpectShows(display::Describe(GetParam().state()), GetParam().wanted); }

// The text of a gold band without a price. Building it by count makes the width readable, since a
// literal of nine spaces is easy to miscount. The design view has ten in the upper band.
std::string Nine() { return std::string(9, ' '); }

// The expected texts are written out whole and not computed, so a lost or added space fails the
// case. The amounts can be checked against each other: at level 50 the upper crystal price 1250
// times the rate 785 gives the upper gold price 981 250. Grouping starts at five digits, hence
// "1250" but "12 345".
INSTANTIATE_TEST_SUITE_P(
    Describe, Shows,
    testing::Values(
        // The start: the beginner's pendant at the rate of farmer group 4.
        ShowCase{"start_rate", Start, {.name = "lbCrystPrice", .text = " = 785", .hint = "Цена кристалла"}},
        ShowCase{"start_title", Start, {.name = "lbPendName", .text = "Нубайчик (ур.1)  ПП: 10"}},
        ShowCase{"start_farm_group", Start, {.name = "lbFG", .text = "ФГ: 4 - 6"}},
        ShowCase{"start_tax", Start, {.name = "lbTax", .text = "Налог    10 %", .shown = true}},
        ShowCase{"start_shop_price", Start, {.name = "lbDuckPrice", .text = "В лавку:    589"}},
        ShowCase{"one_level_pendant_hints_the_shop_price",
                 Start,
                 {.name = "imPend", .hint = "Цена в лавке: 3 кри/зел", .picture = "pendants/00"}},
        ShowCase{"level_1_has_a_blank_gold_band_with_nothing_to_copy",
                 Start,
                 {.name = "lbMinGold", .text = Nine(), .shown = true, .copyable = true}},
        ShowCase{"upper_gold_band_blank_too", Start, {.name = "lbMaxGold", .text = Nine(), .copyable = true}},
        ShowCase{"crystal_band_copies_its_amount",
                 Start,
                 {.name = "lbMinCrys", .text = "Минимум:  1", .copyable = true, .copy = "1"}},
        ShowCase{"upper_prefix_has_one_space",
                 Start,
                 {.name = "lbMaxCrys", .text = "Максимум: 3", .copyable = true, .copy = "3"}},
        ShowCase{"start_sale",
                 Start,
                 {.name = "lbSellTax", .text = "Вы заплатили налог:  1", .copyable = true, .copy = "1"}},
        ShowCase{"start_income",
                 Start,
                 {.name = "lbIncome", .text = "Вы получили:             0", .copyable = true, .copy = "0"}},
        ShowCase{"price_field_plain_digits", Start, {.name = "leSellPrice", .text = "1", .shown = true}},
        ShowCase{"no_gold_no_currency_choice",
                 Start,
                 {.name = "cbRestype", .shown = true, .enabled = false, .value = 0}},
        ShowCase{"one_level_selector_disabled",
                 Start,
                 {.name = "seLevel", .enabled = false, .value = 1, .maximum = 1}},
        ShowCase{"crystal_toggle_shown",
                 Start,
                 {.name = "imCryst_s", .hint = "Кликните, для оплаты золотом", .shown = true}},
        ShowCase{"gold_toggle_hidden", Start, {.name = "imGold_S", .shown = false}},
        ShowCase{"law_in_force",
                 Start,
                 {.name = "cbLaw",
                  .hint = "Толстосумы освобождены от налога.\r\nДругие гильдии платят на 50% больше.",
                  .checked = true}},

        // Gold from level 2, grouped by threes.
        ShowCase{"gold_band_grouped",
                 [] { return PendantAt(kAntivudot, 50); },
                 {.name = "lbMinGold", .text = "Минимум:  240 644", .copyable = true, .copy = "240 644"}},
        ShowCase{"upper_gold_band",
                 [] { return PendantAt(kAntivudot, 50); },
                 {.name = "lbMaxGold", .text = "Максимум: 981 250", .copyable = true, .copy = "981 250"}},
        ShowCase{"four_digits_stay_ungrouped",
                 [] { return PendantAt(kAntivudot, 50); },
                 {.name = "lbMaxCrys", .text = "Максимум: 1250", .copyable = true, .copy = "1250"}},
        ShowCase{"gold_makes_the_currency_list_usable",
                 [] { return PendantAt(kAntivudot, 50); },
                 {.name = "cbRestype", .enabled = true, .value = 0}},
        ShowCase{"selector_up_to_the_top_level",
                 [] { return PendantAt(kAntimag, 40); },
                 {.name = "seLevel", .enabled = true, .value = 40, .maximum = 96}},
        ShowCase{
            "below_the_top_the_hint_is_the_next_upgrade",
            [] { return PendantAt(kAntivudot, 50); },
            {.name = "imPend", .hint = "Цена следующего улучшения: 25 кри/зел", .picture = "pendants/01"}},
        ShowCase{"top_level_has_no_hint",
                 [] { return PendantAt(kAntimag, 96); },
                 {.name = "imPend", .hint = "", .picture = "pendants/02"}},
        ShowCase{"title_with_resales",
                 [] { return PendantAt(kKristahap, 77, 3); },
                 {.name = "lbPendName", .text = "Кристахап (ур.77)  ПП: 3"}},
        ShowCase{"resales_on_the_picture",
                 [] { return PendantAt(kKristahap, 77, 3); },
                 {.name = "lbReSell", .text = "3"}},

        // A sale in gold.
        ShowCase{"gold_sale_toggle",
                 [] {
                   // A level above 1 is needed before gold can be chosen: at the start the
                   // currency list is disabled because there is no gold price.
                   auto s = PendantAt(kAntivudot, 50);
                   // The number is the position in the currency list, where 0 is the sale for
                   // crystals and 1 the sale for gold.
                   model::ChooseCurrency(s, 1);
                   return s;
                 },
                 {.name = "imGold_S", .hint = "Кликните, для оплаты кристаллами", .shown = true}},
        ShowCase{"gold_sale_price_field",
                 [] {
                   auto s = PendantAt(kAntivudot, 50);
                   // Switching to gold puts the lower gold price into the field. It appears there
                   // as plain digits, 240644, while the band's label shows the same amount as "240
                   // 644".
                   model::ChooseCurrency(s, 1);
                   return s;
                 },
                 {.name = "leSellPrice", .text = "240644"}},
        ShowCase{"gold_sale_list",
                 [] {
                   auto s = PendantAt(kAntivudot, 50);
                   model::ChooseCurrency(s, 1);
                   return s;
                 },
                 {.name = "cbRestype", .value = 1}},

        // No resales left: the sale controls go, the gold picture stays.
        ShowCase{"no_resales_hides_the_band",
                 [] { return PendantAt(kAntivudot, 50, 0); },
                 {.name = "lbMinCrys", .shown = false}},
        ShowCase{"no_resales_hides_the_law",
                 [] { return PendantAt(kAntivudot, 50, 0); },
                 {.name = "cbLaw", .shown = false}},
        ShowCase{"no_resales_hides_both_toggles",
                 [] { return PendantAt(kAntivudot, 50, 0); },
                 {.name = "imCryst_s", .shown = false}},
        ShowCase{"no_resales_hides_the_caption",
                 [] { return PendantAt(kAntivudot, 50, 0); },
                 {.name = "leSellPriceLabel", .shown = false}},

        // The seller.
        ShowCase{"typed_rate_grouped",
                 [] {
                   auto s = Start();
                   // Five digits is the shortest amount that gets a separator.
                   model::SetCrystRate(s, 12345);
                   return s;
                 },
                 {.name = "lbCrystPrice", .text = " = 12 345"}},
        ShowCase{"highest_rate",
                 [] {
                   auto s = Start();
                   // Seven digits need two separators, so this also covers grouping beyond the
                   // first three digits.
                   model::SetCrystRate(s, 9999999);
                   return s;
                 },
                 {.name = "lbCrystPrice", .text = " = 9 999 999"}},
        ShowCase{"tax_exempt_guild_picture",
                 [] {
                   auto s = Start();
                   model::SetCharLevel(s, 79);
                   // Two steps from the guildless start: the first leads to the ordinary guild,
                   // which the guild_by_name case stops at, and the second to the tax-exempt one
                   // with picture 2.
                   model::AdvanceGuild(s);
                   model::AdvanceGuild(s);
                   return s;
                 },
                 {.name = "imGuild", .hint = "Толстосум", .picture = "guilds/2"}},
        ShowCase{"tax_exempt_guild_pays_nothing",
                 [] {
                   auto s = Start();
                   model::SetCharLevel(s, 79);
                   // The zero depends on the law as well as on the guild. Start leaves the law in
                   // force; without it this guild would pay half the tax, as the hint in
                   // law_not_in_force says.
                   model::AdvanceGuild(s);
                   model::AdvanceGuild(s);
                   return s;
                 },
                 {.name = "lbTax", .text = "Налог    0   %"}},
        ShowCase{"other_guild_caption_has_its_own_spacing",
                 [] {
                   auto s = Start();
                   model::SetCharLevel(s, 79);
                   // A single step, so the seller is in the ordinary guild and pays the raised
                   // tax. Together with the bag step it yields a rate with a fraction, whose
                   // caption pads with three spaces where "10 %" has four.
                   model::AdvanceGuild(s);
                   model::AdvanceBag(s);
                   return s;
                 },
                 {.name = "lbTax", .text = "Налог   22.5 %"}},
        ShowCase{"bag_picture_and_name",
                 [] {
                   auto s = Start();
                   // One step from the starting bag of 12 places to the one of 8.
                   model::AdvanceBag(s);
                   return s;
                 },
                 {.name = "imBag", .hint = "Черносумля: 8 мест", .picture = "bags/1"}},
        ShowCase{"farm_group_75",
                 [] {
                   auto s = Start();
                   // 79 is the last level of its group, so a group boundary off by one would show
                   // up here as another caption.
                   model::SetCharLevel(s, 79);
                   return s;
                 },
                 {.name = "lbFG", .text = "ФГ: 75 - 79"}},
        ShowCase{"law_not_in_force",
                 [] {
                   auto s = Start();
                   // The case sets `.checked = false`, which is compared like any set field, so
                   // both the hint and the box must follow the law.
                   model::SetZeroTaxLaw(s, false);
                   return s;
                 },
                 {.name = "cbLaw",
                  .hint = "Толстосумы платят половину налога.\r\nДругие гильдии платят стандартный налог.",
                  .checked = false}},

        // What a screen reader hears where the window shows only a picture or
        // a bare number.
        ShowCase{"guild_by_name",
                 [] {
                   auto s = Start();
                   model::SetCharLevel(s, 79);
                   model::AdvanceGuild(s);
                   return s;
                 },
                 {.name = "imGuild", .accessibleName = "Гильдия: Другая гильдия"}},
        ShowCase{"bag_by_name", Start, {.name = "imBag", .accessibleName = "Сумка: Рюкзачубище: 12 мест"}},
        ShowCase{"resales_counted",
                 [] { return PendantAt(kKristahap, 77, 3); },
                 {.name = "lbReSell", .accessibleName = "Перепродаж осталось: 3"}},
        ShowCase{"character_level_with_its_group",
                 [] {
                   auto s = Start();
                   // A level inside its group, neither first nor last, so the spoken name has to
                   // give the level 52 itself and not just a bound of 50 - 54.
                   model::SetCharLevel(s, 52);
                   return s;
                 },
                 {.name = "lbFG", .accessibleName = "Уровень персонажа 52, ФГ: 50 - 54"}},
        ShowCase{"rate_in_gold",
                 Start,
                 {.name = "lbCrystPrice", .accessibleName = "Цена кристалла в золоте: 785"}},
        ShowCase{"blank_band_says_there_is_no_price",
                 Start,
                 {.name = "lbMaxGold", .accessibleName = "Золото. Нет цены"}},
        ShowCase{"band_with_its_currency",
                 Start,
                 {.name = "lbMaxCrys", .accessibleName = "Кристаллы. Максимум: 3"}},
        ShowCase{"chosen_currency_said",
                 Start,
                 {.name = "imCrys", .accessibleName = "Продажа за кристаллы, выбрано"}},
        ShowCase{
            "other_currency_not_chosen", Start, {.name = "imGold", .accessibleName = "Продажа за золото"}},
        ShowCase{"level_selector_named", Start, {.name = "seLevel", .accessibleName = "Уровень кулона"}},
        ShowCase{"top_level_named_not_a_bare_number",
                 [] {
                   auto s = Start();
                   // Only the pendant is chosen and no level is set: the label depends on the
                   // pendant's top level, 100 here and 96 for kAntimag.
                   model::ChoosePendant(s, 1);
                   return s;
                 },
                 {.name = "lbMaxLevel", .text = "100", .accessibleName = "Высший уровень: 100"}},
        ShowCase{"top_level_of_a_single_level_pendant",
                 Start,
                 {.name = "lbMaxLevel", .text = "1", .accessibleName = "Высший уровень: 1"}},
        ShowCase{"price_field_named", Start, {.name = "leSellPrice", .accessibleName = "Цена продажи"}}),
    [](const auto& info) { return std::string(info.param.rule); });

// An unset `shown` is different from true: the description says nothing about the visibility of
// these controls, whereas the sale controls in the cases above get an explicit false.
TEST(Describe, NoResalesLeavesTheGoldPictureAndShopPriceShown) {
  const display::WindowView view = display::Describe(PendantAt(kAntivudot, 50, 0));
  for (std::string_view name : {"imGold", "lbDuckPrice", "lbCrystPrice", "imGuild", "lbReSell"}) {
    ASSERT_NE(view.Find(name), nullptr) << name;
    EXPECT_FALSE(view.Find(name)->shown.has_value()) << name;
  }
}

TEST(Describe, AGuildOrBagTheGameHasNotLeavesTheirControlsAlone) {
  model::CalcState s = Start();
  // The kinds are written directly because the Advance functions step through the guilds and bags
  // that exist. That bypasses the model's own updating, so RefreshTaxes is called by hand before
  // the state is described.
  s.GuildKind = 3;  // no such guild
  s.BagKind = 3;    // nor bag
  model::RefreshTaxes(s);
  const display::WindowView view = display::Describe(s);
  const ControlView* tax = view.Find("lbTax");
  ASSERT_NE(tax, nullptr);
  // The tax label stays in the view but without a text, while the guild and bag controls checked
  // next are absent from it altogether. A null Find is the expected result there.
  EXPECT_FALSE(tax->text.has_value());
  for (std::string_view name : {"imGuild", "lbGuild", "imBag"}) EXPECT_EQ(view.Find(name), nullptr) << name;
  // Everything else is shown as for the guildless seller with the big bag.
  const display::WindowView known = display::Describe(Start());
  // Runs over the odd state's controls and looks each up in the known one. The opposite direction
  // would fail, since the known view also has the guild and bag controls. lbTax is exempt because
  // its text is left unset.
  for (const ControlView& c : view.controls) {
    const ControlView* same = known.Find(c.name);
    ASSERT_NE(same, nullptr) << c.name;
    if (c.name != "lbTax") EXPECT_EQ(c, *same) << c.name;
  }
}

TEST(Describe, EveryPriceLabelOffersItsAmount) {
  // Level 50 gives every band a price. At the start the gold bands are blank and have no copy, so
  // the has_value check below would fail there.
  const display::WindowView view = display::Describe(PendantAt(kAntivudot, 50));
  for (std::string_view name : display::kPriceLabels) {
    const ControlView* c = view.Find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(c->copyable) << name;
    // Has to be an ASSERT, since the copy is dereferenced right after it. A text such as "Минимум:
    // 240 644" ends with its copy "240 644", separator included.
    ASSERT_TRUE(c->copy.has_value()) << name;
    // The label ends with exactly what it copies.
    EXPECT_TRUE(c->text->ends_with(*c->copy)) << name;
  }
  EXPECT_FALSE(view.Find("lbDuckPrice")->copyable);  // no copy menu on the shop price
}

// Each control of the start serves as the wanted side of ExpectShows, so the design must agree in
// every field the start sets. It may hold more, such as the captions and list items that the Fixed
// cases check.
TEST(DesignView, HoldsTheStartWithTheUpperGoldBandOneBlankWider) {
  const display::WindowView design = display::DesignView();
  // Not const, because the loop edits the one control in which the two views are meant to differ.
  display::WindowView start = display::Describe(Start());
  for (ControlView& c : start.controls) {
    if (c.name == "lbMaxGold") c.text = std::string(10, ' ');
    ExpectShows(design, c);
  }
  // Every control once: a list's items come with its chosen item.
  for (const ControlView& c : design.controls)
    EXPECT_EQ(std::count_if(design.controls.begin(), design.controls.end(),
                            [&](const ControlView& other) { return other.name == c.name; }),
              1)
        << c.name;
}

// Like ShowCase but without a state, as DesignView takes no argument.
struct FixedCase {
  const char* rule;
  ControlView wanted;
};

class Fixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, TheWindowIsBuiltWith) { ExpectShows(display::DesignView(), GetParam().wanted); }

// Lets a case spell the list as plain literals, and gives the designated initialiser a vector of
// strings to store.
std::vector<std::string> Items(std::initializer_list<const char*> items) {
  // The two pointers cannot convert to std::string, so these braces pick the vector's range
  // constructor and copy every item, rather than making a list of two strings.
  return {items.begin(), items.end()};
}

// In the calculate caption \x63 is the Latin letter c, which looks the same as the Russian one on
// screen. The escape stops there because the next letter is no hex digit. The accessible name is
// spelled with Russian letters throughout, so the two strings must not be unified. The link is
// joined from adjacent literals, so MERTSALIN_WIKI_HOST has to expand to a string literal.
INSTANTIATE_TEST_SUITE_P(
    DesignView, Fixed,
    ::testing::Values(
        FixedCase{"title", {.name = "Form1", .text = "Мерцалин 4 (Зурмала Онлайн)"}},
        FixedCase{"calculate_caption_has_a_latin_c_its_name_russian_letters",
                  {.name = "bCalc", .text = "Рас\x63читать", .accessibleName = "Рассчитать"}},
        FixedCase{"level_caption", {.name = "lbLevel", .text = "Уровень кулона:"}},
        FixedCase{"max", {.name = "bMax", .text = "Max"}},
        FixedCase{"change", {.name = "bChange", .text = "Сменить кулон"}},
        FixedCase{"law_in_force", {.name = "cbLaw", .text = "Закон о нулевом налоге", .checked = true}},
        FixedCase{"price_caption", {.name = "leSellPriceLabel", .text = "Цена продажи"}},
        FixedCase{"price_field_takes_64_characters", {.name = "leSellPrice", .maxLength = 64}},
        FixedCase{"copy_item", {.name = "MenuItem1", .text = "Копировать"}},
        FixedCase{"link",
                  {.name = "llBP",
                   .text = "Другие программы...",
                   .link = "https://" MERTSALIN_WIKI_HOST "/index.php?title=Programms"}},
        FixedCase{"gold_coin", {.name = "imGold", .picture = "coins/gold"}},
        FixedCase{"crystal", {.name = "imCrys", .picture = "coins/crystal"}},
        FixedCase{"rate_signs", {.name = "imC", .accessibleName = "Кристалл", .picture = "icons/crystal_s"}},
        FixedCase{"rate_sign_gold", {.name = "imG", .accessibleName = "Золото", .picture = "icons/gold_s"}},
        FixedCase{"small_crystal_shown", {.name = "imCryst_s", .shown = true, .picture = "icons/crystal_s"}},
        FixedCase{"small_gold_hidden", {.name = "imGold_S", .shown = false, .picture = "icons/gold_s"}},
        FixedCase{"currency_list_off_at_level_1",
                  {.name = "cbRestype",
                   .enabled = false,
                   .value = 0,
                   .items = Items({"Продажа за кристаллы", "Продажа за золото"})}},
        FixedCase{"level_selector_off_on_a_one_level_pendant",
                  {.name = "seLevel", .enabled = false, .value = 1, .minimum = 1, .maximum = 1}},
        FixedCase{"hints_after_650_ms_for_1800_ms", {.name = "bhMain", .showDelay = 650, .hideDelay = 1800}}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(DesignView, PendantListHoldsTheCatalogueInOrderAndStaysClosed) {
  const display::WindowView design = display::DesignView();
  const ControlView* list = design.Find("cbMain");
  ASSERT_NE(list, nullptr);
  // Compared with false instead of negated, so a list whose visibility is left unset fails as
  // well.
  EXPECT_EQ(list->shown, false);
  EXPECT_EQ(list->value, 0);
  ASSERT_TRUE(list->items.has_value());
  // Rows 0 to 38. An ASSERT, because front and at below rely on the list being filled. The rules
  // test at the end counts on this number too: the pendant it appends gets row 39.
  ASSERT_EQ(list->items->size(), 39u);
  EXPECT_EQ(list->items->front(), "Нубайчик");
  EXPECT_EQ(list->items->at(kAntimag), "Антимаг");
  EXPECT_EQ(list->items->at(kKristahap), "Кристахап");
}

// Follows one price from typing to settling on the same state: first texts that change nothing,
// then an unsettled price, then the settled sale.
TEST(Sale, TypedPriceOpensTheResultsUntilSettled) {
  model::CalcState s = PendantAt(kAntivudot, 50);
  // The settled price, or text that reads as no price (it falls back to the
  // settled one), changes nothing.
  EXPECT_TRUE(display::DescribeTyping(s, "300").empty());
  EXPECT_TRUE(display::DescribeTyping(s, "").empty());

  // 1000 differs from the settled 300, so the tax and income on show no longer apply and both
  // labels turn into placeholders.
  const std::vector<ControlView> open = display::DescribeTyping(s, "1000");
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].name, "lbSellTax");
  // The placeholder has one space fewer before its zero than a settled label, as a comparison with
  // "Вы заплатили налог:  1" at the start shows. The same holds for the income.
  EXPECT_EQ(open[0].text, "Вы заплатили налог: 0");
  EXPECT_EQ(open[1].name, "lbIncome");
  EXPECT_EQ(open[1].text, "Вы получили:            0");
  for (const ControlView& c : open) {
    EXPECT_TRUE(c.copyable);
    EXPECT_FALSE(c.copy.has_value()) << "a placeholder is no amount to copy";
  }

  // The typed text may contain the separator: "1 000" is read as 1000. Unlike the typing above,
  // this call changes the state, so the sale must be described after it.
  model::SettleTypedPrice(s, "1 000");
  const std::vector<ControlView> sale = display::DescribeSale(s);
  // Three controls now, in the order field, tax, income. The size is asserted because they are
  // read by position.
  ASSERT_EQ(sale.size(), 3u);
  EXPECT_EQ(sale[0].text, "1000");  // the field takes the settled price back, ungrouped
  // The expected amounts are taken from the state, so this checks that the labels report the
  // model's result, not that the tax itself is right.
  EXPECT_EQ(sale[1].copy, model::Decimal(s.SellTax));
  EXPECT_EQ(sale[2].text, "Вы получили:             " + model::AddSep(model::Decimal(s.Income), ' '));
}

}  // namespace

namespace {

// Under other rules than the built-in ones the title says whose, and a
// pendant beyond the built-in ones gets the plain picture.
TEST(DesignView, OtherRulesAreNamedAfterTheTitle) {
  // A copy to edit; the built-in rules are fetched again below to restore them.
  model::Rules patched = model::BuiltInRules();
  patched.Name = "Патч";
  patched.Date = "2026-12-20";
  patched.Pendants.push_back({10, 10, "Новичок", 100, 100});
  // The rules in use are shared by the whole program, so everything that should see the patched
  // ones, choosing row 39 included, has to happen between this call and the one that restores
  // them.
  model::UseRules(patched);
  const display::WindowView design = display::DesignView();
  model::CalcState s = Start();
  // The first row after the built-in 0 to 38, which is the pendant appended above.
  model::ChoosePendant(s, 39);
  const display::WindowView view = display::Describe(s);
  // Restored before the first check, so that neither a failure below nor a later test runs under
  // the patched rules. The two views were made beforehand and keep what they described.
  model::UseRules(model::BuiltInRules());

  // The title is the usual one, a dash and then the same words the status line shows on its own.
  EXPECT_EQ(design.Find("Form1")->text, "Мерцалин 4 (Зурмала Онлайн) — правила «Патч» от 2026-12-20");
  EXPECT_EQ(design.Find("Status")->text, "правила «Патч» от 2026-12-20");
  EXPECT_EQ(design.Find("cbMain")->items->back(), "Новичок");
  // A built-in pendant would have its row number here, as in "pendants/02".
  EXPECT_EQ(view.Find("imPend")->picture, "pendants/none");
  EXPECT_EQ(view.Find("lbPendName")->text, "Новичок (ур.1)  ПП: 10");
  // Made after the restoration, so it proves that the patch leaves no trace: the plain title is
  // back, and the status text is set to an empty string rather than left unset.
  const display::WindowView builtIn = display::DesignView();
  EXPECT_EQ(builtIn.Find("Form1")->text, "Мерцалин 4 (Зурмала Онлайн)");
  EXPECT_EQ(builtIn.Find("Status")->text, "");
}

}  // namespace
