// The program speaks Russian under a Russian locale and English under any
// other, whether or not the machine has the Russian locale generated; the
// rows are the same in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_prices.h"

namespace {

using prices_test::RunProgramIn;

// One locale setting and the language it must lead to. The table below pairs each of these with
// every message, so a new row here adds one test for each entry of kSaid.
struct LocaleCase {
  // Becomes the first half of the test's name, so it must be unique in the table and use only
  // letters, digits and underscores.
  const char* rule;
  // Shell-style assignments separated by spaces, handed to RunProgramIn as one string; more than
  // one is given where precedence is tested.
  const char* env;
  bool russian;
};

// The rows pin the usual precedence: LC_ALL beats LC_MESSAGES, which beats LANG. So
// LANG=ru_RU.UTF-8 with LC_ALL=C must give English. LANGUAGE can turn a Russian locale to English,
// but under LANG=C it is ignored, as in gettext, and LANGUAGE=ru alone leaves the program English.
const std::vector<LocaleCase> kLocales{
    {"lang_ru", "LANG=ru_RU.UTF-8", true},
    {"lc_all_ru", "LC_ALL=ru_RU.UTF-8", true},
    {"lc_messages_ru_over_lang_c", "LANG=C LC_MESSAGES=ru_RU.UTF-8", true},
    {"another_russian_country", "LANG=ru_UA.UTF-8", true},
    {"russian_without_a_country", "LANG=ru", true},
    {"lang_c", "LANG=C", false},
    {"nothing_set", "", false},
    {"lang_english", "LANG=en_US.UTF-8", false},
    {"lc_all_c_over_lang_ru", "LANG=ru_RU.UTF-8 LC_ALL=C", false},
    {"lc_messages_c_over_lang_ru", "LANG=ru_RU.UTF-8 LC_MESSAGES=C", false},
    {"language_english_first", "LANG=ru_RU.UTF-8 LANGUAGE=en", false},
    {"language_alone_under_c", "LANG=C LANGUAGE=ru", false},
};

// What each language says where the other says its own; the rows between
// are the test's business below.
struct Said {
  // Second half of the test's name, joined to the locale's rule by an underscore.
  const char* what;
  std::vector<std::string> args;
  // Selects the stream that is searched, the exit status expected and the stream that must stay
  // empty.
  bool onError;  // on standard error with status 2, else the output
  const char* russian;
  const char* english;
};

// Each text is a fragment, not the whole output, and both languages' fragments come from the same
// place in it. The two must differ, and neither may occur in the other language's output, because
// the test also demands that the other one is absent. Leading and trailing newlines tie a fragment
// to the start or end of a line.
const std::vector<Said> kSaid{
    {"help_usage",
     {"--help"},
     false,
     "Использование: mertsalin-prices [ПАРАМЕТР]...\n",
     "Usage: mertsalin-prices [OPTION]...\n"},
    {"help_columns", {"--help"}, false, "\nСтолбцы вывода:\n", "\nOutput columns:\n"},
    {"help_option",
     {"-h"},
     false,
     "  --market            добавляет top_price",
     "  --market            adds top_price"},
    {"error_out_of_range",
     {"--resales", "11"},
     true,
     "mertsalin-prices: --resales: '11' вне допустимого диапазона; можно: от 0 до 10, диапазон A-B",
     "mertsalin-prices: --resales: '11' is out of range; allowed: 0 to 10, a range A-B"},
    {"error_unknown_option",
     {"--colour"},
     true,
     "'--colour' неизвестный параметр; можно: --list, --pendant",
     "'--colour' is an unknown option; allowed: --list, --pendant"},
    {"error_hint_line",
     {"--pendant", "Крист"},
     true,
     "\nmertsalin-prices: 'Крист' входит в несколько названий: ",
     "\nmertsalin-prices: 'Крист' is part of several names: "},
    {"error_rules_file",
     {"--rules", "/nonexistent/rules.toml"},
     true,
     "mertsalin-prices: /nonexistent/rules.toml: не читается (",
     "mertsalin-prices: /nonexistent/rules.toml: cannot be read ("},
};

class Language : public testing::TestWithParam<std::tuple<LocaleCase, Said>> {};

// One run is checked four ways: status, silence of the unused stream, presence of the wanted
// fragment and absence of the other. The last check catches output that mixes the languages, which
// a search for the wanted text alone would let through.
TEST_P(Language, FollowsTheLocale) {
  const auto& [locale, said] = GetParam();
  const auto run = RunProgramIn(locale.env, said.args);
  const std::string& text = said.onError ? run.err : run.out;
  EXPECT_EQ(run.status, said.onError ? 2 : 0) << run.err;
  // A help run must leave standard error empty, and a refused argument must leave standard output
  // empty, whatever the language.
  EXPECT_EQ(said.onError ? run.out : run.err, "");
  const std::string wanted = locale.russian ? said.russian : said.english;
  const std::string other = locale.russian ? said.english : said.russian;
  EXPECT_NE(text.find(wanted), std::string::npos) << text;
  EXPECT_EQ(text.find(other), std::string::npos) << text;
}

// Combine forms the full product: 12 locales by 7 messages make 84 tests.
INSTANTIATE_TEST_SUITE_P(Cases, Language,
                         testing::Combine(testing::ValuesIn(kLocales), testing::ValuesIn(kSaid)),
                         [](const auto& info) {
                           // Gives names such as lang_ru_help_usage. Both parts are needed, since
                           // each rule and each message recurs across the product and gtest
                           // refuses duplicate names.
                           return std::string(std::get<0>(info.param).rule) + "_" +
                                  std::get<1>(info.param).what;
                         });

// A line of help that a terminal of 80 columns would break is a line a
// translator made too long.
TEST(RussianHelp, EveryLineFitsEightyColumns) {
  // Russian is asked for explicitly so that the result does not depend on the locale of the
  // machine running the test.
  const auto run = RunProgramIn("LANG=ru_RU.UTF-8", {"--help"});
  ASSERT_EQ(run.status, 0);
  for (const auto& line : prices_test::Lines(run.out)) {
    std::size_t letters = 0;
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes, which have the
    // form 10xxxxxx. "Столбцы" is 14 bytes but counts as 7; a byte count would reject Russian
    // lines at about half the allowed width. The cast keeps the mask working on an unsigned value
    // where char is signed.
    for (const char c : line) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_LE(letters, 79u) << line;
  }
}

// The rows are data: the same bytes in either language, in every format.
class RowsInRussian : public testing::TestWithParam<std::vector<std::string>> {};

// Runs the same arguments under both locales and compares the whole output byte for byte. Equality
// alone would also hold for two empty outputs, hence the final check that something was printed.
TEST_P(RowsInRussian, AreTheEnglishRows) {
  const auto russian = RunProgramIn("LANG=ru_RU.UTF-8", GetParam());
  const auto english = RunProgramIn("LANG=C", GetParam());
  EXPECT_EQ(russian.status, 0) << russian.err;
  EXPECT_EQ(russian.out, english.out);
  EXPECT_FALSE(russian.out.empty());
}

// Covers the default format, table, JSON, the spreadsheet option, the pendant list and the
// explanation, since each could let translated text into the rows in its own way.
INSTANTIATE_TEST_SUITE_P(
    Formats, RowsInRussian,
    testing::Values(std::vector<std::string>{"--pendant", "0-3", "--level", "1,2"},
                    std::vector<std::string>{"--pendant", "0-3", "--level", "1,2", "--format", "table"},
                    std::vector<std::string>{"--pendant", "5", "--level", "2", "--market", "--format",
                                             "json"},
                    std::vector<std::string>{"--pendant", "5", "--level", "2", "--spreadsheet"},
                    std::vector<std::string>{"--list", "--format", "table"},
                    std::vector<std::string>{"--pendant", "1", "--level", "50", "--explain"}));

}  // namespace
