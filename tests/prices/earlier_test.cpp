// Scripts read what the program printed before it spoke Russian and took
// columns: every such output, captured from that program, must come out of
// this one byte for byte in the C locale, and in the C locale whatever LANG
// says, since LC_ALL rules over it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_prices.h"

namespace {

// One command line with its expected exit status and the stem of the files that hold its expected
// output. The stem is also the first half of the test's name, so it must be unique in the table
// and keep to letters, digits and underscores, as GoogleTest requires.
struct Earlier {
  const char* name;  // of its two files in tests/prices/earlier: NAME.out and NAME.err
  int status;
  std::vector<std::string> args;
};

// Reads in binary so that no newline is translated before the comparison. A file that can't be
// opened fails the test here but doesn't stop it: the function goes on and returns an empty
// string. That check matters for an output expected to be empty, where the comparison alone would
// pass without the file.
std::string Captured(const std::string& file) {
  std::ifstream in(std::string(EARLIER_DIR) + "/" + file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::ostringstream text;
  // An empty file sets the fail bit of `text`, as nothing was inserted, but `str()` still returns
  // the empty string wanted.
  text << in.rdbuf();
  return text.str();
}

const std::vector<Earlier> kEarlier{
    {"row_csv", 0, {"--pendant", "1", "--level", "50"}},
    {"rows_table", 0, {"--pendant", "0-2", "--level", "1-3", "--format", "table"}},
    {"rows_json", 0, {"--pendant", "Антивудот", "--level", "1,50", "--currency", "all", "--format", "json"}},
    {"catalogue_table", 0, {"--level", "1,10", "--resales", "0,10", "--format", "table"}},
    {"list_csv", 0, {"--list"}},
    {"list_table", 0, {"--list", "--format", "table"}},
    {"list_json", 0, {"--list", "--format", "json"}},
    {"market_table", 0, {"--pendant", "5", "--level", "all", "--market", "--format", "table"}},
    {"market_json",
     0,
     {"--pendant", "5", "--level", "2", "--market", "--currency", "gold", "--format", "json"}},
    {"income_csv",
     0,
     {"--pendant", "3", "--level", "20", "--income", "100,5000", "--char-level", "30", "--guild", "all"}},
    {"price_csv",
     0,
     {"--pendant", "2", "--level", "10", "--price", "-5,1 000,99999", "--bag", "all", "--law", "off"}},
    {"rate_table",
     0,
     {"--pendant", "7", "--level", "5", "--rate", "4 647 758", "--currency", "gold", "--format", "table"}},
    {"explain", 0, {"--pendant", "1", "--level", "50", "--explain"}},
    {"explain_income",
     0,
     {"--pendant", "4", "--level", "30", "--income", "1000", "--char-level", "25", "--guild", "2",
      "--explain"}},
    {"version", 0, {"--version"}},
    {"print_rules", 0, {"--print-rules"}},
    {"above_level", 2, {"--level", "999", "--pendant", "1"}},
    {"part_of_names", 2, {"--pendant", "Крист"}},
    {"slip_of_name", 2, {"--pendant", "Антивудотт"}},
    {"resales_range", 2, {"--resales", "11"}},
    {"law_word", 2, {"--law", "maybe"}},
    {"currency_word", 2, {"--currency", "2"}},
    {"rate_all", 2, {"--rate", "all"}},
    {"price_and_income", 2, {"--price", "1", "--income", "2"}},
    {"list_with_row", 2, {"--list", "--level", "3"}},
    {"explain_many", 2, {"--explain"}},
    {"guild_below", 2, {"--char-level", "5", "--guild", "1"}},
    {"reversed", 2, {"--level", "3-1"}},
    {"twice", 2, {"--pendant", "1", "--pendant", "2"}},
    {"rules_missing", 2, {"--rules", "/nonexistent/rules.toml"}},
    {"flag_value", 2, {"--market=1"}},
    {"missing_value", 2, {"--level"}},
};

struct Locale {
  const char* name;
  // One or more NAME=value assignments, separated by spaces.
  const char* env;
};

// Three ways to ask for the earlier output. LC_ALL overrides the other variables, and LC_MESSAGES
// overrides LANG for messages alone, so the last entry leaves the other categories Russian and
// still expects the captured bytes. POSIX is another name of the C locale.
const std::vector<Locale> kEnglish{{"LangC", "LANG=C"},
                                   {"LcAllC", "LANG=ru_RU.UTF-8 LC_ALL=C"},
                                   {"LcMessagesPosix", "LANG=ru_RU.UTF-8 LC_MESSAGES=POSIX"}};

class EarlierOutput : public testing::TestWithParam<std::tuple<Earlier, Locale>> {};

// The checks are all EXPECT, so one run reports a wrong status and both differing streams
// together.
TEST_P(EarlierOutput, ComesOutByteForByte) {
  const auto& [c, locale] = GetParam();
  const auto run = prices_test::RunProgramIn(locale.env, c.args);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.out, Captured(std::string(c.name) + ".out"));
  EXPECT_EQ(run.err, Captured(std::string(c.name) + ".err"));
}

// Crosses each command line with each locale, giving names such as `row_csv_LangC`.
INSTANTIATE_TEST_SUITE_P(Cases, EarlierOutput,
                         testing::Combine(testing::ValuesIn(kEarlier), testing::ValuesIn(kEnglish)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
