// Rules files: the tree's rules/game.toml reads as exactly the rules the build
// compiled in, the rules in force write out as a file that reads back to
// them, a damaged file is refused whole with the place of its mistake, and
// other rules give the figures the formulas give with their numbers.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "damage.h"
#include "model/actions.h"
#include "model/catalogue.h"
#include "model/farm_group.h"
#include "model/rules.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"
#include "rules/reader.h"

namespace {

std::string TreeRules() {
  std::ifstream in(MERTSALIN_GAME_RULES, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Rules, TheTreesFileIsTheBuiltInRules) {
  const rules::ReadResult read = rules::Read(TreeRules(), "game.toml");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(*read.rules, model::BuiltInRules());
  EXPECT_EQ(read.rules->Pendants.size(), 39u);
  EXPECT_EQ(read.rules->Name, "Зурмала Онлайн");
  EXPECT_EQ(read.rules->Date, "2026-12-15");
}

TEST(Rules, WrittenRulesReadBackTheSame) {
  const std::string written = rules::Write(model::BuiltInRules());
  const rules::ReadResult read = rules::Read(written, "written.toml");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(*read.rules, model::BuiltInRules());
  EXPECT_EQ(rules::Write(*read.rules), written);

  // Doubles that have no short decimal come back to the bit.
  model::Rules odd = model::BuiltInRules();
  odd.CrystRateFactor = 0.1 + 0.2;
  odd.Tax[1][1][2].Rate = 1.0 / 3;
  const rules::ReadResult back = rules::Read(rules::Write(odd), "odd.toml");
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(*back.rules, odd);
}

// A damaged copy of the tree's file, and the refusal that must follow, at the
// line of the replacement.
using rules_test::DamageCase;

class Refuses : public testing::TestWithParam<DamageCase> {};

TEST_P(Refuses, TheWholeFileWithThePlaceOfItsMistake) {
  const DamageCase& c = GetParam();
  const rules_test::Damage damage = rules_test::Damaged(TreeRules(), c);
  ASSERT_NE(damage.line, 0u) << c.from;
  const std::string& text = damage.text;
  const std::size_t line = damage.line;

  const rules::ReadResult read = rules::Read(text, "damaged.toml");
  EXPECT_FALSE(read.rules.has_value());
  std::smatch place;
  ASSERT_TRUE(std::regex_match(read.error, place, std::regex(R"(damaged\.toml:(\d+):(\d+): (.*))")))
      << read.error;
  EXPECT_EQ(place[3].str(), c.error);
  // The line of the mistake, or of the table that misses a field.
  EXPECT_LE(std::stoul(place[1].str()), line);
  EXPECT_GE(std::stoul(place[1].str()) + 8, line);
  EXPECT_GE(std::stoul(place[2].str()), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Refuses,
    testing::Values(
        DamageCase{"not_toml", "name =", "name = \"",
                   "name = ", "Error while parsing value: could not determine value type"},
        DamageCase{"overlevel_below_the_last_level", "\"Кристахап\"", "Overlevel = 100", "Overlevel = 70",
                   "pendant \"Кристахап\": Overlevel must be 1 to 100 and at least LastLevel"},
        DamageCase{"overlevel_above_100", "\"Кристахап\"", "Overlevel = 100", "Overlevel = 101",
                   "pendant \"Кристахап\": Overlevel must be a whole number from 1 to 100"},
        DamageCase{"a_price_above_16_bits", "\"Антимаг\"", "OverPrice = 15", "OverPrice = 65536",
                   "pendant \"Антимаг\": OverPrice must be a whole number from 1 to 65535"},
        DamageCase{"basic_above_over", "\"Кристахап\"", "OverPrice = 50", "OverPrice = 20",
                   "pendant \"Кристахап\": OverPrice must be at least BasicPrice"},
        DamageCase{
            "a_price_class_without_band_rules", "\"Антимаг\"", "OverPrice = 15", "OverPrice = 30",
            "pendant \"Антимаг\": OverPrice must be a price class the band rules know: 3, 5, 10, 15, 20, 25 "
            "or 50 (a new class needs a new version of the calculator)"},
        DamageCase{"a_price_with_a_point", "\"Антимаг\"", "BasicPrice = 15", "BasicPrice = 15.0",
                   "pendant \"Антимаг\": BasicPrice must be a whole number from 1 to 65535"},
        DamageCase{"a_field_missing", "\"Антимаг\"", "LastLevel = 96\n", "",
                   "pendant \"Антимаг\": LastLevel is missing"},
        DamageCase{"a_misspelt_field", "\"Антимаг\"", "LastLevel", "LastLvl",
                   "pendant \"Антимаг\": unknown key \"LastLvl\""},
        DamageCase{"two_pendants_of_one_name", "\"Антимаг\"", "\"Антимаг\"", "\"Антивудот\"",
                   "pendant \"Антивудот\": the name is used by another pendant"},
        DamageCase{
            "an_empty_name", "\"Антимаг\"", "\"Антимаг\"", "\"\"",
            "pendant 2: name must be a text of 1 to 40 characters, without control or direction characters"},
        DamageCase{
            "a_name_that_reverses_text", "\"Антимаг\"", "\"Антимаг\"", "\"Анти\\u202Eмаг\"",
            "pendant 2: name must be a text of 1 to 40 characters, without control or direction characters"},
        DamageCase{"a_rules_name_with_a_line_break", "name =", "\"Зурмала Онлайн\"", "\"Зурмала\\nОнлайн\"",
                   "name must be a text of 1 to 40 characters, without control or direction characters"},
        DamageCase{"a_rules_name_too_long", "name =", "\"Зурмала Онлайн\"",
                   "\"Зурмала Онлайн, патч от пятнадцатого декабря\"",
                   "name must be a text of 1 to 40 characters, without control or direction characters"},
        DamageCase{"a_date_as_text", "date =", "2026-12-15", "\"15.12.2026\"",
                   "date must be a day written as 2026-12-15"},
        DamageCase{"a_tax_rate_above_100", "[tax.law_in_force]", "rate = 15,", "rate = 150,",
                   "tax.law_in_force.no_guild[1]: rate must be a number from 0 to 100"},
        DamageCase{"a_bag_missing_from_a_tax_row", "[tax.law_not_in_force]",
                   "  { rate = 20, caption = \"Налог    20 %\" },\n]", "]",
                   "tax.law_not_in_force.no_guild: must be a list of 3 cells, one for each bag (12, 8 and 4 "
                   "places)"},
        DamageCase{"a_guild_missing_from_the_tax_table", "[tax.law_not_in_force]",
                   "other_guild =", "otherguild =", "tax.law_not_in_force: unknown key \"otherguild\""},
        DamageCase{
            "a_caption_with_a_tab", "[tax.law_in_force]", "\"Налог    10 %\"", "\"Налог\\t10 %\"",
            "tax.law_in_force.no_guild[0]: caption must be a text of 1 to 40 characters, without control or "
            "direction characters"},
        DamageCase{"fifteen_farmer_groups", "farm_groups", "480, ", "",
                   "crystal_rate: farm_groups must be a list of 16 whole numbers"},
        DamageCase{"a_farmer_group_of_nothing", "farm_groups", "480,", "0,",
                   "crystal_rate: farm_groups entry 0 must be a whole number from 1 to 1000000000"},
        DamageCase{"a_divisor_of_nothing", "divisor", "divisor = 22", "divisor = 0",
                   "crystal_rate: divisor must be a whole number from 1 to 1000000"},
        DamageCase{"a_factor_of_nothing", "factor", "factor = 0.9", "factor = 0",
                   "crystal_rate: factor must be a number above 0, at most 1000"},
        DamageCase{
            "a_crystal_rate_below_one_gold", "factor", "factor = 0.9", "factor = 0.0001",
            "crystal_rate: farm_groups entry 0 over the divisor times the factor must give 1 to 9999999 gold "
            "a crystal"},
        DamageCase{"a_resale_step_that_leaves_nothing", "resale_step", "numerator = 6", "numerator = 10",
                   "resale_step: must be less than a tenth"},
        DamageCase{"a_shop_share_above_the_whole", "shop_share", "numerator = 1", "numerator = 5",
                   "shop_share: must be at most 1"},
        // Letters where the parser looks for whitespace, beside a key or after
        // a value: Cyrillic, and letters of the blocks of U+3000 and U+FEFF.
        DamageCase{"a_key_in_russian", "name =", "name =", "Название =",
                   "Error while parsing root table: expected keys, tables, whitespace or comments, saw 'Н'"},
        DamageCase{"a_russian_word_after_a_value", "date =", "2026-12-15", "2026-12-15 патч",
                   "Error while parsing key-value pair: expected a comment or whitespace, saw 'п'"},
        DamageCase{
            "a_key_beside_the_ideographic_space", "name =", "name =", "\u3001name =",
            "Error while parsing root table: expected keys, tables, whitespace or comments, saw '\u3001'"},
        DamageCase{
            "a_key_beside_the_byte_order_mark", "name =", "name =", "\ufe70name =",
            "Error while parsing root table: expected keys, tables, whitespace or comments, saw '\ufe70'"},
        // What a refusal echoes of the file is escaped: the line stays one line.
        DamageCase{"a_key_with_an_escape_character",
                   "name =", "name =", "\"a\\u001b[31mb\" = 1\nname =", "unknown key \"a\\x1b[31mb\""},
        DamageCase{"a_line_break_in_what_toml_saw", "factor", "factor = 0.9", "factor = +i",
                   "Error while parsing floating-point: expected 'inf', saw '+i\\x0a'"},
        DamageCase{"a_guild_farmer_group_beyond_the_levels", "guild_farm_group", "= 20", "= 81",
                   "guild_farm_group must be a whole number from 4 to 80"}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(Rules, ALargeFileIsRefusedBeforeItIsRead) {
  const rules::ReadResult read = rules::Read(std::string(rules::kMaxFileBytes + 1, '#'), "huge.toml");
  EXPECT_FALSE(read.rules.has_value());
  EXPECT_EQ(read.error, "huge.toml: larger than 1024 KiB");
}

TEST(Rules, MoreThanAThousandPendantsAreRefused) {
  std::string text = TreeRules();
  for (int i = 0; i < 1000; ++i)
    text += "\n[[pendant]]\nname = \"п" + std::to_string(i) +
            "\"\nBasicPrice = 3\nOverPrice = 3\nLastLevel = 1\nOverlevel = 1\n";
  const rules::ReadResult read = rules::Read(text, "many.toml");
  EXPECT_FALSE(read.rules.has_value());
  EXPECT_NE(read.error.find("pendant must be a list of 1 to 1000 [[pendant]] tables"), std::string::npos)
      << read.error;
}

// Figures under other rules, worked out by hand from the formulas.
class OtherRules : public testing::Test {
 protected:
  void TearDown() override { model::UseRules(model::BuiltInRules()); }

  static model::Rules Changed(void (*change)(model::Rules&)) {
    model::Rules r = model::BuiltInRules();
    r.Name = "Патч";
    change(r);
    return r;
  }
};

TEST_F(OtherRules, ATaxRateOfAQuarterTakesAQuarter) {
  // The guildless seller with the big bag under the law: 10 % becomes 25 %,
  // which the extended arithmetic holds exactly.
  model::UseRules(Changed([](model::Rules& r) { r.Tax[1][0][0].Rate = 25; }));
  EXPECT_FALSE(model::BuiltInRulesInForce());
  model::CalcState s;
  model::SetCharLevel(s, 4);
  model::ChoosePendant(s, 1);  // Антивудот
  model::SetPendLevel(s, 50);
  EXPECT_EQ(s.TaxPercent, 25.0);
  EXPECT_EQ(s.SellPrice, 300);
  EXPECT_EQ(s.SellTax, 75);
  EXPECT_EQ(s.Income, 225);
  // A bag of 8 places keeps its own 15 %.
  model::AdvanceBag(s);
  EXPECT_EQ(s.TaxPercent, 15.0);
  // A seller of farmer group 20 or more, whose level refreshes no tax, starts
  // at the rules' rate too.
  model::CalcState guild;
  model::SetCharLevel(guild, 52);
  EXPECT_EQ(guild.TaxPercent, 25.0);
}

TEST_F(OtherRules, ACrystalTableEntryGivesItsRate) {
  // Farmer group 50: 44 000 / 22 · 0.9 = 1 800 gold a crystal, where the
  // built-in 70 400 gives 2 880. Антивудот at level 2 is worth 2 · 25 = 50
  // crystals, so 90 000 gold at most.
  model::UseRules(Changed([](model::Rules& r) { r.ZKTable[10] = 44000; }));
  model::CalcState s;
  model::SetCharLevel(s, 52);
  model::ChoosePendant(s, 1);
  model::SetPendLevel(s, 2);
  EXPECT_EQ(s.CrystRate, 1800.0);
  EXPECT_EQ(s.MaxCrys, 50);
  EXPECT_EQ(s.MaxGold, 90000);
  model::UseRules(model::BuiltInRules());
  model::SetCharLevel(s, 52);
  EXPECT_EQ(s.MaxGold, 144000);
}

TEST_F(OtherRules, ANewPendantIsPricedByItsNumbers) {
  // A 40th pendant of class 10 over 100 levels: 10 crystals at most at level 1
  // and 20 at level 2, and every figure that of Золотой клещ, which has the
  // same numbers.
  model::UseRules(Changed([](model::Rules& r) { r.Pendants.push_back({10, 10, "Новичок", 100, 100}); }));
  ASSERT_EQ(model::PendantCount(), 40);
  model::CalcState fresh, known;
  model::SetCharLevel(fresh, 60);
  model::SetCharLevel(known, 60);
  ASSERT_TRUE(model::ChoosePendant(fresh, 39));
  model::ChoosePendant(known, 9);
  EXPECT_EQ(fresh.MaxCrys, 10);
  EXPECT_EQ(fresh.MinCrys, 3);
  for (std::int32_t level : {2, 50, 99, 100}) {
    model::SetPendLevel(fresh, level);
    model::SetPendLevel(known, level);
    if (level == 2) EXPECT_EQ(fresh.MaxCrys, 20);
    EXPECT_EQ(fresh.MinCrys, known.MinCrys) << level;
    EXPECT_EQ(fresh.MaxCrys, known.MaxCrys) << level;
    EXPECT_EQ(fresh.MinGold, known.MinGold) << level;
    EXPECT_EQ(fresh.MaxGold, known.MaxGold) << level;
    EXPECT_EQ(fresh.DuckPrice, known.DuckPrice) << level;
  }
  // Under the built-in rules there is no 40th pendant.
  model::UseRules(model::BuiltInRules());
  EXPECT_FALSE(model::ChoosePendant(fresh, 39));
}

}  // namespace
