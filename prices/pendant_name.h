#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace prices {

// The text with Latin and Russian capitals made small (А-Я, Ё and the other
// Cyrillic capitals of U+0400 to U+042F); every other byte stays as it is.
std::string FoldCase(std::string_view text);

// The catalogue row whose name is `text`, whatever the case of its letters.
std::optional<std::int64_t> PendantByName(std::string_view text);

}  // namespace prices
