/*
 * Makes the text of --help as one string on the first call of UsageText and keeps it for later
 * ones. Options come from OptionTable with their help lines, columns from the list here, and
 * PutEntry lays out both, so the two lists line up. The paragraphs between them are texts passed
 * through Tr. They state rules that other code carries out, such as the CSV style and the shape of
 * the JSON, so a change there needs one here.
 */
#include "help.h"

#include <string>
#include <utility>
#include <vector>

#include "language.h"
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
  // The bytes would give too great a width: `да` is two letters but four bytes in UTF-8, so the
  // padding would come out short.
  const std::size_t width = utf8::CodePoints(indented).size();
  text += indented;
  // At least two spaces part label and text. The indented `--level L` is 11 wide and gets 11
  // spaces; a width of 20 still fits with two, and one of 21 sends the text to the next line.
  if (width + 2 <= kColumn)
    text.append(kColumn - width, ' ');
  else
    text += "\n" + std::string(kColumn, ' ');
  // The first line goes on where the padding stopped, the others start with 22 spaces. The line
  // break comes with the help lines, so an entry without any would run into the next label.
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += (i == 0 ? "" : std::string(kColumn, ' ')) + lines[i] + "\n";
}

// What the columns of a row hold, in the order of kPriceKeys (a test holds
// them to it), with what -1 and 0 mean where the model gives them a meaning of
// their own or where they look like a fault and are not: the model's markers
// (state.h), its rounding (the lower bound of the cheapest pendants) and its
// tax table (tax.cpp). The names are the columns' own in every language.
std::vector<std::pair<std::string_view, std::vector<std::string>>> Columns() {
  // The texts are looked up when the list is built, so they come in the language in force at that
  // moment. A label may name several columns that share one text.
  return {
      {"pendant, name", HelpLines(Tr("the pendant's index and name, as --list shows them"))},
      {"level, resales, char_level", HelpLines(Tr("the row's values of these options"))},
      {"farm_group", HelpLines(Tr("the farmer group of the char level"))},
      {"rate", HelpLines(Tr("the crystal rate in gold: --rate, or the group's rate"))},
      {"guild, bag, law", HelpLines(Tr("the row's values of these options (law 1 on, 0 off)"))},
      {"currency", HelpLines(Tr("the sale's currency, 0 crystals or 1 gold; always 0 at\nlevel 1"))},
      {"tax_percent", HelpLines(Tr("the sales tax in per cent; 0 in the tax-exempt guild\nunder the law"))},
      {"min_crys, max_crys",
       HelpLines(
           Tr("the price band in crystals; min_crys may be 0 at\nlevel 1 with at most one resale left"))},
      {"min_gold, max_gold",
       HelpLines(Tr("the price band in gold; -1 at level 1, which has no\ngold price"))},
      {"shop_price", HelpLines(Tr("what the shop pays, in gold"))},
      {"top_price, top_tax, top_income",
       HelpLines(
           Tr("with --market only: the top of the band in the sale's\ncurrency, and the tax and income of a "
              "market sale there"))},
      {"next_up_price",
       HelpLines(
           Tr("the next upgrade's price; 0 at the pendant's highest\nlevel, -1 for a pendant of a single "
              "level, which has\nno upgrade"))},
      {"sale_price, sale_tax, income",
       HelpLines(
           Tr("the sale settled in the band (at --price, else at its\nlower end), its tax and the seller's "
              "income, in the\nsale's currency\n(with --income, at the price found for the wanted one)"))},
      {"wanted_income, reached",
       HelpLines(Tr(
           "with --income only: the income asked for, and 1 when\nthe sale nets at least that, 0 when even "
           "the band's\ntop nets less and the sale is at the top"))},
  };
}

// Puts the sections in an order that the texts rely on: the help of --columns and --spreadsheet
// points below, and the paragraph on values speaks of the options above.
std::string MakeUsage() {
  // The level is asked of the model rather than written into the text, so that the help cannot
  // name another one.
  const std::string guildLevel = Num(model::GuildFarmGroup());
  std::string text =
      Tr("Usage: mertsalin-prices [OPTION]...\n"
         "Prints the market's price band, shop price, upgrade price, sales tax and a\n"
         "settled sale of pendants, one row for each combination of the chosen values.\n");
  text += "\n";
  // The table's order is the order in --help, and a new entry shows up here by itself. A label is
  // made of the parts that are there: `-h, --help` with an alias, `--level L` with an operand,
  // `--list` with neither.
  for (const auto& def : OptionTable()) {
    std::string label;
    if (!def.alias.empty()) label += std::string(def.alias) + ", ";
    label += def.name;
    if (!def.operand.empty()) label += " " + def.operand;
    PutEntry(text, label, def.help);
  }
  text += "\n";
  // The whole paragraph is one key for Tr, so changing a single letter here, or even a line break,
  // leaves it untranslated until the catalogue has the new text.
  text +=
      Tr("Each of --pendant to --price takes one value, a range A-B (A <= B; a reversed\n"
         "range is an error), a comma list whose items may be ranges (kept in the order\n"
         "given, repeats included), or `all` (lowest value first: off before on,\n"
         "crystals before gold); `all` is not allowed for --rate and --price. Pendant\n"
         "names, guilds' and bags' names and every word an option takes match whatever\n"
         "the case of their letters; --list shows the pendants. A value may also be\n"
         "given as --option=value. Rows nest in the order of the options above,\n"
         "--pendant outermost and --price innermost.\n"
         "--income takes its values as --price does, but only from 1 up, and nests\n"
         "where --price would; the two cannot be given together.\n");
  text += "\n";
  // Fill puts the guild level in at both places of %1. The other paragraphs hold no number from
  // the model and go without it.
  text += Fill(Tr("Errors (one line on standard error, nothing on standard output, exit status 2):\n"
                  "an unknown option, a missing value, a value out of range or not a whole\n"
                  "number, an empty value or item, a malformed or reversed range, a name that is\n"
                  "no pendant, any option given twice, --list with a row option or --columns,\n"
                  "--print-rules with a row option, --format, --spreadsheet, --columns or\n"
                  "--list, --spreadsheet with --format table or json, a level that no chosen\n"
                  "pendant has (with one pendant: above its highest level), a guild 1\n"
                  "or 2 named on its own while a char level below %1 is named on its own (the\n"
                  "default char level 4 counts as named), a name of --columns that is no\n"
                  "column's or given twice, and a rules file that cannot be read or is refused\n"
                  "(the line names the file, and the line and column of its first mistake:\n"
                  "\"rules.toml:41:15: ...\"). Rows that cannot exist are skipped instead: with\n"
                  "several pendants, a level above one pendant's highest level; a guild 1 or 2\n"
                  "below char level %1 when either of the two comes from `all` or a range;\n"
                  "and gold at level 1 under --currency all.\n"
                  "A name that is no pendant's gets a second line: the names it is part of, or\n"
                  "the nearest names if they are a few letters away.\n"
                  "--income with --price is an error too, and so are --list with --market or\n"
                  "--explain, --print-rules with either, --explain with --format, --spreadsheet,\n"
                  "--columns or --market, and --explain on options that select no row or more\n"
                  "than one.\n"),
               {guildLevel});
  text += "\n";
  // What is said of --spreadsheet is kSpreadsheetCsv in words, with the quoting of PutCsvText;
  // they have to change together.
  text +=
      Tr("--columns prints the columns it names, in its order, in every format: for\n"
         "example --columns name,level,min_crys. The columns of --market and --income\n"
         "may be named only with those options.\n"
         "--spreadsheet writes the CSV for a spreadsheet set to Russian, which\n"
         "opens it by a double click: a UTF-8 byte order mark, fields apart by\n"
         "semicolons, a decimal comma, lines ending in CR LF, and a field that holds a\n"
         "semicolon, a quote or a line break quoted, its quotes doubled. The plain CSV\n"
         "stays as it is, for scripts.\n");
  text += "\n";
  // The JSON shape quoted is what JsonWriter writes when Begin is given other rules, and the
  // second line of --version is the one RunPrices adds when RulesLine is not empty.
  text +=
      Tr("The game's numbers (the pendants, the farmer groups' crystal rates, the tax\n"
         "table, the resale step and the shop's share) are built in. After a patch of\n"
         "the game, --print-rules > rules.toml writes them as a rules file; change what\n"
         "the patch changed, give the rules a name and date of their own, and --rules\n"
         "rules.toml prices by them. A file with a mistake is refused whole. Under\n"
         "other rules than the built-in ones --version names them on a second line,\n"
         "a table has a line above it that names them (\"rules: NAME (DATE)\"), and\n"
         "JSON comes as {\"rules\":{\"name\":NAME,\"date\":DATE},\"records\":[...]}; CSV\n"
         "is the same under any rules.\n");
  text += "\n";
  text +=
      Tr("--explain prints, instead of the rows, each figure's name as a heading\n"
         "(\"Вы получили:\") and below it, indented, the steps that made it, in\n"
         "Russian as the window's \"Как посчитано…\" tells them, the last one ending\n"
         "in the figure; then what the shop pays beside what the market nets. The\n"
         "sale's tax and income are told from the price of --price (and where the\n"
         "band takes it in) or the one found for --income. Under other rules a line\n"
         "above names them, as above a table.\n");
  text += "\n";
  text +=
      Tr("Help, errors and other messages are in Russian under a Russian locale\n"
         "(LANG=ru_RU.UTF-8), in English otherwise; the rows are the same in both.\n");
  text += "\n";
  text += Tr("Output columns:\n");
  for (const auto& [label, lines] : Columns()) PutEntry(text, label, lines);
  return text;
}

}  // namespace

// The static string lives as long as the process, so the returned view stays good. It also keeps
// the language of the first call, so the language has to be chosen before that, as main does.
std::string_view UsageText() {
  static const std::string text = MakeUsage();
  return text;
}

}  // namespace prices
