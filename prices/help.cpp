#include "help.h"

#include <string>
#include <utility>
#include <vector>

#include "model/farm_group.h"
#include "option_table.h"
#include "utf8/quote.h"
#include "wording.h"

namespace prices {

namespace {

// One entry of --help: the label indented, its text from a column of its own,
// or from the next line when the label leaves no room. The width is counted in
// letters, as the words of --law and --currency are partly Russian.
void PutEntry(std::string& text, std::string_view label, const std::vector<std::string>& lines) {
  constexpr std::size_t kColumn = 22;
  const std::string indented = "  " + std::string(label);
  const std::size_t width = utf8::CodePoints(indented).size();
  text += indented;
  if (width + 2 <= kColumn)
    text.append(kColumn - width, ' ');
  else
    text += "\n" + std::string(kColumn, ' ');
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
      {"currency", {"the sale's currency, 0 crystals or 1 gold; always 0 at", "level 1"}},
      {"tax_percent", {"the sales tax in per cent; 0 in the tax-exempt guild", "under the law"}},
      {"min_crys, max_crys",
       {"the price band in crystals; min_crys may be 0 at", "level 1 with at most one resale left"}},
      {"min_gold, max_gold", {"the price band in gold; -1 at level 1, which has no", "gold price"}},
      {"shop_price", {"what the shop pays, in gold"}},
      {"top_price, top_tax, top_income",
       {"with --market only: the top of the band in the sale's",
        "currency, and the tax and income of a market sale there"}},
      {"next_up_price",
       {"the next upgrade's price; 0 at the pendant's highest",
        "level, -1 for a pendant of a single level, which has", "no upgrade"}},
      {"sale_price, sale_tax, income",
       {"the sale settled in the band (at --price, else at its",
        "lower end), its tax and the seller's income, in the", "sale's currency",
        "(with --income, at the price found for the wanted one)"}},
      {"wanted_income, reached",
       {"with --income only: the income asked for, and 1 when",
        "the sale nets at least that, 0 when even the band's", "top nets less and the sale is at the top"}},
  };
  return columns;
}

std::string MakeUsage() {
  const std::string guildLevel = Num(model::GuildFarmGroup());
  std::string text =
      "Usage: mertsalin-prices [OPTION]...\n"
      "Prints the market's price band, shop price, upgrade price, sales tax and a\n"
      "settled sale of pendants, one row for each combination of the chosen values.\n"
      "\n";
  for (const auto& def : OptionTable()) {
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
      "--income takes its values as --price does, but only from 1 up, and nests\n"
      "where --price would; the two cannot be given together.\n"
      "\n"
      "Errors (one line on standard error, nothing on standard output, exit status 2):\n"
      "an unknown option, a missing value, a value out of range or not a whole\n"
      "number, an empty value or item, a malformed or reversed range, a name that is\n"
      "no pendant, any option given twice, --list with a row option, --print-rules\n"
      "with a row option, --format or --list, a level that no chosen pendant has\n"
      "(with one pendant: above its highest level), a guild 1 or 2 named on its own\n"
      "while a char level below " +
      guildLevel +
      " is named on its own (the default char level 4\n"
      "counts as named), and a rules file that cannot be read or is refused (the\n"
      "line names the file, and the line and column of its first mistake:\n"
      "\"rules.toml:41:15: ...\"). Rows that cannot exist are skipped instead: with\n"
      "several pendants, a level above one pendant's highest level; a guild 1 or 2\n"
      "below char level " +
      guildLevel +
      " when either of the two comes from `all` or a range;\n"
      "and gold at level 1 under --currency all.\n"
      "A name that is no pendant's gets a second line: the names it is part of, or\n"
      "the nearest names if they are a few letters away.\n"
      "--income with --price is an error too, and so are --list with --market or\n"
      "--explain, --print-rules with either, --explain with --format or --market,\n"
      "and --explain on options that select no row or more than one.\n"
      "\n"
      "The game's numbers (the pendants, the farmer groups' crystal rates, the tax\n"
      "table, the resale step and the shop's share) are built in. After a patch of\n"
      "the game, --print-rules > rules.toml writes them as a rules file; change what\n"
      "the patch changed, give the rules a name and date of their own, and --rules\n"
      "rules.toml prices by them. A file with a mistake is refused whole. Under\n"
      "other rules than the built-in ones --version names them on a second line,\n"
      "a table has a line above it that names them (\"rules: NAME (DATE)\"), and\n"
      "JSON comes as {\"rules\":{\"name\":NAME,\"date\":DATE},\"records\":[...]}; CSV\n"
      "is the same under any rules.\n"
      "\n"
      "--explain prints, instead of the rows, each figure's name as a heading\n"
      "(\"Вы получили:\") and below it, indented, the steps that made it, in\n"
      "Russian as the window's \"Как посчитано…\" tells them, the last one ending\n"
      "in the figure; then what the shop pays beside what the market nets. The\n"
      "sale's tax and income are told from the price of --price (and where the\n"
      "band takes it in) or the one found for --income. Under other rules a line\n"
      "above names them, as above a table.\n"
      "\n"
      "Output columns:\n";
  for (const auto& [label, lines] : Columns()) PutEntry(text, label, lines);
  return text;
}

}  // namespace

std::string_view UsageText() {
  static const std::string text = MakeUsage();
  return text;
}

}  // namespace prices
