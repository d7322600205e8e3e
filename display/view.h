#pragma once

// What the calculator shows, worked out from its state and the rules in force
// without any toolkit: for every control, its text, hint, picture and state,
// both as the window is built and after each refresh. The window and the page
// apply it as it stands; neither builds a text, picks a caption or decides
// what is shown.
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
  std::optional<std::string> text;  // a caption, or an edit's text
  std::optional<std::string> hint;  // empty text: no hint
  // What a screen reader says the control is, with its state where it has
  // one ("Гильдия: Толстосум"); the hint is its description.
  std::optional<std::string> accessibleName;
  std::optional<bool> shown;
  std::optional<bool> enabled;
  std::optional<bool> checked;                    // a check box
  std::optional<std::int32_t> value;              // the level selector's value; a list's chosen item
  std::optional<std::int32_t> minimum;            // the level selector's lowest value
  std::optional<std::int32_t> maximum;            // the level selector's highest value
  std::optional<std::string> picture;             // by name: "pendants/07" is assets/pendants/07.png
  std::optional<std::vector<std::string>> items;  // a list's items, in order
  std::optional<std::string> link;                // where a link leads
  // A label that shows only blanks (a band with no price), which a layout
  // that has no room to spare may fold away.
  std::optional<bool> blank;
  std::optional<std::int32_t> maxLength;  // an edit's longest text, in characters
  // A balloon hint's: how long the pointer rests before it shows, and how long
  // it stays, in milliseconds.
  std::optional<std::int32_t> showDelay;
  std::optional<std::int32_t> hideDelay;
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

// The window as it is built, before the start-up answer: its title, the
// captions, pictures, list items and the link that no refresh changes, and the
// default state once priced, which is also what stays when that answer is no
// number. A list's items come in the same control as its chosen item: a front
// end writes the items first.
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

// What the status line says once an amount has been copied.
std::string CopiedReport(std::string_view amount);

// The rules in force where they are not the built-in ones ("правила «Патч» от
// 2026-12-20"), else nothing; and the window's title, which carries them.
std::string RulesStamp();
std::string TitleText();

// The balloon hints' timing, and the longest price the price field takes: any
// price fits with room to spare ("-9 223 372 036 854 775 808" is 26
// characters), while without a limit pasting on and on grows the text to an
// edit's 32767 characters, and every later key then waits for the whole line
// to be shaped again.
inline constexpr std::int32_t kHintShowDelayMs = 650;
inline constexpr std::int32_t kHintHideDelayMs = 1800;
inline constexpr std::int32_t kMaxPriceText = 64;

// The price labels, which offer their amounts through the copy menu, from the
// top of the window down (the order the window's tab key takes them in).
inline constexpr std::string_view kPriceLabels[] = {"lbMinGold", "lbMaxGold", "lbMinCrys",
                                                    "lbMaxCrys", "lbIncome",  "lbSellTax"};

}  // namespace display
