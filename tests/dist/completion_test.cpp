// The bash completion of mertsalin-prices, called as bash calls it: the words of
// the line in COMP_WORDS, the word being completed last. It offers option
// names, the words each option takes (the Russian ones too) and pendant names
// (Cyrillic, quoted where a name has a space), and it stays quiet on anything
// it does not know, even under `set -u`.

#include <gtest/gtest.h>

#include <algorithm>

#include "shell.h"

namespace {

const std::vector<std::string> kOptions{
    "--list", "--pendant", "--level", "--resales", "--char-level", "--rate", "--guild",
    "--bag",  "--law",     "--currency", "--price", "--format",   "--help", "--version"};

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
    {"currency_after_an_equals_sign", {"--currency", "=", ""},
     {"crystals", "gold", "кристаллы", "золото", "all"}, true},
    {"currency_from_a_russian_capital", {"--currency", "З"}, {"золото"}, true},
    {"currency_from_an_english_half_word", {"--currency", "cr"}, {"crystals"}, true},
    {"format_from_a_half_word", {"--format", "t"}, {"table"}, true},
    {"format_takes_its_three_words", {"--format", ""}, {"csv", "table", "json"}, true},
    {"level_takes_all", {"--level", ""}, {"all"}, true},
    {"guild_from_a_half_word", {"--guild", "a"}, {"all"}, true},
    {"rate_is_a_number_of_ones_own", {"--rate", ""}, {}, true},
    {"pendant_from_a_cyrillic_prefix", {"--pendant", "Кри"}, {"Кристахап", "Кристрадар"}, true},
    {"pendant_from_a_prefix_in_lower_case", {"--pendant", "кри"}, {"Кристахап", "Кристрадар"}, true},
    {"pendant_name_with_a_space_escaped", {"--pendant", "Больш"},
     {"Большое\\ пузо", "Большой\\ Поляноид"}, true},
    {"pendant_name_inside_an_opened_quote", {"--pendant", "'Большое"}, {"Большое пузо"}, true},
    {"pendant_with_a_typed_escape", {"--pendant", "Большое\\ п"}, {"Большое\\ пузо"}, true},
    {"pendant_after_an_equals_sign", {"--pendant", "=", "Нуб"}, {"Нубайчик"}, true},
    {"pendant_that_matches_nothing", {"--pendant", "Zz"}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Line, Completion, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
