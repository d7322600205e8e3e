// Values as people and scripts type them: names in any case, amounts with the
// digit-group spaces the window copies, the 0/1 the output prints, -h.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pendant_name.h"
#include "utf8/quote.h"
#include "run_prices.h"

namespace {

using prices_test::CsvOf;
using prices_test::RunWith;

// Two command lines that must print the same bytes, which spares the cases from spelling out any
// prices.
struct SameRows {
  const char* rule;
  std::vector<std::string> typed;
  std::vector<std::string> plain;  // the same selection as the program has always spelt it
};

class TypedValue : public testing::TestWithParam<SameRows> {};

// Besides equal output, the typed spelling must leave the error stream empty: it is a full equal
// of the plain one, accepted without a remark.
TEST_P(TypedValue, SelectsWhatItsPlainSpellingSelects) {
  const auto typed = RunWith(GetParam().typed);
  const auto plain = RunWith(GetParam().plain);
  // The plain run has to succeed first. If both spellings were refused, their outputs would both
  // be empty and compare equal, and the case would prove nothing.
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.err, "");
  EXPECT_EQ(typed.out, plain.out);
}

// Spaces inside a number must not break up the range and list signs around it: "1 000-1 002,2 000"
// means 1000, 1001, 1002 and 2000. Lists keep their typed order when words and digits mix, so
// "золото,0" is gold and then crystals, the same as "1,crystals". The last case selects no rows at
// all; it uses the same comparison to hold -h to the text of --help.
INSTANTIATE_TEST_SUITE_P(
    Options, TypedValue,
    testing::Values(SameRows{"small_cyrillic_name",
                             {"--pendant", "кристахап", "--level", "5"},
                             {"--pendant", "17", "--level", "5"}},
                    SameRows{"capital_cyrillic_name",
                             {"--pendant", "КРИСТАХАП", "--level", "5"},
                             {"--pendant", "17", "--level", "5"}},
                    SameRows{"mixed_case_name_with_a_space",
                             {"--pendant", "бОЛЬШОЕ ПУЗО", "--level", "5"},
                             {"--pendant", "4", "--level", "5"}},
                    SameRows{"names_in_a_list",
                             {"--pendant", "антимаг,регенец", "--level", "5"},
                             {"--pendant", "2,32", "--level", "5"}},
                    SameRows{"name_with_letters_from_the_upper_half",
                             {"--pendant", "СТАХАНКА", "--level", "5"},
                             {"--pendant", "Стаханка", "--level", "5"}},
                    SameRows{
                        "price_copied_from_a_label",
                        {"--pendant", "17", "--level", "78", "--currency", "gold", "--price", "1 491 500"},
                        {"--pendant", "17", "--level", "78", "--currency", "gold", "--price", "1491500"}},
                    SameRows{"negative_spaced_price",
                             {"--pendant", "1", "--level", "2", "--price", "-1 000"},
                             {"--pendant", "1", "--level", "2", "--price", "-1000"}},
                    SameRows{"spaced_price_range_and_list",
                             {"--pendant", "1", "--level", "2", "--price", "1 000-1 002,2 000"},
                             {"--pendant", "1", "--level", "2", "--price", "1000-1002,2000"}},
                    SameRows{"rate_copied_from_the_window",
                             {"--pendant", "1", "--level", "2", "--rate", "4 647 758"},
                             {"--pendant", "1", "--level", "2", "--rate", "4647758"}},
                    SameRows{"rate_with_spaces_around",
                             {"--pendant", "1", "--level", "2", "--rate=  785 "},
                             {"--pendant", "1", "--level", "2", "--rate", "785"}},
                    SameRows{"law_1_is_on",
                             {"--pendant", "1", "--level", "2", "--law", "1"},
                             {"--pendant", "1", "--level", "2", "--law", "on"}},
                    SameRows{"law_0_is_off",
                             {"--pendant", "1", "--level", "2", "--law", "0"},
                             {"--pendant", "1", "--level", "2", "--law", "off"}},
                    SameRows{"currency_1_is_gold",
                             {"--pendant", "1", "--level", "2", "--currency", "1"},
                             {"--pendant", "1", "--level", "2", "--currency", "gold"}},
                    SameRows{"currency_0_is_crystals",
                             {"--pendant", "1", "--level", "2", "--currency", "0"},
                             {"--pendant", "1", "--level", "2", "--currency", "crystals"}},
                    SameRows{"numbers_and_words_mix_in_a_list",
                             {"--pendant", "1", "--level", "2", "--law", "0,on"},
                             {"--pendant", "1", "--level", "2", "--law", "off,on"}},
                    SameRows{"law_da_is_on",
                             {"--pendant", "1", "--level", "2", "--law", "да"},
                             {"--pendant", "1", "--level", "2", "--law", "on"}},
                    SameRows{"law_net_is_off",
                             {"--pendant", "1", "--level", "2", "--law", "нет"},
                             {"--pendant", "1", "--level", "2", "--law", "off"}},
                    SameRows{"currency_kristally_is_crystals",
                             {"--pendant", "1", "--level", "2", "--currency", "кристаллы"},
                             {"--pendant", "1", "--level", "2", "--currency", "crystals"}},
                    SameRows{"currency_zoloto_is_gold",
                             {"--pendant", "1", "--level", "2", "--currency", "золото"},
                             {"--pendant", "1", "--level", "2", "--currency", "gold"}},
                    SameRows{"russian_words_in_lists_and_inline",
                             {"--pendant", "1", "--level", "2", "--law=нет,да", "--currency", "золото,0"},
                             {"--pendant", "1", "--level", "2", "--law", "0,1", "--currency", "1,crystals"}},
                    SameRows{"short_help", {"-h"}, {"--help"}}),
    [](const auto& info) { return std::string(info.param.rule); });

struct Folding {
  const char* rule;
  const char* text;
  const char* folded;
};

// The fixture bears the name of the function it tests, so the test body has to write
// prices::FoldCase; the bare name would mean this class.
class FoldCase : public testing::TestWithParam<Folding> {};

TEST_P(FoldCase, MakesCapitalsSmall) { EXPECT_EQ(prices::FoldCase(GetParam().text), GetParam().folded); }

// In UTF-8 the Russian capitals fold in two ways. П is D0 9F and п is D0 BF, so only the second
// byte changes; Р is D0 A0 and р is D1 80, so the first changes too. Ё, D0 81, lies outside the
// run from А to Я and becomes D1 91. The last text ends in a lone D0 with no second byte to go
// with it, which must come out as it went in.
INSTANTIATE_TEST_SUITE_P(Letters, FoldCase,
                         testing::Values(Folding{"latin", "AbZ", "abz"},
                                         Folding{"first_and_last_russian_capitals", "АЯ", "ая"},
                                         Folding{"capitals_of_both_halves", "ПР", "пр"},
                                         Folding{"yo", "Ё", "ё"},
                                         Folding{"small_letters_stay", "ая ё", "ая ё"},
                                         Folding{"digits_and_signs_stay", "1-2,3", "1-2,3"},
                                         Folding{"stray_lead_byte_at_the_end_stays", "Я\xd0", "я\xd0"}),
                         [](const auto& info) { return std::string(info.param.rule); });

struct Distance {
  const char* rule;
  const char* a;
  const char* b;
  // The number of slips between the two texts, where a slip is one letter replaced, inserted,
  // removed or swapped with its neighbour.
  std::size_t letters;
};

class EditDistance : public testing::TestWithParam<Distance> {};

// The texts are split into code points first, so a Russian letter of two bytes weighs as much as a
// Latin one. The distance is asked for in both directions and must not depend on which text comes
// first.
TEST_P(EditDistance, CountsLettersNotBytesEitherWayRound) {
  const auto a = utf8::CodePoints(GetParam().a), b = utf8::CodePoints(GetParam().b);
  EXPECT_EQ(prices::EditDistance(a, b), GetParam().letters);
  EXPECT_EQ(prices::EditDistance(b, a), GetParam().letters);
}

// From kitten to sitting, k becomes s, e becomes i and g is added: 3. Отакт turns into Откат by
// one swap of neighbours, while Оактт has its а and т two places apart and needs two replacements.
// The stray byte \xff counts as a letter of its own, replaced by а. Case is not folded here: ОТКАТ
// shares only its first letter with Откат, hence 4, so a caller that wants case ignored has to
// fold both texts beforehand.
INSTANTIATE_TEST_SUITE_P(Letters, EditDistance,
                         testing::Values(Distance{"same", "Откат", "Откат", 0},
                                         Distance{"both_empty", "", "", 0},
                                         Distance{"from_nothing", "", "Откат", 5},
                                         Distance{"latin_classic", "kitten", "sitting", 3},
                                         // я and а differ in both of their bytes
                                         Distance{"one_russian_letter_replaced", "Откят", "Откат", 1},
                                         Distance{"one_inserted", "Отккат", "Откат", 1},
                                         Distance{"neighbours_swapped_are_one_slip", "Отакт", "Откат", 1},
                                         Distance{"letters_apart_swapped_are_two", "Оактт", "Откат", 2},
                                         Distance{"invalid_byte_is_one_letter", "Отк\xffт", "Откат", 1},
                                         Distance{"case_counts_here", "ОТКАТ", "Откат", 4}),
                         [](const auto& info) { return std::string(info.param.rule); });

// The list of currencies checks two things at once: its length is the number of rows, and its
// values are what each row reports, which may differ from what was typed.
struct CurrencyRows {
  const char* rule;
  std::vector<std::string> args;
  std::vector<long long> currencies;  // of the rows, in order
};

class CurrencyAtLevelOne : public testing::TestWithParam<CurrencyRows> {};

// Reads the currency column back from the output, so the test sees the currency the sale is really
// in and not the one asked for.
TEST_P(CurrencyAtLevelOne, GivesOnlyRowsThatCanExist) {
  const auto csv = CsvOf(GetParam().args);
  std::vector<long long> got;
  for (std::size_t i = 0; i < csv.rows.size(); ++i) got.push_back(csv.Num(i, "currency"));
  EXPECT_EQ(got, GetParam().currencies);
}

// Level 1 has no gold price and sells in crystals. Under `all` its two currencies would be the
// same sale twice, so one row is left: levels 1-2 give 0 for level 1, then 0 and 1 for level 2.
// Items named outright are not merged: gold alone still gives its row, reported as 0, and "0,1"
// gives two rows, both 0.
INSTANTIATE_TEST_SUITE_P(
    Selection, CurrencyAtLevelOne,
    testing::Values(
        CurrencyRows{"all_at_level_1_is_one_crystal_row",
                     {"--pendant", "1", "--level", "1", "--currency", "all"},
                     {0}},
        CurrencyRows{
            "all_from_level_2_is_both", {"--pendant", "1", "--level", "1-2", "--currency", "all"}, {0, 0, 1}},
        CurrencyRows{"single_level_pendant_under_all", {"--pendant", "0", "--currency", "all"}, {0}},
        CurrencyRows{"gold_named_at_level_1_still_sells_in_crystals",
                     {"--pendant", "1", "--level", "1", "--currency", "gold"},
                     {0}},
        CurrencyRows{
            "a_named_list_keeps_its_items", {"--pendant", "1", "--level", "1", "--currency", "0,1"}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.rule); });

// Looks for two phrases only, so the rest of the help may be reworded without touching this test.
// The second phrase documents the rule checked above, that `all` yields a single row at level 1.
TEST(Help, NamesTheShortOptionAndTheOneRowAtLevelOne) {
  const auto help = RunWith({"--help"}).out;
  EXPECT_NE(help.find("-h, --help"), std::string::npos);
  EXPECT_NE(help.find("`all` gives one row"), std::string::npos);
}

}  // namespace
