// Every word an option takes matches whatever the case of its letters, as the
// pendants' names do, Russian letters included; the guilds and bags also go by
// the names the window gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/texts.h"
#include "run_prices.h"

namespace {

using prices_test::RunWith;

struct WordCase {
  const char* rule;
  std::vector<std::string> typed;  // with a word
  std::vector<std::string> same;   // the same selection as the program knew it before
};

// One pendant and level under character level 30, where every guild is open;
// each case adds its option.
std::vector<std::string> Row(std::vector<std::string> option) {
  std::vector<std::string> args{"--pendant", "1", "--level", "50", "--char-level", "30"};
  args.insert(args.end(), option.begin(), option.end());
  return args;
}

std::vector<WordCase> Cases() {
  return {
      {"currency_capital", Row({"--currency", "Золото"}), Row({"--currency", "1"})},
      {"currency_all_capitals", Row({"--currency", "ЗОЛОТО"}), Row({"--currency", "1"})},
      {"currency_mixed_case_crystals", Row({"--currency", "кРиСтАлЛы"}), Row({"--currency", "0"})},
      {"currency_latin_capitals", Row({"--currency", "GOLD"}), Row({"--currency", "1"})},
      {"currency_list_of_words", Row({"--currency", "Gold,Кристаллы"}), Row({"--currency", "1,0"})},
      {"law_capital", Row({"--law", "Да"}), Row({"--law", "1"})},
      {"law_capitals_off", Row({"--law", "НЕТ"}), Row({"--law", "0"})},
      {"law_latin", Row({"--law", "Off"}), Row({"--law", "0"})},
      {"guild_window_name_small", Row({"--guild", "толстосум"}), Row({"--guild", "2"})},
      {"guild_window_name_capitals", Row({"--guild", "ТОЛСТОСУМ"}), Row({"--guild", "2"})},
      {"guild_name_with_a_space", Row({"--guild", "другая ГИЛЬДИЯ"}), Row({"--guild", "1"})},
      {"guild_none", Row({"--guild", "Безгильдийный"}), Row({"--guild", "0"})},
      {"guild_list_and_range_of_names", Row({"--guild", "Толстосум,Безгильдийный-Другая гильдия"}),
       Row({"--guild", "2,0-1"})},
      {"bag_window_name_capitals", Row({"--bag", "ЧЕРНОСУМЛЯ"}), Row({"--bag", "1"})},
      {"bag_window_name", Row({"--bag", "Висючка"}), Row({"--bag", "2"})},
      {"bag_twelve_places", Row({"--bag", "рюкзачубище"}), Row({"--bag", "0"})},
      {"all_in_capitals", Row({"--bag", "ALL"}), Row({"--bag", "all"})},
      {"format_in_capitals", Row({"--format", "TABLE"}), Row({"--format", "table"})},
      {"format_json_mixed", Row({"--format", "Json"}), Row({"--format", "json"})},
      {"columns_in_capitals", Row({"--columns", "NAME,Level,min_CRYS"}),
       Row({"--columns", "name,level,min_crys"})},
  };
}

class AnyCase : public testing::TestWithParam<WordCase> {};

TEST_P(AnyCase, SelectsWhatTheKnownSpellingSelects) {
  const auto typed = RunWith(GetParam().typed);
  const auto known = RunWith(GetParam().same);
  ASSERT_EQ(known.status, 0) << known.err;
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.err, "");
  EXPECT_EQ(typed.out, known.out);
}

INSTANTIATE_TEST_SUITE_P(Words, AnyCase, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.rule); });

// The names are the window's, taken from its texts: a guild renamed there is
// renamed here, and the number each stands for is its place in the window's
// list.
TEST(WindowNames, EachGuildAndBagOfTheWindow) {
  using display::texts::kBags;
  using display::texts::kGuilds;
  for (std::size_t i = 0; i < kGuilds.size(); ++i) {
    const auto csv = prices_test::CsvOf(Row({"--guild", std::string(kGuilds[i])}));
    ASSERT_EQ(csv.rows.size(), 1u) << kGuilds[i];
    EXPECT_EQ(csv.Num(0, "guild"), static_cast<long long>(i)) << kGuilds[i];
  }
  for (std::size_t i = 0; i < kBags.size(); ++i) {
    const std::string name(kBags[i].substr(0, kBags[i].find(':')));
    const auto csv = prices_test::CsvOf(Row({"--bag", name}));
    ASSERT_EQ(csv.rows.size(), 1u) << name;
    EXPECT_EQ(csv.Num(0, "bag"), static_cast<long long>(i)) << name;
  }
}

struct NotAWord {
  const char* rule;
  std::vector<std::string> args;
  const char* says;
};

class Refused : public testing::TestWithParam<NotAWord> {};

TEST_P(Refused, OneLineNamingWhatIsAllowed) {
  const auto run = RunWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Words, Refused,
    testing::Values(
        NotAWord{"a_bag_with_its_places", {"--bag", "Черносумля: 8 мест"}, "is neither an allowed name"},
        NotAWord{"a_guild_of_another_game", {"--guild", "Гильдия"}, "or a guild's name in any case"},
        NotAWord{"a_half_word", {"--law", "Д"}, "allowed: on, да or 1; off, нет or 0"},
        NotAWord{"a_format_of_no_kind", {"--format", "Csvx"}, "allowed: csv, table or json"}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
