/*
 * Turns the calculator's state into a list of ControlView entries, each naming a control of the
 * window and holding the texts, numbers and flags to put on it. Describe covers what depends on
 * the state, and DescribeSale, DescribeTyping and DescribeOpenSale cover the few controls around
 * the sale price. DesignView starts from a fresh state, has the model work out taxes and prices,
 * describes the result and merges in what Fixed gives. Describe reads prices from the state and
 * does not work them out, so the model must have updated them first. A field left unset asks for
 * no change, which is how a label can keep its text.
 */
#include <algorithm>

#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "model/numbers.h"
#include "model/prices.h"
#include "model/rules.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"
#include "texts.h"
#include "view.h"

namespace display {

namespace {

using model::Decimal;

std::string Grouped(std::int64_t v) { return model::AddSep(model::Decimal(v), ' '); }

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// A picture of a numbered set: "pendants/07", "guilds/1".
std::string Numbered(std::string_view set, int index, std::size_t digits) {
  // Pads with zeros on the left up to `digits`: index 7 with two digits gives "07", while 12 stays
  // "12". A number already longer than that is not cut.
  std::string number = Decimal(index);
  if (number.size() < digits) number.insert(0, digits - number.size(), '0');
  return Join({set, "/", number});
}

// A pendant beyond those the built-in rules have has no picture of its own.
std::string PendantPicture(std::int32_t index) {
  if (index >= model::kPicturedPendants) return std::string(texts::kNoPendantPicture);
  return Numbered("pendants", index, 2);
}

// PendIndex is used without a bounds check, so the state must hold the index of an existing row.
// The result refers into the model's table and is no copy.
const model::TPendStats& Row(const model::CalcState& s) {
  return model::PendStats[static_cast<std::size_t>(s.PendIndex)];
}

std::string PendTitle(const model::CalcState& s) {
  return Join({Row(s).PendName, texts::kLevelOpen, Decimal(s.PendLevel), texts::kResalesOpen,
               Decimal(s.ReSellCount)});
}

// The shop price of a one-level pendant, the next upgrade's price, or nothing
// at the top level.
std::string PendantHint(const model::CalcState& s) {
  // NextUpPrice carries two marks besides real prices: -1 for a one-level pendant and 0 for the
  // top level. Both have to be sorted out before the last line, or the mark itself would be
  // printed as an upgrade price.
  if (s.NextUpPrice == -1)
    return Join({texts::kShopHintPrefix, Decimal(Row(s).BasicPrice), texts::kHintSuffix});
  // An empty string is still a set hint, so it replaces the one from the level before; an unset
  // hint would leave that in place.
  if (s.NextUpPrice == 0) return {};
  return Join({texts::kUpgradeHintPrefix, Decimal(s.NextUpPrice), texts::kHintSuffix});
}

// A band label: the prefix and the amount, or blanks where there is no price.
// A screen reader hears the currency first, and something for the blanks.
ControlView Band(std::string_view name, std::string_view currency, std::string_view prefix, std::int64_t v,
                 bool sellable) {
  // Only -1 means that there is no price; a price of 0 is printed like any other. Whether the
  // label is shown depends on `sellable` alone, so a hidden band still gets its current text.
  ControlView c{.name = name, .shown = sellable, .blank = v == -1, .copyable = true};
  if (v == -1) {
    c.text = std::string(texts::kNoPrice);
    c.accessibleName = Join({currency, texts::kNoPriceName});
  } else {
    // The amount to copy is kept apart from the text because the text has the prefix in front.
    // With no price, `copy` stays unset although the label is marked copyable.
    c.copy = Grouped(v);
    c.text = Join({prefix, *c.copy});
    c.accessibleName = Join({currency, *c.text});
  }
  return c;
}

// Unlike Band this knows no mark for a missing amount: whatever `v` is gets printed. `shown` is
// left unset, for the caller to fill in where it matters.
ControlView Result(std::string_view name, std::string_view prefix, std::int64_t v) {
  ControlView c{.name = name, .copyable = true, .copy = Grouped(v)};
  c.text = Join({prefix, *c.copy});
  c.accessibleName = c.text;
  return c;
}

// The currency pictures say which currency they choose, and whether it is chosen.
std::string Currency(std::string_view name, bool chosen) {
  return Join({name, chosen ? texts::kChosen : ""});
}

// The caption is looked up in the rules in force by law, guild and bag, so a rules file can change
// it.
std::optional<std::string> TaxCaption(const model::CalcState& s) {
  const auto cell = model::TaxCellOf(s);
  if (!cell) return std::nullopt;  // no such caption in the game: the label keeps its text
  return model::GameRules().Tax[cell->Law][cell->Guild][cell->Bag].Caption;
}

// The fields of ControlView hold std::string, and a string_view does not turn into one implicitly,
// hence this short spelling of the conversion.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

// The pointer leads into `controls`, so it is good only until that vector grows or goes away.
// Callers must expect null for a name that has no entry.
const ControlView* WindowView::Find(std::string_view name) const {
  for (const ControlView& c : controls)
    if (c.name == name) return &c;
  return nullptr;
}

// The price is written as a plain number, while tax and income are grouped with spaces. None of
// the three sets `shown`, so using this list alone does not touch their visibility.
std::vector<ControlView> DescribeSale(const model::CalcState& s) {
  return {
      {.name = "leSellPrice", .text = Decimal(s.SellPrice), .accessibleName = Text(texts::kSellPriceName)},
      Result("lbSellTax", texts::kSellTaxPrefix, s.SellTax),
      Result("lbIncome", texts::kIncomePrefix, s.Income),
  };
}

// Compares amounts and not spelling: with a SellPrice of 1000, any text that TypedPrice reads as
// 1000 gives an empty list, so tax and income stay as they are. Any other amount gets the
// placeholders, since the figures belong to the settled price and not to the typed one.
std::vector<ControlView> DescribeTyping(const model::CalcState& s, std::string_view typed) {
  if (model::TypedPrice(s, typed) == s.SellPrice) return {};
  return DescribeOpenSale();
}

// leSellPrice is left out on purpose of this list's use while typing: an entry for it would
// overwrite what the player is entering. No `copy` is set, as a placeholder holds no amount.
std::vector<ControlView> DescribeOpenSale() {
  return {
      {.name = "lbSellTax",
       .text = Text(texts::kSellTaxPlaceholder),
       .accessibleName = Text(texts::kSellTaxPlaceholder),
       .copyable = true},
      {.name = "lbIncome",
       .text = Text(texts::kIncomePlaceholder),
       .accessibleName = Text(texts::kIncomePlaceholder),
       .copyable = true},
  };
}

WindowView Describe(const model::CalcState& s) {
  const model::TPendStats& row = Row(s);
  // A pendant with no resales left cannot be sold: the sale controls go.
  const bool sellable = s.ReSellCount != 0;
  const bool gold = s.SaleCurrency == 1;

  WindowView v;
  std::vector<ControlView>& c = v.controls;
  // The pendant, its level and its resales.
  const std::string title = PendTitle(s);
  const std::string pendant = Join({texts::kPendantName, title});
  c.push_back({.name = "imPend",
               .hint = PendantHint(s),
               .accessibleName = pendant,
               .picture = PendantPicture(s.PendIndex)});
  c.push_back(
      {.name = "lbPendName", .text = title, .hint = Text(texts::kPendNameHint), .accessibleName = pendant});
  c.push_back({.name = "cbMain", .accessibleName = Text(texts::kPendantList), .value = s.PendIndex});
  c.push_back({.name = "lbReSell",
               .text = Decimal(s.ReSellCount),
               .hint = Text(texts::kReSellHint),
               .accessibleName = Join({texts::kResalesName, Decimal(s.ReSellCount)})});
  // With an Overlevel of 1 there is no level to choose, so the control is disabled; otherwise
  // Overlevel is the upper end of its range.
  c.push_back({.name = "seLevel",
               .accessibleName = Text(texts::kPendLevelCaption),
               .enabled = row.Overlevel != 1,
               .value = s.PendLevel,
               .minimum = model::kMinPendLevel,
               .maximum = row.Overlevel});
  c.push_back({.name = "lbMaxLevel",
               .text = Decimal(row.Overlevel),
               .accessibleName = Join({texts::kTopLevelName, Decimal(row.Overlevel)})});
  c.push_back({.name = "bMax", .hint = Text(texts::kMaxHint)});

  // The seller: farmer group, crystal rate, guild, bag, law and tax.
  const std::string group = Join({texts::kFarmGroupPrefix, Decimal(s.FarmGroup), texts::kFarmGroupDash,
                                  Decimal(model::FarmGroupTop(s.FarmGroup))});
  // The character level is in the accessible name only; the visible text gives just the group and
  // its top.
  c.push_back(
      {.name = "lbFG",
       .text = group,
       .hint = Text(texts::kFarmGroupHint),
       .accessibleName = Join({texts::kCharLevelName, Decimal(s.CharLevel), texts::kNameSeparator, group})});
  // Rounded for display only; the state keeps the exact rate.
  const std::string rate = Grouped(model::Round(s.CrystRate));
  c.push_back({.name = "lbCrystPrice",
               .text = Join({texts::kRatePrefix, rate}),
               .hint = Text(texts::kRateHint),
               .accessibleName = Join({texts::kRateName, rate})});
  c.push_back({.name = "imG", .hint = Text(texts::kRateHint)});
  // A guild or bag that the game does not have keeps what its controls show,
  // as the tax label keeps its caption.
  if (s.GuildKind < texts::kGuilds.size()) {
    const std::string guild = Join({texts::kGuildName, texts::kGuilds[s.GuildKind]});
    c.push_back({.name = "imGuild",
                 .hint = Text(texts::kGuilds[s.GuildKind]),
                 .accessibleName = guild,
                 .picture = Numbered("guilds", s.GuildKind, 1)});
    c.push_back({.name = "lbGuild", .text = Text(texts::kGuilds[s.GuildKind]), .accessibleName = guild});
  }
  if (s.BagKind < texts::kBags.size())
    c.push_back({.name = "imBag",
                 .hint = Text(texts::kBags[s.BagKind]),
                 .accessibleName = Join({texts::kBagName, texts::kBags[s.BagKind]}),
                 .picture = Numbered("bags", s.BagKind, 1)});
  c.push_back({.name = "cbLaw",
               .hint = Text(s.ZeroTaxLaw ? texts::kLawOnHint : texts::kLawOffHint),
               .shown = sellable,
               .checked = s.ZeroTaxLaw});
  // TaxCaption may give nothing, which leaves `text` unset, but the hint and the visibility still
  // have to follow the state, so the entry is added either way.
  c.push_back({.name = "lbTax", .text = TaxCaption(s), .hint = Text(texts::kTaxHint), .shown = sellable});

  // The band and the shop price.
  c.push_back(
      {.name = "imGold", .hint = Text(texts::kGoldHint), .accessibleName = Currency(texts::kGoldName, gold)});
  c.push_back({.name = "imCrys",
               .hint = Text(texts::kCrysHint),
               .accessibleName = Currency(texts::kCrystalsName, !gold),
               .shown = sellable});
  c.push_back(Band("lbMinGold", texts::kInGold, texts::kMinPrefix, s.MinGold, sellable));
  c.push_back(Band("lbMaxGold", texts::kInGold, texts::kMaxPrefix, s.MaxGold, sellable));
  c.push_back(Band("lbMinCrys", texts::kInCrystals, texts::kMinPrefix, s.MinCrys, sellable));
  c.push_back(Band("lbMaxCrys", texts::kInCrystals, texts::kMaxPrefix, s.MaxCrys, sellable));
  c.push_back({.name = "lbDuckPrice", .text = Join({texts::kDuckPrefix, Grouped(s.DuckPrice)})});

  // The sale, in the chosen currency; gold only where there is a gold price.
  c.push_back({.name = "cbRestype",
               .accessibleName = Text(texts::kCurrencyListName),
               .shown = sellable,
               .enabled = s.MinGold != -1,
               .value = gold ? 1 : 0});
  c.push_back({.name = "leSellPriceLabel", .shown = sellable});
  // Of this picture and imGold_S at most one is shown: this one for a sale in crystals, the other
  // for gold, neither when nothing can be sold. Each hint offers the switch to the other currency.
  c.push_back({.name = "imCryst_s",
               .hint = Text(texts::kToGoldHint),
               .accessibleName = Text(texts::kToGoldName),
               .shown = sellable && !gold});
  c.push_back({.name = "imGold_S",
               .hint = Text(texts::kToCrystalsHint),
               .accessibleName = Text(texts::kToCrystalsName),
               .shown = sellable && gold});
  c.push_back({.name = "bCalc",
               .hint = Text(texts::kCalcHint),
               .accessibleName = Text(texts::kCalcName),
               .shown = sellable});
  // DescribeSale leaves visibility open, so it is set here to hide the sale figures together with
  // the other sale controls.
  for (ControlView& sale : DescribeSale(s)) {
    sale.shown = sellable;
    c.push_back(std::move(sale));
  }
  return v;
}

std::string CopiedReport(std::string_view amount) { return Join({texts::kCopied, amount}); }

// An empty result means the built-in rules are in force; TitleText relies on that to leave out the
// separator as well.
std::string RulesStamp() {
  if (model::BuiltInRulesInForce()) return {};
  const model::Rules& rules = model::GameRules();
  return Join({texts::kRulesOpen, rules.Name, texts::kRulesDate, rules.Date, texts::kRulesClose});
}

std::string TitleText() {
  const std::string stamp = RulesStamp();
  return stamp.empty() ? Text(texts::kTitle) : Join({texts::kTitle, texts::kTitleSeparator, stamp});
}

namespace {

std::string LinkAddress() { return Join({"https://", MERTSALIN_WIKI_HOST, texts::kLinkPath}); }

// What the window is built with and no refresh changes.
std::vector<ControlView> Fixed() {
  // The names keep the order of PendStats, because Describe gives PendIndex as the value of
  // cbMain: entry n of the list must be row n of the table. They are copied at this moment, so a
  // rules file has to be in force before.
  std::vector<std::string> pendants;
  for (const model::TPendStats& row : model::PendStats) pendants.emplace_back(row.PendName);
  return {
      {.name = "Form1", .text = TitleText()},
      // Where other rules than the built-in ones are in force, the page says
      // so in its status line, as the window does in its title.
      {.name = "Status", .text = RulesStamp()},
      {.name = "cbMain", .shown = false, .items = std::move(pendants)},
      {.name = "lbLevel", .text = Text(texts::kLevelCaption)},
      {.name = "bMax", .text = Text(texts::kMax)},
      {.name = "bChange", .text = Text(texts::kChange)},
      {.name = "cbLaw", .text = Text(texts::kLaw)},
      {.name = "imGold", .picture = "coins/gold"},
      {.name = "imCrys", .picture = "coins/crystal"},
      {.name = "imC", .accessibleName = Text(texts::kCrystalSignName), .picture = "icons/crystal_s"},
      {.name = "imG", .accessibleName = Text(texts::kGoldSignName), .picture = "icons/gold_s"},
      {.name = "cbRestype",
       .items = std::vector<std::string>(texts::kCurrencies.begin(), texts::kCurrencies.end())},
      {.name = "leSellPriceLabel", .text = Text(texts::kSellPriceCaption)},
      {.name = "leSellPrice", .maxLength = kMaxPriceText},
      {.name = "imCryst_s", .picture = "icons/crystal_s"},
      {.name = "imGold_S", .picture = "icons/gold_s"},
      {.name = "bCalc", .text = Text(texts::kCalc)},
      {.name = "llBP", .text = Text(texts::kLinkText), .link = LinkAddress()},
      {.name = "MenuItem1", .text = Text(texts::kCopy)},
      {.name = "MenuItem2", .text = Text(texts::kExplainItem)},
      {.name = "bhMain", .showDelay = kHintShowDelayMs, .hideDelay = kHintHideDelayMs},
  };
}

// Every field that `from` sets, set on `into` too.
void Merge(ControlView& into, ControlView&& from) {
  // For an optional field the test is whether it is set, not what it holds, so an empty string
  // that was set is taken too. Taken values are moved out, so `from` is not to be used afterwards.
  const auto take = [](auto& to, auto& given) {
    if (given) to = std::move(given);
  };
  take(into.text, from.text);
  take(into.hint, from.hint);
  take(into.accessibleName, from.accessibleName);
  take(into.shown, from.shown);
  take(into.enabled, from.enabled);
  take(into.checked, from.checked);
  take(into.value, from.value);
  take(into.minimum, from.minimum);
  take(into.maximum, from.maximum);
  take(into.picture, from.picture);
  take(into.items, from.items);
  take(into.link, from.link);
  take(into.blank, from.blank);
  take(into.maxLength, from.maxLength);
  take(into.showDelay, from.showDelay);
  take(into.hideDelay, from.hideDelay);
}

}  // namespace

WindowView DesignView() {
  model::CalcState design;
  model::RefreshTaxes(design);
  model::UpdatePrices(design);
  WindowView v = Describe(design);
  for (ControlView& c : v.controls)
    if (c.name == "lbMaxGold") c.text = Text(texts::kStartMaxGold);  // the name stays: no price
  // Where Describe already made an entry of that name, the two are joined so that each control
  // appears once; bMax, for example, gets its hint from Describe and its text from here. Should
  // both set the same field, the fixed one wins.
  for (ControlView& fixed : Fixed()) {
    // Searched afresh for each entry, since push_back may move the vector's storage and make an
    // earlier iterator useless.
    auto same = std::find_if(v.controls.begin(), v.controls.end(),
                             [&](const ControlView& c) { return c.name == fixed.name; });
    if (same == v.controls.end())
      v.controls.push_back(std::move(fixed));
    else
      Merge(*same, std::move(fixed));
  }
  return v;
}

}  // namespace display
