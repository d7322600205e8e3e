// The number dialogs' texts, the error box that quotes an answer that is no
// whole number, and the one that tells of a rules file left unused.

#include <gtest/gtest.h>

#include "display/dialogs.h"
#include "model/actions.h"
#include "model/state.h"

namespace {

using model::Dialog;

// A row of the dialog table. The rule is turned into the test's name, so it must be unique in the
// table and hold nothing but letters, digits and underscores, or gtest rejects it.
struct DialogCase {
  const char* rule;
  Dialog dialog;
  display::DialogView wanted;
};

class Dialogs : public testing::TestWithParam<DialogCase> {};

// Антимаг (96 levels) at level 50, with a typed rate of 785.45... from the start.
TEST_P(Dialogs, CaptionPromptAndCurrentValue) {
  // The level 50 and the resale count 7 differ from each other and from the untouched character
  // level 4, so a dialog that takes its default answer from the wrong field fails.
  model::CalcState s;
  model::ChoosePendant(s, 2);
  model::SetPendLevel(s, 50);
  model::SetReSellCount(s, 7);
  EXPECT_EQ(display::DescribeDialog(s, GetParam().dialog), GetParam().wanted);
}

// The prompt groups its upper bound, 9 999 999, while the default answer is plain digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, Dialogs,
    testing::Values(DialogCase{"char_level",
                               Dialog::CharLevel,
                               {"Уровень Вашего персонажа", "Укажите число от 4 до 79", "4"}},
                    DialogCase{"pendant_level_up_to_its_top",
                               Dialog::PendLevel,
                               {"Уровень кулона", "Укажите число от 1 до 96", "50"}},
                    DialogCase{"resales",
                               Dialog::ReSellCount,
                               {"Количество перепродаж", "Укажите число от 0 до 10", "7"}},
                    DialogCase{"rate_rounded_and_not_grouped",
                               Dialog::CrystRate,
                               {"Цена кристалла", "Укажите число от 1 до 9 999 999", "785"}}),
    [](const auto& info) { return std::string(info.param.rule); });

// The 785 in the table has no thousands to separate, so it cannot show whether the default answer
// is grouped. Seven digits, the top of the allowed range, can.
TEST(Dialogs, LargeRateDefaultsUngrouped) {
  model::CalcState s;
  model::SetCrystRate(s, 9999999);
  EXPECT_EQ(display::DescribeDialog(s, Dialog::CrystRate).defaultAnswer, "9999999");
}

// An answer exactly as typed and the whole message expected for it, quotes included.
struct BadCase {
  const char* rule;
  Dialog dialog;
  const char* typed;
  const char* message;
};

class BadNumber : public testing::TestWithParam<BadCase> {};

// The dialog decides what is quoted: the pendant level keeps the space in "1 0", the rate loses
// its spaces.
TEST_P(BadNumber, QuotesTheAnswerAsRead) {
  EXPECT_EQ(display::BadNumberText(GetParam().dialog, GetParam().typed), GetParam().message);
}

// The rate's 21 digits exceed a 64-bit integer, which ends near 9.2 · 10^18, so the message has to
// quote the text and cannot be built from a parsed number.
INSTANTIATE_TEST_SUITE_P(
    ErrorBox, BadNumber,
    testing::Values(BadCase{"word", Dialog::CharLevel, "abc",
                            "Неверное либо недопустимое числовое значение: \"abc\""},
                    BadCase{"empty_answer_two_quotes", Dialog::ReSellCount, "",
                            "Неверное либо недопустимое числовое значение: \"\""},
                    BadCase{"level_keeps_its_spaces", Dialog::PendLevel, "1 0",
                            "Неверное либо недопустимое числовое значение: \"1 0\""},
                    BadCase{"rate_without_its_spaces", Dialog::CrystRate, "123 456 789 012 345 678 901",
                            "Неверное либо недопустимое числовое значение: \"123456789012345678901\""}),
    [](const auto& info) { return std::string(info.param.rule); });

// The reader's line follows the words as it is, its place in the file
// included.
TEST(ErrorBox, RulesRefusedTellsTheReadersLine) {
  // The quotes and Cyrillic letters inside the reader's line must come through unescaped.
  EXPECT_EQ(display::RulesRefusedText("patch.toml:41:15: pendant \"Кристахап\": Overlevel must be 1 to 100"),
            "Правила игры не прочитаны, расчёт идёт по встроенным: "
            "patch.toml:41:15: pendant \"Кристахап\": Overlevel must be 1 to 100");
}

}  // namespace
