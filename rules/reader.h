#pragma once

// Reads and writes a rules file: the game's numbers in TOML, as
// rules/game.toml holds them. A rules file is outside input that players pass
// around, so everything in it is checked, and a file with one mistake is
// refused whole with the place of the mistake: nothing of it half-applies.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/rules.h"

namespace rules {

// Bounds of what a rules file may hold.
inline constexpr std::size_t kMaxFileBytes = 1 << 20;
inline constexpr std::size_t kMaxPendants = 1000;
inline constexpr std::size_t kMaxNameLength = 40;  // characters of a name or caption

struct ReadResult {
  std::optional<model::Rules> rules;
  // One line: "rules.toml:41:15: pendant "Кристахап": Overlevel must be 1 to
  // 100 and at least LastLevel", with whatever it echoes of the file escaped
  // as utf8::Escaped does. Empty when the rules were read.
  std::string error;
};

// The rules that `text` holds; `fileName` only names the file in the error.
ReadResult Read(std::string_view text, std::string_view fileName);

// The rules as a file that Read gives back the same rules from.
std::string Write(const model::Rules& rules);

}  // namespace rules
