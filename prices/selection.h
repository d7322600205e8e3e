#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prices {

// One item of an option's value: a single value (named) or a range A-B.
struct Span {
  std::int64_t lo;
  std::int64_t hi;
  bool named;  // given as a value of its own, not through a range or `all`
};

// What an option selects: `all` of its domain, or the items in the order given.
// An option that was not given and has no default selects nothing.
struct Selection {
  bool all = false;
  std::vector<Span> spans;

  static Selection Of(std::int64_t v) { return {false, {{v, v, true}}}; }
  static Selection All() { return {true, {}}; }
  bool Given() const { return all || !spans.empty(); }
};

// How the items of one option read. Words (on, off, a pendant's name) are tried
// on a whole item first, so a name that contains a hyphen is never split.
struct ValueRules {
  std::int64_t min;
  std::int64_t max;
  bool allowAll;
  bool allowRanges;
  // Item text of a word to its value; nothing when the text is no word.
  std::optional<std::int64_t> (*word)(std::string_view) = nullptr;
  bool numbers = true;  // whether plain numbers are accepted besides the words
  // Why an item that is neither a word nor a number is refused; empty: it is
  // neither an allowed name nor a whole number.
  std::string_view notWord = {};
  // A further line on such an item, such as the names it comes near; empty
  // when there is nothing to add.
  std::string (*hint)(std::string_view) = nullptr;
  // Whether spaces are dropped from every item first, as the window drops the
  // digit-group spaces of a copied amount.
  bool dropSpaces = false;
};

// Reads a value of the form: one item, a comma list of items, or `all`, where
// an item is a value or (numbers only) a range A-B with A <= B. On failure
// returns nothing and sets `problem` to why, e.g. "is a reversed range", and,
// for a part refused as neither word nor number, `hint` to what rules.hint
// says of that part.
std::optional<Selection> ParseSelection(std::string_view text, const ValueRules& rules, std::string& problem,
                                        std::string& hint);

// A strict whole number: an optional minus sign and decimal digits, nothing else.
// Sets `tooBig` when the digits do not fit 64 bits.
std::optional<std::int64_t> ParseWhole(std::string_view text, bool& tooBig);

}  // namespace prices
