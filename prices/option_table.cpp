/*
 * Describes the options as data: an entry holds a name, the operand and help for --help, the
 * wording of what is allowed, and a pointer to the member of Options that it fills. Small builders
 * make most of the entries and derive operands and wordings from the words and rules they are
 * given. Ranges and names come from the model and texts from Tr, so the rules and the language
 * must be in force before OptionTable is first called, as it builds the table once. FindOption and
 * IndexOf work on that one vector.
 */
#include "option_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "display/texts.h"
#include "language.h"
#include "pendant_name.h"
#include "utf8/quote.h"
#include "wording.h"

namespace prices {

namespace {

// The highest level that any pendant reaches: with top levels of 1, 4 and 7 it is 7, and it is at
// least 1. A given pendant may end lower, so a level within this range need not exist for it.
std::int64_t HighestLevel() {
  std::int64_t top = 1;
  for (const auto& p : model::PendStats) top = std::max<std::int64_t>(top, p.Overlevel);
  return top;
}

// A word that an option takes for one of its numbers.
struct Word {
  std::string_view text;
  std::int64_t value;
};

// In the order of --help and the error lines, which name the numbers in the
// order their first words come. The Russian words are the window's own
// language. Written here in small letters, they match a word typed in any
// case, as the pendants' names do.
constexpr std::array<Word, 4> kLawWords{{{"on", 1}, {"off", 0}, {"да", 1}, {"нет", 0}}};
constexpr std::array<Word, 4> kCurrencyWords{{{"crystals", 0}, {"gold", 1}, {"кристаллы", 0}, {"золото", 1}}};

// The list of words is a template argument, which leaves a function of the text alone that the
// rules of an option can hold as their `word`. Just the typed text is folded, so the words in the
// list must already be in small letters. No match gives nullopt.
template <const auto& kWords>
std::optional<std::int64_t> WordOf(std::string_view text) {
  const std::string folded = FoldCase(text);
  for (const auto& word : kWords)
    if (word.text == folded) return word.value;
  return std::nullopt;
}

// The name the window gives a guild or a bag: the text of its list up to a
// colon ("Черносумля: 8 мест" is the bag Черносумля).
std::string_view WindowName(std::string_view item) { return item.substr(0, item.find(':')); }

// The number of the guild or bag that the window names so, in any case.
template <const auto& kItems>
std::optional<std::int64_t> WindowItemOf(std::string_view text) {
  const std::string folded = FoldCase(text);
  // The place in the window's list is the number, so the order of that list decides what a name
  // means: its first item is 0. Both sides are folded here, as the window's names have capitals.
  for (std::size_t i = 0; i < kItems.size(); ++i)
    if (FoldCase(WindowName(kItems[i])) == folded) return static_cast<std::int64_t>(i);
  return std::nullopt;
}

// The names for --help, cut at the colon by the same WindowName that the matching uses, so a name
// shown there is one that can be typed.
template <const auto& kItems>
std::string WindowNames() {
  std::vector<std::string_view> names;
  for (const auto item : kItems) names.push_back(WindowName(item));
  return Listed(names);
}

// The indexes are not checked, so they must be valid places in the catalogue.
std::vector<std::string_view> Names(const std::vector<std::int64_t>& pendants) {
  std::vector<std::string_view> names;
  for (const auto p : pendants) names.push_back(model::PendStats[static_cast<std::size_t>(p)].PendName);
  return names;
}

// The second line of an error on a name that is no pendant's: the names it is
// part of when there are several, so that one can pick; else the one it is
// part of or the nearest it may be a slip for.
std::string NameHint(std::string_view typed) {
  auto meant = PendantsBegunBy(typed);
  if (meant.size() > 1)
    return Fill(Tr("%1 is part of several names: %2"), {utf8::Quoted(typed), Listed(Names(meant))});
  // The nearest names are tried only for a text that is part of no name, so a guess does not push
  // aside a real match. From here on one question serves both cases.
  if (meant.empty()) meant = NearestPendants(typed);
  // An empty text stands for no hint.
  if (meant.empty()) return {};
  return Fill(Tr("did you mean %1?"), {Either(Names(meant))});
}

// The flag is a pointer to a member, so the table names the field without having an Options
// object. The operand stays empty, which keeps it out of the label in --help.
OptionDef Flag(std::string_view name, bool Options::*flag, std::vector<std::string> help,
               std::string_view alias = {}) {
  return {.kind = OptionKind::Flag,
          .name = name,
          .alias = alias,
          .help = std::move(help),
          .allowed = Fill(Tr("%1 alone"), {name}),
          .flag = flag};
}

// Operand and allowed text are both read off `words`: csv, table and json give the operand
// csv|table|json. A new format added to the words shows in both.
OptionDef Choice(std::string_view name, Format Options::*choice,
                 std::vector<std::pair<std::string_view, Format>> words, std::string_view notWord,
                 std::vector<std::string> help) {
  std::string operand;
  std::vector<std::string_view> spellings;
  for (const auto& [word, format] : words) {
    if (!operand.empty()) operand += '|';
    operand += word;
    spellings.push_back(word);
  }
  return {.kind = OptionKind::Choice,
          .name = name,
          .operand = operand,
          .help = std::move(help),
          .allowed = Either(spellings),
          .choice = choice,
          .words = std::move(words),
          .notWord = notWord};
}

OptionDef File(std::string_view name, std::string operand, std::string Options::*file, std::string allowed,
               std::vector<std::string> help) {
  return {.kind = OptionKind::File,
          .name = name,
          .operand = std::move(operand),
          .help = std::move(help),
          .allowed = std::move(allowed),
          .file = file};
}

// `items` says what one item may be; the rest of what is allowed follows from
// the rules.
OptionDef Values(std::string_view name, std::string operand, Selection Options::*field, ValueRules rules,
                 std::string items, std::vector<std::string> help) {
  // The endings follow the rules. With ranges and `all`, the items are followed by ", a range A-B,
  // a comma list, or all"; --rate, which has no `all`, ends in ", a range A-B, or a comma list
  // (not all)".
  if (rules.allowRanges) items += Tr(", a range A-B");
  items += rules.allowAll ? Tr(", a comma list, or all") : Tr(", or a comma list (not all)");
  return {.kind = OptionKind::Values,
          .name = name,
          .operand = std::move(operand),
          .help = std::move(help),
          .allowed = std::move(items),
          .field = field,
          .rules = rules};
}

// The ends of the 64-bit range stand for no limit. --price uses both, as a typed price is brought
// into the band later; --income shares the upper one but starts at 1.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// A Values option of 0 and 1 that takes words for them as well: the operand
// ("on|off|да|нет|1|0") and what is allowed ("on, да or 1; off, нет or 0") are
// read off the words, so that a word added to them shows in --help, in the
// error lines and in the completion, which reads --help.
template <const auto& kWords>
OptionDef Worded(std::string_view name, Selection Options::*field, std::vector<std::string> help) {
  std::vector<std::int64_t> values;  // in the order of their first words
  std::string operand;
  for (const auto& word : kWords) {
    // A number is kept at its first word: for the law, `on` gives 1 and `off` gives 0, and the
    // Russian words add nothing.
    if (std::ranges::find(values, word.value) == values.end()) values.push_back(word.value);
    // The bar left after the last word is wanted, as the numbers follow it in the loop below.
    operand += std::string(word.text) + '|';
  }
  std::string items;
  for (const auto value : values) {
    std::vector<std::string_view> spellings;
    for (const auto& word : kWords)
      if (word.value == value) spellings.push_back(word.text);
    // `spellings` holds views, so the number needs a string of its own that lives until Either has
    // joined them.
    const std::string number = Num(value);
    spellings.push_back(number);
    if (!items.empty()) items += "; ";
    items += Either(spellings);
    // The last number gets no bar: for the law this adds `1|` and then `0`.
    operand += number + (value == values.back() ? "" : "|");
  }
  // The range is fixed at 0 and 1, so a word for a third number would need a new range and a new
  // error text here.
  return Values(name, std::move(operand), field,
                {.min = 0,
                 .max = 1,
                 .allowAll = true,
                 .allowRanges = false,
                 .word = WordOf<kWords>,
                 .notWord = Tr("is neither an allowed word nor 0 or 1")},
                std::move(items), std::move(help));
}

}  // namespace

const std::vector<OptionDef>& OptionTable() {
  using namespace model;
  using display::texts::kBags;
  using display::texts::kGuilds;
  // Pendants are numbered from 0, so 40 of them would have 39 as the last index.
  const std::int64_t lastPendant = model::PendantCount() - 1;
  // The order here is the order of --help, whose text says that rows nest in it, so moving an
  // entry changes what that text claims. Short lists such as {1, HighestLevel(), true, true} give
  // the lowest value, the highest, whether `all` is allowed and whether ranges are. The vector is
  // const once built, so pointers to its entries stay good for the whole run.
  static const std::vector<OptionDef> table{
      Flag("--list", &Options::list,
           HelpLines(
               Fill(Tr("the %1 pendants: index, name and the four price figures"), {Num(PendantCount())}))),
      Values(
          "--pendant", "P", &Options::pendant,
          {.min = 0,
           .max = lastPendant,
           .allowAll = true,
           .allowRanges = true,
           .word = PendantByName,
           .notWord = Tr("is no pendant's index or name (--list shows the names)"),
           .hint = NameHint},
          Fill(Tr("an index %1 or a pendant's name in any case"), {FromTo(0, lastPendant)}),
          HelpLines(Fill(Tr("an index %1 or a name in any case (default all)"), {FromTo(0, lastPendant)}))),
      Values("--level", "L", &Options::level, {1, HighestLevel(), true, true},
             Fill(Tr("1 to the pendant's highest level (at most %1)"), {Num(HighestLevel())}),
             HelpLines(Tr("1 to the pendant's highest level (default all)"))),
      Values("--resales", "N", &Options::resales, {0, kMaxReSellCount, true, true},
             FromTo(0, kMaxReSellCount),
             HelpLines(Fill(Tr("resales left, %1 (default 10)"), {FromTo(0, kMaxReSellCount)}))),
      Values("--char-level", "C", &Options::charLevel, {kMinCharLevel, kMaxCharLevel, true, true},
             FromTo(kMinCharLevel, kMaxCharLevel),
             HelpLines(Fill(Tr("character level %1 (default 4); sets the farmer\ngroup and its crystal rate"),
                            {FromTo(kMinCharLevel, kMaxCharLevel)}))),
      Values(
          "--rate", "R", &Options::rate,
          {.min = kMinCrystRate,
           .max = kMaxCrystRate,
           .allowAll = false,
           .allowRanges = true,
           .dropSpaces = true},
          Fill(Tr("a whole number %1 (digit groups may be spaced)"), {FromTo(kMinCrystRate, kMaxCrystRate)}),
          HelpLines(Fill(Tr("a typed crystal rate %1, replacing the\ngroup's rate (default: the group's "
                            "rate); digit\ngroups may be spaced, as in \"4 647 758\""),
                         {FromTo(kMinCrystRate, kMaxCrystRate)}))),
      Values("--guild", "G", &Options::guild,
             {.min = 0, .max = 2, .allowAll = true, .allowRanges = true, .word = WindowItemOf<kGuilds>},
             Fill(Tr("0 to 2 (1 and 2 from char level %1) or a guild's name in any case"),
                  {Num(GuildFarmGroup())}),
             HelpLines(Fill(Tr("0 none, 1 another guild, 2 the tax-exempt guild\n(default 0), or the "
                               "window's name of one in any case;\nnames: %1"),
                            {WindowNames<kGuilds>()}))),
      Values(
          "--bag", "B", &Options::bag,
          {.min = 0, .max = 2, .allowAll = true, .allowRanges = true, .word = WindowItemOf<kBags>},
          Tr("0 to 2 or a bag's name in any case"),
          HelpLines(Fill(Tr("0 twelve places, 1 eight, 2 four (default 0), or the\nwindow's name of one in "
                            "any case;\nnames: %1"),
                         {WindowNames<kBags>()}))),
      Worded<kLawWords>("--law", &Options::law, HelpLines(Tr("the zero-tax law (default on)"))),
      Worded<kCurrencyWords>(
          "--currency", &Options::currency,
          HelpLines(Tr("the currency of the sale (default crystals); level 1 has\nno gold "
                       "price and always sells in crystals, so there\n`all` gives one row"))),
      Values("--price", "X", &Options::price,
             {.min = kMin64, .max = kMax64, .allowAll = false, .allowRanges = true, .dropSpaces = true},
             Tr("a whole number (may be negative; digit groups may be spaced)"),
             HelpLines(Tr("a typed sale price, brought into the band and settled\n(default: the sale at the "
                          "lower bound); digit groups\nmay be spaced"))),
      Values(
          "--income", "W", &Options::income,
          {.min = 1, .max = kMax64, .allowAll = false, .allowRanges = true, .dropSpaces = true},
          Tr("a whole number 1 or more (digit groups may be spaced)"),
          HelpLines(Tr("a wanted income: the sale settled at the lowest price\nin the band that nets at "
                       "least W, or at the band's\ntop when none does; digit groups may be spaced; not\nwith "
                       "--price"))),
      Choice("--format", &Options::format,
             {{"csv", Format::Csv}, {"table", Format::Table}, {"json", Format::Json}}, Tr("is not a format"),
             HelpLines(Tr("output format (default csv)"))),
      Flag("--spreadsheet", &Options::spreadsheet,
           HelpLines(Tr("the CSV for a spreadsheet set to Russian, which opens\nit by a double click (see "
                        "below)"))),
      {.kind = OptionKind::Columns,
       .name = "--columns",
       .operand = "LIST",
       .help = HelpLines(Tr("the columns to print and their order, by the\nnames of \"Output columns\" "
                            "below, in any case,\ncomma apart (default all)")),
       .allowed = Tr("the names of columns, comma apart"),
       .columns = &Options::columns},
      Flag("--market", &Options::market,
           HelpLines(Tr("adds top_price, top_tax and top_income: what a market\nsale at the top of the band "
                        "nets, beside what the shop\npays"))),
      Flag("--explain", &Options::explain,
           HelpLines(
               Tr("instead of the rows, the steps of every figure of the\none row that the other options "
                  "select, in Russian as\nthe window tells them, then shop or market"))),
      File(kRulesOption, "FILE", &Options::rules, Tr("the name of a rules file"),
           HelpLines(Tr("the game's numbers from FILE instead of the built-in\nones: a rules file, as "
                        "--print-rules writes it"))),
      Flag("--print-rules", &Options::printRules,
           HelpLines(Tr("the rules in force, as a rules file (TOML)"))),
      Flag("--help", &Options::help, HelpLines(Tr("this text")), "-h"),
      Flag("--version", &Options::version, HelpLines(Tr("the program's version"))),
  };
  return table;
}

// Compares name and alias exactly, case included, and gives null for an unknown option. Most
// entries have an empty alias; without the test for that, an empty argument would match the first
// of them.
const OptionDef* FindOption(std::string_view typed) {
  for (const auto& def : OptionTable())
    if (def.name == typed || (!def.alias.empty() && def.alias == typed)) return &def;
  return nullptr;
}

// The place comes from the address, so `def` must be an entry of the table itself, such as one
// from FindOption, and not a copy. --list gives 0 and --pendant 1.
std::size_t IndexOf(const OptionDef& def) { return static_cast<std::size_t>(&def - OptionTable().data()); }

}  // namespace prices
