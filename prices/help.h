#pragma once

#include <string_view>

namespace prices {

// The text of --help.
std::string_view UsageText();

}  // namespace prices
