// The description as the page receives it.

#include <gtest/gtest.h>

#include "display/view.h"
#include "display/view_json.h"
#include "model/actions.h"
#include "model/state.h"

namespace {

TEST(Json, StringsEscapeQuotesBackslashesAndControls) {
  EXPECT_EQ(display::JsonString("a\"b\\c"), R"("a\"b\\c")");
  EXPECT_EQ(display::JsonString("Толстосумы.\r\nДругие\t"), "\"Толстосумы.\\r\\nДругие\\t\"");
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  EXPECT_EQ(display::JsonString(std::string_view("\0\x1f", 2)), R"("\u0000\u001f")");
}

// A field left unset has no key, while one set to false is written. A copyable control with no
// amount gets a null copy, and a control that is not copyable has no copy key.
TEST(Json, ControlCarriesOnlyWhatTheDescriptionSets) {
  const display::ControlView blank{.name = "lbMinGold", .text = "         ", .shown = true, .copyable = true};
  EXPECT_EQ(display::ToJson(std::span(&blank, 1)),
            R"([{"name":"lbMinGold","text":"         ","shown":true,"copy":null}])");
  const display::ControlView selector{.name = "seLevel", .enabled = false, .value = 1, .maximum = 1};
  EXPECT_EQ(display::ToJson(std::span(&selector, 1)),
            R"([{"name":"seLevel","enabled":false,"value":1,"maximum":1}])");
}

TEST(Json, WholeViewHoldsEveryControlOnce) {
  model::CalcState s;
  model::SetCharLevel(s, 4);
  const display::WindowView view = display::Describe(s);
  const std::string json = display::ToJson(view);
  for (const display::ControlView& c : view.controls) {
    // The closing quote is part of the key, so a name that merely begins another name does not
    // match it.
    const std::string key = "{\"name\":\"" + std::string(c.name) + "\"";
    const auto at = json.find(key);
    EXPECT_NE(at, std::string::npos) << c.name;
    // If the first search failed, at + 1 wraps to 0 and this one scans the whole text again,
    // finding nothing.
    EXPECT_EQ(json.find(key, at + 1), std::string::npos) << c.name;
  }
  EXPECT_NE(
      json.find(
          R"({"name":"lbMinCrys","text":"Минимум:  1","accessibleName":"Кристаллы. Минимум:  1","shown":true,"blank":false,"copy":"1"})"),
      std::string::npos);
}

// The default answer is a JSON string even when it is a number.
TEST(Json, DialogView) {
  EXPECT_EQ(
      display::ToJson(display::DialogView{"Цена кристалла", "Укажите число от 1 до 9 999 999", "785"}),
      R"({"caption":"Цена кристалла","prompt":"Укажите число от 1 до 9 999 999","defaultAnswer":"785"})");
}

}  // namespace
