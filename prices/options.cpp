#include "options.h"

#include <algorithm>
#include <array>
#include <limits>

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

std::optional<std::int64_t> LawWord(std::string_view text) {
  if (text == "on") return 1;
  if (text == "off") return 0;
  return std::nullopt;
}

std::optional<std::int64_t> CurrencyWord(std::string_view text) {
  if (text == "crystals") return 0;
  if (text == "gold") return 1;
  return std::nullopt;
}

struct OptionDef {
  std::string_view name;
  Selection Options::*field;
  ValueRules rules;
  std::string_view allowed;
};

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

constexpr std::string_view kNoPendant = "is no pendant's index or name (--list shows the names)";
constexpr std::string_view kNotZeroOrOne = "is neither an allowed word nor 0 or 1";

const std::array<OptionDef, 10> kOptions{{
    {"--pendant", &Options::pendant,
     {.min = 0, .max = model::kPendantCount - 1, .allowAll = true, .allowRanges = true,
      .word = PendantByName, .notWord = kNoPendant},
     "an index 0 to 38 or a pendant's name in any case, a range A-B, a comma list, or all"},
    {"--level", &Options::level, {1, HighestLevel(), true, true},
     "1 to the pendant's highest level (at most 100), a range A-B, a comma list, or all"},
    {"--resales", &Options::resales, {0, model::kMaxReSellCount, true, true},
     "0 to 10, a range A-B, a comma list, or all"},
    {"--char-level", &Options::charLevel, {model::kMinCharLevel, model::kMaxCharLevel, true, true},
     "4 to 79, a range A-B, a comma list, or all"},
    {"--rate", &Options::rate,
     {.min = model::kMinCrystRate, .max = model::kMaxCrystRate, .allowAll = false,
      .allowRanges = true, .dropSpaces = true},
     "a whole number 1 to 9999999 (digit groups may be spaced), a range A-B, or a comma list "
     "(not all)"},
    {"--guild", &Options::guild, {0, 2, true, true},
     "0 to 2 (1 and 2 from char level 20), a range A-B, a comma list, or all"},
    {"--bag", &Options::bag, {0, 2, true, true}, "0 to 2, a range A-B, a comma list, or all"},
    {"--law", &Options::law,
     {.min = 0, .max = 1, .allowAll = true, .allowRanges = false, .word = LawWord,
      .notWord = kNotZeroOrOne},
     "on or 1, off or 0, a comma list, or all"},
    {"--currency", &Options::currency,
     {.min = 0, .max = 1, .allowAll = true, .allowRanges = false, .word = CurrencyWord,
      .notWord = kNotZeroOrOne},
     "crystals or 0, gold or 1, a comma list, or all"},
    {"--price", &Options::price,
     {.min = kMin64, .max = kMax64, .allowAll = false, .allowRanges = true, .dropSpaces = true},
     "a whole number (may be negative; digit groups may be spaced), a range A-B, or a comma "
     "list (not all)"},
}};

constexpr std::string_view kFormatAllowed = "csv, table or json";
constexpr std::string_view kOptionList =
    "--list, --pendant, --level, --resales, --char-level, --rate, --guild, --bag, --law, "
    "--currency, --price, --format, -h or --help, --version";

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

const OptionDef* FindOption(std::string_view name) {
  for (const auto& def : kOptions)
    if (def.name == name) return &def;
  return nullptr;
}

// The flag a name stands for: -h is --help.
std::string_view FlagName(std::string_view name) {
  if (name == "-h") return "--help";
  if (name == "--help" || name == "--version" || name == "--list") return name;
  return {};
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
bool CheckLevels(const Options& o, std::string_view raw, std::string& error) {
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
    std::string what = "is above the highest level " + std::to_string(top);
    what += count == 1 ? " of " + std::string(model::PendStats[only].PendName)
                       : std::string(" of every chosen pendant");
    error = Problem("--level", raw, what, "1 to " + std::to_string(top));
    return false;
  }
  return true;
}

// A guild named on its own cannot meet a character level named on its own that
// is below the guild farmer group: the window cannot show that seller.
bool CheckGuild(const Options& o, std::string_view raw, std::string& error) {
  for (const auto& g : o.guild.spans) {
    if (!g.named || g.lo == 0) continue;
    for (const auto& c : o.charLevel.spans) {
      if (!c.named || model::FarmGroupFor(static_cast<std::int32_t>(c.lo)) >= model::kGuildFarmGroup)
        continue;
      error = Problem("--guild", raw,
                      "needs farmer group " + std::to_string(model::kGuildFarmGroup) +
                          " or more, but char level " + std::to_string(c.lo) + " is in group " +
                          std::to_string(model::FarmGroupFor(static_cast<std::int32_t>(c.lo))),
                      "0 below char level 20; 0 to 2 from it");
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Options> ParseArguments(std::span<const std::string_view> args, std::string& error) {
  Options o;
  std::array<std::string_view, kOptions.size()> raw{};
  std::array<bool, kOptions.size()> seen{};
  bool formatSeen = false;
  bool flagSeen[3] = {};

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("--") && arg != "-h") {
      error = "mertsalin-prices: " + Quoted(arg) + " is not an option; allowed: " +
              std::string(kOptionList);
      return std::nullopt;
    }
    const std::size_t eq = arg.find('=');
    const std::string_view typedName = arg.substr(0, eq);
    const bool inlineValue = eq != std::string_view::npos;

    if (const std::string_view name = FlagName(typedName); !name.empty()) {
      const int which = name == "--help" ? 0 : name == "--version" ? 1 : 2;
      if (inlineValue) {
        error = Problem(name, arg.substr(eq + 1), "is a value given to an option that takes none",
                        std::string(name) + " alone");
        return std::nullopt;
      }
      if (flagSeen[which]) {
        error = Twice(name);
        return std::nullopt;
      }
      flagSeen[which] = true;
      (which == 0 ? o.help : which == 1 ? o.version : o.list) = true;
      continue;
    }

    const std::string_view name = typedName;
    const OptionDef* def = FindOption(name);
    if (!def && name != "--format") {
      error = "mertsalin-prices: " + Quoted(name) + " is an unknown option; allowed: " +
              std::string(kOptionList);
      return std::nullopt;
    }
    const std::string_view allowed = def ? def->allowed : kFormatAllowed;
    std::string_view value;
    if (inlineValue) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      value = args[++i];
    } else {
      error = "mertsalin-prices: " + std::string(name) + ": missing value; allowed: " +
              std::string(allowed);
      return std::nullopt;
    }

    if (!def) {
      if (formatSeen) {
        error = Twice(name);
        return std::nullopt;
      }
      formatSeen = true;
      if (value == "csv") o.format = Format::Csv;
      else if (value == "table") o.format = Format::Table;
      else if (value == "json") o.format = Format::Json;
      else {
        error = Problem(name, value, "is not a format", allowed);
        return std::nullopt;
      }
      continue;
    }

    const auto index = static_cast<std::size_t>(def - kOptions.data());
    if (seen[index]) {
      error = Twice(name);
      return std::nullopt;
    }
    seen[index] = true;
    raw[index] = value;
    std::string problem;
    auto selection = ParseSelection(value, def->rules, problem);
    if (!selection) {
      error = Problem(name, value, problem, allowed);
      return std::nullopt;
    }
    o.*(def->field) = std::move(*selection);
  }

  if (o.list) {
    for (std::size_t k = 0; k < kOptions.size(); ++k) {
      if (!seen[k]) continue;
      error = Problem("--list", kOptions[k].name, "cannot be combined with it",
                      "--list with --format only");
      return std::nullopt;
    }
  }
  const auto rawOf = [&](std::string_view name, std::string_view fallback) {
    const auto k = static_cast<std::size_t>(FindOption(name) - kOptions.data());
    return seen[k] ? raw[k] : fallback;
  };
  if (!CheckLevels(o, rawOf("--level", "all"), error)) return std::nullopt;
  if (!CheckGuild(o, rawOf("--guild", "0"), error)) return std::nullopt;
  return o;
}

std::string_view UsageText() {
  return R"(Usage: mertsalin-prices [OPTION]...
Prints the market's price band, shop price, upgrade price, sales tax and a
settled sale of pendants, one row for each combination of the chosen values.

  --list              the 39 pendants: index, name and the four price figures
  --pendant P         an index 0 to 38 or a name in any case (default all)
  --level L           1 to the pendant's highest level (default all)
  --resales N         resales left, 0 to 10 (default 10)
  --char-level C      character level 4 to 79 (default 4); sets the farmer
                      group and its crystal rate
  --rate R            a typed crystal rate 1 to 9999999, replacing the
                      group's rate (default: the group's rate); digit
                      groups may be spaced, as in "4 647 758"
  --guild G           0 none, 1 another guild, 2 the tax-exempt guild (default 0)
  --bag B             0 twelve places, 1 eight, 2 four (default 0)
  --law on|off|1|0    the zero-tax law (default on)
  --currency crystals|gold|0|1
                      the currency of the sale (default crystals); level 1 has
                      no gold price and always sells in crystals, so there
                      `all` gives one row
  --price X           a typed sale price, brought into the band and settled
                      (default: the sale at the lower bound); digit groups
                      may be spaced
  --format csv|table|json
                      output format (default csv)
  -h, --help          this text
  --version           the program's version

Each of --pendant to --price takes one value, a range A-B (A <= B; a reversed
range is an error), a comma list whose items may be ranges (kept in the order
given, repeats included), or `all` (lowest value first: off before on,
crystals before gold); `all` is not allowed for --rate and --price. Pendant
names match whatever the case of their letters; --list shows them. A value
may also be given as --option=value. Rows nest in the order of the options
above, --pendant outermost and --price innermost.

Errors (one line on standard error, nothing on standard output, exit status 2):
an unknown option, a missing value, a value out of range or not a whole
number, an empty value or item, a malformed or reversed range, a name that is
no pendant, any option given twice, --list with a row option, a level that
no chosen pendant has (with one pendant: above its highest level), and a
guild 1 or 2 named on its own while a char level below 20 is named on its own
(the default char level 4 counts as named). Rows that cannot exist are
skipped instead: with several pendants, a level above one pendant's highest
level; a guild 1 or 2 below char level 20 when either of the two comes from
`all` or a range; and gold at level 1 under --currency all.
)";
}

}  // namespace prices
