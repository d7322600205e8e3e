#pragma once

// Number texts of the window: plain decimal for hints, edits and dialog
// answers; grouped by threes with spaces in the amount labels. Fixed rules of
// our own, never the machine's locale.

#include <QString>
#include <cstdint>

#include "model/numbers.h"

inline QString Decimal(std::int64_t v) { return QString::number(v); }

inline QString Grouped(std::int64_t v) {
  return QString::fromStdString(model::AddSep(model::Decimal(v), ' '));
}

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
