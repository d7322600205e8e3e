#pragma once

// What the calculator shows, worked out from its state without any toolkit:
// for every control that a refresh writes, its text, hint, picture and state.
// The window and the page apply it as it stands; neither builds a text, picks
// a caption or decides what is shown.
//
//   player's action (model/actions.h) ──> CalcState ──> Describe ──> WindowView
//                                                            window / page apply it

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {
struct CalcState;
}

namespace display {

// One control, found by its object name (the page's element id). A field left
// empty is one the control does not have, or one that this description leaves
// as it is.
struct ControlView {
  std::string_view name;
  std::optional<std::string> text;     // a caption, or an edit's text
  std::optional<std::string> hint;     // empty text: no hint
  // What a screen reader says the control is, with its state where it has
  // one ("Гильдия: Толстосум"); the hint is its description.
  std::optional<std::string> accessibleName;
  std::optional<bool> shown;
  std::optional<bool> enabled;
  std::optional<bool> checked;         // a check box
  std::optional<std::int32_t> value;   // the level selector's value; a list's chosen item
  std::optional<std::int32_t> maximum; // the level selector's highest value
  std::optional<std::string> picture;  // by name: "pendants/07" is assets/pendants/07.png
  // A price label offers its amount for copying, as the label groups it; while
  // it shows no amount (a blank band, a sale waiting for the calculate button)
  // there is nothing to copy.
  bool copyable = false;
  std::optional<std::string> copy;

  friend bool operator==(const ControlView&, const ControlView&) = default;
};

struct WindowView {
  std::vector<ControlView> controls;

  // The control of that name; nothing when the view leaves it alone.
  const ControlView* Find(std::string_view name) const;
};

// The whole window for the state: what every refresh writes.
WindowView Describe(const model::CalcState& s);

// The window as it is built, before the start-up answer: the default state
// once priced, which is also what stays when that answer is no number.
WindowView DesignView();

// The sale alone: the price field and its tax and income, after the calculate
// button has settled a typed price.
std::vector<ControlView> DescribeSale(const model::CalcState& s);

// The sale results while they wait for the calculate button: placeholders,
// nothing to copy.
std::vector<ControlView> DescribeOpenSale();

// The sale while a price is being typed: when the typed text stands for
// another price than the settled one, the results wait for the calculate
// button; otherwise nothing changes.
std::vector<ControlView> DescribeTyping(const model::CalcState& s, std::string_view typed);

// The price labels, which offer their amounts through the copy menu.
inline constexpr std::string_view kPriceLabels[] = {"lbMinGold", "lbMaxGold", "lbMinCrys",
                                                    "lbMaxCrys", "lbSellTax", "lbIncome"};

}  // namespace display
