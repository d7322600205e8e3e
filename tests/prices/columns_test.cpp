// --columns prints the columns it names in its order, and only those, in every
// format: each picked field is the field of that name in the whole row.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "records.h"
#include "run_prices.h"

namespace {

using prices_test::Lines;
using prices_test::RunWith;

using Records = std::vector<std::vector<std::string>>;  // the header first

// Keeps empty fields, so "a,,b" gives three, and a text that ends in the separator gives an empty
// last field. The separator must not be empty: find would match at the same place again and the
// loop would never end.
std::vector<std::string> SplitOn(const std::string& line, const std::string& separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + separator.size())
    fields.push_back(line.substr(start, at - start));
  // The rest after the last separator; a text without any separator comes back whole as one field.
  fields.push_back(line.substr(start));
  return fields;
}

// Splits at every comma and knows no quoting, so the rows chosen below must not have a comma
// inside a value.
Records ReadCsv(const std::string& text) {
  Records records;
  for (const auto& line : Lines(text)) records.push_back(SplitOn(line, ","));
  return records;
}

// A byte order mark, semicolons, CR LF and a decimal comma; read back into
// the plain CSV's spelling.
Records ReadSpreadsheet(std::string text) {
  // An EXPECT and not an ASSERT, since a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  // Left in place, the mark would stick to the first column's name and that name would not be
  // found in the header.
  text.erase(0, 3);
  Records records;
  for (auto line : SplitOn(text, "\r\n")) {
    // The CR LF that ends the last row leaves an empty piece behind it, which is not a record.
    if (line.empty()) continue;
    auto fields = SplitOn(line, ";");
    // Only a field that is a decimal number as a whole is changed, so "22,5" becomes "22.5" and a
    // name holding a comma would stay as it is.
    for (auto& f : fields)
      if (std::regex_match(f, std::regex("-?[0-9]+,[0-9]+"))) f[f.find(',')] = '.';
    records.push_back(fields);
  }
  return records;
}

// Columns two or more spaces apart; the pendants chosen below have no space in
// their names.
Records ReadTable(const std::string& text) {
  Records records;
  for (const auto& line : Lines(text)) {
    std::vector<std::string> fields;
    // A single space stays inside a cell and two or more end it. An empty cell would leave no
    // match and shift the fields after it to the left.
    const std::regex cell("[^ ]+( [^ ]+)*");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), cell); it != std::sregex_iterator(); ++it)
      fields.push_back(it->str());
    records.push_back(fields);
  }
  return records;
}

// One object a line, its keys in order.
Records ReadJson(const std::string& text) {
  Records records;
  // The second group takes either a quoted string with its quotes or a bare number, so the quotes
  // have to be removed afterwards.
  const std::regex pair("\"([a-z_]+)\":(\"[^\"]*\"|[-0-9.e+]+)");
  for (const auto& line : Lines(text)) {
    // The brackets of the array stand on lines of their own and carry no record.
    if (line == "[" || line == "]") continue;
    std::vector<std::string> keys, values;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator(); ++it) {
      keys.push_back((*it)[1]);
      std::string value = (*it)[2];
      if (value.front() == '"') value = value.substr(1, value.size() - 2);
      values.push_back(value);
    }
    // JSON has no header row, so the keys of the first object become one, giving the records the
    // same shape as in the other formats. Each object is then held to those keys in that order.
    if (records.empty()) records.push_back(keys);
    EXPECT_EQ(keys, records.front());
    records.push_back(values);
  }
  return records;
}

// One output format: the options that ask for it and the reader that turns its text into records
// with the header first.
struct FormatCase {
  const char* name;
  std::vector<std::string> args;
  Records (*read)(const std::string&);
};

// ReadSpreadsheet takes its text by value because it edits it, so its type does not match the
// reader pointer of FormatCase; this wrapper has the type that does.
Records ReadSpreadsheetText(const std::string& text) { return ReadSpreadsheet(text); }

const std::vector<FormatCase> kFormats{
    {"csv", {}, ReadCsv},
    {"table", {"--format", "table"}, ReadTable},
    {"json", {"--format", "json"}, ReadJson},
    {"spreadsheet", {"--spreadsheet"}, ReadSpreadsheetText},
};

// The names serve twice, as the list passed to --columns and as the header expected back, so their
// order matters.
struct Choice {
  const char* rule;
  std::vector<std::string> rows;  // options that select the rows
  std::vector<std::string> names;
};

// Antivudot, Antimag and Antipug, at levels with fractions of a tax among them.
const std::vector<std::string> kRows{"--pendant", "1-3",     "--level", "1,50",  "--char-level",
                                     "20",        "--guild", "1",       "--bag", "0,1"};

// Works on a copy, so the row options shared by the other choices stay as they are.
std::vector<std::string> With(std::vector<std::string> more) {
  auto args = kRows;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Built at start-up from kRows, which must therefore stay defined above it. The market and income
// columns exist only under their own options, so those choices add the option to the rows.
const std::vector<Choice> kChoices{
    {"the_player_example", kRows, {"name", "level", "min_crys"}},
    {"reordered", kRows, {"min_crys", "name", "pendant"}},
    {"one_number", kRows, {"income"}},
    {"a_fraction", kRows, {"tax_percent", "name"}},
    {"every_column_in_its_place",
     kRows,
     {"pendant",  "name",     "level",      "resales",       "char_level",  "farm_group", "rate",
      "guild",    "bag",      "law",        "currency",      "tax_percent", "min_crys",   "max_crys",
      "min_gold", "max_gold", "shop_price", "next_up_price", "sale_price",  "sale_tax",   "income"}},
    {"market_columns", With({"--market"}), {"top_income", "name", "top_price"}},
    {"income_columns", With({"--income", "1000"}), {"reached", "wanted_income", "sale_price"}},
};

class Columns : public testing::TestWithParam<std::tuple<FormatCase, Choice>> {};

// Runs the program twice with options that differ only in --columns and compares the two outputs.
// The whole row is the reference, so no price is written down here and a change of the rules does
// not touch this test.
TEST_P(Columns, AreTheNamedFieldsOfTheWholeRow) {
  const auto& [format, choice] = GetParam();
  auto whole = choice.rows;
  whole.insert(whole.end(), format.args.begin(), format.args.end());
  auto picked = whole;
  std::string list;
  // Joins the names with commas and puts none before the first, so a single name is passed bare.
  for (const auto& name : choice.names) list += (list.empty() ? "" : ",") + name;
  picked.insert(picked.end(), {"--columns", list});

  const auto all = RunWith(whole);
  const auto some = RunWith(picked);
  ASSERT_EQ(all.status, 0) << all.err;
  ASSERT_EQ(some.status, 0) << some.err;
  const Records full = format.read(all.out);
  const Records part = format.read(some.out);
  ASSERT_EQ(part.size(), full.size());
  // With a header and no rows the loop below would compare nothing and the test would pass.
  ASSERT_GT(part.size(), 1u);
  EXPECT_EQ(part.front(), choice.names);
  for (std::size_t r = 1; r < full.size(); ++r) {
    // Checked before the fields are indexed, since a short row would be read past its end.
    ASSERT_EQ(part[r].size(), choice.names.size());
    for (std::size_t k = 0; k < choice.names.size(); ++k) {
      // The place is looked up by name in the whole header, because the chosen order may differ
      // from it.
      const auto at =
          std::find(full.front().begin(), full.front().end(), choice.names[k]) - full.front().begin();
      // For a name that is missing from the whole header the place equals the header's size, and
      // at() then throws instead of reading past the row.
      EXPECT_EQ(part[r][k], full[r].at(static_cast<std::size_t>(at))) << choice.names[k] << " row " << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, Columns,
                         testing::Combine(testing::ValuesIn(kFormats), testing::ValuesIn(kChoices)),
                         [](const auto& info) {
                           // The format comes first, as in csv_reordered, so that the same choice
                           // has a different name in each format.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).rule;
                         });

// The last field is the message without the program's name and the line end, which the test adds.
struct BadColumns {
  const char* rule;
  std::vector<std::string> args;
  std::string says;
};

// Takes the allowed names from the program's own key list for the given options, so a new column
// does not need the messages below rewritten.
std::string Known(prices::PriceColumns columns) {
  std::string list;
  for (const auto key : prices::PriceKeys(columns)) list += (list.empty() ? "" : ", ") + std::string(key);
  return list;
}

class ColumnsRefused : public testing::TestWithParam<BadColumns> {};

// A refusal gives status 2, nothing on the standard output and one line on the error output,
// compared in full.
TEST_P(ColumnsRefused, OneLineNamingTheKnownColumns) {
  const auto run = RunWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mertsalin-prices: " + GetParam().says + "\n");
}

// The message repeats the value as typed and then names the item at fault. Names are matched
// without regard to case, so "level,LEVEL" is the same column twice. "--columns=" passes an empty
// value, which counts as one empty item, while a bare "--columns" at the end has no value at all
// and gets a different message.
INSTANTIATE_TEST_SUITE_P(
    Errors, ColumnsRefused,
    testing::Values(
        BadColumns{"unknown_name",
                   {"--columns", "name,colour"},
                   "--columns: 'name,colour' names 'colour', which is no column; allowed: " + Known({})},
        BadColumns{"market_column_without_market",
                   {"--columns", "top_tax"},
                   "--columns: 'top_tax' names top_tax, a column of --market only; allowed: " + Known({})},
        BadColumns{"income_column_without_income",
                   {"--market", "--columns", "reached"},
                   "--columns: 'reached' names reached, a column of --income only; allowed: " +
                       Known({.market = true})},
        BadColumns{
            "known_with_market",
            {"--market", "--columns", "colour"},
            "--columns: 'colour' names 'colour', which is no column; allowed: " + Known({.market = true})},
        BadColumns{"twice_in_two_cases",
                   {"--columns", "level,LEVEL"},
                   "--columns: 'level,LEVEL' names the column level twice; allowed: " + Known({})},
        BadColumns{"empty_item",
                   {"--columns", "name,,level"},
                   "--columns: 'name,,level' has an empty item; allowed: " + Known({})},
        BadColumns{"empty", {"--columns="}, "--columns: '' has an empty item; allowed: " + Known({})},
        BadColumns{"with_list",
                   {"--list", "--columns", "name"},
                   "--list: '--columns' cannot be combined with it; allowed: --list with --format only"},
        BadColumns{
            "with_explain",
            {"--pendant", "1", "--level", "2", "--explain", "--columns", "name"},
            "--explain: '--columns' cannot be combined with it; allowed: --explain with the row options and "
            "--rules"},
        BadColumns{"with_print_rules",
                   {"--print-rules", "--columns", "name"},
                   "--print-rules: '--columns' cannot be combined with it; allowed: --print-rules with "
                   "--rules only"},
        BadColumns{"missing_value",
                   {"--columns"},
                   "--columns: missing value; allowed: the names of columns, comma apart"}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
