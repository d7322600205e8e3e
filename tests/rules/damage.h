#pragma once

// A rules file damaged in one place, for the tests of the reader and of the
// programs that refuse such a file with the place of its mistake.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace rules_test {

// `from` replaced by `to` (the first time it occurs after `after`), and the
// reader's words for the mistake that follows.
struct DamageCase {
  const char* rule;
  const char* after;
  const char* from;
  const char* to;
  const char* error;  // what follows "FILE:LINE:COLUMN: "
};

struct Damage {
  std::string text;
  std::size_t line = 0;  // of the replacement, from 1; 0 when there was nothing to replace
};

inline Damage Damaged(std::string text, const DamageCase& c) {
  const std::size_t at = text.find(c.from, text.find(c.after));
  if (at == std::string::npos) return {};
  text.replace(at, std::string_view(c.from).size(), c.to);
  const auto before = text.begin() + static_cast<std::ptrdiff_t>(at);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), before, '\n'));
  return {std::move(text), line};
}

}  // namespace rules_test
