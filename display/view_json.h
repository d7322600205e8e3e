#pragma once

// The description as JSON, for the page: a control is an object with its name
// and only the fields the description sets ("copy" is null on a price label
// that shows no amount).

#include <span>
#include <string>
#include <string_view>

#include "dialogs.h"
#include "json_string.h"
#include "view.h"

namespace display {

std::string ToJson(std::span<const ControlView> controls);
std::string ToJson(const WindowView& view);
std::string ToJson(const DialogView& dialog);

}  // namespace display
