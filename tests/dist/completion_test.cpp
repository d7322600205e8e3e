// The bash completion of mertsalin-prices, called as bash calls it: the words of
// the line in COMP_WORDS, the word being completed last. It offers option
// names, the words each option takes (the Russian ones too) and pendant names
// (Cyrillic, quoted where a name has a space), and it stays quiet on anything
// it does not know, even under `set -u`.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>

#include "shell.h"

namespace {

const std::vector<std::string> kOptions{
    "--list",    "--pendant", "--level",       "--resales", "--char-level", "--rate",    "--guild",
    "--bag",     "--law",     "--currency",    "--price",   "--income",     "--format",  "--market",
    "--explain", "--rules",   "--print-rules", "--help",    "--version",    "--columns", "--spreadsheet"};

struct Case {
  const char* tag;
  std::vector<std::string> line;  // after the program's name; the last word is completed
  std::vector<std::string> offered;
  bool exactly;  // or at least these
};

std::vector<std::string> Offered(const std::vector<std::string>& line, std::string& errors) {
  std::vector<std::string> words{PRICES_EXE};
  words.insert(words.end(), line.begin(), line.end());
  const auto run = dist_test::Bash(
      "set -u; source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
      "_mertsalin_prices; status=$?; "
      "for word in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$word\"; done; exit $status",
      [&] {
        std::vector<std::string> args{COMPLETION};
        args.insert(args.end(), words.begin(), words.end());
        return args;
      }());
  errors = run.err + (run.status ? "status " + std::to_string(run.status) : "");
  return dist_test::Lines(run.out);
}

class Completion : public testing::TestWithParam<Case> {};

TEST_P(Completion, Offers) {
  const Case& c = GetParam();
  std::string errors;
  auto offered = Offered(c.line, errors);
  EXPECT_EQ(errors, "");
  if (c.exactly) {
    EXPECT_EQ(offered, c.offered);
  } else {
    for (const auto& word : c.offered)
      EXPECT_NE(std::find(offered.begin(), offered.end(), word), offered.end()) << word;
  }
}

const Case kCases[] = {
    {"an_empty_line_offers_every_option", {""}, kOptions, false},
    {"a_half_option_is_completed", {"--char"}, {"--char-level"}, true},
    {"after_an_unknown_option_the_options_follow", {"--bogus", ""}, kOptions, false},
    {"a_word_that_is_no_option_gets_nothing", {"xyz"}, {}, true},
    {"after_a_flag_the_options_follow", {"--list", "--f"}, {"--format"}, true},
    {"law_takes_on_off_da_net_all", {"--law", ""}, {"on", "off", "да", "нет", "all"}, true},
    {"law_from_a_russian_letter", {"--law", "н"}, {"нет"}, true},
    {"currency_after_an_equals_sign",
     {"--currency", "=", ""},
     {"crystals", "gold", "кристаллы", "золото", "all"},
     true},
    {"currency_from_a_russian_capital", {"--currency", "З"}, {"золото"}, true},
    {"currency_from_an_english_half_word", {"--currency", "cr"}, {"crystals"}, true},
    {"format_from_a_half_word", {"--format", "t"}, {"table"}, true},
    {"format_takes_its_three_words", {"--format", ""}, {"csv", "table", "json"}, true},
    {"level_takes_all", {"--level", ""}, {"all"}, true},
    {"guild_from_a_half_word", {"--guild", "a"}, {"all"}, true},
    {"rate_is_a_number_of_ones_own", {"--rate", ""}, {}, true},
    {"income_is_a_number_of_ones_own", {"--income", ""}, {}, true},
    {"explain_from_a_half_word", {"--ex"}, {"--explain"}, true},
    {"market_from_a_half_word", {"--m"}, {"--market"}, true},
    {"pendant_from_a_cyrillic_prefix", {"--pendant", "Кри"}, {"Кристахап", "Кристрадар"}, true},
    {"pendant_from_a_prefix_in_lower_case", {"--pendant", "кри"}, {"Кристахап", "Кристрадар"}, true},
    {"pendant_name_with_a_space_escaped",
     {"--pendant", "Больш"},
     {"Большое\\ пузо", "Большой\\ Поляноид"},
     true},
    {"pendant_name_inside_an_opened_quote", {"--pendant", "'Большое"}, {"Большое пузо"}, true},
    {"pendant_with_a_typed_escape", {"--pendant", "Большое\\ п"}, {"Большое\\ пузо"}, true},
    {"pendant_after_an_equals_sign", {"--pendant", "=", "Нуб"}, {"Нубайчик"}, true},
    {"pendant_that_matches_nothing", {"--pendant", "Zz"}, {}, true},
    {"guild_takes_the_window_names_and_all",
     {"--guild", ""},
     {"Безгильдийный", "Другая\\ гильдия", "Толстосум", "all"},
     true},
    {"guild_name_from_a_small_letter", {"--guild", "тол"}, {"Толстосум"}, true},
    {"bag_takes_the_window_names_and_all",
     {"--bag", ""},
     {"Рюкзачубище", "Черносумля", "Висючка", "all"},
     true},
    {"bag_name_inside_an_opened_quote", {"--bag", "\"Ви"}, {"Висючка"}, true},
    {"columns_from_a_half_name", {"--columns", "min_"}, {"min_crys", "min_gold"}, true},
    {"columns_after_a_comma_keeps_the_list", {"--columns", "name,le"}, {"name,level"}, true},
    {"columns_offers_those_of_market_and_income",
     {"--columns", "pendant,"},
     {"pendant,top_price", "pendant,wanted_income", "pendant,reached", "pendant,next_up_price"},
     false},
    {"spreadsheet_from_a_half_word", {"--sp"}, {"--spreadsheet"}, true},
    {"rules_takes_a_file_name", {"--rules", "/dev/nul"}, {"/dev/null"}, true},
    {"rules_file_after_an_equals_sign", {"--rules", "=", "/dev/nul"}, {"/dev/null"}, true},
    // The program refuses that file: the built-in rules answer.
    {"after_a_refused_rules_file_the_options_follow",
     {"--rules", "/dev/null", "--print"},
     {"--print-rules"},
     true},
    {"after_a_refused_rules_file_the_pendants_follow",
     {"--rules", "/dev/null", "--pendant", "Нуб"},
     {"Нубайчик"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Line, Completion, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// A shell that speaks Russian gets the same words: the completion reads the
// program's English --help, whatever the language of the shell.
TEST(Completion, TheSameInARussianShell) {
  for (const std::vector<std::string>& line :
       {std::vector<std::string>{"--guild", "Др"}, {"--columns", "name,le"}, {"--sp"}, {"--currency", "З"}}) {
    std::string english;
    const auto offered = Offered(line, english);
    std::vector<std::string> words{COMPLETION, PRICES_EXE};
    words.insert(words.end(), line.begin(), line.end());
    const auto russian = dist_test::Bash(
        "export LANGUAGE=ru LANG=C.UTF-8; source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
        "_mertsalin_prices; for word in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$word\"; done",
        words);
    EXPECT_EQ(russian.err, "");
    EXPECT_FALSE(offered.empty()) << line.back();
    EXPECT_EQ(dist_test::Lines(russian.out), offered) << line.back();
  }
}

// The pendants offered are those of the rules file that the line names, in
// each way of naming it.
TEST(Completion, PendantsOfTheRulesFileOfTheLine) {
  const std::string file = testing::TempDir() + "/completion_rules_" + std::to_string(getpid()) + ".toml";
  const auto written = dist_test::Bash(
      "\"$1\" --print-rules > \"$2\" && printf '\\n[[pendant]]\\nname = \"Новичок\"\\n"
      "BasicPrice = 10\\nOverPrice = 10\\nLastLevel = 100\\nOverlevel = 100\\n' >> \"$2\"",
      {PRICES_EXE, file});
  ASSERT_EQ(written.status, 0) << written.err;
  for (const std::vector<std::string>& rules :
       {std::vector<std::string>{"--rules", file}, {"--rules", "=", file}, {"--rules=" + file}}) {
    auto line = rules;
    line.insert(line.end(), {"--pendant", "Нов"});
    std::string errors;
    EXPECT_EQ(Offered(line, errors), std::vector<std::string>{"Новичок"}) << rules.back();
    EXPECT_EQ(errors, "");
  }
  // Without it there is no such pendant.
  std::string errors;
  EXPECT_EQ(Offered({"--pendant", "Нов"}, errors), std::vector<std::string>{});
  // The file itself is offered by the beginning of its name.
  EXPECT_EQ(Offered({"--rules", file.substr(0, file.size() - 3)}, errors), std::vector<std::string>{file});
}

}  // namespace
