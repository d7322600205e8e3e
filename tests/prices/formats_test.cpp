/*
 * Runs the price program in the test process through RunWith and holds its exit status and printed
 * text against what CSV, JSON and the table should give. Cases that differ by data alone are
 * parameter tables, expanded into one test per case and named by its rule. The escaping cases
 * bypass the program and call the writers on an OutBuffer directly. The later tests hold --list
 * against model::PendStats and look at the version and help texts. Tests copy the shared constant
 * arguments before adding their own, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_writer.h"
#include "json_writer.h"
#include "model/catalogue.h"
#include "out_buffer.h"
#include "run_prices.h"
#include "table_writer.h"

namespace {

using prices_test::Lines;
using prices_test::RunWith;

// The keys without a line end, so each expected output adds its own "\n" and TableHeader can reuse
// the same text with its commas replaced.
const std::string kHeader =
    "pendant,name,level,resales,char_level,farm_group,rate,guild,bag,law,currency,tax_percent,"
    "min_crys,max_crys,min_gold,max_gold,shop_price,next_up_price,sale_price,sale_tax,income";

// Pendant 1 at level 50 with ten resales at character level 4: the model's
// documented example, sold at its lower bound of 300 with 10 % tax.
const std::vector<std::string> kExample{"--pendant", "1", "--level", "50"};
// The command names just the pendant and the level, so the rest of the inputs here (10 resales,
// character level 4, rate 785, no guild, law 1, currency 0) are the program's defaults; changing
// one of those changes this row. The tax of 30 is 10 % of 300 and leaves the income of 270.
const std::string kExampleCsv =
    "1,Антивудот,50,10,4,4,785,0,0,1,0,10,300,1250,240644,981250,245313,25,300,30,270";

TEST(Csv, HeaderAndTheDocumentedRow) {
  // The whole output is compared, so an extra line or a missing final line end fails too.
  const auto run = RunWith(kExample);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kHeader + "\n" + kExampleCsv + "\n");
}

// Compares two runs with each other; what the text itself must be is held by the test above.
TEST(Csv, IsTheDefaultFormat) {
  auto args = kExample;
  args.insert(args.end(), {"--format", "csv"});
  EXPECT_EQ(RunWith(args).out, RunWith(kExample).out);
}

// Holds the values of kExampleCsv in the same order. Numbers stand bare and the name alone is
// quoted; the brackets have lines of their own.
TEST(Json, SameKeysAndValuesAsCsv) {
  auto args = kExample;
  args.insert(args.end(), {"--format", "json"});
  const auto run = RunWith(args);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "[\n{\"pendant\":1,\"name\":\"Антивудот\",\"level\":50,\"resales\":10,"
            "\"char_level\":4,\"farm_group\":4,\"rate\":785,\"guild\":0,\"bag\":0,\"law\":1,"
            "\"currency\":0,\"tax_percent\":10,\"min_crys\":300,\"max_crys\":1250,"
            "\"min_gold\":240644,\"max_gold\":981250,\"shop_price\":245313,"
            "\"next_up_price\":25,\"sale_price\":300,\"sale_tax\":30,\"income\":270}\n]\n");
}

TEST(Json, ObjectsAreSeparatedByCommas) {
  // Naming a pendant twice gives two rows, not one. Pendant 0 has a single level, so the output is
  // two brackets and two objects, and only the first object may end in a comma.
  const auto run = RunWith({"--pendant", "0,0", "--format", "json"});
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "[");
  EXPECT_EQ(lines[1].back(), ',');
  EXPECT_EQ(lines[2].back(), '}');
  EXPECT_EQ(lines[3], "]");
}

// The rule becomes part of the test's name, so it must be unique in its suite and made of letters,
// digits and underscores. The out field is the complete expected output.
struct EmptyCase {
  const char* rule;
  const char* format;
  std::vector<std::string> selection;
  std::string out;
};

class NoRows : public testing::TestWithParam<EmptyCase> {};

TEST_P(NoRows, StillAWholeDocument) {
  auto args = GetParam().selection;
  args.insert(args.end(), {"--format", GetParam().format});
  const auto run = RunWith(args);
  // A valid selection that leaves no rows counts as success: status 0 and a silent error stream.
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, GetParam().out);
}

// The table's header alone: the keys at their own widths, two spaces apart.
std::string TableHeader() {
  std::string header = kHeader;
  // Searching from the start again ends, because the replacement holds no comma. The result
  // matches a table only while no cell is wider than its key, which is certain when there are no
  // rows.
  for (std::size_t at; (at = header.find(',')) != std::string::npos;) header.replace(at, 1, "  ");
  return header + "\n";
}

// A guild meets a character level below 20 only when one of the two comes from
// a range, and such rows are skipped: each selection gives no row at all.
const std::vector<std::string> kGuildRangeAtLevel4{"--pendant", "1", "--level", "1", "--guild", "1-2"};
// Here the character level is the range and the guild is single; in the selection above the guild
// is the range, at the default character level 4.
const std::vector<std::string> kNamedGuildOverLevels4To19{"--pendant", "0",       "--char-level",
                                                          "4-19",      "--guild", "1"};

INSTANTIATE_TEST_SUITE_P(
    Formats, NoRows,
    testing::Values(EmptyCase{"csv_keeps_its_header_line", "csv", kGuildRangeAtLevel4, kHeader + "\n"},
                    EmptyCase{"table_keeps_its_header_line", "table", kGuildRangeAtLevel4, TableHeader()},
                    EmptyCase{"json_is_an_empty_array", "json", kGuildRangeAtLevel4, "[\n]\n"},
                    EmptyCase{"csv_of_a_named_guild_below_level_20_keeps_its_header", "csv",
                              kNamedGuildOverLevels4To19, kHeader + "\n"},
                    EmptyCase{"table_of_a_named_guild_below_level_20_keeps_its_header", "table",
                              kNamedGuildOverLevels4To19, TableHeader()},
                    EmptyCase{"json_of_a_named_guild_below_level_20_is_an_empty_array", "json",
                              kNamedGuildOverLevels4To19, "[\n]\n"}),
    [](const auto& info) { return std::string(info.param.rule); });

// The conditions are added to kExample, and the percentage is kept as text because its spelling is
// what is tested: "10", not "10.0".
struct TaxTextCase {
  const char* rule;
  std::vector<std::string> conditions;
  const char* text;
};

class TaxPercentText : public testing::TestWithParam<TaxTextCase> {};

TEST_P(TaxPercentText, IsShortestExact) {
  auto args = kExample;
  args.insert(args.end(), GetParam().conditions.begin(), GetParam().conditions.end());
  const auto csv = prices_test::CsvOf(args);
  ASSERT_EQ(csv.rows.size(), 1u);
  EXPECT_EQ(csv.At(0, "tax_percent"), GetParam().text);
}

// The guild cases pass character level 20 because a guild needs it. The last case leaves out --law
// and still gets 0, as the law is on by default; the case before it has to switch the law off to
// be taxed.
INSTANTIATE_TEST_SUITE_P(
    Formats, TaxPercentText,
    testing::Values(TaxTextCase{"whole_rate_has_no_point", {}, "10"},
                    TaxTextCase{"other_guild_eight_places_is_22_5",
                                {"--char-level", "20", "--guild", "1", "--bag", "1"},
                                "22.5"},
                    TaxTextCase{"exempt_guild_without_law_eight_places_is_7_5",
                                {"--char-level", "20", "--guild", "2", "--bag", "1", "--law", "off"},
                                "7.5"},
                    TaxTextCase{"exempt_guild_under_law_is_0", {"--char-level", "20", "--guild", "2"}, "0"}),
    [](const auto& info) { return std::string(info.param.rule); });

// Both expected texts include the surrounding quotes, where the format adds them.
struct QuoteCase {
  const char* rule;
  const char* in;
  const char* csv;
  const char* json;
};

class TextFields : public testing::TestWithParam<QuoteCase> {};

TEST_P(TextFields, AreEscapedForTheirFormat) {
  prices::OutBuffer csv, json;
  prices::PutCsvText(GetParam().in, csv);
  prices::PutJsonString(GetParam().in, json);
  EXPECT_EQ(csv.Text(), GetParam().csv);
  EXPECT_EQ(json.Text(), GetParam().json);
}

// CSV quotes a field just for a comma, a quote or a line break, while JSON quotes each one and
// escapes inside it. So say "hi" has its inner quotes doubled in CSV and backslashed in JSON. The
// z after \x01 is needed: a hex digit there, such as b, would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Formats, TextFields,
    testing::Values(QuoteCase{"plain_utf8_passes", "Кристахап", "Кристахап", "\"Кристахап\""},
                    QuoteCase{"space_needs_no_quotes", "Большое пузо", "Большое пузо", "\"Большое пузо\""},
                    QuoteCase{"comma_is_quoted", "a,b", "\"a,b\"", "\"a,b\""},
                    QuoteCase{"quote_is_doubled_or_escaped", "say \"hi\"", "\"say \"\"hi\"\"\"",
                              "\"say \\\"hi\\\"\""},
                    QuoteCase{"line_break_is_quoted", "a\nb", "\"a\nb\"", "\"a\\nb\""},
                    QuoteCase{"backslash", "a\\b", "a\\b", "\"a\\\\b\""},
                    QuoteCase{"control_character", "a\x01z", "a\x01z", "\"a\\u0001z\""}),
    [](const auto& info) { return std::string(info.param.rule); });

// The characters from..from+count of a UTF-8 line.
std::string CharSlice(const std::string& line, std::size_t from, std::size_t count) {
  std::string out;
  std::size_t index = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A byte whose top bits are 10 continues a UTF-8 character; any other byte begins one. The
    // test on i keeps the first character at index 0. The four bytes of two Cyrillic letters get
    // the indexes 0, 0, 1, 1.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 && i > 0) ++index;
    // All bytes of a character share its index, so none is cut in half. A slice past the end is
    // just shorter.
    if (index >= from && index < from + count) out += line[i];
  }
  return out;
}

TEST(Table, LinesUpByCharactersNotBytes) {
  // Cyrillic names of different lengths (one with a space), negative gold
  // prices and a fractional tax: every line must be as many characters wide as
  // the header, and the name column must start in the same character column.
  const auto run = RunWith({"--pendant", "0,17,4", "--level", "1,77", "--char-level", "20", "--guild", "1",
                            "--bag", "1", "--format", "table"});
  ASSERT_EQ(run.status, 0);
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u + 1 + 2 + 2);  // the beginner's pendant has only level 1
  const std::size_t nameFrom = std::string("pendant  ").size();
  // The widest name among the chosen pendants, 12 characters, sets the column's width; the
  // header's "name" is padded with 8 spaces to match.
  const std::size_t nameWidth = prices::CharCount("Большое пузо");
  EXPECT_EQ(CharSlice(lines[0], 0, nameFrom + nameWidth), "pendant  name        ");
  // Rows follow the order in which the pendants were given, not their index, with the levels
  // nested inside: 17 and 4 appear twice, 0 once.
  const int pendants[] = {0, 17, 17, 4, 4};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto& line = lines[i];
    EXPECT_EQ(prices::CharCount(line), prices::CharCount(lines[0])) << line;
    EXPECT_NE(line.back(), ' ');
    const int p = pendants[i - 1];
    // The index is right-aligned under the seven letters of "pendant": six spaces and one digit,
    // or five and two, then the gap.
    EXPECT_EQ(CharSlice(line, 0, nameFrom), (p < 10 ? "      " : "     ") + std::to_string(p) + "  ");
    // Names are left-aligned, so the padding is taken off the end; the space inside a name stays.
    auto name = CharSlice(line, nameFrom, nameWidth);
    while (name.ends_with(' ')) name.pop_back();
    EXPECT_EQ(name, model::PendStats[static_cast<std::size_t>(p)].PendName);
  }
  // The spaces on both sides make sure that the value is a whole cell and not part of a longer
  // number.
  EXPECT_NE(run.out.find("  22.5  "), std::string::npos);
  EXPECT_NE(run.out.find("  -1  "), std::string::npos);
}

TEST(List, EveryPendantWithItsFigures) {
  const auto run = RunWith({"--list"});
  ASSERT_EQ(run.status, 0);
  const auto csv = prices_test::ParseCsv(run.out);
  EXPECT_EQ(Lines(run.out)[0], "index,name,BasicPrice,OverPrice,LastLevel,Overlevel");
  ASSERT_EQ(csv.rows.size(), model::PendStats.size());
  for (std::size_t i = 0; i < csv.rows.size(); ++i) {
    const auto& p = model::PendStats[i];
    EXPECT_EQ(csv.Num(i, "index"), static_cast<long long>(i));
    EXPECT_EQ(csv.At(i, "name"), p.PendName);
    EXPECT_EQ(csv.Num(i, "BasicPrice"), p.BasicPrice);
    EXPECT_EQ(csv.Num(i, "OverPrice"), p.OverPrice);
    EXPECT_EQ(csv.Num(i, "LastLevel"), p.LastLevel);
    EXPECT_EQ(csv.Num(i, "Overlevel"), p.Overlevel);
  }
  EXPECT_EQ(Lines(run.out)[18], "17,Кристахап,25,50,77,100");
}

TEST(List, ComesInEveryFormat) {
  const auto json = RunWith({"--list", "--format", "json"});
  EXPECT_NE(json.out.find("{\"index\":17,\"name\":\"Кристахап\",\"BasicPrice\":25,"
                          "\"OverPrice\":50,\"LastLevel\":77,\"Overlevel\":100}"),
            std::string::npos);
  const auto table = Lines(RunWith({"--list", "--format", "table"}).out);
  // The header and one line for each of 39 pendants; adding a pendant to the catalogue changes
  // this number.
  ASSERT_EQ(table.size(), 40u);
  EXPECT_EQ(table[0], "index  name               BasicPrice  OverPrice  LastLevel  Overlevel");
}

TEST(Program, VersionAndHelp) {
  const auto version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  // The one version, from project() in CMakeLists.txt.
  EXPECT_EQ(version.out, "mertsalin-prices " PROJECT_VERSION_TEXT "\n");
  const auto help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: mertsalin-prices"));
  for (const char* option : {"--list", "--pendant", "--level", "--resales", "--char-level", "--rate",
                             "--guild", "--bag", "--law", "--currency", "--price", "--format", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  // Help that was asked for goes to the output and leaves the error stream empty.
  EXPECT_EQ(help.err, "");
}

}  // namespace
