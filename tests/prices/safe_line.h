#pragma once

// A check, independent of the program's own escaping, that a text is safe to
// print on a terminal as one line: well-formed UTF-8 (the byte ranges of the
// Unicode standard's table of well-formed sequences) holding no C0 or C1
// control, DEL, line or paragraph separator, or bidirectional control.

#include <string_view>

namespace prices_test {

inline bool IsSafeLine(std::string_view text) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const auto in = [](unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; };
  while (i < text.size()) {
    const unsigned char b = at(i);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7F) return false;
      ++i;
      continue;
    }
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
    if (in(b, 0xC2, 0xDF))
      n = 2;
    else if (b == 0xE0)
      n = 3, lo = 0xA0;
    else if (in(b, 0xE1, 0xEC) || in(b, 0xEE, 0xEF))
      n = 3;
    else if (b == 0xED)
      n = 3, hi = 0x9F;
    else if (b == 0xF0)
      n = 4, lo = 0x90;
    else if (in(b, 0xF1, 0xF3))
      n = 4;
    else if (b == 0xF4)
      n = 4, hi = 0x8F;
    else
      return false;
    if (i + n > text.size() || !in(at(i + 1), lo, hi)) return false;
    for (std::size_t k = 2; k < n; ++k)
      if (!in(at(i + k), 0x80, 0xBF)) return false;
    if (b == 0xC2 && at(i + 1) <= 0x9F) return false;                               // C1 controls
    if (b == 0xE2 && at(i + 1) == 0x80 && in(at(i + 2), 0xA8, 0xAE)) return false;  // U+2028..U+202E
    if (b == 0xE2 && at(i + 1) == 0x81 && in(at(i + 2), 0xA6, 0xA9)) return false;  // U+2066..U+2069
    i += n;
  }
  return true;
}

}  // namespace prices_test
