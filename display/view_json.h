#pragma once

// The description as JSON, for the page: a control is an object with its name
// and only the fields the description sets ("copy" is null on a price label
// that shows no amount).

#include <span>
#include <string>
#include <string_view>

#include "dialogs.h"
#include "view.h"

namespace display {

std::string ToJson(std::span<const ControlView> controls);
std::string ToJson(const WindowView& view);
std::string ToJson(const DialogView& dialog);

// A JSON string literal: quotes, backslashes and control characters escaped,
// everything else (UTF-8 included) as it is.
std::string JsonString(std::string_view text);

}  // namespace display
