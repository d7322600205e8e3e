#include "parse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/catalogue.h"
#include "language.h"
#include "model/farm_group.h"
#include "option_table.h"
#include "pendant_name.h"
#include "records.h"
#include "rows.h"
#include "utf8/quote.h"
#include "wording.h"

namespace prices {

namespace {

// What an error line on an unknown option lists as allowed.
std::string OptionList() {
  std::string list;
  for (const auto& def : OptionTable()) {
    if (!list.empty()) list += ", ";
    if (!def.alias.empty()) list += std::string(def.alias) + Tr(" or ");
    list += def.name;
  }
  return list;
}

std::string Problem(std::string_view option, std::string_view value, std::string_view what,
                    std::string_view allowed) {
  std::string line = "mertsalin-prices: ";
  line += option;
  line += ": ";
  line += utf8::Quoted(value);
  line += ' ';
  line += what;
  line += Tr("; allowed: ");
  line += allowed;
  return line;
}

// The option itself is named, not the second value, which may come from a
// script that set the option again.
std::string Twice(std::string_view option) {
  return "mertsalin-prices: " + Fill(Tr("%1 is given twice; allowed: each option once"), {option});
}

// The pendants a selection names, each once.
std::vector<bool> ChosenPendants(const Selection& s) {
  std::vector<bool> chosen(static_cast<std::size_t>(model::PendantCount()), s.all);
  for (const auto& span : s.spans)
    for (auto i = span.lo; i <= span.hi; ++i) chosen[static_cast<std::size_t>(i)] = true;
  return chosen;
}

// Every level named must exist on at least one chosen pendant; with one pendant
// that is its own highest level.
bool CheckLevels(const Options& o, const OptionDef& level, std::string_view raw, std::string& error) {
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
    const std::string what =
        count == 1
            ? Fill(Tr("is above the highest level %1 of %2"), {Num(top), model::PendStats[only].PendName})
            : Fill(Tr("is above the highest level %1 of every chosen pendant"), {Num(top)});
    error = Problem(level.name, raw, what, FromTo(level.rules.min, top));
    return false;
  }
  return true;
}

// A guild named on its own cannot meet a character level named on its own that
// is below the guild farmer group: the window cannot show that seller.
bool CheckGuild(const Options& o, const OptionDef& guild, std::string_view raw, std::string& error) {
  for (const auto& g : o.guild.spans) {
    if (!g.named || g.lo == 0) continue;
    for (const auto& c : o.charLevel.spans) {
      const auto group = model::FarmGroupFor(static_cast<std::int32_t>(c.lo));
      if (!c.named || model::GuildsOpen(group)) continue;
      error = Problem(guild.name, raw,
                      Fill(Tr("needs farmer group %1 or more, but char level %2 is in group %3"),
                           {Num(model::GuildFarmGroup()), Num(c.lo), Num(group)}),
                      Fill(Tr("0 below char level %1; %2 from it"),
                           {Num(model::GuildFarmGroup()), FromTo(guild.rules.min, guild.rules.max)}));
      return false;
    }
  }
  return true;
}

// Every name of --columns must be one of the columns the rows have, each once;
// they are kept as the columns spell them.
bool CheckColumns(Options& o, std::string_view raw, std::string& error) {
  const auto keys = PriceKeys({.market = o.market, .income = o.income.Given()});
  std::vector<std::string_view> known(keys.begin(), keys.end());
  for (auto& name : o.columns) {
    const std::string folded = FoldCase(name);
    const auto is = [&](std::string_view key) { return FoldCase(key) == folded; };
    const auto key = std::ranges::find_if(keys, is);
    std::string what;
    if (name.empty())
      what = Tr("has an empty item");
    else if (key != keys.end() && std::ranges::count_if(o.columns, is) > 1)
      what = Fill(Tr("names the column %1 twice"), {*key});
    else if (key == keys.end() && std::ranges::any_of(kMarketKeys, is))
      what = Fill(Tr("names %1, a column of --market only"), {name});
    else if (key == keys.end() && std::ranges::any_of(kIncomeKeys, is))
      what = Fill(Tr("names %1, a column of --income only"), {name});
    else if (key == keys.end())
      what = Fill(Tr("names %1, which is no column"), {utf8::Quoted(name)});
    if (!what.empty()) {
      error = Problem("--columns", raw, what, Listed(known));
      return false;
    }
    name = *key;
  }
  return true;
}

// The value of the option at args[i], given inline after "=" or as the next
// argument, which must not itself begin like an option; `i` then moves past
// it. Nothing when the value is missing.
std::optional<std::string_view> ValueOf(std::span<const std::string_view> args, std::size_t& i) {
  const std::string_view arg = args[i];
  const std::size_t eq = arg.find('=');
  if (eq != std::string_view::npos) return arg.substr(eq + 1);
  if (i + 1 < args.size() && !args[i + 1].starts_with("--")) return args[++i];
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> RulesFileOf(std::span<const std::string_view> args) {
  std::optional<std::string_view> file;
  bool given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An argument that begins with "--" is always an option, never the value
    // of the one before it, so the options are found as the parser finds them.
    const std::string_view arg = args[i];
    if (arg.substr(0, arg.find('=')) != kRulesOption) continue;
    if (given) return std::nullopt;  // given twice
    given = true;
    file = ValueOf(args, i);
    if (file && file->empty()) return std::nullopt;
  }
  return file;
}

std::optional<Options> ParseArguments(std::span<const std::string_view> args, std::string& error) {
  const auto& table = OptionTable();
  Options o;
  std::vector<bool> seen(table.size());
  std::vector<std::string_view> raw(table.size());

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A short spelling is an option only on its own, never with "=value".
    if (!arg.starts_with("--") && !FindOption(arg)) {
      error = "mertsalin-prices: " +
              Fill(Tr("%1 is not an option; allowed: %2"), {utf8::Quoted(arg), OptionList()});
      return std::nullopt;
    }
    const std::size_t eq = arg.find('=');
    const std::string_view typed = arg.substr(0, eq);
    const bool inlineValue = eq != std::string_view::npos;
    const OptionDef* def = FindOption(typed);
    if (!def) {
      error = "mertsalin-prices: " +
              Fill(Tr("%1 is an unknown option; allowed: %2"), {utf8::Quoted(typed), OptionList()});
      return std::nullopt;
    }
    const std::size_t k = IndexOf(*def);

    if (def->kind == OptionKind::Flag) {
      if (inlineValue) {
        error = Problem(def->name, arg.substr(eq + 1), Tr("is a value given to an option that takes none"),
                        def->allowed);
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

    const auto given = ValueOf(args, i);
    if (!given) {
      error = "mertsalin-prices: " + Fill(Tr("%1: missing value; allowed: %2"), {def->name, def->allowed});
      return std::nullopt;
    }
    const std::string_view value = *given;
    if (seen[k]) {
      error = Twice(def->name);
      return std::nullopt;
    }
    seen[k] = true;
    raw[k] = value;

    if (def->kind == OptionKind::File) {
      // The file itself was read before the options (RulesFileOf).
      if (value.empty()) {
        error = Problem(def->name, value, Tr("names no file"), def->allowed);
        return std::nullopt;
      }
      o.*(def->file) = value;
      continue;
    }

    if (def->kind == OptionKind::Choice) {
      const std::string folded = FoldCase(value);
      const auto word = std::ranges::find_if(def->words, [&](const auto& w) { return w.first == folded; });
      if (word == def->words.end()) {
        error = Problem(def->name, value, def->notWord, def->allowed);
        return std::nullopt;
      }
      o.*(def->choice) = word->second;
      continue;
    }

    if (def->kind == OptionKind::Columns) {
      // Checked against the columns once every option is read: --market and
      // --income add some.
      auto& names = o.*(def->columns);
      for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        names.push_back(value.substr(start, comma == std::string_view::npos ? value.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
      }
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

  // The spreadsheet's CSV is a CSV: a format given beside it must be that.
  if (o.spreadsheet) {
    const OptionDef& format = *FindOption("--format");
    if (seen[IndexOf(format)] && o.format != Format::Csv) {
      error = Problem("--spreadsheet", raw[IndexOf(format)], Tr("is a format other than csv"),
                      Tr("--spreadsheet alone or with --format csv"));
      return std::nullopt;
    }
    o.format = Format::Spreadsheet;
  }
  // The flags that change what the rows print: there must be rows to print.
  const auto shapesRows = [](const OptionDef& def) {
    return def.flag == &Options::market || def.flag == &Options::explain;
  };
  if (o.list) {
    for (std::size_t k = 0; k < table.size(); ++k) {
      const bool rowsOnly = table[k].kind == OptionKind::Values || table[k].kind == OptionKind::Columns;
      if (!seen[k] || (!rowsOnly && !shapesRows(table[k]))) continue;
      error =
          Problem("--list", table[k].name, Tr("cannot be combined with it"), Tr("--list with --format only"));
      return std::nullopt;
    }
  }
  // The rules file is all that --print-rules goes with: it prints no rows,
  // no list and no format.
  if (o.printRules) {
    for (std::size_t k = 0; k < table.size(); ++k) {
      const OptionDef& def = table[k];
      const bool output = def.kind == OptionKind::Values || def.kind == OptionKind::Choice ||
                          def.kind == OptionKind::Columns || def.flag == &Options::spreadsheet ||
                          def.flag == &Options::list || shapesRows(def);
      if (!seen[k] || !output) continue;
      error = Problem("--print-rules", def.name, Tr("cannot be combined with it"),
                      Tr("--print-rules with --rules only"));
      return std::nullopt;
    }
  }
  // A wanted income settles the sale as a typed price does: one of the two.
  if (o.income.Given() && o.price.Given()) {
    error =
        Problem("--income", "--price", Tr("cannot be combined with it"), Tr("--income or --price, not both"));
    return std::nullopt;
  }
  // The steps take the place of the rows, in no format and with no columns
  // to add.
  if (o.explain) {
    for (std::size_t k = 0; k < table.size(); ++k) {
      const OptionDef& def = table[k];
      const bool shapesOutput = def.kind == OptionKind::Choice || def.kind == OptionKind::Columns ||
                                def.flag == &Options::market || def.flag == &Options::spreadsheet;
      if (!seen[k] || !shapesOutput) continue;
      error = Problem("--explain", def.name, Tr("cannot be combined with it"),
                      Tr("--explain with the row options and --rules"));
      return std::nullopt;
    }
  }
  // The defaults stand for the value when the option was not given.
  const auto rawOf = [&](const OptionDef& def, std::string_view fallback) {
    return seen[IndexOf(def)] ? raw[IndexOf(def)] : fallback;
  };
  const OptionDef& level = *FindOption("--level");
  const OptionDef& guild = *FindOption("--guild");
  if (!CheckLevels(o, level, rawOf(level, "all"), error)) return std::nullopt;
  if (!CheckGuild(o, guild, rawOf(guild, "0"), error)) return std::nullopt;
  // Counted only as far as a second row: a range may hold more rows than can
  // be walked. --help and --version print no row.
  if (o.explain && !o.help && !o.version) {
    std::size_t rows = 0;
    ForEachInput(o, [&](const RowInputs&) { return ++rows < 2; });
    if (rows != 1) {
      error = std::string("mertsalin-prices: ") +
              (rows == 0 ? Tr("--explain: the options select no row; allowed: options that select one row, "
                              "such as --pendant P --level L")
                         : Tr("--explain: the options select more than one row; allowed: options that select "
                              "one row, such as --pendant P --level L"));
      return std::nullopt;
    }
  }
  if (!CheckColumns(o, raw[IndexOf(*FindOption("--columns"))], error)) return std::nullopt;
  return o;
}

}  // namespace prices
