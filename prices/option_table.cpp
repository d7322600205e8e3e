#include "option_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "pendant_name.h"
#include "utf8/quote.h"
#include "wording.h"

namespace prices {

namespace {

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
// language; like the English ones, they are compared as typed.
constexpr std::array<Word, 4> kLawWords{{{"on", 1}, {"off", 0}, {"да", 1}, {"нет", 0}}};
constexpr std::array<Word, 4> kCurrencyWords{{{"crystals", 0}, {"gold", 1}, {"кристаллы", 0}, {"золото", 1}}};

template <const auto& kWords>
std::optional<std::int64_t> WordOf(std::string_view text) {
  for (const auto& word : kWords)
    if (word.text == text) return word.value;
  return std::nullopt;
}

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
  if (meant.size() > 1) return utf8::Quoted(typed) + " is part of several names: " + Listed(Names(meant));
  if (meant.empty()) meant = NearestPendants(typed);
  if (meant.empty()) return {};
  return "did you mean " + Either(Names(meant)) + "?";
}

OptionDef Flag(std::string_view name, bool Options::*flag, std::vector<std::string> help,
               std::string_view alias = {}) {
  return {.kind = OptionKind::Flag,
          .name = name,
          .alias = alias,
          .help = std::move(help),
          .allowed = std::string(name) + " alone",
          .flag = flag};
}

OptionDef Choice(std::string_view name, Format Options::*choice,
                 std::vector<std::pair<std::string_view, Format>> words, std::string_view notWord,
                 std::string help) {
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
          .help = {std::move(help)},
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
  if (rules.allowRanges) items += ", a range A-B";
  items += rules.allowAll ? ", a comma list, or all" : ", or a comma list (not all)";
  return {.kind = OptionKind::Values,
          .name = name,
          .operand = std::move(operand),
          .help = std::move(help),
          .allowed = std::move(items),
          .field = field,
          .rules = rules};
}

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

constexpr std::string_view kNoPendant = "is no pendant's index or name (--list shows the names)";
constexpr std::string_view kNotZeroOrOne = "is neither an allowed word nor 0 or 1";

// A Values option of 0 and 1 that takes words for them as well: the operand
// ("on|off|да|нет|1|0") and what is allowed ("on, да or 1; off, нет or 0") are
// read off the words, so that a word added to them shows in --help, in the
// error lines and in the completion, which reads --help.
template <const auto& kWords>
OptionDef Worded(std::string_view name, Selection Options::*field, std::vector<std::string> help) {
  std::vector<std::int64_t> values;  // in the order of their first words
  std::string operand;
  for (const auto& word : kWords) {
    if (std::ranges::find(values, word.value) == values.end()) values.push_back(word.value);
    operand += std::string(word.text) + '|';
  }
  std::string items;
  for (const auto value : values) {
    std::vector<std::string_view> spellings;
    for (const auto& word : kWords)
      if (word.value == value) spellings.push_back(word.text);
    const std::string number = Num(value);
    spellings.push_back(number);
    if (!items.empty()) items += "; ";
    items += Either(spellings);
    operand += number + (value == values.back() ? "" : "|");
  }
  return Values(name, std::move(operand), field,
                {.min = 0,
                 .max = 1,
                 .allowAll = true,
                 .allowRanges = false,
                 .word = WordOf<kWords>,
                 .notWord = kNotZeroOrOne},
                std::move(items), std::move(help));
}

}  // namespace

const std::vector<OptionDef>& OptionTable() {
  using namespace model;
  static const std::vector<OptionDef> table{
      Flag("--list", &Options::list,
           {"the " + Num(PendantCount()) + " pendants: index, name and the four price figures"}),
      Values("--pendant", "P", &Options::pendant,
             {.min = 0,
              .max = (model::PendantCount() - 1),
              .allowAll = true,
              .allowRanges = true,
              .word = PendantByName,
              .notWord = kNoPendant,
              .hint = NameHint},
             "an index " + FromTo(0, (model::PendantCount() - 1)) + " or a pendant's name in any case",
             {"an index " + FromTo(0, (model::PendantCount() - 1)) + " or a name in any case (default all)"}),
      Values("--level", "L", &Options::level, {1, HighestLevel(), true, true},
             "1 to the pendant's highest level (at most " + Num(HighestLevel()) + ")",
             {"1 to the pendant's highest level (default all)"}),
      Values("--resales", "N", &Options::resales, {0, kMaxReSellCount, true, true},
             FromTo(0, kMaxReSellCount), {"resales left, " + FromTo(0, kMaxReSellCount) + " (default 10)"}),
      Values("--char-level", "C", &Options::charLevel, {kMinCharLevel, kMaxCharLevel, true, true},
             FromTo(kMinCharLevel, kMaxCharLevel),
             {"character level " + FromTo(kMinCharLevel, kMaxCharLevel) + " (default 4); sets the farmer",
              "group and its crystal rate"}),
      Values(
          "--rate", "R", &Options::rate,
          {.min = kMinCrystRate,
           .max = kMaxCrystRate,
           .allowAll = false,
           .allowRanges = true,
           .dropSpaces = true},
          "a whole number " + FromTo(kMinCrystRate, kMaxCrystRate) + " (digit groups may be spaced)",
          {"a typed crystal rate " + FromTo(kMinCrystRate, kMaxCrystRate) + ", replacing the",
           "group's rate (default: the group's rate); digit", "groups may be spaced, as in \"4 647 758\""}),
      Values("--guild", "G", &Options::guild, {0, 2, true, true},
             "0 to 2 (1 and 2 from char level " + Num(GuildFarmGroup()) + ")",
             {"0 none, 1 another guild, 2 the tax-exempt guild (default 0)"}),
      Values("--bag", "B", &Options::bag, {0, 2, true, true}, "0 to 2",
             {"0 twelve places, 1 eight, 2 four (default 0)"}),
      Worded<kLawWords>("--law", &Options::law, {"the zero-tax law (default on)"}),
      Worded<kCurrencyWords>("--currency", &Options::currency,
                             {"the currency of the sale (default crystals); level 1 has",
                              "no gold price and always sells in crystals, so there", "`all` gives one row"}),
      Values("--price", "X", &Options::price,
             {.min = kMin64, .max = kMax64, .allowAll = false, .allowRanges = true, .dropSpaces = true},
             "a whole number (may be negative; digit groups may be spaced)",
             {"a typed sale price, brought into the band and settled",
              "(default: the sale at the lower bound); digit groups", "may be spaced"}),
      Values("--income", "W", &Options::income,
             {.min = 1, .max = kMax64, .allowAll = false, .allowRanges = true, .dropSpaces = true},
             "a whole number 1 or more (digit groups may be spaced)",
             {"a wanted income: the sale settled at the lowest price",
              "in the band that nets at least W, or at the band's",
              "top when none does; digit groups may be spaced; not", "with --price"}),
      Choice("--format", &Options::format,
             {{"csv", Format::Csv}, {"table", Format::Table}, {"json", Format::Json}}, "is not a format",
             "output format (default csv)"),
      Flag("--market", &Options::market,
           {"adds top_price, top_tax and top_income: what a market",
            "sale at the top of the band nets, beside what the shop", "pays"}),
      Flag("--explain", &Options::explain,
           {"instead of the rows, the steps of every figure of the",
            "one row that the other options select, in Russian as",
            "the window tells them, then shop or market"}),
      File(kRulesOption, "FILE", &Options::rules, "the name of a rules file",
           {"the game's numbers from FILE instead of the built-in",
            "ones: a rules file, as --print-rules writes it"}),
      Flag("--print-rules", &Options::printRules, {"the rules in force, as a rules file (TOML)"}),
      Flag("--help", &Options::help, {"this text"}, "-h"),
      Flag("--version", &Options::version, {"the program's version"}),
  };
  return table;
}

const OptionDef* FindOption(std::string_view typed) {
  for (const auto& def : OptionTable())
    if (def.name == typed || (!def.alias.empty() && def.alias == typed)) return &def;
  return nullptr;
}

std::size_t IndexOf(const OptionDef& def) { return static_cast<std::size_t>(&def - OptionTable().data()); }

}  // namespace prices
