// The spreadsheet's CSV: what a spreadsheet set to Russian opens right by a
// double click, while the plain CSV stays as scripts know it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_writer.h"
#include "out_buffer.h"
#include "run_prices.h"

namespace {

using prices_test::RunWith;

// Two pendants, one with a space in its name, in a bag whose tax has a
// fraction: every rule of the form in a few bytes.
const std::vector<std::string> kSmall{
    "--pendant", "1,7", "--level", "50",  "--char-level", "20",
    "--guild",   "1",   "--bag",   "0,1", "--columns",    "pendant,name,bag,tax_percent,sale_price,sale_tax"};

// Pins the whole output byte for byte. The taxes show the rounding, which goes up to a whole unit:
// 15 % of 50 is 7.5 and gives 8, 22.5 % of 300 is 67.5 and gives 68, and 22.5 % of 50 is 11.25 and
// still gives 12.
TEST(Spreadsheet, BytesOfASmallSelection) {
  auto args = kSmall;
  args.push_back("--spreadsheet");
  const auto run = RunWith(args);
  // A refused run ends the test here with the program's own message instead of a long mismatch of
  // bytes.
  ASSERT_EQ(run.status, 0) << run.err;
  // The three leading bytes are the UTF-8 byte order mark. A hex escape in C++ takes in as many
  // hex digits as follow it, so a first column starting with a digit or a letter from a to f would
  // need the literal split after \xBF.
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBFpendant;name;bag;tax_percent;sale_price;sale_tax\r\n"
            "1;Антивудот;0;15;300;45\r\n"
            "1;Антивудот;1;22,5;300;68\r\n"
            "7;Два копыта;0;15;50;8\r\n"
            "7;Два копыта;1;22,5;50;12\r\n");
}

// Ties three things together: the output with no format named, the output of `--format csv`, and
// the literal bytes. Against the spreadsheet's form there is no byte order mark, fields part at
// commas, fractions keep the point and lines end in a bare line feed.
TEST(Spreadsheet, PlainCsvOfTheSameSelectionIsUnchanged) {
  const auto plain = RunWith(kSmall);
  auto args = kSmall;
  args.insert(args.end(), {"--format", "csv"});
  EXPECT_EQ(RunWith(args).out, plain.out);
  EXPECT_EQ(plain.out,
            "pendant,name,bag,tax_percent,sale_price,sale_tax\n"
            "1,Антивудот,0,15,300,45\n"
            "1,Антивудот,1,22.5,300,68\n"
            "7,Два копыта,0,15,50,8\n"
            "7,Два копыта,1,22.5,50,12\n");
}

// Naming csv beside the option is accepted and changes nothing; the table and json formats are
// refused in the cases at the end.
TEST(Spreadsheet, WithFormatCsvIsTheSame) {
  auto args = kSmall;
  args.push_back("--spreadsheet");
  const auto alone = RunWith(args);
  args.insert(args.end(), {"--format", "csv"});
  EXPECT_EQ(RunWith(args).out, alone.out);
}

struct FieldCase {
  const char* rule;
  const char* text;
  const char* spreadsheet;  // the field as the spreadsheet's CSV spells it
  const char* plain;        // and as the plain one does
};

class TextField : public testing::TestWithParam<FieldCase> {};

// A name from a rules file may hold anything: quoted where the separator, a
// quote or a line break would end the field, and only there.
TEST_P(TextField, QuotedWhereItWouldEndTheField) {
  const std::vector<std::string_view> keys{"name", "tax"};
  for (const bool spreadsheet : {true, false}) {
    prices::OutBuffer out;
    {
      // The header line comes from the keys alone, with no call for it. The inner block ends the
      // writer's life before the buffer is read, so the comparison sees the buffer after the
      // destructor has run.
      prices::CsvWriter csv(keys, out, spreadsheet ? prices::kSpreadsheetCsv : prices::kPlainCsv);
      csv.Text(GetParam().text);
      // A fraction after the text shows that the field ended where it should, and that 7,5 needs
      // no quotes where the separator is a semicolon.
      csv.Number(7.5);
      csv.EndRecord();
    }
    const std::string expected =
        spreadsheet ? std::string("\xEF\xBB\xBFname;tax\r\n") + GetParam().spreadsheet + ";7,5\r\n"
                    : std::string("name,tax\n") + GetParam().plain + ",7.5\n";
    EXPECT_EQ(out.Text(), expected) << (spreadsheet ? "spreadsheet" : "plain");
  }
}

// A semicolon forces quotes only in the spreadsheet's form and a comma only in the plain one. A
// quote or either line break character forces them in both, and inner quotes are doubled. An empty
// text stays without quotes, so its spreadsheet record is just ;7,5.
INSTANTIATE_TEST_SUITE_P(
    Quoting, TextField,
    testing::Values(FieldCase{"plain_name", "Антивудот", "Антивудот", "Антивудот"},
                    FieldCase{"semicolon", "Анти;вудот", "\"Анти;вудот\"", "Анти;вудот"},
                    FieldCase{"comma", "Анти,вудот", "Анти,вудот", "\"Анти,вудот\""},
                    FieldCase{"quote", "Кулон \"Ух\"", "\"Кулон \"\"Ух\"\"\"", "\"Кулон \"\"Ух\"\"\""},
                    FieldCase{"line_feed", "два\nслова", "\"два\nслова\"", "\"два\nслова\""},
                    FieldCase{"carriage_return", "два\rслова", "\"два\rслова\"", "\"два\rслова\""},
                    FieldCase{"empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.rule); });

struct NumberCase {
  const char* rule;
  double value;
  const char* spreadsheet;
  const char* plain;
};

class NumberField : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberField, DecimalCommaInTheSpreadsheetsOnly) {
  const std::vector<std::string_view> keys{"n"};
  prices::OutBuffer spreadsheet, plain;
  {
    prices::CsvWriter a(keys, spreadsheet, prices::kSpreadsheetCsv);
    a.Number(GetParam().value);
    a.EndRecord();
    // Leaves the form out, which checks that the plain one is the default.
    prices::CsvWriter b(keys, plain);
    b.Number(GetParam().value);
    b.EndRecord();
  }
  EXPECT_EQ(spreadsheet.Text(), std::string("\xEF\xBB\xBFn\r\n") + GetParam().spreadsheet + "\r\n");
  EXPECT_EQ(plain.Text(), std::string("n\n") + GetParam().plain + "\n");
}

// Whole numbers carry no point and keep all their digits: 123456789 must not shrink to a rounded
// exponent form. 1e-07 has no point to replace, so both forms spell it alike.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberField,
                         testing::Values(NumberCase{"whole", 15, "15", "15"},
                                         NumberCase{"half", 22.5, "22,5", "22.5"},
                                         NumberCase{"negative_fraction", -0.25, "-0,25", "-0.25"},
                                         NumberCase{"large_whole", 123456789.0, "123456789", "123456789"},
                                         NumberCase{"exponent", 1e-7, "1e-07", "1e-07"}),
                         [](const auto& info) { return std::string(info.param.rule); });

struct BadSpreadsheet {
  const char* rule;
  std::vector<std::string> args;
  // The entire message between the program's prefix and the final line feed; it is compared for
  // equality, so any rewording of the program's text has to be repeated here.
  const char* says;
};

class SpreadsheetRefused : public testing::TestWithParam<BadSpreadsheet> {};

// A refusal exits with 2 and leaves standard output empty, so nothing that looks like a result
// comes with the error.
TEST_P(SpreadsheetRefused, OneLine) {
  const auto run = RunWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, std::string("mertsalin-prices: ") + GetParam().says + "\n");
}

// A clash with a format is reported under --spreadsheet and quotes the format's name, while a
// clash with --explain or --print-rules is reported under that other option. The json case puts
// the format first and spells it inline, so neither the order nor the spelling may matter.
INSTANTIATE_TEST_SUITE_P(
    Errors, SpreadsheetRefused,
    testing::Values(
        BadSpreadsheet{
            "with_table",
            {"--spreadsheet", "--format", "table"},
            "--spreadsheet: 'table' is a format other than csv; allowed: --spreadsheet alone or with "
            "--format csv"},
        BadSpreadsheet{
            "with_json",
            {"--format=json", "--spreadsheet"},
            "--spreadsheet: 'json' is a format other than csv; allowed: --spreadsheet alone or with "
            "--format csv"},
        BadSpreadsheet{
            "with_explain",
            {"--pendant", "1", "--level", "2", "--explain", "--spreadsheet"},
            "--explain: '--spreadsheet' cannot be combined with it; allowed: --explain with the row "
            "options and --rules"},
        BadSpreadsheet{
            "with_print_rules",
            {"--print-rules", "--spreadsheet"},
            "--print-rules: '--spreadsheet' cannot be combined with it; allowed: --print-rules with "
            "--rules only"}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
