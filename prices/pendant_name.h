#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prices {

// The text with Latin and Russian capitals made small (А-Я, Ё and the other
// Cyrillic capitals of U+0400 to U+042F); every other byte stays as it is.
std::string FoldCase(std::string_view text);

// The catalogue row whose name is `text`, whatever the case of its letters.
std::optional<std::int64_t> PendantByName(std::string_view text);

// The fewest edits that turn `a` into `b`: a letter inserted, removed or
// replaced, or two neighbouring letters swapped, each code point counting as
// one letter.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b);

// For a name that is no pendant's, whatever the case of its letters: the
// catalogue rows with a word of their name that begins with `text` (Крист:
// Кристахап, Кристрадар; копыта: Два копыта, Три копыта), in catalogue order.
// Nothing for an empty text, which every name would begin.
std::vector<std::int64_t> PendantsBegunBy(std::string_view text);

// The catalogue rows whose names are fewest letters away from `text`
// (EditDistance, case folded), all of them when several are as near; nothing
// when even the nearest lies further than a slip of the keyboard could take
// it: more than a third of the letters of `text`, and at least one.
std::vector<std::int64_t> NearestPendants(std::string_view text);

}  // namespace prices
