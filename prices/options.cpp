#include "options.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "pendant_name.h"
#include "quote.h"

namespace prices {

namespace {

constexpr std::int64_t HighestLevel() {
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
constexpr std::array<Word, 4> kCurrencyWords{
    {{"crystals", 0}, {"gold", 1}, {"кристаллы", 0}, {"золото", 1}}};

template <const auto& kWords>
std::optional<std::int64_t> WordOf(std::string_view text) {
  for (const auto& word : kWords)
    if (word.text == text) return word.value;
  return std::nullopt;
}

std::string Num(std::int64_t v) { return std::to_string(v); }

// "A, B, C", with `last` in place of the last comma: "A, B or C".
std::string Listed(const std::vector<std::string_view>& items, std::string_view last = ", ") {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? last : ", ";
    text += items[i];
  }
  return text;
}

std::string Either(const std::vector<std::string_view>& items) { return Listed(items, " or "); }

std::vector<std::string_view> Names(const std::vector<std::int64_t>& pendants) {
  std::vector<std::string_view> names;
  for (const auto p : pendants)
    names.push_back(model::PendStats[static_cast<std::size_t>(p)].PendName);
  return names;
}

// The second line of an error on a name that is no pendant's: the names it is
// part of when there are several, so that one can pick; else the one it is
// part of or the nearest it may be a slip for.
std::string NameHint(std::string_view typed) {
  auto meant = PendantsBegunBy(typed);
  if (meant.size() > 1) return Quoted(typed) + " is part of several names: " + Listed(Names(meant));
  if (meant.empty()) meant = NearestPendants(typed);
  if (meant.empty()) return {};
  return "did you mean " + Either(Names(meant)) + "?";
}

std::string FromTo(std::int64_t lo, std::int64_t hi) { return Num(lo) + " to " + Num(hi); }

enum class Kind {
  Flag,    // takes no value
  Choice,  // takes one word of a few
  Values,  // takes values, ranges, comma lists or `all`: one row for each value
};

// Everything the program knows of one option: how it reads, where its value
// goes, and what --help and the error lines say of it.
struct OptionDef {
  Kind kind = Kind::Flag;
  std::string_view name = {};
  std::string_view alias = {};         // a short spelling of the same option
  std::string operand = {};            // beside the name in --help
  std::vector<std::string> help = {};  // beside and below the name in --help
  std::string allowed = {};            // after "allowed: " in an error line
  bool Options::*flag = nullptr;       // of a Flag
  Format Options::*choice = nullptr;   // of a Choice, with its words
  std::vector<std::pair<std::string_view, Format>> words = {};
  std::string_view notWord = {};       // why a Choice refuses a value
  Selection Options::*field = nullptr;  // of a Values option, with its rules
  ValueRules rules = {};
};

OptionDef Flag(std::string_view name, bool Options::*flag, std::string help,
               std::string_view alias = {}) {
  return {.kind = Kind::Flag, .name = name, .alias = alias, .help = {std::move(help)},
          .allowed = std::string(name) + " alone", .flag = flag};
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
  return {.kind = Kind::Choice, .name = name, .operand = operand, .help = {std::move(help)},
          .allowed = Either(spellings), .choice = choice, .words = std::move(words),
          .notWord = notWord};
}

// `items` says what one item may be; the rest of what is allowed follows from
// the rules.
OptionDef Values(std::string_view name, std::string operand, Selection Options::*field,
                 ValueRules rules, std::string items, std::vector<std::string> help) {
  if (rules.allowRanges) items += ", a range A-B";
  items += rules.allowAll ? ", a comma list, or all" : ", or a comma list (not all)";
  return {.kind = Kind::Values, .name = name, .operand = std::move(operand),
          .help = std::move(help), .allowed = std::move(items), .field = field, .rules = rules};
}

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLastPendant = model::kPendantCount - 1;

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
                {.min = 0, .max = 1, .allowAll = true, .allowRanges = false,
                 .word = WordOf<kWords>, .notWord = kNotZeroOrOne},
                std::move(items), std::move(help));
}

// In the order of --help and of the option list of an error line. --help says
// that rows nest in this order, so the Values options keep the order in which
// ForEachRow nests them.
const std::vector<OptionDef>& Table() {
  using namespace model;
  static const std::vector<OptionDef> table{
      Flag("--list", &Options::list,
           "the " + Num(kPendantCount) + " pendants: index, name and the four price figures"),
      Values("--pendant", "P", &Options::pendant,
             {.min = 0, .max = kLastPendant, .allowAll = true, .allowRanges = true,
              .word = PendantByName, .notWord = kNoPendant, .hint = NameHint},
             "an index " + FromTo(0, kLastPendant) + " or a pendant's name in any case",
             {"an index " + FromTo(0, kLastPendant) + " or a name in any case (default all)"}),
      Values("--level", "L", &Options::level, {1, HighestLevel(), true, true},
             "1 to the pendant's highest level (at most " + Num(HighestLevel()) + ")",
             {"1 to the pendant's highest level (default all)"}),
      Values("--resales", "N", &Options::resales, {0, kMaxReSellCount, true, true},
             FromTo(0, kMaxReSellCount),
             {"resales left, " + FromTo(0, kMaxReSellCount) + " (default 10)"}),
      Values("--char-level", "C", &Options::charLevel, {kMinCharLevel, kMaxCharLevel, true, true},
             FromTo(kMinCharLevel, kMaxCharLevel),
             {"character level " + FromTo(kMinCharLevel, kMaxCharLevel) +
                  " (default 4); sets the farmer",
              "group and its crystal rate"}),
      Values("--rate", "R", &Options::rate,
             {.min = kMinCrystRate, .max = kMaxCrystRate, .allowAll = false, .allowRanges = true,
              .dropSpaces = true},
             "a whole number " + FromTo(kMinCrystRate, kMaxCrystRate) +
                 " (digit groups may be spaced)",
             {"a typed crystal rate " + FromTo(kMinCrystRate, kMaxCrystRate) + ", replacing the",
              "group's rate (default: the group's rate); digit",
              "groups may be spaced, as in \"4 647 758\""}),
      Values("--guild", "G", &Options::guild, {0, 2, true, true},
             "0 to 2 (1 and 2 from char level " + Num(kGuildFarmGroup) + ")",
             {"0 none, 1 another guild, 2 the tax-exempt guild (default 0)"}),
      Values("--bag", "B", &Options::bag, {0, 2, true, true}, "0 to 2",
             {"0 twelve places, 1 eight, 2 four (default 0)"}),
      Worded<kLawWords>("--law", &Options::law, {"the zero-tax law (default on)"}),
      Worded<kCurrencyWords>("--currency", &Options::currency,
                             {"the currency of the sale (default crystals); level 1 has",
                              "no gold price and always sells in crystals, so there",
                              "`all` gives one row"}),
      Values("--price", "X", &Options::price,
             {.min = kMin64, .max = kMax64, .allowAll = false, .allowRanges = true,
              .dropSpaces = true},
             "a whole number (may be negative; digit groups may be spaced)",
             {"a typed sale price, brought into the band and settled",
              "(default: the sale at the lower bound); digit groups", "may be spaced"}),
      Choice("--format", &Options::format,
             {{"csv", Format::Csv}, {"table", Format::Table}, {"json", Format::Json}},
             "is not a format", "output format (default csv)"),
      Flag("--help", &Options::help, "this text", "-h"),
      Flag("--version", &Options::version, "the program's version"),
  };
  return table;
}

// Finds an option by its name or its short spelling.
const OptionDef* Find(std::string_view typed) {
  for (const auto& def : Table())
    if (def.name == typed || (!def.alias.empty() && def.alias == typed)) return &def;
  return nullptr;
}

std::size_t IndexOf(const OptionDef& def) {
  return static_cast<std::size_t>(&def - Table().data());
}

std::string OptionList() {
  std::string list;
  for (const auto& def : Table()) {
    if (!list.empty()) list += ", ";
    if (!def.alias.empty()) list += std::string(def.alias) + " or ";
    list += def.name;
  }
  return list;
}

std::string Problem(std::string_view option, std::string_view value, std::string_view what,
                    std::string_view allowed) {
  std::string line = "mertsalin-prices: ";
  line += option;
  line += ": ";
  line += Quoted(value);
  line += ' ';
  line += what;
  line += "; allowed: ";
  line += allowed;
  return line;
}

// The option itself is named, not the second value, which may come from a
// script that set the option again.
std::string Twice(std::string_view option) {
  return "mertsalin-prices: " + std::string(option) + " is given twice; allowed: each option once";
}

// The pendants a selection names, each once.
std::array<bool, model::kPendantCount> ChosenPendants(const Selection& s) {
  std::array<bool, model::kPendantCount> chosen{};
  if (s.all) chosen.fill(true);
  for (const auto& span : s.spans)
    for (auto i = span.lo; i <= span.hi; ++i) chosen[static_cast<std::size_t>(i)] = true;
  return chosen;
}

// Every level named must exist on at least one chosen pendant; with one pendant
// that is its own highest level.
bool CheckLevels(const Options& o, const OptionDef& level, std::string_view raw,
                 std::string& error) {
  if (o.level.all) return true;
  const auto chosen = ChosenPendants(o.pendant);
  std::int64_t top = 0;
  std::size_t count = 0, only = 0;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (!chosen[i]) continue;
    ++count;
    only = i;
    top = std::max<std::int64_t>(top, model::PendStats[i].Overlevel);
  }
  for (const auto& span : o.level.spans) {
    if (span.hi <= top) continue;
    std::string what = "is above the highest level " + Num(top);
    what += count == 1 ? " of " + std::string(model::PendStats[only].PendName)
                       : std::string(" of every chosen pendant");
    error = Problem(level.name, raw, what, FromTo(level.rules.min, top));
    return false;
  }
  return true;
}

// A guild named on its own cannot meet a character level named on its own that
// is below the guild farmer group: the window cannot show that seller.
bool CheckGuild(const Options& o, const OptionDef& guild, std::string_view raw,
                std::string& error) {
  for (const auto& g : o.guild.spans) {
    if (!g.named || g.lo == 0) continue;
    for (const auto& c : o.charLevel.spans) {
      const auto group = model::FarmGroupFor(static_cast<std::int32_t>(c.lo));
      if (!c.named || model::GuildsOpen(group)) continue;
      error = Problem(guild.name, raw,
                      "needs farmer group " + Num(model::kGuildFarmGroup) +
                          " or more, but char level " + Num(c.lo) + " is in group " + Num(group),
                      "0 below char level " + Num(model::kGuildFarmGroup) + "; " +
                          FromTo(guild.rules.min, guild.rules.max) + " from it");
      return false;
    }
  }
  return true;
}

// One entry of --help: the label indented, its text from a column of its own,
// or from the next line when the label leaves no room. The width is counted in
// letters, as the words of --law and --currency are partly Russian.
void PutEntry(std::string& text, std::string_view label, const std::vector<std::string>& lines) {
  constexpr std::size_t kColumn = 22;
  const std::string indented = "  " + std::string(label);
  const std::size_t width = CodePoints(indented).size();
  text += indented;
  if (width + 2 <= kColumn) text.append(kColumn - width, ' ');
  else text += "\n" + std::string(kColumn, ' ');
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += (i == 0 ? "" : std::string(kColumn, ' ')) + lines[i] + "\n";
}

// What the columns of a row hold, in the order of kPriceKeys (a test holds
// them to it), with what -1 and 0 mean where the model gives them a meaning of
// their own or where they look like a fault and are not: the model's markers
// (state.h), its rounding (the lower bound of the cheapest pendants) and its
// tax table (tax.cpp).
const std::vector<std::pair<std::string_view, std::vector<std::string>>>& Columns() {
  static const std::vector<std::pair<std::string_view, std::vector<std::string>>> columns{
      {"pendant, name", {"the pendant's index and name, as --list shows them"}},
      {"level, resales, char_level", {"the row's values of these options"}},
      {"farm_group", {"the farmer group of the char level"}},
      {"rate", {"the crystal rate in gold: --rate, or the group's rate"}},
      {"guild, bag, law", {"the row's values of these options (law 1 on, 0 off)"}},
      {"currency", {"the sale's currency, 0 crystals or 1 gold; always 0 at",
                    "level 1"}},
      {"tax_percent", {"the sales tax in per cent; 0 in the tax-exempt guild",
                       "under the law"}},
      {"min_crys, max_crys", {"the price band in crystals; min_crys may be 0 at",
                              "level 1 with at most one resale left"}},
      {"min_gold, max_gold", {"the price band in gold; -1 at level 1, which has no",
                              "gold price"}},
      {"shop_price", {"what the shop pays, in gold"}},
      {"next_up_price", {"the next upgrade's price; 0 at the pendant's highest",
                         "level, -1 for a pendant of a single level, which has",
                         "no upgrade"}},
      {"sale_price, sale_tax, income",
       {"the sale settled in the band (at --price, else at its",
        "lower end), its tax and the seller's income, in the", "sale's currency"}},
  };
  return columns;
}

std::string MakeUsage() {
  const std::string guildLevel = Num(model::kGuildFarmGroup);
  std::string text =
      "Usage: mertsalin-prices [OPTION]...\n"
      "Prints the market's price band, shop price, upgrade price, sales tax and a\n"
      "settled sale of pendants, one row for each combination of the chosen values.\n"
      "\n";
  for (const auto& def : Table()) {
    std::string label;
    if (!def.alias.empty()) label += std::string(def.alias) + ", ";
    label += def.name;
    if (!def.operand.empty()) label += " " + def.operand;
    PutEntry(text, label, def.help);
  }
  text +=
      "\n"
      "Each of --pendant to --price takes one value, a range A-B (A <= B; a reversed\n"
      "range is an error), a comma list whose items may be ranges (kept in the order\n"
      "given, repeats included), or `all` (lowest value first: off before on,\n"
      "crystals before gold); `all` is not allowed for --rate and --price. Pendant\n"
      "names match whatever the case of their letters; --list shows them. A value\n"
      "may also be given as --option=value. Rows nest in the order of the options\n"
      "above, --pendant outermost and --price innermost.\n"
      "\n"
      "Errors (one line on standard error, nothing on standard output, exit status 2):\n"
      "an unknown option, a missing value, a value out of range or not a whole\n"
      "number, an empty value or item, a malformed or reversed range, a name that is\n"
      "no pendant, any option given twice, --list with a row option, a level that\n"
      "no chosen pendant has (with one pendant: above its highest level), and a\n"
      "guild 1 or 2 named on its own while a char level below " + guildLevel +
      " is named on its own\n"
      "(the default char level 4 counts as named). Rows that cannot exist are\n"
      "skipped instead: with several pendants, a level above one pendant's highest\n"
      "level; a guild 1 or 2 below char level " + guildLevel +
      " when either of the two comes from\n"
      "`all` or a range; and gold at level 1 under --currency all.\n"
      "A name that is no pendant's gets a second line: the names it is part of, or\n"
      "the nearest names if they are a few letters away.\n"
      "\n"
      "Output columns:\n";
  for (const auto& [label, lines] : Columns()) PutEntry(text, label, lines);
  return text;
}

}  // namespace

std::optional<Options> ParseArguments(std::span<const std::string_view> args, std::string& error) {
  const auto& table = Table();
  Options o;
  std::vector<bool> seen(table.size());
  std::vector<std::string_view> raw(table.size());

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A short spelling is an option only on its own, never with "=value".
    if (!arg.starts_with("--") && !Find(arg)) {
      error = "mertsalin-prices: " + Quoted(arg) + " is not an option; allowed: " + OptionList();
      return std::nullopt;
    }
    const std::size_t eq = arg.find('=');
    const std::string_view typed = arg.substr(0, eq);
    const bool inlineValue = eq != std::string_view::npos;
    const OptionDef* def = Find(typed);
    if (!def) {
      error = "mertsalin-prices: " + Quoted(typed) + " is an unknown option; allowed: " +
              OptionList();
      return std::nullopt;
    }
    const std::size_t k = IndexOf(*def);

    if (def->kind == Kind::Flag) {
      if (inlineValue) {
        error = Problem(def->name, arg.substr(eq + 1),
                        "is a value given to an option that takes none", def->allowed);
        return std::nullopt;
      }
      if (seen[k]) {
        error = Twice(def->name);
        return std::nullopt;
      }
      seen[k] = true;
      o.*(def->flag) = true;
      continue;
    }

    std::string_view value;
    if (inlineValue) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      value = args[++i];
    } else {
      error = "mertsalin-prices: " + std::string(def->name) + ": missing value; allowed: " +
              def->allowed;
      return std::nullopt;
    }
    if (seen[k]) {
      error = Twice(def->name);
      return std::nullopt;
    }
    seen[k] = true;
    raw[k] = value;

    if (def->kind == Kind::Choice) {
      const auto word =
          std::ranges::find_if(def->words, [&](const auto& w) { return w.first == value; });
      if (word == def->words.end()) {
        error = Problem(def->name, value, def->notWord, def->allowed);
        return std::nullopt;
      }
      o.*(def->choice) = word->second;
      continue;
    }

    std::string problem, hint;
    auto selection = ParseSelection(value, def->rules, problem, hint);
    if (!selection) {
      error = Problem(def->name, value, problem, def->allowed);
      if (!hint.empty()) error += "\nmertsalin-prices: " + hint;
      return std::nullopt;
    }
    o.*(def->field) = std::move(*selection);
  }

  if (o.list) {
    for (std::size_t k = 0; k < table.size(); ++k) {
      if (!seen[k] || table[k].kind != Kind::Values) continue;
      error = Problem("--list", table[k].name, "cannot be combined with it",
                      "--list with --format only");
      return std::nullopt;
    }
  }
  // The defaults stand for the value when the option was not given.
  const auto rawOf = [&](const OptionDef& def, std::string_view fallback) {
    return seen[IndexOf(def)] ? raw[IndexOf(def)] : fallback;
  };
  const OptionDef& level = *Find("--level");
  const OptionDef& guild = *Find("--guild");
  if (!CheckLevels(o, level, rawOf(level, "all"), error)) return std::nullopt;
  if (!CheckGuild(o, guild, rawOf(guild, "0"), error)) return std::nullopt;
  return o;
}

std::string_view UsageText() {
  static const std::string text = MakeUsage();
  return text;
}

}  // namespace prices
