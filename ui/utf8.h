#pragma once

// The description's texts are UTF-8; the window's are QStrings.

#include <QString>
#include <string_view>

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
