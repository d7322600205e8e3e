#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_prices.h"

namespace {

struct BadCase {
  const char* rule;
  std::vector<std::string> args;
  const char* fragment;  // what the one line on standard error must say
};

class BadArgument : public testing::TestWithParam<BadCase> {};

TEST_P(BadArgument, OneLineOnStandardErrorNothingElse) {
  const auto run = prices_test::RunWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().fragment), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.err.ends_with("\n"));
  EXPECT_NE(run.err.find("allowed: "), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArgument,
    testing::Values(
        BadCase{"unknown_option", {"--colour", "red"}, "'--colour' is an unknown option"},
        BadCase{"single_dash_option", {"-l"}, "'-l' is not an option"},
        BadCase{"bare_word", {"17"}, "'17' is not an option"},
        BadCase{"missing_value_at_the_end", {"--level"}, "--level: missing value"},
        BadCase{"missing_value_before_an_option", {"--level", "--resales", "3"},
                "--level: missing value"},
        BadCase{"empty_value", {"--resales", ""}, "--resales: '' is empty"},
        BadCase{"empty_inline_value", {"--level="}, "--level: '' is empty"},
        BadCase{"empty_list_item", {"--level", "1,,3"}, "--level: '1,,3' has an empty item"},
        BadCase{"trailing_comma", {"--level", "1,"}, "--level: '1,' has an empty item"},
        BadCase{"reversed_range", {"--level", "5-3"}, "--level: '5-3' is a reversed range"},
        BadCase{"range_without_end", {"--level", "3-"}, "--level: '3-' is a range without an end"},
        BadCase{"range_of_three", {"--level", "1-2-3"}, "'1-2-3' is not a whole number"},
        BadCase{"all_inside_a_list", {"--level", "all,3"}, "may use `all` only on its own"},
        BadCase{"level_0", {"--level", "0"}, "--level: '0' is out of range"},
        BadCase{"level_101", {"--level", "101"}, "--level: '101' is out of range"},
        BadCase{"negative_level", {"--level", "-3"}, "--level: '-3' is out of range"},
        BadCase{"fraction", {"--level", "1.5"}, "--level: '1.5' is not a whole number"},
        BadCase{"plus_sign", {"--level", "+5"}, "--level: '+5' is not a whole number"},
        BadCase{"spaces", {"--level", " 5"}, "--level: ' 5' is not a whole number"},
        BadCase{"hexadecimal", {"--resales", "0x5"}, "--resales: '0x5' is not a whole number"},
        BadCase{"huge_number", {"--level", "99999999999999999999999"}, "is out of range"},
        BadCase{"resales_11", {"--resales", "11"}, "--resales: '11' is out of range; allowed: 0 to 10"},
        BadCase{"char_level_3", {"--char-level", "3"}, "--char-level: '3' is out of range"},
        BadCase{"char_level_80", {"--char-level", "4-80"}, "--char-level: '4-80' is out of range"},
        BadCase{"rate_0", {"--rate", "0"}, "--rate: '0' is out of range"},
        BadCase{"rate_above_the_dialog", {"--rate", "10000000"}, "--rate: '10000000' is out of range"},
        BadCase{"rate_all", {"--rate", "all"}, "--rate: 'all' is not allowed for this option"},
        BadCase{"price_all", {"--price", "all"}, "--price: 'all' is not allowed for this option"},
        BadCase{"price_beyond_64_bits", {"--price", "9223372036854775808"}, "--price: '9223372036854775808' is out of range"},
        BadCase{"spaces_do_not_make_a_number", {"--price", "1 0x0"}, "--price: '1 0x0' is not a whole number"},
        BadCase{"spaces_alone_are_an_empty_item", {"--rate", "  "}, "--rate: '  ' has an empty item"},
        BadCase{"spaced_groups_still_out_of_range", {"--rate", "10 000 000"}, "--rate: '10 000 000' is out of range"},
        BadCase{"spaces_only_for_amounts", {"--level", "1 0"}, "--level: '1 0' is not a whole number"},
        BadCase{"guild_3", {"--guild", "3"}, "--guild: '3' is out of range"},
        BadCase{"bag_3", {"--bag", "3"}, "--bag: '3' is out of range"},
        BadCase{"law_word", {"--law", "yes"}, "--law: 'yes' is neither an allowed word nor 0 or 1"},
        BadCase{"law_number_2", {"--law", "2"}, "--law: '2' is out of range"},
        BadCase{"currency_word", {"--currency", "euro"}, "--currency: 'euro' is neither an allowed word nor 0 or 1"},
        BadCase{"currency_number_range", {"--currency", "0-1"}, "--currency: '0-1' is neither"},
        BadCase{"currency_range", {"--currency", "crystals-gold"}, "--currency: 'crystals-gold'"},
        BadCase{"no_such_pendant_suggests_the_list", {"--pendant", "Кристахапп"},
                "--pendant: 'Кристахапп' is no pendant's index or name (--list shows the names)"},
        BadCase{"case_folding_keeps_other_letters_apart", {"--pendant", "КРИСТАХАП2"}, "(--list shows the names)"},
        BadCase{"pendant_39", {"--pendant", "39"}, "--pendant: '39' is out of range"},
        BadCase{"level_above_the_single_pendants_top", {"--pendant", "2", "--level", "97"},
                "--level: '97' is above the highest level 96 of Антимаг"},
        BadCase{"level_range_above_the_single_pendants_top",
                {"--pendant", "Регенец", "--level", "90-100"}, "above the highest level 96 of Регенец"},
        BadCase{"level_2_of_the_single_level_pendant", {"--pendant", "0", "--level", "2"},
                "above the highest level 1 of Нубайчик"},
        BadCase{"level_no_chosen_pendant_has", {"--pendant", "2,32", "--level", "97"},
                "above the highest level 96 of every chosen pendant"},
        BadCase{"guild_at_the_default_char_level", {"--guild", "1"},
                "--guild: '1' needs farmer group 20 or more, but char level 4 is in group 4"},
        BadCase{"guild_just_below_group_20", {"--guild", "2", "--char-level", "19"},
                "char level 19 is in group 15"},
        BadCase{"guild_named_in_a_list", {"--guild", "0,1", "--char-level", "10,30"},
                "--guild: '0,1' needs farmer group 20"},
        BadCase{"format_unknown", {"--format", "xml"}, "--format: 'xml' is not a format; allowed: csv, table or json"},
        BadCase{"format_missing", {"--format"}, "--format: missing value"},
        BadCase{"option_twice_names_the_option", {"--pendant", "18", "--pendant", "3"},
                "mertsalin-prices: --pendant is given twice; allowed: each option once"},
        BadCase{"format_twice", {"--format", "csv", "--format", "json"}, "--format is given twice"},
        BadCase{"flag_twice", {"--list", "--list"}, "--list is given twice"},
        BadCase{"short_and_long_help_are_one_option", {"-h", "--help"}, "--help is given twice"},
        BadCase{"other_short_options_are_unknown", {"-H"}, "'-H' is not an option"},
        BadCase{"short_help_takes_no_value", {"-h=1"}, "'-h=1' is not an option"},
        BadCase{"flag_with_a_value", {"--help=yes"}, "--help: 'yes' is a value given to an option that takes none"},
        BadCase{"list_with_a_row_option", {"--list", "--level", "3"}, "--list: '--level' cannot be combined"},
        BadCase{"bad_argument_beside_help", {"--help", "--bag", "9"}, "--bag: '9' is out of range"},
        BadCase{"control_character_stays_on_one_line", {"--level", "1\n2"}, "'1\\x0a2'"}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(BadArgument, LongValueIsCutAtACharacterBoundary) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "Ж";
  const auto run = prices_test::RunWith({"--pendant", name});
  ASSERT_EQ(run.status, 2);
  std::string shown = "'";
  shown.append(name, 0, 80);  // forty two-byte letters
  shown += "...'";
  EXPECT_NE(run.err.find(shown), std::string::npos) << run.err;
  // Cut inside a letter, the whole letter goes.
  const auto odd = prices_test::RunWith({"--pendant", "x" + name});
  shown = "'x";
  shown.append(name, 0, 78);
  shown += "...'";
  EXPECT_NE(odd.err.find(shown), std::string::npos) << odd.err;
}

}  // namespace
