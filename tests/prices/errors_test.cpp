/*
 * Runs the program with arguments it must refuse and checks how it refuses them: exit status 2,
 * nothing on standard output, and a message on standard error. Most refusals are a single line
 * that also says what is allowed. A pendant name that resembles known ones gets a second line with
 * suggestions, so it has a fixture of its own with stricter checks. Beyond the two hand-written
 * tables, one test derives misspellings from the catalogue itself, and another checks where a long
 * value is cut when quoted. The tests share no state, and each starts the program afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "pendant_name.h"
#include "utf8/quote.h"
#include "run_prices.h"
#include "safe_line.h"

namespace {

// A refused command line whose message is one line. An argument list that also draws a suggestion
// belongs in `NameCase`, since the newline count here would fail.
struct BadCase {
  // Becomes the end of the test's name, so it must be unique in its table and hold only letters,
  // digits and underscores.
  const char* rule;
  std::vector<std::string> args;
  const char* fragment;  // what the one line on standard error must say
};

class BadArgument : public testing::TestWithParam<BadCase> {};

// The newline count and the check of the last character work as a pair: text such as "a\nb" has
// one newline but doesn't end in it, and "a\nb\n" ends in one but has two. Only both together
// prove a single, finished line. The fragment may sit anywhere in that line, so a case pins just
// the words it gives and leaves the rest of the message free to change.
TEST_P(BadArgument, OneLineOnStandardErrorNothingElse) {
  const auto run = prices_test::RunWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().fragment), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.err.ends_with("\n"));
  EXPECT_NE(run.err.find("allowed: "), std::string::npos) << run.err;
}

// Some cases pin more than their fragment, through the checks they share. The value `1\n2` holds a
// real newline, which must be printed as the four characters `\x0a`; printed raw, it would make
// two lines. `Kristahap` in Latin letters and `Подлодка` must get no suggestion, as a second line
// would break the count. `--help` beside a bad `--bag` must still end in status 2 with no help on
// standard output, so errors win over help. The order of options varies too: `--price` before
// `--income` names the same culprit as the reverse.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArgument,
    testing::Values(
        BadCase{"unknown_option", {"--colour", "red"}, "'--colour' is an unknown option"},
        BadCase{"single_dash_option", {"-l"}, "'-l' is not an option"},
        BadCase{"bare_word", {"17"}, "'17' is not an option"},
        BadCase{"missing_value_at_the_end", {"--level"}, "--level: missing value"},
        BadCase{"missing_value_before_an_option", {"--level", "--resales", "3"}, "--level: missing value"},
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
        BadCase{"price_beyond_64_bits",
                {"--price", "9223372036854775808"},
                "--price: '9223372036854775808' is out of range"},
        BadCase{
            "spaces_do_not_make_a_number", {"--price", "1 0x0"}, "--price: '1 0x0' is not a whole number"},
        BadCase{"spaces_alone_are_an_empty_item", {"--rate", "  "}, "--rate: '  ' has an empty item"},
        BadCase{"spaced_groups_still_out_of_range",
                {"--rate", "10 000 000"},
                "--rate: '10 000 000' is out of range"},
        BadCase{"spaces_only_for_amounts", {"--level", "1 0"}, "--level: '1 0' is not a whole number"},
        BadCase{"guild_3", {"--guild", "3"}, "--guild: '3' is out of range"},
        BadCase{"bag_3", {"--bag", "3"}, "--bag: '3' is out of range"},
        BadCase{"law_word", {"--law", "yes"}, "--law: 'yes' is neither an allowed word nor 0 or 1"},
        BadCase{"law_number_2", {"--law", "2"}, "--law: '2' is out of range"},
        BadCase{"currency_word",
                {"--currency", "euro"},
                "--currency: 'euro' is neither an allowed word nor 0 or 1"},
        BadCase{"currency_number_range", {"--currency", "0-1"}, "--currency: '0-1' is neither"},
        BadCase{"currency_range", {"--currency", "crystals-gold"}, "--currency: 'crystals-gold'"},
        BadCase{"name_far_from_every_pendant",
                {"--pendant", "Kristahap"},
                "--pendant: 'Kristahap' is no pendant's index or name (--list shows the names)"},
        BadCase{"word_three_slips_from_the_nearest_name",
                {"--pendant", "Подлодка"},
                "--pendant: 'Подлодка' is no pendant's index or name"},
        BadCase{"pendant_39", {"--pendant", "39"}, "--pendant: '39' is out of range"},
        BadCase{"level_above_the_single_pendants_top",
                {"--pendant", "2", "--level", "97"},
                "--level: '97' is above the highest level 96 of Антимаг"},
        BadCase{"level_range_above_the_single_pendants_top",
                {"--pendant", "Регенец", "--level", "90-100"},
                "above the highest level 96 of Регенец"},
        BadCase{"level_2_of_the_single_level_pendant",
                {"--pendant", "0", "--level", "2"},
                "above the highest level 1 of Нубайчик"},
        BadCase{"level_no_chosen_pendant_has",
                {"--pendant", "2,32", "--level", "97"},
                "above the highest level 96 of every chosen pendant"},
        BadCase{"guild_at_the_default_char_level",
                {"--guild", "1"},
                "--guild: '1' needs farmer group 20 or more, but char level 4 is in group 4"},
        BadCase{"guild_just_below_group_20",
                {"--guild", "2", "--char-level", "19"},
                "char level 19 is in group 15"},
        BadCase{"guild_named_in_a_list",
                {"--guild", "0,1", "--char-level", "10,30"},
                "--guild: '0,1' needs farmer group 20"},
        BadCase{"format_unknown",
                {"--format", "xml"},
                "--format: 'xml' is not a format; allowed: csv, table or json"},
        BadCase{"format_missing", {"--format"}, "--format: missing value"},
        BadCase{"option_twice_names_the_option",
                {"--pendant", "18", "--pendant", "3"},
                "mertsalin-prices: --pendant is given twice; allowed: each option once"},
        BadCase{"format_twice", {"--format", "csv", "--format", "json"}, "--format is given twice"},
        BadCase{"flag_twice", {"--list", "--list"}, "--list is given twice"},
        BadCase{"short_and_long_help_are_one_option", {"-h", "--help"}, "--help is given twice"},
        BadCase{"other_short_options_are_unknown", {"-H"}, "'-H' is not an option"},
        BadCase{"short_help_takes_no_value", {"-h=1"}, "'-h=1' is not an option"},
        BadCase{"flag_with_a_value",
                {"--help=yes"},
                "--help: 'yes' is a value given to an option that takes none"},
        BadCase{"list_with_a_row_option", {"--list", "--level", "3"}, "--list: '--level' cannot be combined"},
        BadCase{"print_rules_with_a_row_option",
                {"--print-rules", "--pendant", "1"},
                "mertsalin-prices: --print-rules: '--pendant' cannot be combined with it; allowed: "
                "--print-rules with --rules only"},
        BadCase{"print_rules_with_a_format",
                {"--format", "json", "--print-rules"},
                "--print-rules: '--format' cannot be combined"},
        BadCase{"print_rules_with_the_list",
                {"--list", "--print-rules"},
                "--print-rules: '--list' cannot be combined"},
        BadCase{"print_rules_takes_no_value",
                {"--print-rules=yes"},
                "--print-rules: 'yes' is a value given to an option that takes none"},
        BadCase{
            "rules_without_a_file", {"--rules"}, "--rules: missing value; allowed: the name of a rules file"},
        BadCase{"rules_before_an_option", {"--rules", "--list"}, "--rules: missing value"},
        BadCase{"rules_of_an_empty_name", {"--rules="}, "--rules: '' names no file"},
        // Neither file exists: a read of either would be refused as unreadable.
        BadCase{"rules_twice", {"--rules", "a.toml", "--rules=b.toml"}, "--rules is given twice"},
        BadCase{"bad_argument_beside_help", {"--help", "--bag", "9"}, "--bag: '9' is out of range"},
        BadCase{"control_character_stays_on_one_line", {"--level", "1\n2"}, "'1\\x0a2'"},
        BadCase{"income_of_nothing",
                {"--income", "0"},
                "--income: '0' is out of range; allowed: a whole number 1 or more"},
        BadCase{"negative_income", {"--income", "-1"}, "--income: '-1' is out of range"},
        BadCase{"income_range_from_nothing", {"--income", "0-5"}, "--income: '0-5' is out of range"},
        BadCase{"negative_spaced_income", {"--income", "-1 000"}, "--income: '-1 000' is out of range"},
        BadCase{"income_beyond_64_bits", {"--income", "9223372036854775808"}, "is out of range"},
        BadCase{"income_all", {"--income", "all"}, "--income: 'all' is not allowed for this option"},
        BadCase{"income_missing", {"--income"}, "--income: missing value"},
        BadCase{"income_with_a_price",
                {"--pendant", "1", "--level", "2", "--income", "100", "--price", "300"},
                "mertsalin-prices: --income: '--price' cannot be combined with it; allowed: --income or "
                "--price, not both"},
        BadCase{"price_before_income", {"--price", "300", "--income", "100"}, "--income: '--price' cannot"},
        BadCase{"list_with_income", {"--list", "--income", "5"}, "--list: '--income' cannot be combined"},
        BadCase{"list_with_market", {"--list", "--market"}, "--list: '--market' cannot be combined"},
        BadCase{"list_with_explain", {"--explain", "--list"}, "--list: '--explain' cannot be combined"},
        BadCase{"print_rules_with_market", {"--print-rules", "--market"}, "--print-rules: '--market' cannot"},
        BadCase{
            "print_rules_with_explain", {"--print-rules", "--explain"}, "--print-rules: '--explain' cannot"},
        BadCase{"explain_with_a_format",
                {"--pendant", "1", "--level", "2", "--explain", "--format", "table"},
                "--explain: '--format' cannot be combined with it; allowed: --explain with the row options"},
        BadCase{"explain_with_market",
                {"--pendant", "1", "--level", "2", "--explain", "--market"},
                "--explain: '--market' cannot be combined"},
        BadCase{"explain_of_every_row", {"--explain"}, "--explain: the options select more than one row"},
        BadCase{"explain_of_two_levels",
                {"--pendant", "1", "--level", "2-3", "--explain"},
                "--explain: the options select more than one row"},
        BadCase{"explain_of_two_wanted_incomes",
                {"--pendant", "1", "--level", "2", "--income", "10,20", "--explain"},
                "--explain: the options select more than one row"},
        BadCase{"explain_of_a_price_range_too_long_to_walk",
                {"--pendant", "1", "--level", "2", "--price", "-9223372036854775808-9223372036854775807",
                 "--explain"},
                "--explain: the options select more than one row"},
        BadCase{"explain_of_rows_that_cannot_exist",
                {"--pendant", "1", "--level", "2", "--char-level", "4-10", "--guild", "1", "--explain"},
                "--explain: the options select no row"},
        BadCase{"market_takes_no_value", {"--market=yes"}, "--market: 'yes' is a value given to an option"}),
    [](const auto& info) { return std::string(info.param.rule); });

// A pendant name that is refused with a suggestion. The two lines are held to different standards:
// the first needs only to contain `fragment`, while the second must equal `second` exactly,
// including the order of the names and the punctuation.
struct NameCase {
  const char* rule;
  std::vector<std::string> args;
  const char* fragment;  // what the first line, the usual one, must say
  // The prefix left out here is `mertsalin-prices: `, which the test puts back before it compares.
  const char* second;    // the whole second line, without its prefix
};

// Kept apart from `BadArgument` because that fixture's test insists on exactly one newline, and
// these cases print two lines.
class UnknownName : public testing::TestWithParam<NameCase> {};

// The exit status and the empty standard output are the same as for any other bad argument: a
// suggestion is only a hint, and the program doesn't go on with the name it guessed.
TEST_P(UnknownName, UsualLineThenTheNamesItMayMean) {
  const auto run = prices_test::RunWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.ends_with("\n"));
  const auto lines = prices_test::Lines(run.err);
  // Must be an ASSERT, since the checks below index both lines and would read past the end if
  // there were fewer.
  ASSERT_EQ(lines.size(), 2u) << run.err;
  EXPECT_NE(lines[0].find(GetParam().fragment), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("allowed: "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], std::string("mertsalin-prices: ") + GetParam().second);
  EXPECT_TRUE(prices_test::IsSafeLine(lines[1])) << lines[1];
}

// The second line has two forms. Names within a slip or two are offered as `did you mean`, and
// only the nearest ones: `Антивуг` is one letter from Антипуг but two from Антимаг, so just
// Антипуг is named, while `Антимук` is two from each and names both. A word found inside several
// names lists them after `is part of several names`, yet inside a single name it turns into `did
// you mean`, as `дно` does. In a list such as `1,Крист` the first line quotes the whole value and
// the second only the item at fault.
INSTANTIATE_TEST_SUITE_P(
    Pendant, UnknownName,
    testing::Values(NameCase{"letter_replaced",
                             {"--pendant", "Кристохап"},
                             "--pendant: 'Кристохап' is no pendant's index or name (--list shows the names)",
                             "did you mean Кристахап?"},
                    NameCase{"letter_doubled",
                             {"--pendant", "Кристахапп"},
                             "--pendant: 'Кристахапп' is no pendant's index or name (--list shows the names)",
                             "did you mean Кристахап?"},
                    NameCase{"case_folding_keeps_other_letters_apart",
                             {"--pendant", "КРИСТАХАП2"},
                             "(--list shows the names)",
                             "did you mean Кристахап?"},
                    NameCase{"letter_missing_in_a_name_with_a_space",
                             {"--pendant", "Клык вампруса"},
                             "'Клык вампруса' is no pendant's",
                             "did you mean Клык вампируса?"},
                    NameCase{"two_slips_in_seven_letters",
                             {"--pendant", "Откатка"},
                             "'Откатка' is no pendant's",
                             "did you mean Откат?"},
                    NameCase{"neighbours_swapped",
                             {"--pendant", "Октат"},
                             "'Октат' is no pendant's",
                             "did you mean Откат?"},
                    NameCase{"only_the_nearest_of_the_near_names",
                             {"--pendant", "Антивуг"},
                             "'Антивуг' is no pendant's",
                             "did you mean Антипуг?"},
                    NameCase{"equally_near_names_are_all_named",
                             {"--pendant", "Антимук"},
                             "'Антимук' is no pendant's",
                             "did you mean Антимаг or Антипуг?"},
                    NameCase{"start_of_several_names",
                             {"--pendant", "Крист"},
                             "'Крист' is no pendant's",
                             "'Крист' is part of several names: Кристахап, Кристрадар"},
                    NameCase{"start_of_several_names_in_small_letters",
                             {"--pendant", "поля"},
                             "'поля' is no pendant's",
                             "'поля' is part of several names: Большой Поляноид, Поляноид"},
                    NameCase{"second_word_of_several_names",
                             {"--pendant", "копыта"},
                             "'копыта' is no pendant's",
                             "'копыта' is part of several names: Два копыта, Три копыта"},
                    NameCase{"part_of_one_name_is_that_name",
                             {"--pendant", "дно"},
                             "'дно' is no pendant's",
                             "did you mean Двойное дно?"},
                    NameCase{"item_of_a_list_is_named_alone",
                             {"--pendant", "1,Крист"},
                             "--pendant: '1,Крист' is no pendant's",
                             "'Крист' is part of several names: Кристахап, Кристрадар"},
                    NameCase{"start_of_a_range",
                             {"--pendant", "Кристохап-20"},
                             "--pendant: 'Кристохап-20'",
                             "did you mean Кристахап?"},
                    NameCase{"inline_value",
                             {"--pendant=Кристохап", "--level", "3"},
                             "--pendant: 'Кристохап'",
                             "did you mean Кристахап?"}),
    [](const auto& info) { return std::string(info.param.rule); });

// Every name of the catalogue mistyped in a few ways is recognised: the second
// line names it (among others as near, perhaps).
std::vector<std::string> NamesOnTheSecondLine(const std::string& line) {
  // A working copy, cut down step by step to the bare names. For `mertsalin-prices: did you mean
  // Антимаг or Антипуг?` it becomes `Антимаг or Антипуг?`, then loses the question mark, and the
  // loop below splits it into two names.
  std::string list = line;
  // Cutting just after the lead also drops what stands before it, the program's prefix and, in the
  // second form, the quoted word. A line with neither lead is kept whole, so the name looked for
  // won't match an item and the caller's check fails. The loop variable is a `std::string` rather
  // than a pointer so that `size()` gives the length to skip.
  for (const std::string lead : {"did you mean ", "is part of several names: "})
    if (const auto at = list.find(lead); at != std::string::npos) list = list.substr(at + lead.size());
  // Only the `did you mean` form ends in a question mark; left on, it would stick to the last name
  // and spoil the comparison.
  if (list.ends_with("?")) list.pop_back();
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    // Starts from the case of no further separator: the item runs to the end of the list, and
    // `next` stays at `npos` to say that it is the last.
    std::size_t end = list.size(), next = std::string::npos;
    // Takes whichever separator comes first after `start`, so a list that mixes them, such as `A,
    // B or C`, splits into three. Names with a space inside, such as `Клык вампируса`, stay whole
    // because a space alone doesn't separate.
    for (const std::string separator : {", ", " or "}) {
      const auto at = list.find(separator, start);
      // `end` and `next` have to move together: one closes this item, the other opens the
      // following one past the separator, which is two or four bytes long.
      if (at != std::string::npos && at < end) end = at, next = at + separator.size();
    }
    names.push_back(list.substr(start, end - start));
    // Tested after the push, so the last name is kept, and the function returns at least one item
    // even for an empty list.
    if (next == std::string::npos) break;
    start = next;
  }
  return names;
}

// One element per code point, so that the slips below can index, erase and swap whole letters. On
// the UTF-8 bytes the same edits would split a Cyrillic letter and yield broken text.
std::u32string Letters(std::string_view text) { return utf8::CodePoints(text); }

// The way back from `Letters`, but only for code points below 0x800, which is as far as two bytes
// of UTF-8 reach. A catalogue name with a character beyond that, such as a long dash or a
// typographic quote, would come out wrong and need a three-byte branch here.
std::string Utf8(const std::u32string& letters) {
  std::string text;
  for (const char32_t c : letters) {
    // Spaces, hyphens and digits take this path and stay single bytes.
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {  // the catalogue is Russian: two bytes do
      // The lead byte carries the upper five bits and the next one the lower six. For `Ж`, U+0416,
      // the shift gives 0x10 and the byte 0xD0; the low six bits are 0x16 and give 0x96.
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

// Slips at the middle of each name (a letter dropped, replaced, or swapped with
// the one before) and one at its end (a letter too many).
std::vector<std::pair<std::string, std::string>> Slips() {
  // Each pair holds the right name first and its misspelling second.
  std::vector<std::pair<std::string, std::string>> slips;
  for (const auto& pendant : model::PendStats) {
    const std::string name(pendant.PendName);
    auto letters = Letters(name);
    // Counted in letters, not bytes. The swap below uses `middle - 1`, so a name needs at least
    // two letters; with one, the index would wrap around. For `Откат`, five letters, the middle is
    // 2, the letter `к`.
    const std::size_t middle = letters.size() / 2;
    auto dropped = letters;
    dropped.erase(middle, 1);
    auto replaced = letters;
    // The replacement must differ from the letter it replaces, hence the second choice for a name
    // that already has `ы` there.
    replaced[middle] = replaced[middle] == U'ы' ? U'ж' : U'ы';
    auto swapped = letters;
    // Two equal neighbours swap into the same name, which is no misspelling; the comparison with
    // `name` below leaves such a slip out.
    std::swap(swapped[middle - 1], swapped[middle]);
    // `Откат` yields `Отат`, `Отыат`, `Октат` and `Откать`. The last needs no decoding, since
    // adding at the end can't split a letter.
    for (const auto& slip : {Utf8(dropped), Utf8(replaced), Utf8(swapped), name + "ь"})
      if (slip != name) slips.emplace_back(name, slip);
  }
  return slips;
}

// Registered as a plain suite, apart from the parameterised cases above, which run under the
// `Pendant/` prefix. It starts the program once for each slip, so its time grows with the
// catalogue, and a newly added pendant is covered without a change here.
TEST(UnknownName, EverySlipOfEveryNameNamesIt) {
  for (const auto& [name, slip] : Slips()) {
    // Such a spelling is accepted by the program as a name, so there would be no refusal to read.
    if (prices::PendantByName(slip)) continue;  // a slip onto another name is no slip
    const auto run = prices_test::RunWith({"--pendant", slip});
    const auto lines = prices_test::Lines(run.err);
    // Stops the whole test at the first slip that gets no second line, as `lines[1]` would not
    // exist. A wrong suggestion further down only records a failure, and the loop goes on.
    ASSERT_EQ(lines.size(), 2u) << slip << ": " << run.err;
    const auto names = NamesOnTheSecondLine(lines[1]);
    // Asks for membership, not for an exact list, because one slip may lie equally near to several
    // names.
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
        << slip << " should suggest " << name << ": " << lines[1];
  }
}

// Values are cut by bytes, yet the cut may not fall inside a letter. The two runs cover both
// situations: a limit of 80 bytes that lands between letters, and the same limit shifted by one
// byte so that it lands inside one.
TEST(BadArgument, LongValueIsCutAtACharacterBoundary) {
  std::string name;
  // A hundred letters of two bytes each make 200 bytes, well over the limit.
  for (int i = 0; i < 100; ++i) name += "Ж";
  const auto run = prices_test::RunWith({"--pendant", name});
  ASSERT_EQ(run.status, 2);
  std::string shown = "'";
  // `append` counts bytes here, not letters.
  shown.append(name, 0, 80);  // forty two-byte letters
  // The search starts at the opening quote and ends at the closing one, so it fails if the program
  // shows either more or less than this.
  shown += "...'";
  EXPECT_NE(run.err.find(shown), std::string::npos) << run.err;
  // Cut inside a letter, the whole letter goes.
  const auto odd = prices_test::RunWith({"--pendant", "x" + name});
  shown = "'x";
  // Those 39 whole letters take 78 bytes, so 79 bytes are shown with the `x`, one fewer than the
  // limit.
  shown.append(name, 0, 78);
  shown += "...'";
  EXPECT_NE(odd.err.find(shown), std::string::npos) << odd.err;
}

}  // namespace
