#pragma once

// How --help and the error lines put numbers and lists into words, so that the
// two say a range or a choice the same way.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace prices {

std::string Num(std::int64_t v);

// "1 to 10".
std::string FromTo(std::int64_t lo, std::int64_t hi);

// "A, B, C", with `last` in place of the last comma: "A, B or C".
std::string Listed(const std::vector<std::string_view>& items, std::string_view last = ", ");

// "A, B or C".
std::string Either(const std::vector<std::string_view>& items);

// The lines of one text of --help, which a translation may break where its
// words want.
std::vector<std::string> HelpLines(std::string_view text);

}  // namespace prices
